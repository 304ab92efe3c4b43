// Navigation-bar content, the app's navigation controller and scroll transition, alerts, the
// activity view, the closable screen, list helpers and device helpers.
#include "App/Shared/UI/Extensions/Alerts.h"
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/Shared/UI/Helpers/ClosableViewController.h"
#include "App/Shared/UI/Helpers/DeviceHelpers.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/VTFont.h"
#include "App/Shared/UI/Views/FullScreenActivityIndicatorView.h"
#include "App/UI/Root/RootViewController.h"
#include "App/UI/Root/WindowErrors.h"

#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ViewTesting.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Services/Device.h"
#include "PhoneUI/Services/Keyboard.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/NavigationBar.h"

#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Testing/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VT = app::UIColor::VT;

namespace {
// Holds the window that each test fills. TearDown releases it before the UI test base tears down,
// so views go while that environment still exists.
class ScreenTest : public ui::test::UITest {
protected:
    // A window showing a tab's navigation stack with `screens` pushed in order.
    std::shared_ptr<app::AppNavigationController> showStack(std::vector<std::shared_ptr<ui::ViewController>> screens)
    {
        // The first screen becomes the root, so `screens` must not be empty: front() on an empty
        // vector is undefined.
        auto navigation = std::make_shared<app::AppNavigationController>(screens.front());
        // Assigning replaces any window an earlier call in the same test left behind.
        window = std::make_unique<ui::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Starts at 1 because the first screen is already the root. Pushing without animation
        // leaves the stack settled once the loop ends.
        for (std::size_t i = 1; i < screens.size(); ++i)
            navigation->pushViewController(screens[i], false);
        // Lets pending layout and appearance work run, so callers can inspect views and bar state
        // at once.
        ui::test::processEvents();
        return navigation;
    }
    void TearDown() override
    {
        window.reset();
        ui::test::UITest::TearDown();
    }

    std::unique_ptr<ui::Window> window;
};

// Each call makes a new plain controller, so the screens within one test are distinct objects.
std::shared_ptr<ui::ViewController> screen() { return std::make_shared<ui::ViewController>(); }
}  // namespace

TEST_F(ScreenTest, NavigationBarContentWithBackButtonPopsAndCentresItsTitle)
{
    auto root = screen();
    auto details = screen();
    auto navigation = showStack({root, details});
    // Called on the pushed screen, this installs the app's own bar content and hides the bar's
    // built-in back button.
    app::setupNavigationBar(*details);
    ui::test::processEvents();

    app::NavigationBarContentType* content = app::navigationBarContent(*details);
    ASSERT_TRUE(content);
    EXPECT_TRUE(details->navigationItem().hidesBackButton());
    EXPECT_EQ(navigation->navigationBar()->backButton(), nullptr);  // the bar's own is never shown
    ui::Button& back = content->backButton();
    EXPECT_EQ(back.accessibilityIdentifier(), "Back");
    EXPECT_EQ(back.size(), QSize(40, 40));
    EXPECT_EQ(back.currentImage(), app::UIImage::VT::chevronBack());

    ui::Label& title = content->titleLabel();
    title.setAttributedText(ui::AttributedString("Lounges"));
    // The content is read as a view to lay it out and to measure it against its own width and
    // height.
    auto* view = dynamic_cast<ui::View*>(content);
    view->layoutSubviews();
    EXPECT_EQ(title.accessibilityIdentifier(), "Title");
    EXPECT_EQ(title.font(), *app::UIFont::vtFont(app::ProbaPro::bold, 18));
    // The title is centred on the whole content width, within one point, not on the space to the
    // right of the back button.
    EXPECT_NEAR(title.geometry().center().x(), view->width() / 2.0, 1);
    // QRect::right() is x + width - 1, so the content view starts on the first column after the
    // button. For example, a 40-wide button at x 0 has right() 39, and the content then starts at
    // x 40 with width view width - 40.
    EXPECT_EQ(content->contentView().geometry(), QRect(back.geometry().right() + 1, 0,
                                                       view->width() - back.geometry().right() - 1, view->height()));

    // The custom button pops the stack like the built-in one, leaving only the root.
    ui::test::tap(&back);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The root screen shows the bar's own back button with no title on a screen pushed over it
    // that has no content view of its own.
    app::setupNavigationBar(*root);
    EXPECT_EQ(root->navigationItem().backBarButtonItem()->title(), "");
}

TEST_F(ScreenTest, HiddenBackButtonLeavesTheWholeWidthToTheContent)
{
    auto root = screen();
    showStack({root});
    // The second argument asks for no back button.
    app::setupNavigationBar(*root, true);
    ui::test::processEvents();
    app::NavigationBarContentType* content = app::navigationBarContent(*root);
    ASSERT_TRUE(content);
    auto* view = dynamic_cast<ui::View*>(content);
    ui::Button& back = content->backButton();  // still there on request, never in the view
    EXPECT_EQ(back.parentWidget(), nullptr);
    // With the button out of the view hierarchy, the content view starts at x 0 rather than after
    // the button.
    EXPECT_EQ(content->contentView().geometry(), QRect(0, 0, view->width(), view->height()));

    // Outside a stack, or with another title view: nothing.
    auto loose = screen();
    // This screen is in no navigation stack, so setup installs no title view.
    app::setupNavigationBar(*loose);
    EXPECT_EQ(loose->navigationItem().titleView(), nullptr);
    EXPECT_EQ(app::navigationBarContent(*loose), nullptr);
    // Any title view that is not the app's content type also reads as no content.
    loose->navigationItem().setTitleView(new ui::View);
    EXPECT_EQ(app::navigationBarContent(*loose), nullptr);
}

TEST_F(ScreenTest, AppNavigationControllerStylesTheBarAndSwipesBackBelowTheRootOnly)
{
    auto root = screen();
    auto navigation = showStack({root});
    ui::NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->barTintColor(), VT::appBackground());
    EXPECT_EQ(bar->tintColor(), VT::secondary());
    EXPECT_FALSE(bar->isTranslucent());
    // A shadow image is set, but the layer shadow starts invisible at opacity 0. Its offset is one
    // physical pixel: on a 3x screen, 1 / 3 ≈ 0.33 points.
    EXPECT_TRUE(bar->shadowImage());
    EXPECT_EQ(bar->layer().shadowOpacity(), 0);
    EXPECT_EQ(bar->layer().shadowRadius(), 1);
    EXPECT_EQ(bar->layer().shadowOffset(), QPointF(0, 1 / ui::Device::screenScale()));

    // With only the root on the stack there is nothing to swipe back to.
    EXPECT_FALSE(navigation->swipeBack());
    auto details = screen();
    navigation->pushViewController(details, false);
    app::setupNavigationBar(*details);  // hides the bar's back button
    // While the bar is hidden the swipe is refused, even with two screens. Once the bar is shown,
    // the same swipe pops to the root.
    navigation->setNavigationBarHidden(true);
    EXPECT_FALSE(navigation->swipeBack());
    navigation->setNavigationBarHidden(false);
    EXPECT_TRUE(navigation->swipeBack());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// Each screen's wish holds while it is on top, whatever the screen below wanted.
TEST_F(ScreenTest, AppNavigationControllerShowsTheBarAsTheScreenOnTopPrefers)
{
    // Makes a screen that asks for the bar to be hidden.
    const auto withoutBar = [] {
        auto controller = screen();
        controller->setPrefersNavigationBarHidden(true);
        return controller;
    };
    auto navigation = showStack({withoutBar()});
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the root's wish, from the start";
    auto& stack = *navigation;
    // Each pair is an action and the bar's hidden state expected right after it. Tracing the
    // stack: [hide, show] shows the bar; pushing two hiding screens hides it; the first pop leaves
    // a hiding screen on top, so it stays hidden; the second pop leaves the plain screen, so the
    // bar shows; popping to the hiding root hides it; replacing the stack with a plain screen
    // shows it.
    const std::vector<std::pair<std::function<void()>, bool>> steps{
        {[&] { stack.pushViewController(screen(), false); }, false},
        {[&] { stack.pushViewController(withoutBar(), false); }, true},
        {[&] { stack.pushViewController(withoutBar(), false); }, true},
        {[&] { stack.popViewController(false); }, true},
        {[&] { stack.popViewController(false); }, false},
        {[&] { stack.popToRootViewController(false); }, true},
        {[&] { stack.setViewControllers({screen()}, false); }, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(stack.isNavigationBarHidden(), steps[i].second) << "step " << i;
    }
}

TEST_F(ScreenTest, ShadowAndTitleFadeInAsTheContentScrolls)
{
    // The pairs imply a ramp from offset 78 to 94. Offsets at or below 78 give 0, offsets at or
    // above 94 give 1, and 86, halfway, gives 0.5.
    for (const auto& [offset, progress] : {std::pair{-40.0, 0.0}, {78.0, 0.0}, {86.0, 0.5}, {94.0, 1.0}, {300.0, 1.0}})
        EXPECT_DOUBLE_EQ(app::navigationBarProgress(offset), progress) << offset;
    // The explicit range form: 30 lies halfway between 0 and 60, so it gives 0.5.
    EXPECT_DOUBLE_EQ(app::navigationBarProgress(30, 0, 60), 0.5);

    auto root = screen();
    auto details = screen();
    auto navigation = showStack({root, details});
    app::setupNavigationBar(*details);
    ui::NavigationBar* bar = navigation->navigationBar();
    // A shadow alpha of 1 gives layer opacity 0.24, so the alpha scales a maximum opacity of 0.24.
    app::setShadowAlpha(*bar, 1);
    EXPECT_DOUBLE_EQ(app::shadowAlpha(*bar), 1);
    EXPECT_NEAR(bar->layer().shadowOpacity(), 0.24, 1e-7);

    rx::DisposeBag bag;
    rx::BehaviorSubject<QPointF> offsets(QPointF(0, 0));
    // The BehaviorSubject replays its current offset of (0, 0) on subscription, which drives the
    // first update straight away.
    app::animateNavigationBar(*details, offsets.asObservable(), bag);
    ui::Label& title = app::navigationBarContent(*details)->titleLabel();
    EXPECT_EQ(app::shadowAlpha(*bar), 0);  // at once, from the current offset
    EXPECT_EQ(title.alpha(), 0);
    // A y offset of 86 gives progress 0.5. That sets shadow opacity to 0.24 × 0.5 = 0.12 and title
    // alpha to 0.5.
    offsets.onNext(QPointF(120, 86));  // the horizontal offset plays no part
    EXPECT_NEAR(bar->layer().shadowOpacity(), 0.12, 1e-7);
    EXPECT_DOUBLE_EQ(title.alpha(), 0.5);
    offsets.onNext(QPointF(0, 200));
    EXPECT_DOUBLE_EQ(title.alpha(), 1);

    // Replacing the bag disposes the binding made with the old one.
    bag = rx::DisposeBag();
    offsets.onNext(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(title.alpha(), 1);  // ended with the bag

    // A screen without its content view gets no binding.
    app::animateNavigationBar(*root, offsets.asObservable(), bag);
    EXPECT_DOUBLE_EQ(app::shadowAlpha(*bar), 1);
}

namespace {
// Its what() text is the message the alerts below are expected to show.
struct DescribedError : std::runtime_error {
    DescribedError() : std::runtime_error("The lounge could not be loaded.") {}
};
}  // namespace

TEST_F(ScreenTest, ErrorAlertsWithOkRetryOrNoWayOut)
{
    auto root = screen();
    showStack({root});
    const auto error = std::make_exception_ptr(DescribedError());

    // With only an error, the alert gets the title "Error", the message from what(), and a single
    // OK action.
    app::presentError(*root, error);
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Error");
    EXPECT_EQ(alert->message(), "The lounge could not be loaded.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0].title(), "OK");
    // A dismissible alert leaves the presenting screen's background untouched.
    const auto background = root->view()->backgroundColor();
    alert->tapAction(0);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(root->view()->backgroundColor(), background);

    int retries = 0;
    // With a retry closure, the single action becomes Retry. The closure runs only once the alert
    // has been dismissed.
    app::presentError(*root, error, [&] {
        EXPECT_EQ(root->presentedViewController(), nullptr);  // called after the alert is gone
        ++retries;
    });
    alert = std::dynamic_pointer_cast<ui::AlertController>(root->presentedViewController());
    ASSERT_TRUE(alert && alert->actions().size() == 1u);
    EXPECT_EQ(alert->actions()[0].title(), "Retry");
    alert->tapAction(0);
    EXPECT_EQ(retries, 1);

    // An exception that is not a std::exception gets the generic message. The true flag leaves the
    // alert with no actions and turns the presenter's background red.
    app::presentError(*root, std::make_exception_ptr(42), true);
    alert = std::dynamic_pointer_cast<ui::AlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->actions().empty());
    EXPECT_EQ(alert->message(), "The operation could not be completed.");
    EXPECT_EQ(root->view()->backgroundColor(), ui::Color::red());

    EXPECT_TRUE(app::makeAlert("Title", "Message")->actions().empty());
}

TEST_F(ScreenTest, WindowErrorsGoOverTheAppsRootControllerOrAFreshPlainOne)
{
    const auto error = std::make_exception_ptr(DescribedError());
    auto appRoot = app::RootViewController::make(std::make_shared<ui::TabBarController>(),
                                                 rx::Observable<app::LoadingState>::never());
    auto plain = screen();
    // For each case: the window's root, whether the window was shown first, and whether
    // presentError should keep that root.
    struct Case {
        std::shared_ptr<ui::ViewController> root;
        bool keyAndVisible;
        bool keepsRoot;
    };
    // Only the app's RootViewController is kept. An absent root or a plain controller is replaced
    // by a fresh controller. In every case the window ends up key, including when it was never
    // made visible.
    for (const Case& c : {Case{nullptr, false, false}, Case{plain, true, false}, Case{appRoot, true, true}}) {
        window = std::make_unique<ui::Window>();
        window->setRootViewController(c.root);
        if (c.keyAndVisible)
            window->makeKeyAndVisible();
        app::presentError(*window, error, true);
        const auto& root = window->rootViewController();
        ASSERT_TRUE(root);
        EXPECT_EQ(root == c.root, c.keepsRoot);
        EXPECT_TRUE(window->isKeyWindow());
        auto alert = std::dynamic_pointer_cast<ui::AlertController>(root->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), "The lounge could not be loaded.");
        EXPECT_TRUE(alert->actions().empty());
        // The red background is applied to whichever controller ends up presenting the alert.
        EXPECT_EQ(root->view()->backgroundColor(), ui::Color::red());
        window.reset();
    }
}

TEST_F(ScreenTest, InitialDataSyncAlertHasItsTextsAndOneOk)
{
    app::testing::AppTables tables;
    // The current language is French, yet the texts are compared with the English ones, so the
    // alert uses English regardless.
    tables.localize().setCurrentLanguage("fr");  // the app's choice plays no part
    auto root = screen();
    showStack({root});
    app::presentInitialDataSyncError(*root);
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), tables.localize().localized("datasync.initial.alert.title", "en"));
    // Guards against the lookup handing back the bare key as the title.
    EXPECT_NE(alert->alertTitle(), "datasync.initial.alert.title");
    EXPECT_EQ(alert->message(), tables.localize().localized("datasync.initial.alert.message", "en"));
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0].title(), "OK");
}

TEST_F(ScreenTest, ActivityViewKeepsItsIndicatorCentredAtItsOwnSize)
{
    // The view is built with no frame, so it starts at 0 × 0 with its indicator stopped.
    app::FullScreenActivityIndicatorView view(VT::dmcCardBackground(), VT::dmcActivityIndicator());
    EXPECT_EQ(view.size(), QSize(0, 0));
    EXPECT_EQ(view.backgroundColor(), VT::dmcCardBackground());
    EXPECT_FALSE(view.activityIndicator().isAnimating());
    const QSize indicator = view.activityIndicator().sizeHint();
    // A phone-sized and a small wide size. In both, the indicator keeps its size hint and its
    // centre lies within one point, summed over both axes, of the view's centre.
    for (const QSize size : {QSize(390, 844), QSize(200, 100)}) {
        app::testing::layOut(view, size);
        EXPECT_EQ(view.activityIndicator().size(), indicator);
        const QPointF offCentre = QRectF(view.activityIndicator().geometry()).center() - QRectF(view.rect()).center();
        EXPECT_LE(offCentre.manhattanLength(), 1.0);
    }
    view.startAnimating();
    EXPECT_TRUE(view.activityIndicator().isAnimating());
    view.stopAnimating();
    EXPECT_FALSE(view.activityIndicator().isAnimating());
    // Stopping the indicator leaves the background colour as it was.
    EXPECT_EQ(view.backgroundColor(), VT::dmcCardBackground());
}

TEST_F(ScreenTest, ClosableScreenHasItsCloseButtonInTheTopRightCorner)
{
    auto closable = std::make_shared<app::ClosableViewController>();
    window = std::make_unique<ui::Window>();
    window->setRootViewController(closable);
    window->makeKeyAndVisible();
    ui::test::processEvents();
    ui::View* view = closable->view();
    EXPECT_EQ(view->backgroundColor(), ui::Color::white());
    ui::Button& close = closable->closeButton();
    EXPECT_EQ(close.parentWidget(), view);
    EXPECT_EQ(close.title(ui::ControlState::normal), "\u2573");
    EXPECT_EQ(close.titleColor(ui::ControlState::normal), ui::Color::black());
    // The 56 × 56 button is pinned to the top-right corner, so its x is the view width minus 56.
    EXPECT_EQ(close.geometry(), QRect(view->width() - 56, 0, 56, 56));
    // Layout follows a resize: at width 300 the button's x becomes 244.
    view->resize(300, 500);
    EXPECT_EQ(close.geometry(), QRect(300 - 56, 0, 56, 56));
    ui::test::tap(&close);  // nothing bound: nothing happens
    EXPECT_EQ(window->rootViewController(), closable);
}

namespace {
// These cells exist only for their type names. OtherCell serves as the mismatched type in the
// death test.
class LoungeFacilitiesCell : public ui::CollectionViewCell {};
class OtherCell : public ui::CollectionViewCell {};
class SearchResultCell : public ui::TableViewCell {
public:
    SearchResultCell() : ui::TableViewCell() {}
};
}  // namespace

TEST(ListHelperTests, CellsGoByTheirTypeName)
{
    // The identifier is the bare class name, with no namespace, even though the class is declared
    // in an anonymous namespace.
    EXPECT_EQ(app::reuseIdentifier<LoungeFacilitiesCell>(), "LoungeFacilitiesCell");
    ui::TableView table;
    app::registerCell<SearchResultCell>(table);
    // Dequeuing succeeds for any row once the type is registered, including a row the table has no
    // data for.
    for (int row : {0, 7})
        EXPECT_TRUE(dynamic_cast<SearchResultCell*>(&app::dequeue<SearchResultCell>(table, ui::IndexPath{row, 0})));

    ui::CollectionView collection(std::make_shared<ui::CollectionViewFlowLayout>());
    app::registerCell<LoungeFacilitiesCell>(collection);
    EXPECT_TRUE(dynamic_cast<LoungeFacilitiesCell*>(
        &app::dequeueReusableCell<LoungeFacilitiesCell>(collection, ui::IndexPath{0, 0})));
}

TEST(ListHelperDeathTest, ACollectionCellOfAnotherTypeStopsWithItsIdentifier)
{
    // The threadsafe style re-runs the test binary in the child process rather than forking the
    // current one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The factory is registered under LoungeFacilitiesCell's identifier but makes an OtherCell, so
    // the typed dequeue fails its type check and stops the process with a message naming the
    // identifier.
    EXPECT_DEATH(
        {
            ui::CollectionView collection(std::make_shared<ui::CollectionViewFlowLayout>());
            collection.registerCell("LoungeFacilitiesCell", [] { return new OtherCell; });
            (void)app::dequeueReusableCell<LoungeFacilitiesCell>(collection, ui::IndexPath{0, 0});
        },
        "Could not dequeue cell with identifier: LoungeFacilitiesCell");
}

TEST(DeviceHelperTests, IdentifierAndKeyboardHeights)
{
    // Standard defaults point at a file in a temporary folder, so the stored identifier never
    // touches real defaults.
    foundation::testing::TemporaryDirectory folder;
    auto defaults = std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist");
    foundation::UserDefaults::setStandard(defaults);
    const auto identifier = app::UIDevice::uuidString();
    ASSERT_TRUE(identifier);
    // The identifier matches the vendor identifier read from the same defaults, and a second call
    // returns the same value.
    EXPECT_EQ(identifier, ui::Device::identifierForVendor(*defaults));
    EXPECT_EQ(app::UIDevice::uuidString(), identifier);
    // Clears the standard defaults before the folder is deleted at the end of the scope.
    foundation::UserDefaults::setStandard(nullptr);

    // An empty type, used only to reach RxKeyboardType's keyboardHeight stream.
    struct Screen : app::RxKeyboardType {};
    // Recording starts before any keyboard event, and the three expected values match the three
    // events, so no value is emitted at subscription.
    const auto heights = rx::testing::record(Screen().keyboardHeight());
    ui::Keyboard::inputMethodChanged(true, QRectF(0, 628, 320, 216));
    ui::Keyboard::inputMethodChanged(true, QRectF(0, 590, 320, 254));  // another keyboard
    ui::Keyboard::inputMethodChanged(false, QRectF());
    // From each begin frame: the first comes from below the screen at its full height.
    EXPECT_EQ(heights->elements, (std::vector<double>{216, 216, 0}));
}
