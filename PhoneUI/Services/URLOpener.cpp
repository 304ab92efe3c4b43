#include "PhoneUI/Services/URLOpener.h"

#include "PhoneUI/Wallet/AddPassesViewController.h"
#include "PhoneUI/Wallet/PassLibrary.h"

#include <QDesktopServices>

#include <algorithm>

namespace ui {

namespace {

std::shared_ptr<URLOpener>& current()
{
    static std::shared_ptr<URLOpener> opener = std::make_shared<DesktopURLOpener>();
    return opener;
}

QString decoded(const QString& encoded)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
}

// Every character a mail program may take for the end of a line, Unicode's own included.
bool hasLineBreak(const QString& encoded)
{
    static const QString breaks = QStringLiteral("\r\n\v\f\u0085\u2028\u2029");
    const QString text = decoded(encoded);
    return std::any_of(text.begin(), text.end(), [](QChar c) { return breaks.contains(c); });
}

// A field's name as a mail program reads it: decoded, without the invisible format characters
// in it (a zero-width space) nor the spaces and control characters around it that it would skip.
QString fieldName(const QString& encoded)
{
    QString name = decoded(encoded);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    const auto skipped = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    while (!name.isEmpty() && skipped(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && skipped(name.back()))
        name.chop(1);
    return name.toLower();
}

// A mail address's recipients and header fields may not start new header lines, and a message
// may not pick up a local file: only the body may hold line breaks, and no field attaches.
bool isSafeMailAddress(const QString& rest)
{
    const qsizetype question = rest.indexOf(u'?');
    if (hasLineBreak(rest.left(question)))
        return false;
    if (question < 0)
        return true;
    for (const QString& field : rest.mid(question + 1).split(u'&')) {
        const QString name = fieldName(field.left(field.indexOf(u'=')));
        if (name == QLatin1String("attach") || name == QLatin1String("attachment"))
            return false;
        if (name != QLatin1String("body") && hasLineBreak(field))
            return false;
    }
    return true;
}

} // namespace

std::optional<QUrl> URLOpener::allowedURL(std::string_view address)
{
    const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    const QString scheme = text.left(colon).toLower();
    QString rest = text.mid(colon + 1);

    if (scheme == QLatin1String("tel")) {
        if (rest.startsWith(QLatin1String("//")))
            rest.remove(0, 2);
        // A global or local number with its visual separators and parameters. No `*` or `#`:
        // those make service codes that a dialler runs rather than calls.
        static const QString allowed = QStringLiteral("0123456789+-.();=");
        if (rest.isEmpty())
            return std::nullopt;
        for (const QChar c : rest) {
            if (!allowed.contains(c) && !(c.isLetter() && c.unicode() < 128))
                return std::nullopt;
        }
        return QUrl(QLatin1String("tel:") + rest, QUrl::StrictMode);
    }

    if (scheme == QLatin1String("file")) {
        QUrl url(text, QUrl::StrictMode);
        if (!PassLibrary().storedFile(url))
            return std::nullopt;
        return url;
    }

    if (scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    if (scheme == QLatin1String("https") && url.host().isEmpty())
        return std::nullopt;
    if (scheme == QLatin1String("mailto") && !isSafeMailAddress(rest))
        return std::nullopt;
    return url;
}

bool URLOpener::canOpen(std::string_view address)
{
    const auto url = allowedURL(address);
    return url && current()->canHandOn(*url);
}

bool URLOpener::open(std::string_view address)
{
    const auto url = allowedURL(address);
    if (!url)
        return false;
    // Keep the opener alive even if handing on installs another one.
    const std::shared_ptr<URLOpener> opener = current();
    return opener->canHandOn(*url) && opener->handOn(*url);
}

std::shared_ptr<URLOpener> URLOpener::install(std::shared_ptr<URLOpener> opener)
{
    if (!opener)
        opener = std::make_shared<DesktopURLOpener>();
    current().swap(opener);
    return opener;
}

bool URLOpener::canHandOn(const QUrl&) const
{
    return true;
}

bool DesktopURLOpener::handOn(const QUrl& url)
{
    if (url.isLocalFile())
        return PassViewController::show(url);
    return QDesktopServices::openUrl(url);
}

} // namespace ui
