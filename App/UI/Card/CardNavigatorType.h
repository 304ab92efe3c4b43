#pragma once

#include "App/UI/Card/MembershipPass.h"
#include "App/UI/Navigator/AlertPresenter.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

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

}  // namespace app
