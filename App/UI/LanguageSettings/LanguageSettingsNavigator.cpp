/*
 * Builds the language settings screen and acts as its navigator. start makes a fresh use case,
 * then a view model that holds this navigator, then the controller, which the navigator keeps only
 * weakly. The activity calls pass straight to the shared presenter.
 */
#include "App/UI/LanguageSettings/LanguageSettingsNavigator.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewController.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewModel.h"

namespace app {

LanguageSettingsNavigator::LanguageSettingsNavigator(domain::LanguageUseCase::Providers using_,
                                                     std::shared_ptr<AppNavigatorType> appNavigator,
                                                     std::shared_ptr<ActivityViewPresenterType> activityPresenter)
    : services_(std::move(using_)),
      appNavigator_(std::move(appNavigator)),
      activityPresenter_(std::move(activityPresenter))
{
}

std::shared_ptr<ui::ViewController> LanguageSettingsNavigator::start()
{
    auto useCase = std::make_shared<domain::LanguageUseCase>(services_);
    // shared_from_this needs the navigator to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    auto viewModel = LanguageSettingsViewModel::make(std::move(useCase), shared_from_this());
    auto controller = LanguageSettingsViewController::make(std::move(viewModel));
    viewController_ = controller;
    return controller;
}

void LanguageSettingsNavigator::showErrorAlert(const std::string& message)
{
    // The alert has an empty title, and its dismiss button carries the localised go-back text.
    if (auto controller = viewController_.lock())
        presentDismissableAlert(*controller, "", message,
                                localized(LanguageSettingsViewModel::Keys::goBackButtonTitle));
}

void LanguageSettingsNavigator::showActivityIndicator()
{
    activityPresenter_->showActivityIndicator();
}

void LanguageSettingsNavigator::hideActivityIndicator()
{
    activityPresenter_->hideActivityIndicator();
}

}  // namespace app
