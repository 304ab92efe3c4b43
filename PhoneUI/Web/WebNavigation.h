#pragma once

#include <QString>
#include <QUrl>

namespace ui {

class WebView;

enum class NavigationPolicy { allow, cancel };

struct NavigationAction {
    QUrl url;
    bool isMainFrame = true;
};

struct NavigationResponse {
    QUrl url;
    bool isHTTP = false;
    int statusCode = 0;
};

struct WebError {
    int code = 0;
    QString description;
};

// Told about and asked to decide every navigation of a web view.
class WebViewNavigationDelegate {
public:
    virtual ~WebViewNavigationDelegate() = default;
    // Inline, as the whole class: the engine module, which links nothing of the program, needs
    // its type information too.
    virtual NavigationPolicy decidePolicy(WebView&, const NavigationAction&) { return NavigationPolicy::allow; }
    virtual NavigationPolicy decidePolicy(WebView&, const NavigationResponse&) { return NavigationPolicy::allow; }
    virtual void didStartProvisionalNavigation(WebView&) { }
    virtual void didFinishNavigation(WebView&) { }
    virtual void didFailNavigation(WebView&, const WebError&) { }
    virtual void didFailProvisionalNavigation(WebView&, const WebError&) { }
};

} // namespace ui
