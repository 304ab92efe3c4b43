/*
 * Maps public http(s) addresses of bundled sites to engine addresses of the form <bundled
 * scheme>://site<index>/path, and back. It also resolves an engine address to a file inside that
 * site's folder. The site list is a function-local static set by setBundledSites. The index in an
 * engine host is a position in that list, so replacing the list changes which site an existing
 * engine address names.
 */
#include "PhoneUI/Web/BundledSites.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

namespace {

std::vector<BundledSite>& sites()
{
    static std::vector<BundledSite> value;
    return value;
}

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Trailing slashes are stripped, so "/docs/" gives "/docs" and "/" gives "".
QString basePath(const QUrl& base)
{
    QString path = base.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The site an engine address belongs to: its host is "site<index>".
const BundledSite* siteOf(const QUrl& engineURL)
{
    if (engineURL.scheme() != QLatin1String(bundled::scheme))
        return nullptr;
    const QString host = engineURL.host();
    if (!host.startsWith(QLatin1String("site")))
        return nullptr;
    bool ok = false;
    // The text after "site" must be an unsigned number within the list. For example, "site2" gives
    // index 2, while "sitex" or an index past the end gives null.
    const auto index = host.mid(4).toUInt(&ok);
    if (!ok || index >= sites().size())
        return nullptr;
    return &sites()[index];
}

}  // namespace

void setBundledSites(std::vector<BundledSite> value) { sites() = std::move(value); }

const std::vector<BundledSite>& bundledSites() { return sites(); }

namespace bundled {

std::optional<QUrl> engineURL(const QUrl& publicURL)
{
    if (!isWebScheme(publicURL))
        return std::nullopt;
    for (std::size_t index = 0; index < sites().size(); ++index) {
        const QUrl& base = sites()[index].baseURL;
        if (base.scheme().compare(publicURL.scheme(), Qt::CaseInsensitive) != 0 ||
            base.host().compare(publicURL.host(), Qt::CaseInsensitive) != 0 ||
            base.port(-1) != publicURL.port(-1))
            continue;
        const QString root = basePath(base);
        const QString path = publicURL.path();
        // The path must equal the root or continue after a '/'. Root "/docs" thus takes "/docs"
        // and "/docs/a" but not "/docsx"; an empty root takes every path.
        if (!root.isEmpty() && path != root && !path.startsWith(root + QLatin1Char('/')))
            continue;
        // The first matching site wins. The query and fragment are kept, while the user info and
        // port are dropped.
        QUrl engine(publicURL);
        engine.setScheme(QLatin1String(scheme));
        engine.setHost(QStringLiteral("site%1").arg(index));
        engine.setPort(-1);
        engine.setUserInfo({});
        // With root "/docs", "/docs/a.html" gives "/a.html" and "/docs" gives "/".
        engine.setPath(path.mid(root.size()).isEmpty() ? QStringLiteral("/") : path.mid(root.size()));
        return engine;
    }
    return std::nullopt;
}

QUrl publicURL(const QUrl& engineURL)
{
    const BundledSite* site = siteOf(engineURL);
    if (!site)
        return engineURL;
    QUrl url(engineURL);
    url.setScheme(site->baseURL.scheme());
    url.setHost(site->baseURL.host());
    url.setPort(site->baseURL.port(-1));
    // This reverses engineURL. With base path "/docs", engine path "/a.html" gives "/docs/a.html",
    // and "/" gives "/docs/".
    url.setPath(basePath(site->baseURL) + engineURL.path());
    return url;
}

std::optional<QString> file(const QUrl& engineURL)
{
    const BundledSite* site = siteOf(engineURL);
    if (!site)
        return std::nullopt;
    const QString path = engineURL.path();
    // Empty segments are dropped, so "//a" names "a". Any "." or ".." segment refuses the address.
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.contains(QLatin1String("..")) || segments.contains(QLatin1String(".")))
        return std::nullopt;
    // The canonical path is empty when the site's folder does not exist, and then nothing is
    // served.
    const QString root = QFileInfo(site->folder).canonicalFilePath();
    if (root.isEmpty())
        return std::nullopt;
    QFileInfo info(root + QLatin1Char('/') + segments.join(QLatin1Char('/')));
    // A folder is answered with its index.html.
    if (info.isDir())
        info = QFileInfo(info.filePath() + QLatin1String("/index.html"));
    const QString resolved = info.canonicalFilePath();
    // The canonical path follows links, so a link leading outside the folder fails the prefix
    // test. The root itself also fails, since it does not start with root + '/'.
    if (resolved.isEmpty() || !info.isFile() || !resolved.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    return resolved;
}

}  // namespace bundled

}  // namespace ui
