#include "App/UI/WebView/WebViewNavigator.h"

#include "App/UI/WebView/WebViewViewController.h"
#include "App/UI/WebView/WebViewViewModel.h"

namespace app {

WebViewNavigator::WebViewNavigator(std::shared_ptr<domain::AllServiceProviders> using_, WebViewConfigs configs,
                                   std::shared_ptr<ActivityViewPresenterType> activityPresenter)
    : services_(std::move(using_)), configs_(std::move(configs)), activityPresenter_(std::move(activityPresenter))
{
}

std::shared_ptr<ui::ViewController> WebViewNavigator::start()
{
    auto webViewUseCase = std::make_shared<domain::WebViewUseCase>(services_->localizedURLService());
    auto viewModel = std::make_shared<WebViewViewModel>(std::move(webViewUseCase), configs_);
    return WebViewViewController::make(std::move(viewModel), shared_from_this());
}

void WebViewNavigator::showActivityIndicator() { activityPresenter_->showActivityIndicator(); }

void WebViewNavigator::hideActivityIndicator() { activityPresenter_->hideActivityIndicator(); }

}  // namespace app
