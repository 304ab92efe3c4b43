// The full-screen activity presenter and the one-button alert presenter.
#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AlertPresenter.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/FullScreenActivityIndicatorView.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

using app::ActivityViewPresenterStyle;
using app::FullScreenActivityIndicatorView;
namespace VT = app::UIColor::VT;

// Fixture that gives each test a visible key window with a plain root controller, so each
// presenter has a real window to cover and to stack its view over.
class PresenterTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        window = std::make_unique<ui::Window>();
        window->setRootViewController(std::make_shared<ui::ViewController>());
        window->makeKeyAndVisible();
        // Pending events run here so the window's own showing is complete before a test starts
        // adding views to it.
        ui::test::processEvents();
    }
    void TearDown() override
    {
        // Every running animation is finished before the window is released, so a fade's
        // completion has no chance to run after its window is gone.
        ui::Animation::finishAll();
        window.reset();
        ui::test::UITest::TearDown();
    }

    // Collects the window's direct subviews that are full-screen activity views and visible;
    // hidden or deeper-nested ones are not counted, so a view taken out of the window drops out of
    // the result.
    std::vector<FullScreenActivityIndicatorView*> activityViews() const
    {
        std::vector<FullScreenActivityIndicatorView*> found;
        for (ui::View* view : window->subviews()) {
            if (auto* activity = dynamic_cast<FullScreenActivityIndicatorView*>(view); activity && activity->isVisible())
                found.push_back(activity);
        }
        return found;
    }

    std::unique_ptr<ui::Window> window;
};

}  // namespace

TEST_F(PresenterTest, ShowFadesInOverTheWholeWindowAndHideFadesOutAndRemoves)
{
    app::FullScreenActivityPresenter presenter(*window);
    // A hide with nothing shown is expected to add no view and to fail nowhere.
    presenter.hideActivityIndicator();  // nothing shown yet: nothing happens
    EXPECT_TRUE(activityViews().empty());

    presenter.showActivityIndicator();
    auto shown = activityViews();
    ASSERT_EQ(shown.size(), 1u);
    // The QPointer turns null once the view is destroyed, which lets the later check see its
    // removal without holding a dangling pointer.
    QPointer<FullScreenActivityIndicatorView> view = shown.front();
    // The view starts at alpha 0 and reaches 1 only when its one fade-in animation is finished.
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(view->geometry(), window->rect());
    // Being last among the window's subviews puts the view above every other subview.
    EXPECT_EQ(window->subviews().back(), view);  // above everything the window held
    EXPECT_TRUE(view->activityIndicator().isAnimating());
    EXPECT_EQ(ui::Animation::runningCount(), 1u);
    ui::Animation::finishAll();
    EXPECT_EQ(view->alpha(), 1);

    presenter.hideActivityIndicator();
    EXPECT_EQ(view->alpha(), 1);  // the fade has only begun
    ui::Animation::finishAll();
    // The view is checked as destroyed only after the fade is finished and pending events have
    // run.
    ui::test::processEvents();
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(activityViews().empty());

    // The view is already gone, so this hide starts no animation, as the running count of 0 shows.
    presenter.hideActivityIndicator();  // a second hide changes nothing
    EXPECT_EQ(ui::Animation::runningCount(), 0u);
}

TEST_F(PresenterTest, EachStyleCoversTheWindowInItsColours)
{
    // Each style paired with the background its view must get; the dmc style uses the card
    // background at the sixty alpha step.
    const std::pair<ActivityViewPresenterStyle, ui::Color> cases[] = {
        {ActivityViewPresenterStyle::normal, VT::appBackground()},
        {ActivityViewPresenterStyle::dmc, app::UIColor::with(VT::dmcCardBackground(), app::UIColor::Alpha::sixty)},
    };
    for (const auto& [style, background] : cases) {
        // A fresh presenter per case, and each case ends with a finished hide and processed
        // events, so the next case starts on an uncovered window.
        app::FullScreenActivityPresenter presenter(*window);
        presenter.showActivityIndicator(style);
        ASSERT_NE(presenter.fullScreenActivityView(), nullptr);
        EXPECT_EQ(presenter.fullScreenActivityView()->backgroundColor(), background);
        // The style reports the same background that the view was given.
        EXPECT_EQ(style.backgroundColor(), background);
        presenter.hideActivityIndicator();
        ui::Animation::finishAll();
        ui::test::processEvents();
    }
    // Indicator colours are read straight from style values, with no view shown.
    EXPECT_EQ(ActivityViewPresenterStyle(ActivityViewPresenterStyle::normal).indicatorColor(), VT::primaryText());
    EXPECT_EQ(ActivityViewPresenterStyle(ActivityViewPresenterStyle::dmc).indicatorColor(), VT::dmcActivityIndicator());
}

// Two shows and one hide must not leave the window covered for good.
TEST_F(PresenterTest, SecondShowReplacesTheFirstViewSoOneHideUncoversTheWindow)
{
    app::FullScreenActivityPresenter presenter(*window);
    presenter.showActivityIndicator();
    QPointer<FullScreenActivityIndicatorView> first = presenter.fullScreenActivityView();
    // The second show, in another style, comes while the first view is still up and never hidden.
    presenter.showActivityIndicator(ActivityViewPresenterStyle::dmc);
    ui::test::processEvents();
    // The first view is destroyed and only one remains, which is why the single hide below leaves
    // the window empty.
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(activityViews().size(), 1u);

    presenter.hideActivityIndicator();
    ui::Animation::finishAll();
    ui::test::processEvents();
    EXPECT_TRUE(activityViews().empty());

    // A show after a hide makes a new view.
    presenter.showActivityIndicator();
    EXPECT_EQ(activityViews().size(), 1u);
}

// A new attempt right after the last one ended: the fading view goes while its fade still runs.
TEST_F(PresenterTest, AShowDuringTheFadeOutReplacesTheFadingViewWithoutTouchingItAgain)
{
    app::FullScreenActivityPresenter presenter(*window);
    presenter.showActivityIndicator();
    ui::Animation::finishAll();
    presenter.hideActivityIndicator();
    // After a hide the presenter still hands back the view that is fading out.
    QPointer<FullScreenActivityIndicatorView> fading = presenter.fullScreenActivityView();
    presenter.showActivityIndicator();
    ui::test::processEvents();
    // The fading view is destroyed before its fade is finished, and the presenter now hands back
    // the new view.
    EXPECT_TRUE(fading.isNull());
    ASSERT_EQ(activityViews().size(), 1u);
    EXPECT_EQ(activityViews().front(), presenter.fullScreenActivityView());

    presenter.hideActivityIndicator();
    ui::Animation::finishAll();
    ui::test::processEvents();
    EXPECT_TRUE(activityViews().empty());
}

TEST_F(PresenterTest, DismissableAlertHasOneButtonThatClosesIt)
{
    // A type adding nothing to AlertPresenterType, so presentDismissableAlert runs as that type
    // supplies it.
    struct Navigator : app::AlertPresenterType {};
    Navigator navigator;
    auto& presenter = *window->rootViewController();

    // With no fourth argument the alert's single button is titled OK, as checked below.
    navigator.presentDismissableAlert(presenter, "Offer", "Not available");
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(presenter.presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Offer");
    EXPECT_EQ(alert->message(), "Not available");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front().title(), "OK");
    // Tapping the only action dismisses the alert, leaving the root controller presenting nothing.
    alert->tapAction(0);
    EXPECT_EQ(presenter.presentedViewController(), nullptr);

    // A fourth argument becomes the button's title.
    navigator.presentDismissableAlert(presenter, "Offer", "Not available", "Close");
    alert = std::dynamic_pointer_cast<ui::AlertController>(presenter.presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->actions().front().title(), "Close");
}
