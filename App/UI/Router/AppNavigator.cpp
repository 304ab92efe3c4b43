/*
 * Holds the application's navigation. make builds the navigator; setup then creates a weak handle
 * for feature navigators, the tab stacks and the root controller that carries the splash, and
 * installs that root in the window. navigate unpacks a Scene variant and calls the route overload
 * for its case. Most routes build a feature navigator and pass it to show with a Presentation that
 * picks the stack or presenter. Feature navigators reach back only through the WeakAppNavigator
 * handle. The selected tab sits in a behavior subject that starts at home.
 */
#include "App/UI/Router/AppNavigator.h"

#include "App/Config/FatalError.h"
#include "App/Shared/UI/Extensions/Alerts.h"
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/UI/Card/CardNavigator.h"
#include "App/UI/Diagnostics/DiagnosticsNavigator.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsNavigator.h"
#include "App/UI/LanguageSettings/LanguageSettingsNavigator.h"
#include "App/UI/Login/LoginNavigator.h"
#include "App/UI/LoungeDetails/LoungeDetailsNavigator.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersNavigator.h"
#include "App/UI/LoungesList/LoungesListNavigator.h"
#include "App/UI/Navigator/MembershipPass.h"
#include "App/UI/OfferCode/OfferCodeNavigator.h"
#include "App/UI/OfferDetails/OfferDetailsNavigator.h"
#include "App/UI/OffersList/OffersListNavigator.h"
#include "App/UI/ProfileDetail/ProfileDetailNavigator.h"
#include "App/UI/Root/RootViewController.h"
#include "App/UI/Root/WindowErrors.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/TerminalsList/TerminalsListNavigator.h"
#include "App/UI/VisitDetails/VisitDetailsNavigator.h"
#include "App/UI/VisitHistory/VisitHistoryNavigator.h"
#include "App/UI/WebView/WebViewNavigator.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Weakly.h"

namespace app {

namespace {

// Feature navigators keep the application navigator through this handle, which does not keep it
// alive: the navigator owns the stacks whose screens own the feature navigators.
class WeakAppNavigator final : public AppNavigatorType, public ActivityViewPresenterType {
public:
    // The tab stream is copied in at creation, so currentlySelectedTab answers without locking the
    // navigator.
    WeakAppNavigator(std::weak_ptr<AppNavigator> navigator, rx::Observable<Tab> currentlySelectedTab)
        : navigator_(std::move(navigator)), currentlySelectedTab_(std::move(currentlySelectedTab))
    {
    }

    rx::Observable<Tab> currentlySelectedTab() const override { return currentlySelectedTab_; }
    void popTabsToRoot(const std::vector<Tab>& tabs) override
    {
        // Each forwarding call locks the weak pointer first; once the navigator is gone the call
        // does nothing.
        if (auto navigator = navigator_.lock())
            navigator->popTabsToRoot(tabs);
    }
    void navigate(const Scene& to) override
    {
        if (auto navigator = navigator_.lock())
            navigator->navigate(to);
    }

    using ActivityViewPresenterType::showActivityIndicator;
    // The using declaration above keeps the base's other showActivityIndicator overloads visible;
    // overriding only this one would otherwise hide them.
    void showActivityIndicator(ActivityViewPresenterStyle style) override
    {
        if (auto navigator = navigator_.lock())
            navigator->showActivityIndicator(style);
    }
    void hideActivityIndicator() override
    {
        if (auto navigator = navigator_.lock())
            navigator->hideActivityIndicator();
    }

private:
    std::weak_ptr<AppNavigator> navigator_;
    rx::Observable<Tab> currentlySelectedTab_;
};

// The controller presented over the stack's visible controller, else the visible controller.
std::shared_ptr<ui::ViewController> contentViewController(const ui::NavigationController& stack)
{
    // Returns null when the stack shows nothing. Only one level is checked: if the presented
    // controller presents another, the first one is returned.
    auto visible = stack.visibleViewController();
    if (!visible)
        return nullptr;
    if (auto presented = visible->presentedViewController())
        return presented;
    return visible;
}

}  // namespace

std::shared_ptr<AppNavigator> AppNavigator::make(ui::Window& window, Services services,
                                                 rx::Observable<LoadingState> loadingState)
{
    // setup runs only once the shared_ptr owns the navigator. Without an owner, weak_from_this
    // gives an empty pointer and shared_from_this throws, and both are used while the tabs are
    // built.
    std::shared_ptr<AppNavigator> navigator(new AppNavigator(window, std::move(services)));
    navigator->setup(loadingState);
    return navigator;
}

// window_ is a QPointer, so it reads null once the window is destroyed; show and route(Error)
// check that. internalCurrentlySelectedTab_ is declared before currentlySelectedTab_, so it is
// constructed first.
AppNavigator::AppNavigator(ui::Window& window, Services services)
    : window_(&window), activityPresenter_(window), services_(std::move(services)),
      currentlySelectedTab_(internalCurrentlySelectedTab_.asObservable())
{
}

void AppNavigator::setup(const rx::Observable<LoadingState>& loadingState)
{
    // The handle must exist first: the feature navigators that setupTabBarController builds take
    // appNavigator() and activityPresenter(), and both return it.
    handle_ = std::make_shared<WeakAppNavigator>(weak_from_this(), currentlySelectedTab_);
    auto tabBarController = setupTabBarController(services_);
    // A null tab bar means the home screen could not be built, and start-up stops there.
    if (!tabBarController)
        fatalError("");
    // tabBarController_ is stored only after the root is made. Anything that runs during
    // RootViewController::make finds no stack through navigationController.
    rootViewController_ = RootViewController::make(tabBarController, loadingState);
    tabBarController_ = std::move(tabBarController);
    // The root doubles as the splash-state source that search and login screens receive.
    loadingViewState_ = rootViewController_;
    window_->setRootViewController(rootViewController_);
    window_->makeKeyAndVisible();
}

std::shared_ptr<AppNavigatorType> AppNavigator::appNavigator() const { return handle_; }

std::shared_ptr<ActivityViewPresenterType> AppNavigator::activityPresenter() const
{
    // The handle implements both interfaces, so the cast returns the same object; it is null only
    // before setup.
    return std::dynamic_pointer_cast<ActivityViewPresenterType>(handle_);
}

std::optional<rx::Observable<LoadingViewState>> AppNavigator::loadingViewStateStream() const
{
    // Empty before setup, while no root controller exists.
    if (!loadingViewState_)
        return std::nullopt;
    return loadingViewState_->loadingViewState();
}

void AppNavigator::updateSelectedTabObservable(int tabRawValue)
{
    // A raw value that names no tab is ignored, so the stream keeps its last tab.
    if (auto tab = tabFromRawValue(tabRawValue))
        internalCurrentlySelectedTab_.onNext(*tab);
}

void AppNavigator::showActivityIndicator(ActivityViewPresenterStyle style)
{
    activityPresenter_.showActivityIndicator(style);
}

void AppNavigator::hideActivityIndicator() { activityPresenter_.hideActivityIndicator(); }

// Showing scenes.

void AppNavigator::navigate(const Scene& to)
{
    // The generic lambda chooses the route overload from the variant's active type.
    std::visit([this](const auto& scene) { route(scene); }, to.value());
}

// navigator.start() is called only after a target stack is found. In presentInNewStackOverContent
// the screen is built before its presenter is looked up, and it is dropped if there is none. The
// navigator is taken by reference, so after the caller's statement it lives on only if the screen
// from start() keeps it.
void AppNavigator::show(ScreenNavigatorType& navigator, Presentation presentation)
{
    switch (presentation) {
    case Presentation::pushOnSelectedTab:
    case Presentation::pushOnAccountTab: {
        // The account stack is looked up by tab, so it is used even while another tab is selected;
        // this code does not switch to that tab.
        auto stack = presentation == Presentation::pushOnAccountTab ? navigationController(Tab::account)
                                                                    : navigationControllerForSelectedTab();
        if (stack)
            stack->pushViewController(navigator.start(), true);
        return;
    }
    case Presentation::presentOnSelectedTab:
        if (auto stack = navigationControllerForSelectedTab())
            stack->present(navigator.start(), true);
        return;
    case Presentation::presentInNewStackOnSelectedTab:
        if (auto stack = navigationControllerForSelectedTab())
            stack->present(std::make_shared<AppNavigationController>(navigator.start()), true);
        return;
    case Presentation::presentReplacingInNewStack: {
        auto stack = navigationControllerForSelectedTab();
        if (!stack)
            return;
        auto screen = std::make_shared<AppNavigationController>(navigator.start());
        // The new stack waits until the dismissal finishes. The completion holds the stack weakly
        // and the screen strongly, so if the stack is gone by then, the screen is dropped.
        if (auto presented = stack->presentedViewController()) {
            presented->dismiss(
                true, rx::weakly(stack, [screen](ui::NavigationController& stack) { stack.present(screen, true); }));
        } else {
            stack->present(screen, true);
        }
        return;
    }
    case Presentation::presentOverRoot:
        // Uses whatever controller is the window's root at this moment, not rootViewController_;
        // once the window is destroyed the scene is dropped.
        if (window_ && window_->rootViewController())
            window_->rootViewController()->present(navigator.start(), true);
        return;
    case Presentation::presentInNewStackOverContent: {
        auto stack = navigationControllerForSelectedTab();
        if (!stack)
            return;
        auto screen = std::make_shared<AppNavigationController>(navigator.start());
        if (auto presenter = contentViewController(*stack))
            presenter->present(screen, true);
        return;
    }
    }
}

void AppNavigator::route(const Scene::Error& scene)
{
    // Goes through the window's presentError overload, which falls back to a plain root controller
    // when the window's root is not the app's root.
    if (window_)
        presentError(*window_, scene.error, scene.isFatal);
}

void AppNavigator::route(const Scene::InitialDataSyncError&)
{
    // Null only before setup has run.
    if (rootViewController_)
        presentInitialDataSyncError(*rootViewController_);
}

void AppNavigator::route(const Scene::Search&)
{
    // The make_shared temporary lives until the end of this statement. Search and login also
    // receive the splash's state stream, which is empty before setup.
    show(*std::make_shared<SearchNavigator>(services_, appNavigator(), loadingViewStateStream()),
         Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::TerminalsList& scene)
{
    show(*std::make_shared<TerminalsListNavigator>(services_, appNavigator(), scene.airport),
         Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::LoungesAndOffers& scene)
{
    show(*std::make_shared<LoungesAndOffersNavigator>(services_, appNavigator(), scene.teriminalOrAirport),
         Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::LoungeDetails& scene)
{
    show(*std::make_shared<LoungeDetailsNavigator>(services_, appNavigator(), scene.lounge),
         Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::LoungesList& scene)
{
    show(*std::make_shared<LoungesListNavigator>(services_, appNavigator(), scene.terminalOrAirport),
         Presentation::pushOnSelectedTab);
}

// A code screen already shown stays alone: a second one is neither built nor stacked.
void AppNavigator::route(const Scene::OfferCode& scene)
{
    auto stack = navigationControllerForSelectedTab();
    // Any controller presented over the selected stack blocks the code screen, not just another
    // code screen. In that case the navigator is never built.
    if (!stack || stack->presentedViewController())
        return;
    show(*std::make_shared<OfferCodeNavigator>(scene.offerCode, scene.offer, scene.merchantName, appNavigator()),
         Presentation::presentOnSelectedTab);
}

void AppNavigator::route(const Scene::OfferDetails& scene)
{
    show(*std::make_shared<OfferDetailsNavigator>(services_, appNavigator(), activityPresenter(), scene.outletOffer),
         Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::OffersList& scene)
{
    // The category's raw value is copied into a std::string for the navigator.
    show(*std::make_shared<OffersListNavigator>(services_, appNavigator(), scene.terminalOrAirport,
                                                std::string(scene.category.rawValue())),
         Presentation::pushOnSelectedTab);
}

// A sign-in asked for while something is presented on the stack replaces it.
void AppNavigator::route(const Scene::Login& scene)
{
    // The login navigator receives isSessionExpired and the splash stream. This is the only route
    // that uses presentReplacingInNewStack.
    show(*std::make_shared<LoginNavigator>(services_, appNavigator(), activityPresenter(), scene.isSessionExpired,
                                           loadingViewStateStream()),
         Presentation::presentReplacingInNewStack);
}

// Shown over whatever the selected stack shows, the sign-in screen included.
void AppNavigator::route(const Scene::WebView& scene)
{
    // The web view navigator gets no navigator handle, only the activity presenter.
    auto navigator = std::make_shared<WebViewNavigator>(services_, scene.configs, activityPresenter());
    show(*navigator, Presentation::presentInNewStackOverContent);
}

void AppNavigator::route(const Scene::DMC& scene)
{
    // The modally flag goes to the card navigator and also chooses the presentation: true presents
    // it in a stack of its own, false pushes it on the selected stack.
    show(*std::make_shared<CardNavigator>(services_, appNavigator(), activityPresenter(), scene.modally),
         scene.modally ? Presentation::presentInNewStackOnSelectedTab : Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::VisitDetails& scene)
{
    // A local object, destroyed when route returns; only the screen its start() built stays on the
    // account stack.
    VisitDetailsNavigator navigator(services_, scene.visitHistoryItem.visit());
    show(navigator, Presentation::pushOnAccountTab);
}

void AppNavigator::route(const Scene::VisitHistory&)
{
    // Pushed on the account stack, whichever tab is selected.
    show(*std::make_shared<VisitHistoryNavigator>(services_, appNavigator(), activityPresenter()),
         Presentation::pushOnAccountTab);
}

void AppNavigator::route(const Scene::ProfileDetails&)
{
    show(*std::make_shared<ProfileDetailNavigator>(services_, appNavigator()), Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::LanguageSettings&)
{
    auto navigator = std::make_shared<LanguageSettingsNavigator>(services_, appNavigator(), activityPresenter());
    show(*navigator, Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::FAQCategories& scene)
{
    show(*std::make_shared<FAQCategoryItemsNavigator>(services_, scene.category), Presentation::pushOnSelectedTab);
}

void AppNavigator::route(const Scene::Diagnostics&)
{
    // Diagnostics takes no services and is presented, as started, over the window's root.
    auto navigator = std::make_shared<DiagnosticsNavigator>();
    show(*navigator, Presentation::presentOverRoot);
}

// Over the screen the selected stack presents (a card shown modally), else over the stack.
void AppNavigator::route(const Scene::AddMembershipPass& scene)
{
    // The screen is built before the stack is checked and is dropped when there is no stack. As in
    // contentViewController, only one level of presentation is followed.
    auto addPass = std::make_shared<AddMembershipPassViewController>(scene.pass);
    auto stack = navigationControllerForSelectedTab();
    if (!stack)
        return;
    if (auto presented = stack->presentedViewController())
        presented->present(addPass, true);
    else
        stack->present(addPass, true);
}

}  // namespace app
