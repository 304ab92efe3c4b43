#pragma once

#include <string>
#include <vector>

namespace ui {

struct MailMessage {
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
};

// Mail is written in the desktop's mail program: the composer hands it a
// mailto: address through the URL opener.
class MailComposer {
public:
    // Whether the installed opener takes mailto: addresses.
    static bool canSendMail();
    // Every part is percent-encoded, so a recipient or subject cannot add
    // fields of its own; line breaks in the body become CRLF.
    static std::string mailtoAddress(const MailMessage& message);
    // True when the mail program was handed the message.
    static bool compose(const MailMessage& message);
};

} // namespace ui
