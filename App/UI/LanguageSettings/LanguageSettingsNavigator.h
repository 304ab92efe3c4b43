#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AlertPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/UseCase/LanguageUseCase.h"

#include <memory>
#include <string>

namespace app {

// The language list's way to the error alert and the full-screen activity indicator.
class LanguageSettingsNavigatorType : public ScreenNavigatorType {
public:
    // `message` is already localised.
    virtual void showErrorAlert(const std::string& message) = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

// Builds the language list; its view model keeps the navigator, which keeps the screen weakly
// to present the error alert on it.
class LanguageSettingsNavigator final : public LanguageSettingsNavigatorType,
                                        public AlertPresenterType,
                                        public std::enable_shared_from_this<LanguageSettingsNavigator> {
public:
    LanguageSettingsNavigator(domain::LanguageUseCase::Providers using_, std::shared_ptr<AppNavigatorType> appNavigator,
                              std::shared_ptr<ActivityViewPresenterType> activityPresenter);

    std::shared_ptr<ui::ViewController> start() override;
    // On the screen while it lives; nothing otherwise.
    void showErrorAlert(const std::string& message) override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    domain::LanguageUseCase::Providers services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
};

}  // namespace app
