// The sign-in navigator: the screen it builds and keeps weakly, the activity view it asks for,
// and web pages handed on to the application navigator exactly as the view model made them.
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/NavigatorFakes.h"
#include "App/UI/Login/LoginNavigator.h"
#include "App/UI/Login/LoginViewController.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"

#include <gtest/gtest.h>

namespace {

class LoginNavigatorTests : public app::testing::NavigatorFakes {
protected:
    // Builds a navigator over the fixture's fake services, application navigator and activity
    // presenter; the flag picks the expired-session variant and the last argument is left empty.
    std::shared_ptr<app::LoginNavigator> make(bool isSessionExpired = false)
    {
        return std::make_shared<app::LoginNavigator>(services, appNavigator, presenter, isSessionExpired, std::nullopt);
    }

    app::testing::AnalyticsRecorder analytics;
};

TEST_F(LoginNavigatorTests, ClosingBeforeTheScreenExistsOrAfterItIsGoneDoesNothing)
{
    auto navigator = make();
    // Closing before start() must do nothing.
    navigator->closeLogin();
    {
        // The controller is held only inside this block; once it ends, viewController() returning
        // null shows the navigator keeps no strong reference, and the second close finds nothing.
        auto controller = navigator->start();
        ASSERT_NE(std::dynamic_pointer_cast<app::LoginViewController>(controller), nullptr);
        EXPECT_EQ(navigator->viewController(), controller);
    }
    EXPECT_EQ(navigator->viewController(), nullptr) << "kept weakly";
    navigator->closeLogin();
}

TEST_F(LoginNavigatorTests, TheActivityViewIsAskedForOncePerCallInItsNormalLook)
{
    auto navigator = make();
    navigator->showActivityIndicator();
    navigator->hideActivityIndicator();
    navigator->hideActivityIndicator();
    // Each call is recorded, so two hides in a row give two entries.
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide", "hide"}));
}

TEST_F(LoginNavigatorTests, AWebPageReachesTheApplicationNavigatorUnchanged)
{
    auto navigator = make();
    // The view model's subject; the scene must carry this very object.
    rx::PublishSubject<bool> success;
    navigator->navigateToWebView(app::WebViewConfigs(*foundation::URL::fromString("https://pages.test/join"),
                                                     *foundation::URL::fromString("https://pages.test/dashboard"),
                                                     success, app::ScreenEvent::Screen::join));
    ASSERT_EQ(appNavigator->shown.size(), 1u);
    const auto* scene = appNavigator->shown[0].as<app::Scene::WebView>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->configs.url().absoluteString(), "https://pages.test/join");
    EXPECT_EQ(scene->configs.cutOffURL()->absoluteString(), "https://pages.test/dashboard");
    EXPECT_EQ(scene->configs.screen(), app::ScreenEvent::Screen::join);
    std::vector<bool> received;
    rx::DisposeBag bag;
    // Subscribing to the original subject and pushing through the scene's publisher proves they
    // are one subject: a copy would deliver nothing here.
    success.asObservable().subscribe([&](bool value) { received.push_back(value); }).disposed(bag);
    scene->configs.successPublisher()->onNext(true);
    EXPECT_EQ(received, (std::vector<bool>{true})) << "the very subject of the view model";
}

}  // namespace
