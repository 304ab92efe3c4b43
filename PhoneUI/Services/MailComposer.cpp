/*
 * Builds a mailto: address from a message and hands it to the URL opener, which also decides
 * whether mail can be sent.
 */
#include "PhoneUI/Services/MailComposer.h"

#include "PhoneUI/Services/URLOpener.h"

#include <QByteArray>

namespace ui {

namespace {

QByteArray encoded(const std::string& text, const QByteArray& keep = {})
{
    return QByteArray::fromStdString(text).toPercentEncoding(keep);
}

} // namespace

bool MailComposer::canSendMail()
{
    return URLOpener::canOpen("mailto:");
}

std::string MailComposer::mailtoAddress(const MailMessage& message)
{
    QByteArray address = "mailto:";
    for (std::size_t i = 0; i < message.recipients.size(); ++i) {
        if (i > 0)
            address += ',';
        // Only @ stays literal, so a comma inside a recipient is encoded and cannot split it into
        // two.
        address += encoded(message.recipients[i], "@");
    }
    QByteArray query;
    auto field = [&query](const char* name, const QByteArray& value) {
        // Empty fields are left out, so the first field present takes the '?'.
        if (value.isEmpty())
            return;
        query += query.isEmpty() ? '?' : '&';
        query += name;
        query += '=';
        query += value;
    };
    field("subject", encoded(message.subject));
    std::string body;
    body.reserve(message.body.size());
    for (std::size_t i = 0; i < message.body.size(); ++i) {
        const char c = message.body[i];
        // A lone \n gets a \r before it, while an existing \r\n is left alone: "a\nb" becomes
        // "a\r\nb".
        if (c == '\n' && (i == 0 || message.body[i - 1] != '\r'))
            body += '\r';
        body += c;
    }
    field("body", encoded(body));
    return (address + query).toStdString();
}

bool MailComposer::compose(const MailMessage& message)
{
    return URLOpener::open(mailtoAddress(message));
}

} // namespace ui
