#pragma once

#include "App/Shared/UI/TabBar/TabBarController.h"
#include "App/UI/Loading/LoadingState.h"
#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Root/LoadingViewStateType.h"

#include "Domain/Services/AllServiceProviders.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class NavigationController;
class TabBarItem;
class ViewController;
class Window;
}  // namespace ui

namespace app {

class RootViewController;
class ScreenNavigatorType;

// The one application navigator: puts the tab bar with its four stacks, under the splash, into
// the window, and turns every scene into a push, a presentation or an alert. The only place where
// one feature reaches another.
class AppNavigator final : public AppNavigatorType,
                           public TabBarControllerDelegate,
                           public ActivityViewPresenterType,
                           public std::enable_shared_from_this<AppNavigator> {
public:
    using Services = std::shared_ptr<domain::AllServiceProviders>;

    // Builds the tab bar and the root controller and makes the window key and visible.
    static std::shared_ptr<AppNavigator> make(ui::Window& window, Services services,
                                              rx::Observable<LoadingState> loadingState);
    ~AppNavigator() override;
    AppNavigator(const AppNavigator&) = delete;
    AppNavigator& operator=(const AppNavigator&) = delete;

    rx::Observable<Tab> currentlySelectedTab() const override { return currentlySelectedTab_; }
    void popTabsToRoot(const std::vector<Tab>& tabs) override;
    void navigate(const Scene& to) override;

    void didSelectTab(int at) override;
    void didReSelectTab(int at) override;

    using ActivityViewPresenterType::showActivityIndicator;
    void showActivityIndicator(ActivityViewPresenterStyle style) override;
    void hideActivityIndicator() override;

    const std::shared_ptr<RootViewController>& rootViewController() const { return rootViewController_; }
    const std::shared_ptr<TabBarController>& tabBarController() const { return tabBarController_; }

    // The stack of a tab, while the tab bar shows it.
    std::shared_ptr<ui::NavigationController> navigationController(Tab tab) const;
    // The stack the member sees.
    std::shared_ptr<ui::NavigationController> navigationControllerForSelectedTab() const;
    // Publishes the tab of a raw value; nothing for a value that names no tab.
    void updateSelectedTabObservable(int tabRawValue);

private:
    AppNavigator(ui::Window& window, Services services);
    void setup(const rx::Observable<LoadingState>& loadingState);

    // What feature navigators keep of this navigator: calls reach it while it lives.
    std::shared_ptr<AppNavigatorType> appNavigator() const;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter() const;
    // The splash screen's life, for the screens that wait for it.
    std::optional<rx::Observable<LoadingViewState>> loadingViewStateStream() const;

    // The tab stacks.
    std::shared_ptr<TabBarController> setupTabBarController(const Services& services);
    std::shared_ptr<ui::ViewController> initialViewController(const Services& services);
    std::shared_ptr<ui::NavigationController> cardNavigationTab(const Services& services);
    std::shared_ptr<ui::NavigationController> helpNavigationTab(const Services& services);
    std::shared_ptr<ui::NavigationController> accountNavigationTab(const Services& services);
    std::shared_ptr<ui::NavigationController> tabStack(std::shared_ptr<ui::ViewController> root,
                                                       const std::optional<ui::Image>& image,
                                                       const std::string& titleKey);
    std::shared_ptr<ui::TabBarItem> tabBarItem(const std::optional<ui::Image>& image, const std::string& titleKey);

    // The ways a scene is shown.
    void pushOnSelectedTab(ScreenNavigatorType& navigator);
    void pushOnAccountTab(ScreenNavigatorType& navigator);
    void push(ScreenNavigatorType& navigator, const std::shared_ptr<ui::NavigationController>& stack);
    // Starts the navigator and wraps its screen in a new plain stack.
    std::shared_ptr<ui::NavigationController> startInNewStack(ScreenNavigatorType& navigator);

    void navigateToDiagnostics();
    void navigateToLogin(bool isSessionExpired);
    void navigateToInitialDataSyncError();
    void navigateToError(const std::exception_ptr& error, bool isFatal);
    void navigateToSearch();
    void navigateToTerminalsList(const domain::Airport& airport);
    void navigateToLoungeDetails(const domain::Lounge& lounge);
    void navigateToLoungesList(const domain::EitherAirportOrTerminal& terminalOrAirport);
    void navigateToOfferCode(const domain::OfferCode& offerCode, const domain::Offer& offer,
                             const std::string& merchantName);
    void navigateToOfferDetails(const domain::OutletOffer& outletOffer);
    void navigateToOffersList(const domain::EitherAirportOrTerminal& terminalOrAirport, domain::OfferCategory category);
    void navigateToLoungesAndOffers(const domain::EitherAirportOrTerminal& terminalOrAirport);
    void navigateToLanguageSettings();
    void navigateToWebView(const WebViewConfigs& configs);
    void navigateToDMC(bool modally);
    void navigateToVisitDetails(const domain::VisitHistoryItem& visitHistoryItem);
    void navigateToVisitHistory();
    void navigateToProfileDetails();
    void navigateToAddMembershipPass(const std::shared_ptr<const MembershipPass>& pass);
    void navigateToFAQCategory(const domain::FAQCategory& category);

    QPointer<ui::Window> window_;
    std::shared_ptr<RootViewController> rootViewController_;
    std::shared_ptr<LoadingViewStateType> loadingViewState_;
    FullScreenActivityPresenter activityPresenter_;
    Services services_;
    std::shared_ptr<TabBarController> tabBarController_;
    rx::BehaviorSubject<Tab> internalCurrentlySelectedTab_{Tab::home};
    rx::Observable<Tab> currentlySelectedTab_;
    rx::DisposeBag disposeBag_;
    std::shared_ptr<AppNavigatorType> handle_;
};

}  // namespace app
