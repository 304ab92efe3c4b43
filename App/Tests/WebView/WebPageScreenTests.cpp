// The web page screen in the app's window on Qt's offscreen platform, over a web view whose
// engine never starts: the test plays the engine's part through the navigation callbacks.
#include "App/Tests/Support/ScreenFixture.h"
#include "App/Tests/Support/WebNavigatorRecorder.h"
#include "App/UI/WebView/WebViewNavigator.h"
#include "App/UI/WebView/WebViewViewController.h"
#include "App/UI/WebView/WebViewViewModel.h"

#include "PhoneUI/Controllers/NavigationController.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <fstream>
#include <string>

namespace {

using app::testing::settle;

// Records what the screen asks of the page; its engine never starts.
class FakeWebView final : public ui::WebView {
public:
    // Records each requested address instead of loading it, and url reports the last one, or an
    // empty QUrl before any load.
    void load(const QUrl& url) override { loads.push_back(url); }
    QUrl url() const override { return loads.empty() ? QUrl() : loads.back(); }
    QString title() const override { return pageTitle; }
    // Counted so the cut-off test can check that each navigation decision ends editing.
    void endEditing() override { ++endedEditing; }

    std::vector<QUrl> loads;
    QString pageTitle;
    int endedEditing = 0;

protected:
    // Calls ui::View's handler directly, passing over ui::WebView's own, so showing the fake does
    // not run what the web view does when shown; engineLoaded checks that the engine's library
    // stays unmapped.
    void showEvent(QShowEvent* event) override { ui::View::showEvent(event); }
};

foundation::URL address(const char* text) { return *foundation::URL::fromString(text); }

// Whether the process has mapped the web engine's library.
bool engineLoaded()
{
    // Reads the Linux list of this process's mapped regions; where that file does not exist the
    // stream fails, the loop does not run, and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libQt6WebEngineCore") != std::string::npos)
            return true;
    return false;
}

class WebPageScreenTests : public app::testing::ScreenFixture {
protected:
    // The page presented in its own stack over a screen of the app, as the application
    // navigator presents it.
    void open(app::WebViewConfigs configs)
    {
        // The factory keeps the fake it makes in webView, so tests call the navigation callbacks
        // with the very object the screen holds.
        controller = app::WebViewViewController::make(
            std::make_shared<app::WebViewViewModel>(std::make_shared<app::testing::UnusedWebViewUseCase>(),
                                                    std::move(configs)),
            navigator, [this] { return webView = new FakeWebView; });
        present(controller);
    }
    bool isPresented() const { return current->presentedViewController() != nullptr; }
    // Turns the label's attributed text into a plain string, or nullopt while no text is set.
    std::optional<std::string> title() const
    {
        const auto& text = controller->titleLabel().attributedText();
        return text ? std::optional(text->string()) : std::nullopt;
    }

    std::shared_ptr<app::testing::WebNavigatorRecorder> navigator =
        std::make_shared<app::testing::WebNavigatorRecorder>();
    std::shared_ptr<app::WebViewViewController> controller;
    FakeWebView* webView = nullptr;
};

TEST_F(WebPageScreenTests, LoadsItsPageOnceUnderAHeaderWithDoneAndThePagesTitle)
{
    open(app::WebViewConfigs(address("https://www.veltora.example/en/terms-of-use"), std::nullopt));
    ASSERT_NE(webView, nullptr);
    // Checked straight after opening, so the screen has not pulled in the engine just by being
    // shown.
    EXPECT_FALSE(engineLoaded()) << "the app has not loaded the web engine's libraries";
    EXPECT_EQ(webView->loads, std::vector<QUrl>{QUrl("https://www.veltora.example/en/terms-of-use")});
    // The navigation bar stays hidden because the screen draws its own header with the Done button
    // and the title.
    EXPECT_TRUE(controller->navigationController()->isNavigationBarHidden());
    const auto done = controller->doneButton().currentAttributedTitle();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->string(), "Done");
    EXPECT_FALSE(title()) << "no title until a page finishes";

    // Plays the engine's part: a provisional start and then a finish, which should give one show
    // and one hide of the indicator and set the page's title.
    controller->didStartProvisionalNavigation(*webView);
    webView->pageTitle = "Terms of use";
    controller->didFinishNavigation(*webView);
    EXPECT_EQ(title(), "Terms of use");
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide"}));
    settle();
    screenshot("web_page");

    // A later page without a title empties it.
    webView->pageTitle.clear();
    controller->didFinishNavigation(*webView);
    EXPECT_FALSE(title());
}

TEST_F(WebPageScreenTests, OnlyTheCutOffPageClosesTheScreenAfterTellingTheSubject)
{
    rx::PublishSubject<bool> completed;
    std::vector<bool> told;
    auto subscription = completed.asObservable().subscribe([&](bool value) { told.push_back(value); });
    open(app::WebViewConfigs(address("https://join.veltora.example/en/join"),
                             address("https://www.veltora.example/en/account/dashboard"), completed, std::nullopt));

    // Asks for a decision about a navigation action to the given address, as the engine would
    // before following a link.
    const auto decide = [&](const char* url) { return controller->decidePolicy(*webView, ui::NavigationAction{QUrl(url)}); };
    EXPECT_EQ(decide("https://join.veltora.example/en/register"), ui::NavigationPolicy::allow);
    // Differs from the cut-off only in the case of one letter, so it is allowed, because the path
    // comparison is case-sensitive.
    EXPECT_EQ(decide("https://www.veltora.example/en/account/Dashboard"), ui::NavigationPolicy::allow);
    EXPECT_TRUE(told.empty());
    // Each of the two decisions ended editing once.
    EXPECT_EQ(webView->endedEditing, 2);

    // The path matches once its trailing slash is dropped, and the query is ignored, so the
    // navigation is cancelled and the subject is told true.
    EXPECT_EQ(decide("https://join.veltora.example/en/account/dashboard/?f0=Ada"), ui::NavigationPolicy::cancel);
    EXPECT_EQ(told, std::vector<bool>{true});
    // Dismissal waits for the event loop, so the screen stays up until settle lets it run.
    EXPECT_TRUE(isPresented()) << "closed once the web view has its answer";
    settle();
    EXPECT_FALSE(isPresented());
    // Only the hide on closing: no navigation was started, so nothing was shown.
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"hide"});
    subscription.dispose();
}

TEST_F(WebPageScreenTests, ResponsesAreShownOnlyWhenHTTPBelow400)
{
    open(app::WebViewConfigs(address("https://www.veltora.example/en/terms-of-use"), std::nullopt));
    // The cases pin the edges: 399 is the last status allowed, 400 is the first refused, and a
    // non-HTTP response is refused whatever its status.
    const std::vector<std::tuple<bool, int, ui::NavigationPolicy>> cases{
        {true, 200, ui::NavigationPolicy::allow},  {true, 399, ui::NavigationPolicy::allow},
        {true, 400, ui::NavigationPolicy::cancel}, {true, 404, ui::NavigationPolicy::cancel},
        {true, 500, ui::NavigationPolicy::cancel}, {false, 0, ui::NavigationPolicy::cancel},
    };
    for (const auto& [isHTTP, status, policy] : cases)
        EXPECT_EQ(controller->decidePolicy(*webView, ui::NavigationResponse{QUrl(), isHTTP, status}), policy) << status;
}

TEST_F(WebPageScreenTests, AFailedLoadLeavesTheErrorViewForGoodAndKeepsTheTitle)
{
    open(app::WebViewConfigs(address("https://www.veltora.example/en/terms-of-use"), std::nullopt));
    webView->pageTitle = "Terms of use";
    // A finished page sets the title and hides the indicator, which gives the first hide.
    controller->didFinishNavigation(*webView);
    EXPECT_TRUE(controller->noInternetView().isHidden());

    // A failure before the page commits shows the error view and hides the web view, which gives
    // the second hide.
    controller->didFailProvisionalNavigation(*webView, ui::WebError{-105, "unreachable"});
    EXPECT_FALSE(controller->noInternetView().isHidden());
    EXPECT_TRUE(webView->isHidden());
    // A later start and failure still show and hide the indicator, but the web view stays hidden
    // and the title keeps the last finished page's text.
    controller->didStartProvisionalNavigation(*webView);
    controller->didFailNavigation(*webView, ui::WebError{});
    EXPECT_TRUE(webView->isHidden());
    EXPECT_EQ(title(), "Terms of use");
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"hide", "hide", "show", "hide"}));
    settle();
    screenshot("web_page_error");
}

TEST_F(WebPageScreenTests, DoneClosesTheScreenAndThenHidesTheIndicator)
{
    open(app::WebViewConfigs(address("https://www.veltora.example/en/terms-of-use"), std::nullopt));
    controller->didStartProvisionalNavigation(*webView);
    // A click right after the window appeared can be taken for the second of a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The screen closes at once, without the settle the cut-off needs, and the indicator shown by
    // the started navigation is hidden afterwards.
    tap("webViewDoneButton");
    EXPECT_FALSE(isPresented());
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide"}));
}

}  // namespace
