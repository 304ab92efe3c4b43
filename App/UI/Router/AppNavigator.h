#pragma once

#include "App/UI/Loading/LoadingState.h"
#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/LoadingViewStateType.h"
#include "App/UI/Router/TabBarController.h"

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

    // The ways a scene is shown, named once.
    enum class Presentation {
        pushOnSelectedTab,               // pushed on the stack the member sees
        pushOnAccountTab,                // pushed on the account tab's stack
        presentOnSelectedTab,            // presented as started over the selected stack
        presentInNewStackOnSelectedTab,  // in an app stack of its own, over the selected stack
        presentReplacingInNewStack,      // the same, after what the selected stack presents is dismissed
        presentInNewStackOverContent,    // in an app stack, over whatever the selected stack shows
        presentOverRoot,                 // as started, over the whole window
    };
    // Starts the navigator and shows its screen; dropped when the stack or presenter is missing.
    void show(ScreenNavigatorType& navigator, Presentation presentation);

    // One route per scene: a scene without one does not compile.
    void route(const Scene::Error& scene);
    void route(const Scene::TerminalsList& scene);
    void route(const Scene::LoungesAndOffers& scene);
    void route(const Scene::LoungeDetails& scene);
    void route(const Scene::LoungesList& scene);
    void route(const Scene::OfferCode& scene);
    void route(const Scene::OfferDetails& scene);
    void route(const Scene::OffersList& scene);
    void route(const Scene::Login& scene);
    void route(const Scene::WebView& scene);
    void route(const Scene::DMC& scene);
    void route(const Scene::VisitDetails& scene);
    void route(const Scene::AddMembershipPass& scene);
    void route(const Scene::FAQCategories& scene);
    void route(const Scene::Diagnostics& scene);
    void route(const Scene::InitialDataSyncError& scene);
    void route(const Scene::Search& scene);
    void route(const Scene::LanguageSettings& scene);
    void route(const Scene::VisitHistory& scene);
    void route(const Scene::ProfileDetails& scene);

    QPointer<ui::Window> window_;
    std::shared_ptr<RootViewController> rootViewController_;
    std::shared_ptr<LoadingViewStateType> loadingViewState_;
    FullScreenActivityPresenter activityPresenter_;
    Services services_;
    std::shared_ptr<TabBarController> tabBarController_;
    rx::BehaviorSubject<Tab> internalCurrentlySelectedTab_{Tab::home};
    rx::Observable<Tab> currentlySelectedTab_;
    std::shared_ptr<AppNavigatorType> handle_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
