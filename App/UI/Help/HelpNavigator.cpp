/*
 * Carries out the help screen's requests. start builds the view model from the update and fetch
 * question use cases over the same services, with this navigator. Mail and telephone requests pass
 * the shared contact checks before they reach the platform. Activity and category requests go
 * straight to the injected presenter and the application navigator.
 */
#include "App/UI/Help/HelpNavigator.h"

#include "App/UI/Help/ContactHandOffs.h"
#include "App/UI/Help/HelpViewController.h"
#include "App/UI/Help/HelpViewModel.h"

#include "Domain/UseCase/FetchFAQUseCase.h"
#include "Domain/UseCase/UpdateFAQUseCase.h"

#include "PhoneUI/Services/MailComposer.h"
#include "PhoneUI/Services/URLOpener.h"

namespace app {

HelpNavigator::HelpNavigator(Services using_, std::shared_ptr<AppNavigatorType> appNavigator,
                             std::shared_ptr<ActivityViewPresenterType> activityPresenter)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)),
      activityPresenter_(std::move(activityPresenter))
{
}

std::shared_ptr<ui::ViewController> HelpNavigator::start()
{
    auto updateFAQUseCase = std::make_shared<domain::UpdateFAQUseCase>(services_);
    auto fetchFAQUseCase = std::make_shared<domain::FetchFAQUseCase>(services_);
    // The view model gets shared_from_this, so this navigator must already be owned by a
    // shared_ptr.
    auto viewModel = HelpViewModel::make(updateFAQUseCase, fetchFAQUseCase, shared_from_this());
    auto controller = HelpViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

rx::Observable<Tab> HelpNavigator::selectedTab()
{
    if (!selectedTab_)
        selectedTab_ = appNavigator_->currentlySelectedTab();
    return *selectedTab_;
}

void HelpNavigator::sendEmail(const std::string& to)
{
    // Any failed check returns without notice; the locked screen is dropped at once, since it only
    // proves that the screen still exists.
    if (!ui::MailComposer::canSendMail() || !isSingleMailRecipient(to) || !viewController_.lock())
        return;
    ui::MailComposer::compose({{to}, "", ""});
}

void HelpNavigator::call(const std::string& number)
{
    const auto address = telephoneAddress(number);
    if (!address || !ui::URLOpener::canOpen(*address))
        return;
    ui::URLOpener::open(*address);
}

void HelpNavigator::showActivityIndicator() { activityPresenter_->showActivityIndicator(); }

void HelpNavigator::hideActivityIndicator() { activityPresenter_->hideActivityIndicator(); }

// The category goes to the application navigator as a faqCategories scene; it is not pushed from
// here.
void HelpNavigator::navigate(const domain::FAQCategory& to) { appNavigator_->navigate(Scene::faqCategories(to)); }

}  // namespace app
