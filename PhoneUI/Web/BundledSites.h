#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace ui {

// Web pages the app carries in a folder of its own, shown under the public address they stand
// for. The web view serves them itself; any other address loads from the network.
struct BundledSite {
    QUrl baseURL;    // http(s), with a host; its path, if any, is the site's root
    QString folder;  // the pages, by path; a folder's page is its index.html
};

// Process-wide; set once at launch, before the first page is shown.
void setBundledSites(std::vector<BundledSite> sites);
const std::vector<BundledSite>& bundledSites();

namespace bundled {

// The scheme the web engine serves bundled pages under.
inline constexpr const char* scheme = "veltora-bundled";

// The engine's address for a public address inside a bundled site; none outside every site.
std::optional<QUrl> engineURL(const QUrl& publicURL);
// The public address an engine address stands for; other addresses unchanged.
QUrl publicURL(const QUrl& engineURL);
// The file an engine address names, when it exists inside its site's folder: no "..", no link
// leading out of the folder.
std::optional<QString> file(const QUrl& engineURL);

}  // namespace bundled

}  // namespace ui
