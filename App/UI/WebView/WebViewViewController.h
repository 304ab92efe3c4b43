#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/Shared/UI/Views/ErrorView.h"
#include "App/UI/WebView/WebViewNavigator.h"
#include "App/UI/WebView/WebViewViewModel.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Web/WebView.h"

#include <functional>
#include <memory>

namespace app {

// One web page under a header of its own with "Done" and the page's title. Only HTTP responses
// below 400 are shown; a failed load leaves the error view for good; reaching the cut-off page
// tells the configuration's subject and closes the screen.
class WebViewViewController final : public BaseViewController, public ui::WebViewNavigationDelegate {
public:
    struct LayoutMetrics {
        static double statusBarHeight();
        static constexpr double heightOffset = 10;
        static constexpr double defaultMargin = 16;
        static constexpr double sideMargin = 24;
        static constexpr double shadowHeight = 1;
    };
    // Makes the screen's web view; tests give one whose engine never starts.
    using WebViewFactory = std::function<ui::WebView*()>;

    static std::shared_ptr<WebViewViewController> make(std::shared_ptr<WebViewViewModelType> viewModel,
                                                       std::shared_ptr<WebViewNavigatorType> navigator,
                                                       WebViewFactory makeWebView = {});

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::WebView& webView();
    ui::Label& titleLabel();
    ui::Button& doneButton();
    ui::View& headerView();
    ErrorView& noInternetView();

    // Closes the screen; once it is closed the activity indicator goes.
    void dismissModal();

    ui::NavigationPolicy decidePolicy(ui::WebView& webView, const ui::NavigationAction& action) override;
    ui::NavigationPolicy decidePolicy(ui::WebView& webView, const ui::NavigationResponse& response) override;
    void didStartProvisionalNavigation(ui::WebView& webView) override;
    void didFinishNavigation(ui::WebView& webView) override;
    void didFailNavigation(ui::WebView& webView, const ui::WebError& error) override;
    void didFailProvisionalNavigation(ui::WebView& webView, const ui::WebError& error) override;

private:
    WebViewViewController(std::shared_ptr<WebViewViewModelType> viewModel,
                          std::shared_ptr<WebViewNavigatorType> navigator, WebViewFactory makeWebView);

    void setupSubviews();
    void bindToViewModel();
    void setupShadow(ui::View& view);
    void process(ui::WebView& webView);

    std::shared_ptr<WebViewViewModelType> viewModel_;
    std::shared_ptr<WebViewNavigatorType> navigator_;
    WebViewFactory makeWebView_;
    ui::WebView* webView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ui::Button* doneButton_ = nullptr;
    ui::View* headerView_ = nullptr;
    ErrorView* noInternetView_ = nullptr;
};

}  // namespace app
