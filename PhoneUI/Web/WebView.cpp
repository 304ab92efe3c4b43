#include "PhoneUI/Web/WebView.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace ui {

namespace {
const QUrl kBlank(QStringLiteral("about:blank"));
}

NavigationPolicy WebViewNavigationDelegate::decidePolicy(WebView&, const NavigationAction&)
{
    return NavigationPolicy::allow;
}

NavigationPolicy WebViewNavigationDelegate::decidePolicy(WebView&, const NavigationResponse&)
{
    return NavigationPolicy::allow;
}

// Hands each navigation request to the delegate before it starts.
class WebView::Page : public QWebEnginePage {
public:
    Page(WebView& owner) : QWebEnginePage(&owner), owner_(owner) { }

    // Loads the delegate is not told about: those it cancelled (the engine
    // still reports their start) and the blank page that clears refused content.
    QList<QUrl> unreported;

    void clear()
    {
        unreported.append(kBlank);
        setUrl(kBlank);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (url == kBlank && unreported.contains(kBlank))
            return true;
        const auto delegate = owner_.delegate();
        const bool allowed = !delegate
            || delegate->decidePolicy(owner_, NavigationAction {url, isMainFrame}) == NavigationPolicy::allow;
        if (isMainFrame) {
            unreported.removeAll(url);
            if (!allowed)
                unreported.append(url);
        }
        return allowed;
    }

private:
    WebView& owner_;
};

WebView::WebView(QWidget* parent) : View(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebView::~WebView() = default;

void WebView::setNavigationDelegate(std::weak_ptr<WebViewNavigationDelegate> delegate)
{
    delegate_ = std::move(delegate);
}

void WebView::load(const QUrl& url)
{
    if (engine_) {
        engine_->load(url);
    } else {
        pending_ = url;
    }
}

QUrl WebView::url() const
{
    return engine_ ? engine_->url() : pending_;
}

QString WebView::title() const
{
    return engine_ ? engine_->title() : QString();
}

void WebView::endEditing()
{
    if (engine_)
        engine_->page()->runJavaScript(QStringLiteral("document.activeElement && document.activeElement.blur();"));
}

void WebView::setOnScrollPositionChanged(std::function<void(QPointF)> handler)
{
    onScroll_ = std::move(handler);
}

void WebView::showEvent(QShowEvent* event)
{
    View::showEvent(event);
    if (!engine_)
        createEngine();
}

void WebView::createEngine()
{
    engine_ = new QWebEngineView(this);
    auto* page = new Page(*this);
    engine_->setPage(page);
    layout()->addWidget(engine_);

    connect(page, &QWebEnginePage::scrollPositionChanged, this, [this](const QPointF& position) {
        if (onScroll_)
            onScroll_(position);
    });
    connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo& info) {
        if (page->unreported.contains(info.url())) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                page->unreported.removeAll(info.url());
            return;
        }
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            if (const auto d = delegate())
                d->didStartProvisionalNavigation(*this);
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            loadEnded(true, false, 0, {});
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            loadEnded(false, info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain, info.errorCode(),
                info.errorString());
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            break;
        }
    });
    if (!pending_.isEmpty())
        engine_->load(pending_);
    pending_.clear();
}

void WebView::loadEnded(bool succeeded, bool httpStatusFailure, int code, const QString& message)
{
    const QUrl current = engine_->url();
    const auto d = delegate();
    if (!succeeded && !httpStatusFailure) {
        if (d)
            d->didFailProvisionalNavigation(*this, WebError {code, message});
        return;
    }
    const QString scheme = current.scheme().toLower();
    const bool isHTTP = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // A load that succeeded had a status below 400; the engine does not say which.
    const NavigationResponse response {current, isHTTP, isHTTP ? (httpStatusFailure ? code : 200) : 0};
    if (d && d->decidePolicy(*this, response) == NavigationPolicy::cancel) {
        // Refused content is not shown.
        static_cast<Page*>(engine_->page())->clear();
        if (const auto again = delegate())
            again->didFailProvisionalNavigation(*this, WebError {code, QStringLiteral("response refused")});
        return;
    }
    if (d)
        d->didFinishNavigation(*this);
}

WebViewController::WebViewController(QUrl url) : url_(std::move(url))
{
}

WebView* WebViewController::webView()
{
    return static_cast<WebView*>(view());
}

void WebViewController::loadView()
{
    auto* webView = new WebView;
    setView(webView);
    if (!url_.isEmpty())
        webView->load(url_);
}

} // namespace ui
