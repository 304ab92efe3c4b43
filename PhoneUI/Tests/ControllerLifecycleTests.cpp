#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/NavigationBar.h"
#include "PhoneUI/Views/TabBar.h"

#include <gmock/gmock.h>

using namespace ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

class Recorder : public ViewController {
public:
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void viewDidLoad() override { log_.push_back(name_ + ".viewDidLoad"); }
    void viewWillAppear(bool) override { log_.push_back(name_ + ".viewWillAppear"); }
    void viewDidAppear(bool) override { log_.push_back(name_ + ".viewDidAppear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + ".viewWillDisappear"); }
    void viewDidDisappear(bool) override { log_.push_back(name_ + ".viewDidDisappear"); }

private:
    std::string name_;
    Log& log_;
};

class LifecycleTest : public test::UITest {
protected:
    std::shared_ptr<Recorder> make(const std::string& name) { return std::make_shared<Recorder>(name, calls); }
    void show(std::shared_ptr<ViewController> root)
    {
        window = std::make_unique<Window>();
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
        calls.clear();
    }
    void TearDown() override
    {
        window.reset();
        test::UITest::TearDown();
    }

    Log calls;
    std::unique_ptr<Window> window;
};

TEST_F(LifecycleTest, RootAppearsWhenTheWindowBecomesVisible)
{
    auto a = make("A");
    window = std::make_unique<Window>();
    window->setRootViewController(std::make_shared<NavigationController>(a));
    EXPECT_THAT(calls, ElementsAre("A.viewDidLoad"));
    window->makeKeyAndVisible();
    EXPECT_THAT(calls, ElementsAre("A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"));
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(window->size(), QSize(390, 844));
}

TEST_F(LifecycleTest, PushAndPopRunTheCallsInOrder)
{
    auto a = make("A");
    auto nav = std::make_shared<NavigationController>(a);
    show(nav);

    auto b = make("B");
    nav->pushViewController(b, true);
    EXPECT_THAT(calls, ElementsAre("B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                                 "B.viewDidAppear"));
    EXPECT_EQ(b->navigationController(), nav.get());
    EXPECT_EQ(nav->topViewController(), b);

    calls.clear();
    EXPECT_EQ(nav->popViewController(true), b);
    EXPECT_THAT(calls, ElementsAre("B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"));
    EXPECT_EQ(b->parent(), nullptr);

    calls.clear();
    EXPECT_EQ(nav->popViewController(true), nullptr) << "the root stays";
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(LifecycleTest, PopToRootSkipsTheControllersInBetween)
{
    auto a = make("A");
    auto nav = std::make_shared<NavigationController>(a);
    show(nav);
    nav->pushViewController(make("B"), false);
    nav->pushViewController(make("C"), false);
    calls.clear();

    const auto popped = nav->popToRootViewController(false);
    EXPECT_EQ(popped.size(), 2u);
    EXPECT_THAT(calls, ElementsAre("C.viewWillDisappear", "A.viewWillAppear", "C.viewDidDisappear", "A.viewDidAppear"));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(LifecycleTest, TabSwitchDisappearsTheOldTabAndAppearsTheNew)
{
    auto a = make("A");
    auto b = make("B");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({std::make_shared<NavigationController>(a), b});
    show(tabs);
    EXPECT_FALSE(b->isViewLoaded()) << "a tab loads when first selected";

    tabs->tapTab(1);
    EXPECT_THAT(calls, ElementsAre("B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                                 "B.viewDidAppear"));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST_F(LifecycleTest, ContainersOutliveAWindowDeletedUnderThem)
{
    // Deleting the window deletes the presented views with it; the
    // containers go later, with their bars already gone.
    auto root = make("R");
    show(root);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({make("A"), std::make_shared<NavigationController>(make("B"))});
    ASSERT_TRUE(root->present(tabs, false));
    tabs->setSelectedIndex(1);
    auto navigation = std::make_shared<NavigationController>(make("C"));
    ASSERT_TRUE(tabs->present(navigation, false));

    window.reset();
    EXPECT_FALSE(tabs->isViewLoaded());
    EXPECT_FALSE(navigation->isViewLoaded());
    root.reset();
    tabs.reset();
    navigation.reset();
}

TEST_F(LifecycleTest, PresentAndDismissCoverAndUncoverThePresenter)
{
    auto a = make("A");
    auto nav = std::make_shared<NavigationController>(a);
    show(nav);

    auto c = make("C");
    bool presented = false;
    EXPECT_TRUE(a->present(c, true, [&] { calls.push_back("presented"); presented = true; }));
    EXPECT_THAT(calls, ElementsAre("C.viewDidLoad", "A.viewWillDisappear", "C.viewWillAppear", "A.viewDidDisappear",
                                 "C.viewDidAppear", "presented"));
    EXPECT_EQ(a->presentedViewController(), c);
    EXPECT_EQ(nav->presentedViewController(), c);
    EXPECT_EQ(c->presentingViewController(), nav.get()) << "the outermost controller presents";
    EXPECT_EQ(nav->visibleViewController(), c);

    calls.clear();
    c->dismiss(true, [&] { calls.push_back("dismissed"); });
    EXPECT_THAT(calls, ElementsAre("C.viewWillDisappear", "A.viewWillAppear", "C.viewDidDisappear", "A.viewDidAppear",
                                 "dismissed"));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentingViewController(), nullptr);
}

TEST_F(LifecycleTest, ASecondPresentationIsRefusedWhileOneIsUp)
{
    auto a = make("A");
    show(a);
    auto c = make("C");
    ASSERT_TRUE(a->present(c, false));
    calls.clear();

    auto d = make("D");
    bool completed = false;
    EXPECT_FALSE(a->present(d, false, [&] { completed = true; }));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(d->isViewLoaded());
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(a->presentedViewController(), c);

    // The presented controller may present in turn.
    EXPECT_TRUE(c->present(d, false));
    EXPECT_EQ(d->presentingViewController(), c.get());
    // Dismissing from the bottom takes the whole chain away.
    a->dismiss(false);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentedViewController(), nullptr);
}

TEST_F(LifecycleTest, AnOverlayPresentationLeavesThePresenterOnScreen)
{
    auto a = make("A");
    show(a);
    auto overlay = make("O");
    overlay->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    ASSERT_TRUE(a->present(overlay, true));
    overlay->dismiss(true);
    EXPECT_THAT(calls, ElementsAre("O.viewDidLoad", "O.viewWillAppear", "O.viewDidAppear", "O.viewWillDisappear",
                                 "O.viewDidDisappear"));
    EXPECT_TRUE(a->isAppeared());
}

TEST_F(LifecycleTest, PresentingOutsideAWindowIsRefused)
{
    auto a = make("A");
    a->loadViewIfNeeded();
    EXPECT_FALSE(a->present(make("C"), false));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsAppearance)
{
    auto parent = make("P");
    show(parent);
    auto child = make("K");
    parent->addChild(child);
    parent->view()->addSubview(child->view());
    child->didMove(parent.get());
    EXPECT_THAT(calls, ElementsAre("K.viewDidLoad", "K.viewWillAppear", "K.viewDidAppear"));

    calls.clear();
    child->willMove(nullptr);
    child->removeFromParent();
    EXPECT_THAT(calls, ElementsAre("K.viewWillDisappear", "K.viewDidDisappear"));
    EXPECT_THAT(parent->children(), IsEmpty());
}

TEST_F(LifecycleTest, TheBackButtonPopsAndReadsThePreviousTitle)
{
    auto a = make("A");
    a->setTitle("Lounges");
    auto nav = std::make_shared<NavigationController>(a);
    show(nav);
    nav->pushViewController(make("B"), true);
    Button* back = nav->navigationBar()->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->currentTitle(), "Lounges");

    a->navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>(""));
    back = nav->navigationBar()->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->currentTitle(), std::nullopt) << "an empty back item leaves only the chevron";

    test::tap(back);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(nav->navigationBar()->backButton(), nullptr);
}

TEST_F(LifecycleTest, SwipeBackFollowsTheRuleItIsGiven)
{
    struct Case {
        bool barHidden;
        std::size_t depth;
        bool pops;
    };
    for (const Case& c : {Case{false, 1, false}, Case{false, 2, true}, Case{true, 2, false}}) {
        auto nav = std::make_shared<NavigationController>(make("A"));
        for (std::size_t i = 1; i < c.depth; ++i)
            nav->pushViewController(make("B"), false);
        nav->setNavigationBarHidden(c.barHidden);
        NavigationController* raw = nav.get();
        nav->setSwipeBackRule([raw] { return swipeBackShouldBegin(raw->isNavigationBarHidden(), raw->viewControllers().size()); });
        EXPECT_EQ(nav->swipeBack(), c.pops) << "hidden " << c.barHidden << " depth " << c.depth;
    }
}

class TabDelegate : public TabBarControllerDelegate {
public:
    bool shouldSelect(TabBarController&, ViewController& vc) override
    {
        asked.push_back(&vc);
        return allow;
    }
    void didSelect(TabBarController&, ViewController& vc, bool reselected) override
    {
        selected.push_back({&vc, reselected});
    }
    bool allow = true;
    std::vector<ViewController*> asked;
    std::vector<std::pair<ViewController*, bool>> selected;
};

class HookedTabs : public TabBarController {
public:
    std::vector<std::optional<std::size_t>> indexAtTap;

protected:
    void tabBarDidSelect(TabBarItem&) override { indexAtTap.push_back(selectedIndex()); }
};

TEST_F(LifecycleTest, ShouldSelectIsAskedBeforeAndReTapsAreReported)
{
    auto a = make("A");
    auto b = make("B");
    auto tabs = std::make_shared<HookedTabs>();
    auto delegate = std::make_shared<TabDelegate>();
    tabs->setDelegate(delegate);
    tabs->setViewControllers({a, b});
    show(tabs);

    delegate->allow = false;
    tabs->tapTab(1);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_THAT(delegate->asked, ElementsAre(b.get()));
    EXPECT_THAT(delegate->selected, IsEmpty());
    EXPECT_THAT(tabs->indexAtTap, IsEmpty());
    EXPECT_THAT(calls, IsEmpty());

    delegate->allow = true;
    tabs->tapTab(1);
    tabs->tapTab(1);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_THAT(delegate->selected, ElementsAre(std::pair<ViewController*, bool>{b.get(), false},
                                                std::pair<ViewController*, bool>{b.get(), true}));
    EXPECT_THAT(tabs->indexAtTap, ElementsAre(0u, 1u)) << "the hook sees the selection before it changes";

    // A tap through the bar itself takes the same path.
    test::tap(tabs->tabBar());
    EXPECT_EQ(delegate->selected.size(), 3u);
}

TEST_F(LifecycleTest, SetViewControllersKeepsTheSelectionAsThePlatformDoes)
{
    auto a = make("A");
    auto b = make("B");
    auto c = make("C");
    auto d = make("D");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({a, b, c, d});
    show(tabs);
    tabs->setSelectedIndex(2); // C

    // The selected controller stays selected at its new position.
    tabs->setViewControllers({a, c, d});
    EXPECT_EQ(tabs->selectedViewController(), c);
    EXPECT_EQ(tabs->selectedIndex(), 1u);

    // Gone: the same index when there is one...
    tabs->setViewControllers({a, b, d});
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(tabs->selectedViewController(), b);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_FALSE(c->isAppeared());

    // ...else the first.
    tabs->setSelectedIndex(2);
    tabs->setViewControllers({b, c});
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_TRUE(b->isAppeared());
    EXPECT_EQ(tabs->tabBar()->items().size(), 2u);
}

TEST_F(LifecycleTest, APushedControllerThatHidesTheBottomBarHidesItUntilPoppedPastIt)
{
    auto root = make("Root");
    auto details = make("Details");
    details->setHidesBottomBarWhenPushed(true);
    auto above = make("Above");
    auto stack = std::make_shared<NavigationController>(root);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({stack, make("Other")});
    show(tabs);
    const int fullHeight = window->height();
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_LT(stack->view()->height(), fullHeight);

    stack->pushViewController(details, false);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(stack->view()->height(), fullHeight);
    stack->pushViewController(above, false);
    EXPECT_FALSE(tabs->tabBar()->isVisible()) << "still pushed above the one that hides it";
    stack->popToRootViewController(false);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_LT(stack->view()->height(), fullHeight);
}


} // namespace
