// The home navigator and view model: the two commands, the footer's sign-in stream, the title that
// follows the language, and the navigator's weak hold on its screen.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/Home/HomeNavigator.h"
#include "App/UI/Home/HomeViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Disposables/DisposeBag.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

class HomeViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::HomeViewModel> makeViewModel()
    {
        // Built on demand, so a test can set the sign-in state before the model reads it.
        return std::make_shared<app::HomeViewModel>(
            navigator, domain::IsUserAuthenticatedUseCase(services->authenticationService()));
    }

    AppTables tables;
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    // The home navigator records the scenes it asks for in the scene recorder.
    std::shared_ptr<app::HomeNavigator> navigator = std::make_shared<app::HomeNavigator>(services, appNavigator);
};

TEST_F(HomeViewModelTests, EachCommandAsksForItsSceneEveryTimeAndRegisteringAsksForNothing)
{
    // Signed in: the sign-in command still asks, though the screen hides its button.
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(false)));
    auto viewModel = makeViewModel();
    rx::DisposeBag bag;
    bool completed = false;
    // The completion handler is the third argument; it must run before execute returns.
    viewModel->openSearchAction().execute(rx::Unit()).subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {}, [&] {
        completed = true;
    }).disposed(bag);
    EXPECT_TRUE(completed) << "the work completes at once";
    viewModel->openSearchAction().execute(rx::Unit()).subscribe().disposed(bag);
    viewModel->openLoginAction().execute(rx::Unit()).subscribe().disposed(bag);
    // Registering through the navigator adds no scene, so the log holds only the three commands.
    navigator->navigateToRegister();
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"search", "search", "login"}));
}

TEST_F(HomeViewModelTests, FooterIsHiddenExactlyWhileAMemberIsSignedInWithEveryStateReported)
{
    auto viewModel = makeViewModel();
    std::vector<bool> hidden;
    rx::DisposeBag bag;
    viewModel->isFooterHidden().subscribe([&](bool value) { hidden.push_back(value); }).disposed(bag);
    auto& state = services->authentication->state;
    state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
    state.onNext(domain::AuthenticationState::authenticated(memberProfile(false)));
    state.onNext(domain::AuthenticationState::sessionExpired());
    state.onNext(domain::AuthenticationState::inauthenticated());
    // The first false is delivered on subscription, before any state is pushed. Signed in gives
    // true whatever profile flag is passed; an expired session and signed out both give false, and
    // a repeated false is still reported.
    EXPECT_EQ(hidden, (std::vector<bool>{false, true, true, false, false}));
}

TEST_F(HomeViewModelTests, SignInTitleIsGivenAgainOnEveryLanguageChangeEvenWhenUnchanged)
{
    auto viewModel = makeViewModel();
    std::vector<std::string> titles;
    rx::DisposeBag bag;
    viewModel->logInTitle().subscribe([&](const std::string& title) { titles.push_back(title); }).disposed(bag);
    // Setting the current language again sends the title once more, unchanged.
    tables.localize().setCurrentLanguage("en");
    EXPECT_EQ(titles, (std::vector<std::string>{"Sign in", "Sign in"}));
}

TEST_F(HomeViewModelTests, NavigatorDoesNotKeepItsScreenAlive)
{
    AnalyticsRecorder analytics;
    // The navigator hands out the screen it started but must not own it: once the test's reference
    // goes, it returns null.
    auto controller = navigator->start();
    EXPECT_EQ(navigator->viewController(), controller);
    controller.reset();
    EXPECT_EQ(navigator->viewController(), nullptr);
}

}  // namespace
