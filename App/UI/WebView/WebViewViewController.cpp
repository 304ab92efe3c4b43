#include "App/UI/WebView/WebViewViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/WebView/WebPageRules.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"
#include "PhoneUI/Services/Device.h"

#include "Rx/Operators/Create.h"
#include "Rx/Operators/Map.h"

#include <algorithm>

namespace app {

namespace {

std::shared_ptr<ScreenTrakingStrategy> trackingStrategy(const WebViewViewModelType& viewModel)
{
    if (const auto screen = viewModel.screen())
        return std::make_shared<TrackableStrategy>(*screen);
    return std::make_shared<NotTrackableStrategy>();
}

// The page's scroll position now and at every change, while the view lives.
rx::Observable<QPointF> contentOffset(ui::WebView* webView)
{
    auto start = ui::weakly(webView, [](ui::WebView& view, const rx::AnyObserver<QPointF>& observer) {
        observer.onNext(QPointF());
        view.setOnScrollPositionChanged([observer](QPointF position) { observer.onNext(position); });
    });
    auto stop = ui::weakly(webView, [](ui::WebView& view) { view.setOnScrollPositionChanged({}); });
    return rx::Observable<QPointF>::create([start, stop](rx::AnyObserver<QPointF> observer) {
        start(observer);
        return rx::Disposable::create(stop);
    });
}

}  // namespace

// The window has no status bar: nothing covers its top.
double WebViewViewController::LayoutMetrics::statusBarHeight()
{
    static const double height = ui::Device::safeAreaInsets().top;
    return height;
}

std::shared_ptr<WebViewViewController> WebViewViewController::make(std::shared_ptr<WebViewViewModelType> viewModel,
                                                                   std::shared_ptr<WebViewNavigatorType> navigator,
                                                                   WebViewFactory makeWebView)
{
    return std::shared_ptr<WebViewViewController>(
        new WebViewViewController(std::move(viewModel), std::move(navigator), std::move(makeWebView)));
}

WebViewViewController::WebViewViewController(std::shared_ptr<WebViewViewModelType> viewModel,
                                             std::shared_ptr<WebViewNavigatorType> navigator,
                                             WebViewFactory makeWebView)
    : BaseViewController(trackingStrategy(*viewModel)), viewModel_(std::move(viewModel)),
      navigator_(std::move(navigator)), makeWebView_(std::move(makeWebView))
{
    setPrefersNavigationBarHidden(true);
}

void WebViewViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

ui::WebView& WebViewViewController::webView() { return *webView_; }
ui::Label& WebViewViewController::titleLabel() { return *titleLabel_; }
ui::Button& WebViewViewController::doneButton() { return *doneButton_; }
ui::View& WebViewViewController::headerView() { return *headerView_; }
ErrorView& WebViewViewController::noInternetView() { return *noInternetView_; }

// The error view lies under the web view, the header over both. The page starts loading as soon
// as the web view is made.
void WebViewViewController::setupSubviews()
{
    noInternetView_ = new ErrorView(viewModel_->errorViewModel());
    noInternetView_->setAccessibilityIdentifier("webViewErrorView");
    view()->addSubview(noInternetView_);
    noInternetView_->setHidden(true);

    webView_ = makeWebView_ ? makeWebView_() : new ui::WebView;
    webView_->setNavigationDelegate(
        std::static_pointer_cast<ui::WebViewNavigationDelegate>(std::static_pointer_cast<WebViewViewController>(shared_from_this())));
    webView_->setBackgroundColor(UIColor::VT::appBackground());
    webView_->setAccessibilityIdentifier("webView");
    view()->addSubview(webView_);
    webView_->load(QUrl(QString::fromStdString(viewModel_->url().absoluteString())));

    headerView_ = new ui::View;
    headerView_->setBackgroundColor(UIColor::VT::appBackground());
    headerView_->setAccessibilityIdentifier("webViewHeader");
    doneButton_ = new ui::Button(ui::Button::Type::system);
    doneButton_->setAccessibilityIdentifier("webViewDoneButton");
    headerView_->addSubview(doneButton_);
    titleLabel_ = new ui::Label;
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setAccessibilityIdentifier("webViewTitle");
    headerView_->addSubview(titleLabel_);
    setupShadow(*headerView_);
    view()->addSubview(headerView_);
    viewDidLayoutSubviews();
}

void WebViewViewController::bindToViewModel()
{
    const auto doneTitle = styledDriver(localizedStream("Done"), TextType::titleSemiBold,
                                        UIColor::VT::primaryButtonColor(), ui::TextAlignment::center, false);
    doneTitle.drive(ui::reactive::attributedTitle(doneButton_)).disposed(disposeBag_);
    // The button keeps its natural width, which its title sets.
    doneTitle.drive(weakly(this, [](WebViewViewController& self, const auto&) { self.viewDidLayoutSubviews(); }))
        .disposed(disposeBag_);
    ui::reactive::tap(doneButton_)
        .subscribe(weakly(this, [](WebViewViewController& self, const rx::Unit&) { self.dismissModal(); }))
        .disposed(disposeBag_);

    contentOffset(webView_)
        .map([](const QPointF& offset) { return webPage::shadowOpacity(offset.y()); })
        .subscribe(
            ui::weakly(headerView_, [](ui::View& header, double opacity) { header.layer().setShadowOpacity(opacity); }))
        .disposed(disposeBag_);
}

void WebViewViewController::setupShadow(ui::View& view)
{
    view.layer().setShadowOffset(QPointF(0, 1 / ui::Device::screenScale()));
    view.layer().setShadowRadius(LayoutMetrics::shadowHeight);
    view.layer().setShadowColor(ui::Color::black());
    view.layer().setShadowOpacity(0);
}

void WebViewViewController::viewDidLayoutSubviews()
{
    if (!headerView_)
        return;
    const int width = view()->width();
    const int height = view()->height();
    const int margin = int(LayoutMetrics::defaultMargin);
    const int offset = int(LayoutMetrics::heightOffset);

    // The button keeps its natural width; the title spreads equally about the header's centre.
    const QSize button = doneButton_->sizeHint();
    const int titleLeft = margin + button.width() + margin;
    const int titleWidth = std::max(0, 2 * (width / 2 - titleLeft));
    const int titleHeight = titleLabel_->sizeHint().height();
    const int contentHeight = std::max(button.height(), titleHeight);
    const int headerTop = int(LayoutMetrics::statusBarHeight());
    const int headerHeight = offset + contentHeight + offset;
    headerView_->setGeometry(0, headerTop, width, headerHeight);
    doneButton_->setGeometry(margin, offset, button.width(), contentHeight);
    titleLabel_->setGeometry(titleLeft, offset, titleWidth, contentHeight);

    const int webTop = headerTop + headerHeight;
    webView_->setGeometry(0, webTop, width, std::max(0, height - webTop));

    const int errorWidth = std::max(0, width - 2 * int(LayoutMetrics::sideMargin));
    const int errorHeight = noInternetView_->heightForWidth(errorWidth);
    noInternetView_->setGeometry(int(LayoutMetrics::sideMargin), (height - errorHeight) / 2, errorWidth, errorHeight);
}

void WebViewViewController::dismissModal()
{
    dismiss(true, weakly(this, [](WebViewViewController& self) { self.navigator_->hideActivityIndicator(); }));
}

ui::NavigationPolicy WebViewViewController::decidePolicy(ui::WebView& webView, const ui::NavigationAction& action)
{
    webView.endEditing();
    const auto url = foundation::URL::fromString(action.url.toString(QUrl::FullyEncoded).toStdString());
    if (!viewModel_->shouldCutOff(url))
        return ui::NavigationPolicy::allow;
    viewModel_->onSuccess();
    // Closed once the web view has had its answer: closing releases the view that asks.
    QMetaObject::invokeMethod(
        view(), weakly(this, [](WebViewViewController& self) { self.dismissModal(); }), Qt::QueuedConnection);
    return ui::NavigationPolicy::cancel;
}

ui::NavigationPolicy WebViewViewController::decidePolicy(ui::WebView&, const ui::NavigationResponse& response)
{
    return webPage::isResponseAllowed(response.isHTTP, response.statusCode) ? ui::NavigationPolicy::allow
                                                                            : ui::NavigationPolicy::cancel;
}

void WebViewViewController::didStartProvisionalNavigation(ui::WebView&) { navigator_->showActivityIndicator(); }

void WebViewViewController::didFinishNavigation(ui::WebView& webView)
{
    const std::string title = webView.title().toStdString();
    titleLabel_->setAttributedText(title.empty() ? std::nullopt
                                                 : styled(title, TextType::titleBold, UIColor::VT::primaryText(),
                                                          ui::TextAlignment::center, false));
    viewDidLayoutSubviews();
    navigator_->hideActivityIndicator();
}

void WebViewViewController::didFailNavigation(ui::WebView& webView, const ui::WebError&) { process(webView); }

void WebViewViewController::didFailProvisionalNavigation(ui::WebView& webView, const ui::WebError&)
{
    process(webView);
}

// Any failure: the error view stands in for the page until the screen is closed.
void WebViewViewController::process(ui::WebView& webView)
{
    noInternetView_->setHidden(false);
    webView.setHidden(true);
    navigator_->hideActivityIndicator();
}

}  // namespace app
