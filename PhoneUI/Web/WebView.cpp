#include "PhoneUI/Web/WebView.h"

#include "PhoneUI/Web/BundledSites.h"
#include "PhoneUI/Web/SharedGLContext.h"
#include "PhoneUI/Web/WebEngine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QVBoxLayout>

#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace ui {

namespace {

bool isHttpScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The module beside the program, else where the build put it; VELTORA_WEB_ENGINE_MODULE names
// another.
QString engineModulePath()
{
    if (const char* path = std::getenv("VELTORA_WEB_ENGINE_MODULE"))
        return QString::fromLocal8Bit(path);
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/" PHONEUI_WEB_ENGINE_FILE);
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    return QStringLiteral(PHONEUI_WEB_ENGINE_BUILT);
}

// The engine refuses to start as root with its sandbox on, and ends the process. As root it runs
// without the sandbox, through the engine's own switch, and says so; any other user keeps it.
void allowTheEngineToRunAsRoot()
{
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::cerr << "Running as root: web pages are shown without the web engine's sandbox.\n";
}

} // namespace

namespace web {

CreateEngine engineFactory()
{
    static const CreateEngine factory = [] {
        allowTheEngineToRunAsRoot();
        // The engine's libraries look for the shared context as they load.
        ensureSharedGLContext();
        QLibrary module(engineModulePath());
        const auto create = reinterpret_cast<CreateEngine>(module.resolve(createEngineSymbol));
        if (!create)
            std::cerr << "The web engine could not be loaded: " << module.errorString().toStdString() << '\n';
        return create;
    }();
    return factory;
}

} // namespace web

// What the engine asks of its web view.
class WebView::Host final : public web::EngineHost {
public:
    explicit Host(WebView& owner) : owner_(owner) { }
    std::shared_ptr<WebViewNavigationDelegate> navigationDelegate() const override { return owner_.delegate(); }
    WebView& webView() override { return owner_; }
    void scrollPositionChanged(QPointF position) override
    {
        if (owner_.onScroll_)
            owner_.onScroll_(position);
    }

private:
    WebView& owner_;
};

WebView::WebView(QWidget* parent) : View(parent), host_(std::make_unique<Host>(*this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The engine's view is a child of this one; the engine goes first.
WebView::~WebView() { engine_.reset(); }

void WebView::setNavigationDelegate(std::weak_ptr<WebViewNavigationDelegate> delegate)
{
    delegate_ = std::move(delegate);
}

void WebView::load(const QUrl& url)
{
    if (!isHttpScheme(url)) {
        failLater(QStringLiteral("unsupported address"));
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
        engine_->endEditing();
}

QWebEngineView* WebView::engineView() const
{
    return engine_ ? engine_->view() : nullptr;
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

// A load that cannot start is told as a failed one, after the call that asked, like any other.
void WebView::failLater(const QString& reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (const auto d = delegate())
                d->didFailProvisionalNavigation(*this, WebError {0, reason});
        },
        Qt::QueuedConnection);
}

void WebView::createEngine()
{
    // The engine draws on a real display; on the offscreen platform a page cannot load.
    const auto create = QGuiApplication::platformName() == QLatin1String("offscreen") ? nullptr : web::engineFactory();
    if (!create) {
        failLater(QStringLiteral("no web engine"));
        return;
    }
    static const web::BundledSiteFunctions sites {&bundled::engineURL, &bundled::publicURL, &bundled::file};
    engine_.reset(create(sites, *host_, this));
    layout()->addWidget(engine_->widget());
    if (!pending_.isEmpty())
        engine_->load(pending_);
    pending_.clear();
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
