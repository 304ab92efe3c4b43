/*
 * Checks contact text before it leaves the app: a number becomes a tel address that the URL opener
 * must allow, and a mail address must be exactly one mailbox.
 */
#include "App/UI/Help/ContactHandOffs.h"

#include "PhoneUI/Services/URLOpener.h"

#include <algorithm>

namespace app {

std::optional<std::string> telephoneAddress(const std::string& number)
{
    std::string cleaned = number;
    std::erase(cleaned, ' ');
    std::string address = "tel://" + cleaned;
    if (!ui::URLOpener::allowedURL(address))
        return std::nullopt;
    return address;
}

bool isSingleMailRecipient(const std::string& address)
{
    const auto at = address.find('@');
    // There must be exactly one "@" with text on both sides: "a@b" passes, while "@b", "a@" and
    // "a@b@c" fail.
    if (at == std::string::npos || at == 0 || at + 1 == address.size() || address.find('@', at + 1) != std::string::npos)
        return false;
    // Separators of recipients and of the address's query, white space and control characters.
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Cast first, so bytes above 0x7f, as in UTF-8 text, are not read as negative and rejected
        // by the <= 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == ',' || c == ';' || c == '?' || c == '&' || c == '<' ||
               c == '>' || c == '"' || c == '%' || c == '\\';
    });
}

}  // namespace app
