#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AlertPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/MembershipPass.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Services/AllServiceProviders.h"

#include "Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// What the card's view model asks of its navigator.
class CardNavigatorType : public AlertPresenterType, public ScreenNavigatorType {
public:
    // Dismisses the card screen (the whole presentation when it was presented modally).
    virtual void closeDMC() = 0;
    virtual void navigateToAddPass(std::shared_ptr<const MembershipPass> pass) = 0;
    // The full-screen activity view in the card's look.
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
    // Through the app's opener; nothing for no address.
    virtual void openURL(const std::optional<foundation::URL>& url) = 0;
    // An alert with no title, the message and one button that closes it, on the card screen.
    virtual void showErrorAlert(const std::string& message) = 0;
};

// Builds the membership card screen, for the card tab or presented on its own, and serves its
// view model: closing, outside addresses, the add-pass screen, the activity view and the alert.
class CardNavigator final : public CardNavigatorType, public std::enable_shared_from_this<CardNavigator> {
public:
    CardNavigator(std::shared_ptr<domain::AllServiceProviders> using_, std::shared_ptr<AppNavigatorType> appNavigator,
                  std::shared_ptr<ActivityViewPresenterType> activityPresenter, bool presentedModally = false);

    std::shared_ptr<ui::ViewController> start() override;
    void closeDMC() override;
    void navigateToAddPass(std::shared_ptr<const MembershipPass> pass) override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;
    void openURL(const std::optional<foundation::URL>& url) override;
    void showErrorAlert(const std::string& message) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }
    bool isDismissible() const { return isDismissible_; }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    const std::shared_ptr<domain::AllServiceProviders> services_;
    const std::shared_ptr<AppNavigatorType> appNavigator_;
    const std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
    const bool isDismissible_;
};

}  // namespace app
