#pragma once

#include <QUrl>

#include <optional>

class QWebEngineProfile;

namespace ui::web {

// The one profile every web view uses: kept in memory only; bundled pages served by the engine;
// downloads refused; addresses of other schemes never handed to the desktop.
QWebEngineProfile* profile();

// The status the bundled pages last answered for an engine address; none when they never did.
std::optional<int> bundledStatus(const QUrl& engineURL);

}  // namespace ui::web
