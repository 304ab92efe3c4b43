#pragma once

#include "App/UI/Help/HelpNavigatorType.h"
#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"

#include "Domain/Services/AllServiceProviders.h"

#include <memory>
#include <optional>

namespace app {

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
