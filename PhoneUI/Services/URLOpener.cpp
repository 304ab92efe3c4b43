#include "PhoneUI/Services/URLOpener.h"

#include "PhoneUI/Wallet/AddPassesViewController.h"
#include "PhoneUI/Wallet/PassLibrary.h"

#include <QDesktopServices>

namespace ui {

namespace {

std::shared_ptr<URLOpener>& current()
{
    static std::shared_ptr<URLOpener> opener = std::make_shared<DesktopURLOpener>();
    return opener;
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
        // A global or local number with its visual separators and parameters.
        static const QString allowed = QStringLiteral("0123456789+-.()*#;=");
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
