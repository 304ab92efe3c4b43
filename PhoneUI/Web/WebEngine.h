#pragma once

#include "PhoneUI/Web/WebNavigation.h"

#include <QPointF>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QWebEngineView;
class QWidget;

// The web view's engine lives in a module of its own (phoneui_webengine), loaded when the first
// web view is shown, so that the engine's libraries cost nothing until a page opens. The module
// shares no state with the program: what it needs of it comes through these interfaces.
namespace ui::web {

// What the engine asks of the web view it serves.
class EngineHost {
public:
    virtual std::shared_ptr<WebViewNavigationDelegate> navigationDelegate() const = 0;
    virtual WebView& webView() = 0;
    virtual void scrollPositionChanged(QPointF position) = 0;

protected:
    ~EngineHost() = default;
};

// The program's bundled sites (BundledSites.h), for the engine to serve.
struct BundledSiteFunctions {
    std::optional<QUrl> (*engineURL)(const QUrl& publicURL);
    QUrl (*publicURL)(const QUrl& engineURL);
    std::optional<QString> (*file)(const QUrl& engineURL);
};

class Engine {
public:
    virtual ~Engine() = default;
    // The engine's view (a QWebEngineView), to lay out inside the web view.
    virtual QWidget* widget() const = 0;
    virtual QWebEngineView* view() const = 0;
    // An http(s) or bundled engine address.
    virtual void load(const QUrl& url) = 0;
    // The engine's address of the page shown.
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void endEditing() = 0;
};

using CreateEngine = Engine* (*)(const BundledSiteFunctions& sites, EngineHost& host, QWidget* parent);
inline constexpr const char* createEngineSymbol = "veltoraCreateWebEngine";

// The module's factory, loaded on the first call; null, said once on stderr, when the module
// cannot be loaded.
CreateEngine engineFactory();

} // namespace ui::web
