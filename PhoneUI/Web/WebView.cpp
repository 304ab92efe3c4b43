#include "PhoneUI/Web/WebView.h"

#include "PhoneUI/Web/BundledSites.h"
#include "PhoneUI/Web/WebProfile.h"

#include <QHash>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace ui {

namespace {
const QUrl kBlank(QStringLiteral("about:blank"));

// What the engine reports for a navigation that a newer one replaced.
constexpr int abortedErrorCode = -3;

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
}

NavigationPolicy WebViewNavigationDelegate::decidePolicy(WebView&, const NavigationAction&)
{
    return NavigationPolicy::allow;
}

NavigationPolicy WebViewNavigationDelegate::decidePolicy(WebView&, const NavigationResponse&)
{
    return NavigationPolicy::allow;
}

// Hands each navigation request to the delegate before it starts. Only http(s) pages are
// followed; bundled pages are loaded under their engine address, decided as their public one.
class WebView::Page : public QWebEnginePage {
public:
    Page(WebView& owner) : QWebEnginePage(web::profile(), &owner), owner_(owner)
    {
        connect(this, &QWebEnginePage::certificateError,
                [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    }

    // Loads the delegate is not told about: those it cancelled (the engine
    // still reports their start) and the blank page that clears refused content.
    QList<QUrl> unreported;
    // Public addresses of bundled pages left for their engine address, and the engine addresses
    // whose start was told under the public one.
    QHash<QUrl, QUrl> redirected;
    QList<QUrl> startTold;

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
        if (url.scheme() == QLatin1String(bundled::scheme)) {
            if (isMainFrame && decided_.removeOne(url))
                return true;
            return decide(bundled::publicURL(url), isMainFrame);
        }
        if (!isWebScheme(url)) {
            if (isMainFrame)
                unreported.append(url);
            return !isMainFrame && url.scheme() == QLatin1String("about");
        }
        if (!decide(url, isMainFrame))
            return false;
        const auto engineURL = bundled::engineURL(url);
        if (!engineURL)
            return true;
        // A link to a bundled page by its public address: the engine loads its own address.
        if (isMainFrame) {
            redirected.insert(url, *engineURL);
            decided_.append(*engineURL);
            QMetaObject::invokeMethod(
                this, [this, target = *engineURL] { setUrl(target); }, Qt::QueuedConnection);
        }
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    bool decide(const QUrl& url, bool isMainFrame)
    {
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

    WebView& owner_;
    // Engine addresses of bundled pages already decided under their public address.
    QList<QUrl> decided_;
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
    if (!isWebScheme(url)) {
        // Nothing to load: told as a failed load, after this call like any other.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const auto d = delegate())
                    d->didFailProvisionalNavigation(*this, WebError {0, QStringLiteral("unsupported address")});
            },
            Qt::QueuedConnection);
        return;
    }
    const QUrl target = bundled::engineURL(url).value_or(url);
    if (engine_) {
        engine_->load(target);
    } else {
        pending_ = target;
    }
}

QUrl WebView::url() const
{
    return bundled::publicURL(engine_ ? engine_->url() : pending_);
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
        // Addresses of other schemes are never followed; the engine still tells of them.
        if (!isWebScheme(info.url()) && info.url().scheme() != QLatin1String(bundled::scheme)
            && !page->unreported.contains(info.url()))
            return;
        if (page->unreported.contains(info.url())) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                page->unreported.removeAll(info.url());
            return;
        }
        // A link to a bundled page starts under its public address, which the engine leaves for
        // its own: that start is the page's, the engine's is not told again.
        if (const auto engineURL = page->redirected.value(info.url()); !engineURL.isEmpty()) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                page->startTold.append(engineURL);
                if (const auto d = delegate())
                    d->didStartProvisionalNavigation(*this);
            } else {
                page->redirected.remove(info.url());
            }
            return;
        }
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && page->startTold.removeOne(info.url()))
            return;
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
        // A load a newer one replaced has not failed.
        if (code == abortedErrorCode)
            return;
        if (d)
            d->didFailProvisionalNavigation(*this, WebError {code, message});
        return;
    }
    NavigationResponse response {bundled::publicURL(current), false, 0};
    if (current.scheme() == QLatin1String(bundled::scheme)) {
        response.isHTTP = true;
        response.statusCode = web::bundledStatus(current).value_or(404);
    } else if (isWebScheme(current)) {
        // A load that succeeded had a status below 400; the engine does not say which.
        response.isHTTP = true;
        response.statusCode = httpStatusFailure ? code : 200;
    }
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
