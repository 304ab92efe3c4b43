#include "PhoneUI/Animation/Animation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "QtApp.h"

#include <memory>
#include <vector>

namespace {

class AnimationTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureQtApplication(); }
    void TearDown() override { ui::Animation::finishAll(); }
    QObject owner;
    std::vector<double> steps;
    std::vector<bool> completions;
    ui::Animation::Step record()
    {
        return [this](double p) { steps.push_back(p); };
    }
    ui::Animation::Completion complete()
    {
        return [this](bool finished) { completions.push_back(finished); };
    }
};

TEST_F(AnimationTest, FinishAllReachesTheEndAndCompletes)
{
    ui::Animation::run(&owner, "alpha", 10.0, record(), complete());
    EXPECT_EQ(ui::Animation::runningCount(), 1u);
    EXPECT_TRUE(completions.empty());
    ui::Animation::finishAll();
    ASSERT_FALSE(steps.empty());
    EXPECT_DOUBLE_EQ(steps.back(), 1.0);
    EXPECT_EQ(completions, std::vector<bool> {true});
    EXPECT_EQ(ui::Animation::runningCount(), 0u);
}

TEST_F(AnimationTest, SameOwnerAndKeyCancelsTheRunningOneWithoutItsLastStep)
{
    std::vector<bool> first;
    ui::Animation::run(&owner, "alpha", 10.0, {}, [&](bool finished) { first.push_back(finished); });
    ui::Animation::run(&owner, "frame", 10.0, {}, complete());
    ui::Animation::run(&owner, "alpha", 10.0, record(), complete());
    EXPECT_EQ(first, std::vector<bool> {false});
    EXPECT_EQ(ui::Animation::runningCount(), 2u);
    ui::Animation::cancel(&owner, "frame");
    EXPECT_EQ(completions, std::vector<bool> {false});
    ui::Animation::finishAll();
    EXPECT_EQ(completions, (std::vector<bool> {false, true}));
}

TEST_F(AnimationTest, EndsWithoutCompletionWhenTheOwnerGoes)
{
    auto doomed = std::make_unique<QObject>();
    ui::Animation::run(doomed.get(), "alpha", 10.0, record(), complete());
    doomed.reset();
    EXPECT_EQ(ui::Animation::runningCount(), 0u);
    ui::Animation::finishAll();
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(steps.empty());
}

TEST_F(AnimationTest, AnimationsStartedByCompletionsAreFinishedToo)
{
    ui::Animation::run(&owner, "fade-out", 1.0, {},
        [this](bool) { ui::Animation::run(&owner, "fade-in", 1.0, record(), complete()); });
    ui::Animation::finishAll();
    EXPECT_EQ(completions, std::vector<bool> {true});
    EXPECT_EQ(ui::Animation::runningCount(), 0u);
}

TEST_F(AnimationTest, ZeroDurationCompletesOnTheEventLoop)
{
    ui::Animation::run(&owner, "alpha", 0.0, record(), complete());
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, std::vector<bool> {true});
    ASSERT_FALSE(steps.empty());
    EXPECT_DOUBLE_EQ(steps.back(), 1.0);
}

} // namespace

#include "PhoneUI/Animation/ViewAnimations.h"
#include "PhoneUI/Views/View.h"

namespace {

class ViewAnimationTest : public AnimationTest {
protected:
    void SetUp() override
    {
        container.resize(390, 300);
        front->setGeometry(20, 20, 350, 200);
        container.show();
    }
    int overlays() const
    {
        int count = 0;
        for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            count += child != front && child != back && child->isVisible();
        return count;
    }
    ui::View container;
    ui::View* front = new ui::View(&container);
    ui::View* back = new ui::View(&container);
};

TEST_F(ViewAnimationTest, AlphaFadesToItsTargetAndASecondFadeCancelsTheFirst)
{
    std::vector<bool> first;
    ui::animateAlpha(*front, 0, 0.3, [&](bool finished) { first.push_back(finished); });
    ui::animateAlpha(*front, 0.5, 0.3, complete());
    EXPECT_EQ(first, std::vector<bool> {false});
    ui::Animation::finishAll();
    EXPECT_DOUBLE_EQ(front->alpha(), 0.5);
    EXPECT_EQ(completions, std::vector<bool> {true});
}

TEST_F(ViewAnimationTest, TransitionsShowTheArrivingViewInTheDepartingOnesPlace)
{
    for (auto style : {ui::ViewTransition::flipFromLeft, ui::ViewTransition::crossDissolve}) {
        back->hide();
        front->show();
        completions.clear();
        ui::transition(*front, *back, 1.0, style, complete());
        EXPECT_TRUE(front->isHidden());
        EXPECT_TRUE(back->isHidden());
        EXPECT_EQ(overlays(), 1);
        ui::Animation::finishAll();
        EXPECT_TRUE(back->isVisible());
        EXPECT_TRUE(front->isHidden());
        EXPECT_EQ(back->geometry(), front->geometry());
        EXPECT_EQ(overlays(), 0);
        EXPECT_EQ(completions, std::vector<bool> {true});
    }
}

TEST_F(ViewAnimationTest, AFlipStartedDuringAnotherEndsWithOnlyTheLastArrivalShown)
{
    ui::transition(*front, *back, 1.0, ui::ViewTransition::flipFromLeft, complete());
    ui::transition(*back, *front, 1.0, ui::ViewTransition::flipFromLeft, complete());
    ui::Animation::finishAll();
    EXPECT_EQ(completions, (std::vector<bool> {false, true}));
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(back->isHidden());
    EXPECT_EQ(overlays(), 0);
}

} // namespace
