// The web engine behind ui::WebView, built as a module that the web view loads when it is first
// shown: the program links none of the engine's libraries.
#include "PhoneUI/Web/BundledSites.h"
#include "PhoneUI/Web/WebEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace ui::web {

namespace {

const QUrl kBlank(QStringLiteral("about:blank"));

// What the engine reports for a navigation that a newer one replaced.
constexpr int abortedErrorCode = -3;

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The program's bundled sites, given with the first engine.
BundledSiteFunctions& sites()
{
    static BundledSiteFunctions functions {};
    return functions;
}

// Bundled files are small pages and their pictures; anything larger is not ours.
constexpr qint64 maximumFileSize = 4 * 1024 * 1024;

QHash<QUrl, int>& statuses()
{
    static QHash<QUrl, int> value;
    return value;
}

QUrl statusKey(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

QByteArray mimeType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    return "application/octet-stream";
}

// Answers the engine's requests for bundled pages from their folders, as a web server would:
// the file, or a page that is not found (remembered as 404).
class BundledSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QByteArray body;
        QByteArray type = "text/html";
        int status = 404;
        if (const auto path = sites().file(url)) {
            QFile file(*path);
            if (file.size() <= maximumFileSize && file.open(QIODevice::ReadOnly)) {
                body = file.readAll();
                type = mimeType(*path);
                status = 200;
            }
        }
        if (status == 404)
            body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Not found</title></head></html>";
        statuses().insert(statusKey(url), status);
        auto* buffer = new QBuffer(job);
        buffer->setData(body);
        buffer->open(QIODevice::ReadOnly);
        job->reply(type, buffer);
    }
};

void registerBundledScheme()
{
    QWebEngineUrlScheme scheme(bundled::scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// The one profile every web view uses: kept in memory only; bundled pages served by the engine;
// downloads refused; addresses of other schemes never handed to the desktop.
QWebEngineProfile* sharedProfile()
{
    // The scheme must be known before the engine starts, which the first profile does.
    static const bool registered = (registerBundledScheme(), true);
    (void)registered;
    // Owned by the application, and made again for a later one.
    static QPointer<QWebEngineProfile> shared;
    if (!shared) {
        auto* created = new QWebEngineProfile(QCoreApplication::instance());
        created->installUrlSchemeHandler(bundled::scheme, new BundledSchemeHandler(created));
        created->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        created->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        QObject::connect(created, &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
        shared = created;
    }
    return shared;
}

// The status the bundled pages last answered for an engine address; none when they never did.
std::optional<int> bundledStatus(const QUrl& engineURL)
{
    const auto found = statuses().constFind(statusKey(engineURL));
    if (found == statuses().constEnd())
        return std::nullopt;
    return *found;
}


// Hands each navigation request to the delegate before it starts. Only http(s) pages are
// followed; bundled pages are loaded under their engine address, decided as their public one.
class Page : public QWebEnginePage {
public:
    Page(EngineHost& owner, QObject* parent) : QWebEnginePage(sharedProfile(), parent), owner_(owner)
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
            return decide(sites().publicURL(url), isMainFrame);
        }
        if (!isWebScheme(url)) {
            if (isMainFrame)
                unreported.append(url);
            return !isMainFrame && url.scheme() == QLatin1String("about");
        }
        if (!decide(url, isMainFrame))
            return false;
        const auto engineURL = sites().engineURL(url);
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
        const auto delegate = owner_.navigationDelegate();
        const bool allowed = !delegate
            || delegate->decidePolicy(owner_.webView(), NavigationAction {url, isMainFrame}) == NavigationPolicy::allow;
        if (isMainFrame) {
            unreported.removeAll(url);
            if (!allowed)
                unreported.append(url);
        }
        return allowed;
    }

    EngineHost& owner_;
    // Engine addresses of bundled pages already decided under their public address.
    QList<QUrl> decided_;
};


class WebEngine final : public Engine {
public:
    WebEngine(EngineHost& host, QWidget* parent);

    QWidget* widget() const override { return view_; }
    QWebEngineView* view() const override { return view_; }
    void load(const QUrl& url) override { view_->load(url); }
    QUrl url() const override { return view_->url(); }
    QString title() const override { return view_->title(); }
    void endEditing() override
    {
        view_->page()->runJavaScript(QStringLiteral("document.activeElement && document.activeElement.blur();"));
    }

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void loadEnded(bool succeeded, bool httpStatusFailure, int code, const QString& message);

    EngineHost& host_;
    QPointer<QWebEngineView> view_;
    Page* page_;
};

WebEngine::WebEngine(EngineHost& host, QWidget* parent)
    : host_(host), view_(new QWebEngineView(parent)), page_(new Page(host, view_))
{
    view_->setPage(page_);

    QObject::connect(page_, &QWebEnginePage::scrollPositionChanged, view_,
                     [this](const QPointF& position) { host_.scrollPositionChanged(position); });
    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                     [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
}

void WebEngine::loadingChanged(const QWebEngineLoadingInfo& info)
{
    Page* page = page_;
    {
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
                if (const auto d = host_.navigationDelegate())
                    d->didStartProvisionalNavigation(host_.webView());
            } else {
                page->redirected.remove(info.url());
            }
            return;
        }
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && page->startTold.removeOne(info.url()))
            return;
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            if (const auto d = host_.navigationDelegate())
                d->didStartProvisionalNavigation(host_.webView());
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
    }
}

void WebEngine::loadEnded(bool succeeded, bool httpStatusFailure, int code, const QString& message)
{
    const QUrl current = view_->url();
    const auto d = host_.navigationDelegate();
    if (!succeeded && !httpStatusFailure) {
        // A load a newer one replaced has not failed.
        if (code == abortedErrorCode)
            return;
        if (d)
            d->didFailProvisionalNavigation(host_.webView(), WebError {code, message});
        return;
    }
    NavigationResponse response {sites().publicURL(current), false, 0};
    if (current.scheme() == QLatin1String(bundled::scheme)) {
        response.isHTTP = true;
        response.statusCode = bundledStatus(current).value_or(404);
    } else if (isWebScheme(current)) {
        // A load that succeeded had a status below 400; the engine does not say which.
        response.isHTTP = true;
        response.statusCode = httpStatusFailure ? code : 200;
    }
    if (d && d->decidePolicy(host_.webView(), response) == NavigationPolicy::cancel) {
        // Refused content is not shown.
        page_->clear();
        if (const auto again = host_.navigationDelegate())
            again->didFailProvisionalNavigation(host_.webView(), WebError {code, QStringLiteral("response refused")});
        return;
    }
    if (d)
        d->didFinishNavigation(host_.webView());
}

}  // namespace

}  // namespace ui::web

extern "C" Q_DECL_EXPORT ui::web::Engine* veltoraCreateWebEngine(const ui::web::BundledSiteFunctions& sites,
                                                                  ui::web::EngineHost& host, QWidget* parent)
{
    ui::web::sites() = sites;
    return new ui::web::WebEngine(host, parent);
}
