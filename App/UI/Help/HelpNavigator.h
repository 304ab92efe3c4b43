#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/Navigator/Tab.h"

#include "Domain/Entity/Language.h"
#include "Domain/Services/AllServiceProviders.h"

#include "Rx/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// How the help family's view models reach the help tab's navigator, and through it the rest of
// the app and the desktop. None of the hand-offs reports back: one that cannot be made ends
// silently.
class HelpNavigatorType : public ScreenNavigatorType {
public:
    // The application navigator's selected-tab stream, unchanged.
    virtual rx::Observable<Tab> selectedTab() = 0;
    // Hands one recipient to the mail program, when there is one.
    virtual void sendEmail(const std::string& to) = 0;
    // Hands the number, ordinary spaces removed, to the telephone handler, when there is one.
    virtual void call(const std::string& number) = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
    // Opens the category's questions.
    virtual void navigate(const domain::FAQCategory& to) = 0;
};

class HelpViewController;

// The help tab's root navigator, made once with the tab bar. It keeps its screen weakly; the
// screen's view model keeps it, and with it the tab's question refresh, for the whole run.
// Telephone numbers and e-mail addresses leave the app through the one URL opener.
class HelpNavigator final : public HelpNavigatorType, public std::enable_shared_from_this<HelpNavigator> {
public:
    using Services = domain::ProviderComposition<domain::FAQServiceProviderType, domain::LocalizationServiceProviderType>;

    HelpNavigator(Services using_, std::shared_ptr<AppNavigatorType> appNavigator,
                  std::shared_ptr<ActivityViewPresenterType> activityPresenter);

    std::shared_ptr<ui::ViewController> start() override;
    // Read from the application navigator once and kept.
    rx::Observable<Tab> selectedTab() override;
    // Hands the desktop's mail program a message to the one address, with no subject or body,
    // while the screen exists and a mail program takes mailto: addresses.
    void sendEmail(const std::string& to) override;
    void call(const std::string& number) override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;
    void navigate(const domain::FAQCategory& to) override;

    std::shared_ptr<HelpViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<HelpViewController> viewController_;
    Services services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
    std::optional<rx::Observable<Tab>> selectedTab_;
};

}  // namespace app
