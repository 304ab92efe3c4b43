#pragma once

#include <optional>
#include <string>

// The addresses the help screen hands to the desktop for a telephone number or an e-mail
// address shown in the contact section.
namespace app {

// "tel://" and the number with its ordinary spaces removed, when the URL opener would take it;
// nothing for a number holding anything else a telephone address may not (a non-breaking
// space, a letter run, a second scheme).
std::optional<std::string> telephoneAddress(const std::string& number);

// Whether the text is one plain mailbox (local part, "@", domain) and nothing that a mail
// program would read as a further recipient or header.
bool isSingleMailRecipient(const std::string& address);

}  // namespace app
