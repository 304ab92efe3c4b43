// The web page screen on the real web engine, with the programme's bundled pages served under
// the configured addresses as the app serves them: the cut-off of a web flow, a missing page, an
// address of another scheme and a load replaced by a newer one.
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/WebNavigatorRecorder.h"
#include "App/UI/WebView/WebViewViewController.h"
#include "App/UI/WebView/WebViewViewModel.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Web/BundledSites.h"

#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// Unwraps the parsed address directly, so every caller passes literal text it expects to parse.
foundation::URL url(const std::string& text) { return *foundation::URL::fromString(text); }

class WebPageEngineTests : public ui::test::UITest {
protected:
    // Maps the two origins onto folders of the bundled pages before any test opens the screen, so
    // loads of those addresses are answered from the programme's own files, as in the app.
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        const QString web = QStringLiteral(VELTORA_BUNDLED_WEB);
        ui::setBundledSites({{QUrl("https://www.veltora.example"), web + "/site"},
                             {QUrl("https://join.veltora.example"), web + "/registration"}});
        // The root has to sit in a visible key window before open presents anything on it.
        window.setRootViewController(root);
        window.makeKeyAndVisible();
    }
    void TearDown() override
    {
        // Dismisses the presented stack without animation before the controller is released, then
        // empties the site table so no mapping carries into the next test.
        root->dismiss(false);
        controller.reset();
        ui::setBundledSites({});
        ui::test::UITest::TearDown();
    }
    void open(app::WebViewConfigs configs)
    {
        // The view model takes its address from the configs, and the use case beside it is the
        // support's unused one.
        controller = app::WebViewViewController::make(
            std::make_shared<app::WebViewViewModel>(std::make_shared<app::testing::UnusedWebViewUseCase>(),
                                                    std::move(configs)),
            navigator);
        // Presents the screen in its own navigation stack over the root, so
        // root->presentedViewController tells whether the screen is still up.
        root->present(std::make_shared<ui::NavigationController>(controller), false);
    }
    bool waitForTitle(const std::string& title)
    {
        // The real engine loads asynchronously, so the title only appears once a page finishes;
        // qWaitFor gives up after 30000 ms (30 s) and returns false, which the callers' ASSERTs
        // turn into a failure.
        return QTest::qWaitFor(
            [&] {
                const auto& text = controller->titleLabel().attributedText();
                return text && text->string() == title;
            },
            30000);
    }
    bool waitForError()
    {
        // A failed load shows the no-internet view, so its becoming visible is the sign the screen
        // gave up.
        return QTest::qWaitFor([&] { return !controller->noInternetView().isHidden(); }, 30000);
    }

    // Kept for the whole test so its localisation, switched to German in the replaced-load test,
    // stays in force while the page loads.
    app::testing::AppTables tables;
    ui::Window window;
    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    // Counts the show and hide calls the screen makes for its loading indicator.
    std::shared_ptr<app::testing::WebNavigatorRecorder> navigator =
        std::make_shared<app::testing::WebNavigatorRecorder>();
    std::shared_ptr<app::WebViewViewController> controller;
};

TEST_F(WebPageEngineTests, AFlowThatReachesItsCutOffTellsTheSubjectAndCloses)
{
    rx::PublishSubject<bool> completed;
    std::vector<bool> told;
    auto subscription = completed.asObservable().subscribe([&](bool value) { told.push_back(value); });
    // Passes a cut-off address together with the subject, so reaching that address should end the
    // flow.
    open(app::WebViewConfigs(url("https://join.veltora.example/en/join"),
                             url("https://www.veltora.example/en/account/dashboard"), completed, std::nullopt));
    ASSERT_TRUE(waitForTitle("Join the programme"));
    EXPECT_TRUE(controller->noInternetView().isHidden());
    // One show when the load starts and one hide when it finishes.
    EXPECT_EQ(navigator->times("show"), 1);
    EXPECT_EQ(navigator->times("hide"), 1);
    QTest::qWait(500);  // the engine paints a moment after the load ends
    ui::test::writePNG(&window, std::string(VELTORA_SCREENSHOT_DIR) + "/web_page_join.png");

    // Drives the bundled form the way a user would; the submission has to reach an address whose
    // path matches the cut-off, and the assertions below check that it does.
    controller->webView().engineView()->page()->runJavaScript(
        QStringLiteral("document.getElementById('f0').value = 'Ada'; document.getElementById('submit').click();"));
    // The screen dismisses itself after cancelling the navigation to the cut-off, so waiting for
    // the root to have nothing presented waits for that decision.
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->presentedViewController() == nullptr; }, 30000));
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(navigator->times("hide"), 2) << "the indicator goes once the screen is closed";
    subscription.dispose();
}

TEST_F(WebPageEngineTests, AMissingPageOrAnotherSchemeLeavesTheErrorView)
{
    // One address under a mapped origin with no bundled page behind it, and one of the file
    // scheme; both end in the error view.
    for (const char* address : {"https://www.veltora.example/en/nowhere", "file:///etc/hostname"}) {
        SCOPED_TRACE(address);
        open(app::WebViewConfigs(url(address), std::nullopt));
        ASSERT_TRUE(waitForError());
        EXPECT_TRUE(controller->webView().isHidden());
        // No page finished, so the title was never set.
        EXPECT_FALSE(controller->titleLabel().attributedText());
        // Dismisses the screen each round so the next open presents on a bare root again.
        root->dismiss(false);
    }
}

TEST_F(WebPageEngineTests, ALoadReplacedByANewerOneIsNoFailure)
{
    // Switched before the screen opens, so the German pages and their German title are what the
    // test waits for.
    tables.localize().setCurrentLanguage("de");
    open(app::WebViewConfigs(url("https://www.veltora.example/de/privacy-policy"), std::nullopt));
    // Starts a second load straight after the first, which replaces the first one in the engine.
    controller->webView().load(QUrl("https://www.veltora.example/de/terms-of-use"));
    ASSERT_TRUE(waitForTitle("Nutzungsbedingungen"));
    // Leaves time for any late callback of the replaced load to arrive before the error view is
    // checked.
    QTest::qWait(300);
    EXPECT_TRUE(controller->noInternetView().isHidden());
    EXPECT_FALSE(controller->webView().isHidden());
    ui::test::writePNG(&window, std::string(VELTORA_SCREENSHOT_DIR) + "/web_page_german.png");
}

}  // namespace
