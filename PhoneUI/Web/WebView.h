#pragma once

#include "PhoneUI/Controllers/ViewController.h"
#include "PhoneUI/Views/View.h"
#include "PhoneUI/Web/WebNavigation.h"

#include <QPointF>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWebEngineView;

namespace ui {

namespace web {
class Engine;
}

// A web page in a view. The web engine, which is costly to start, is made
// the first time the view is shown; a page asked for before that is loaded
// then. The engine gives no hook between a response and its display, so a
// response is decided when its load ends, and a refused one is cleared
// from the view and reported as a failed provisional navigation. Only
// http(s) pages are followed (bundled ones served by the engine itself);
// downloads, new windows and bad certificates are refused, and no address
// is handed to the desktop. A load that a newer one replaces is no failure.
class WebView : public View {
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void setNavigationDelegate(std::weak_ptr<WebViewNavigationDelegate> delegate);
    // Only http(s) addresses load; any other is told to the delegate as a failed load.
    // Virtual, with url, title and endEditing, so that tests can stand in for the engine.
    virtual void load(const QUrl& url);
    virtual QUrl url() const;
    virtual QString title() const;
    // Closes an open on-page keyboard by taking focus from the page's field.
    virtual void endEditing();
    void setOnScrollPositionChanged(std::function<void(QPointF)> handler);

    bool isEngineCreated() const { return engine_ != nullptr; }
    // The engine's view, for tests; null until shown.
    QWebEngineView* engineView() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Host;
    void createEngine();
    void failLater(const QString& reason);
    std::shared_ptr<WebViewNavigationDelegate> delegate() const { return delegate_.lock(); }

    std::unique_ptr<Host> host_;
    std::unique_ptr<web::Engine> engine_;
    std::weak_ptr<WebViewNavigationDelegate> delegate_;
    std::function<void(QPointF)> onScroll_;
    QUrl pending_;
};

// A screen that is one web page. The page loads when the screen is first
// shown; the screen's navigation delegate decides its navigations.
class WebViewController : public ViewController {
public:
    explicit WebViewController(QUrl url = {});

    WebView* webView();
    void loadView() override;

private:
    QUrl url_;
};

} // namespace ui
