/*
 * Turns each scene into a change of the window's controllers. make builds the navigator, then
 * setup creates the weak handle given to feature navigators, builds the tab bar and the root
 * controller, and puts them in the window. navigate visits the scene variant and calls one handler
 * per alternative. Most handlers start a PlaceholderNavigator or a feature navigator and either
 * push its screen on a tab's stack or present it. Activity calls go to the
 * FullScreenActivityPresenter built over the same window.
 */
#include "App/UI/Navigator/AppNavigator.h"

#include "App/App/FatalError.h"
#include "App/Shared/UI/Extensions/Alerts.h"
#include "App/UI/Navigator/PlaceholderNavigator.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/TerminalsList/TerminalsListNavigator.h"
#include "App/UI/Root/RootViewController.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/View.h"

namespace app {

namespace {

// Feature navigators keep the application navigator through this handle, which does not keep it
// alive: the navigator owns the stacks whose screens own the feature navigators.
class WeakAppNavigator final : public AppNavigatorType, public ActivityViewPresenterType {
public:
    WeakAppNavigator(std::weak_ptr<AppNavigator> navigator, rx::Observable<Tab> currentlySelectedTab)
        : navigator_(std::move(navigator)), currentlySelectedTab_(std::move(currentlySelectedTab))
    {
    }

    // Returned without locking, so the stream stays readable even after the navigator is gone.
    rx::Observable<Tab> currentlySelectedTab() const override { return currentlySelectedTab_; }
    void popTabsToRoot(const std::vector<Tab>& tabs) override
    {
        // Every forwarding call locks the weak pointer first, so once the navigator is destroyed
        // each call does nothing.
        if (auto navigator = navigator_.lock())
            navigator->popTabsToRoot(tabs);
    }
    void navigate(const Scene& to) override
    {
        if (auto navigator = navigator_.lock())
            navigator->navigate(to);
    }

    using ActivityViewPresenterType::showActivityIndicator;
    // Forwarded to the navigator's own presenter, so every holder of this handle shares the one
    // overlay on the window.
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
    // Without a visible controller there is nothing to present on, and navigateToWebView drops the
    // page.
    auto visible = stack.visibleViewController();
    if (!visible)
        return nullptr;
    // Only one level is followed: a controller presented by the presented one is not looked for.
    if (auto presented = visible->presentedViewController())
        return presented;
    return visible;
}

std::string placeName(const domain::EitherAirportOrTerminal& place)
{
    // A place that is neither airport nor terminal gives an empty name, so a title ends with its
    // prefix, e.g. "Lounges list: ".
    if (const auto* airport = place.asAirport())
        return airport->name();
    if (const auto* terminal = place.asTerminal())
        return terminal->name();
    return {};
}

}  // namespace

// The constructor is private, so every navigator comes from here. setup must run after the
// shared_ptr owns the object, because weak_from_this is empty during construction and the handle
// would never reach the navigator.
std::shared_ptr<AppNavigator> AppNavigator::make(ui::Window& window, Services services,
                                                 rx::Observable<LoadingState> loadingState)
{
    std::shared_ptr<AppNavigator> navigator(new AppNavigator(window, std::move(services)));
    navigator->setup(loadingState);
    return navigator;
}

// currentlySelectedTab_ is taken from internalCurrentlySelectedTab_, which is declared before it,
// so the subject is already built here; reordering those members would read an unbuilt subject.
AppNavigator::AppNavigator(ui::Window& window, Services services)
    : window_(&window), activityPresenter_(window), services_(std::move(services)),
      currentlySelectedTab_(internalCurrentlySelectedTab_.asObservable())
{
}

// Disposes the subscriptions in the body, before any member is destroyed, so none of them runs on
// a navigator whose members are half torn down.
AppNavigator::~AppNavigator() { disposeBag_ = rx::DisposeBag(); }

void AppNavigator::setup(const rx::Observable<LoadingState>& loadingState)
{
    // Made first, so appNavigator() and activityPresenter() return a usable handle for everything
    // built after this line.
    handle_ = std::make_shared<WeakAppNavigator>(weak_from_this(), currentlySelectedTab_);
    auto tabBarController = setupTabBarController(services_);
    // Without a tab bar the app cannot go on, and fatalError ends it.
    if (!tabBarController)
        fatalError("");
    rootViewController_ = RootViewController::make(tabBarController, loadingState);
    tabBarController_ = std::move(tabBarController);
    // The root controller is also the source of the splash state that loadingViewStateStream
    // reads.
    loadingViewState_ = rootViewController_;
    // The window gets the root only after the tab bar and the root are both kept in members.
    window_->setRootViewController(rootViewController_);
    window_->makeKeyAndVisible();
}

std::shared_ptr<AppNavigatorType> AppNavigator::appNavigator() const { return handle_; }

std::shared_ptr<ActivityViewPresenterType> AppNavigator::activityPresenter() const
{
    // The handle is a WeakAppNavigator, which also implements ActivityViewPresenterType, so the
    // cast succeeds; before setup handle_ is null and so is the result.
    return std::dynamic_pointer_cast<ActivityViewPresenterType>(handle_);
}

std::optional<rx::Observable<LoadingViewState>> AppNavigator::loadingViewStateStream() const
{
    // Null before setup assigns it; callers then get nullopt and pass it on as such.
    if (!loadingViewState_)
        return std::nullopt;
    return loadingViewState_->loadingViewState();
}

void AppNavigator::updateSelectedTabObservable(int tabRawValue)
{
    // The BehaviorSubject keeps the published tab, so later subscribers of currentlySelectedTab
    // get it first; an unknown raw value publishes nothing.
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
    // The branch is picked at compile time; the final static_assert fails the build when a Scene
    // alternative has no branch, so each new scene needs a handler here.
    std::visit(
        [this](const auto& scene) {
            using S = std::decay_t<decltype(scene)>;
            if constexpr (std::is_same_v<S, Scene::Error>)
                navigateToError(scene.error, scene.isFatal);
            else if constexpr (std::is_same_v<S, Scene::TerminalsList>)
                navigateToTerminalsList(scene.airport);
            else if constexpr (std::is_same_v<S, Scene::LoungesAndOffers>)
                navigateToLoungesAndOffers(scene.teriminalOrAirport);
            else if constexpr (std::is_same_v<S, Scene::LoungeDetails>)
                navigateToLoungeDetails(scene.lounge);
            else if constexpr (std::is_same_v<S, Scene::LoungesList>)
                navigateToLoungesList(scene.terminalOrAirport);
            else if constexpr (std::is_same_v<S, Scene::OfferCode>)
                navigateToOfferCode(scene.offerCode, scene.offer, scene.merchantName);
            else if constexpr (std::is_same_v<S, Scene::OfferDetails>)
                navigateToOfferDetails(scene.outletOffer);
            else if constexpr (std::is_same_v<S, Scene::OffersList>)
                navigateToOffersList(scene.terminalOrAirport, scene.category);
            else if constexpr (std::is_same_v<S, Scene::Login>)
                navigateToLogin(scene.isSessionExpired);
            else if constexpr (std::is_same_v<S, Scene::WebView>)
                navigateToWebView(scene.configs);
            else if constexpr (std::is_same_v<S, Scene::DMC>)
                navigateToDMC(scene.modally);
            else if constexpr (std::is_same_v<S, Scene::VisitDetails>)
                navigateToVisitDetails(scene.visitHistoryItem);
            else if constexpr (std::is_same_v<S, Scene::AddMembershipPass>)
                navigateToAddMembershipPass(scene.pass);
            else if constexpr (std::is_same_v<S, Scene::FAQCategories>)
                navigateToFAQCategory(scene.category);
            else if constexpr (std::is_same_v<S, Scene::Diagnostics>)
                navigateToDiagnostics();
            else if constexpr (std::is_same_v<S, Scene::InitialDataSyncError>)
                navigateToInitialDataSyncError();
            else if constexpr (std::is_same_v<S, Scene::Search>)
                navigateToSearch();
            else if constexpr (std::is_same_v<S, Scene::LanguageSettings>)
                navigateToLanguageSettings();
            else if constexpr (std::is_same_v<S, Scene::VisitHistory>)
                navigateToVisitHistory();
            else if constexpr (std::is_same_v<S, Scene::ProfileDetails>)
                navigateToProfileDetails();
            else
                static_assert(sizeof(S) == 0, "every scene has its handler");
        },
        to.value());
}

void AppNavigator::push(ScreenNavigatorType& navigator, const std::shared_ptr<ui::NavigationController>& stack)
{
    // A null stack drops the scene before the navigator is started, so its screen is never built.
    if (stack)
        stack->pushViewController(navigator.start(), true);
}

void AppNavigator::pushOnSelectedTab(ScreenNavigatorType& navigator)
{
    push(navigator, navigationControllerForSelectedTab());
}

void AppNavigator::pushOnAccountTab(ScreenNavigatorType& navigator)
{
    // Account scenes go on the account stack whatever tab is selected; no tab is selected here.
    push(navigator, navigationController(Tab::account));
}

std::shared_ptr<ui::NavigationController> AppNavigator::startInNewStack(ScreenNavigatorType& navigator)
{
    // The navigator's screen becomes the root of a fresh stack, which the caller presents.
    return std::make_shared<ui::NavigationController>(navigator.start());
}

void AppNavigator::navigateToDiagnostics()
{
    PlaceholderNavigator navigator("Diagnostics", PlaceholderNavigator::Shown::presented);
    // Presented on the window's root controller, not on a tab's stack; the navigator is only
    // started once a root exists.
    if (!window_ || !window_->rootViewController())
        return;
    window_->rootViewController()->present(navigator.start(), true);
}

// A sign-in asked for while something is presented on the stack replaces it.
void AppNavigator::navigateToLogin(bool isSessionExpired)
{
    PlaceholderNavigator navigator(isSessionExpired ? "Sign in: session expired" : "Sign in",
                                   PlaceholderNavigator::Shown::presented);
    // The sign-in stack is built before anything is dismissed; the completion captures it, so it
    // lives until it is presented.
    auto login = startInNewStack(navigator);
    auto stack = navigationControllerForSelectedTab();
    if (!stack)
        return;
    if (auto presented = stack->presentedViewController()) {
        // Held weakly so a pending dismissal does not keep the stack alive; if the stack is gone
        // when it completes, no sign-in is shown.
        std::weak_ptr<ui::NavigationController> weakStack = stack;
        presented->dismiss(true, [weakStack, login] {
            if (auto stack = weakStack.lock())
                stack->present(login, true);
        });
    } else {
        stack->present(login, true);
    }
}

void AppNavigator::navigateToInitialDataSyncError()
{
    // Shown on the root controller, not on a tab's stack; nothing happens before setup sets it.
    if (rootViewController_)
        presentInitialDataSyncError(*rootViewController_);
}

void AppNavigator::navigateToError(const std::exception_ptr& error, bool isFatal)
{
    // Once the window is destroyed the QPointer reads null and no error is shown.
    if (window_)
        presentError(*window_, error, isFatal);
}

void AppNavigator::navigateToSearch()
{
    // Search gets the weak handle and the splash stream, which is nullopt before setup.
    auto navigator = std::make_shared<SearchNavigator>(services_, appNavigator(), loadingViewStateStream());
    pushOnSelectedTab(*navigator);
}

void AppNavigator::navigateToTerminalsList(const domain::Airport& airport)
{
    auto navigator = std::make_shared<TerminalsListNavigator>(services_, appNavigator(), airport);
    pushOnSelectedTab(*navigator);
}

void AppNavigator::navigateToLoungeDetails(const domain::Lounge& lounge)
{
    PlaceholderNavigator navigator("Lounge details: " + lounge.name(), PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

void AppNavigator::navigateToLoungesList(const domain::EitherAirportOrTerminal& terminalOrAirport)
{
    PlaceholderNavigator navigator("Lounges list: " + placeName(terminalOrAirport),
                                   PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

void AppNavigator::navigateToOfferCode(const domain::OfferCode&, const domain::Offer&,
                                       const std::string& merchantName)
{
    PlaceholderNavigator navigator("Offer code: " + merchantName, PlaceholderNavigator::Shown::presented);
    auto stack = navigationControllerForSelectedTab();
    if (!stack)
        return;
    // Presented directly on the stack, without a new stack around the screen and without looking
    // for a presented controller first.
    stack->present(navigator.start(), true);
}

void AppNavigator::navigateToOfferDetails(const domain::OutletOffer&)
{
    PlaceholderNavigator navigator("Offer details", PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

void AppNavigator::navigateToOffersList(const domain::EitherAirportOrTerminal& terminalOrAirport,
                                        domain::OfferCategory category)
{
    // The raw value, a comma and the place's name, e.g. raw value "food" at airport "Central"
    // gives "Offers list: food, Central".
    PlaceholderNavigator navigator("Offers list: " + std::string(category.rawValue()) + ", " +
                                       placeName(terminalOrAirport),
                                   PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

void AppNavigator::navigateToLoungesAndOffers(const domain::EitherAirportOrTerminal& terminalOrAirport)
{
    PlaceholderNavigator navigator("Lounges and offers: " + placeName(terminalOrAirport),
                                   PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

void AppNavigator::navigateToLanguageSettings()
{
    PlaceholderNavigator navigator("Language settings", PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

// Shown over whatever the selected stack shows, the sign-in screen included.
void AppNavigator::navigateToWebView(const WebViewConfigs& configs)
{
    PlaceholderNavigator navigator("Web page: " + configs.url().absoluteString(), PlaceholderNavigator::Shown::presented);
    auto webView = startInNewStack(navigator);
    auto stack = navigationControllerForSelectedTab();
    if (!stack)
        return;
    // Unlike sign-in, nothing is dismissed first; the page goes over whatever the stack presents.
    if (auto presenter = contentViewController(*stack))
        presenter->present(webView, true);
}

void AppNavigator::navigateToDMC(bool modally)
{
    // Modally, the card gets a presented stack of its own on the selected tab; otherwise it is
    // pushed on that tab's stack.
    if (modally) {
        PlaceholderNavigator navigator("Membership card", PlaceholderNavigator::Shown::presented);
        auto card = startInNewStack(navigator);
        if (auto stack = navigationControllerForSelectedTab())
            stack->present(card, true);
    } else {
        PlaceholderNavigator navigator("Membership card", PlaceholderNavigator::Shown::pushed);
        pushOnSelectedTab(navigator);
    }
}

void AppNavigator::navigateToVisitDetails(const domain::VisitHistoryItem& visitHistoryItem)
{
    PlaceholderNavigator navigator("Visit details: " + visitHistoryItem.loungeName(),
                                   PlaceholderNavigator::Shown::pushed);
    // The visit screens always go on the account stack, whatever tab the member has selected.
    pushOnAccountTab(navigator);
}

void AppNavigator::navigateToVisitHistory()
{
    PlaceholderNavigator navigator("Visit history", PlaceholderNavigator::Shown::pushed);
    pushOnAccountTab(navigator);
}

void AppNavigator::navigateToProfileDetails()
{
    PlaceholderNavigator navigator("Profile details", PlaceholderNavigator::Shown::pushed);
    // Unlike visit history, profile details go on the selected tab's stack.
    pushOnSelectedTab(navigator);
}

// Over the screen the selected stack presents (a card shown modally), else over the stack.
void AppNavigator::navigateToAddMembershipPass(const std::shared_ptr<const MembershipPass>& pass)
{
    // Presented as it is, without a navigation stack around it; when no stack is found the
    // controller is simply discarded.
    auto addPass = std::make_shared<AddMembershipPassViewController>(pass);
    auto stack = navigationControllerForSelectedTab();
    if (!stack)
        return;
    // Only one presented level is checked, so a controller presented by the presented one is not
    // reached.
    if (auto presented = stack->presentedViewController())
        presented->present(addPass, true);
    else
        stack->present(addPass, true);
}

void AppNavigator::navigateToFAQCategory(const domain::FAQCategory& category)
{
    PlaceholderNavigator navigator("Questions: " + category.title(), PlaceholderNavigator::Shown::pushed);
    pushOnSelectedTab(navigator);
}

}  // namespace app
