// The account blocks as views: the option row's press rule and geometry, the entitlement card's
// columns and guest line, the footer's info line, and the container's cards and fade.
#include "App/Tests/Account/AccountTestSupport.h"
#include "App/Tests/Support/ViewTesting.h"
#include "App/UI/Account/AccountListOptionView.h"
#include "App/UI/Account/EntitlementView.h"
#include "App/UI/Account/EntitlementsContainerView.h"
#include "App/UI/Account/EntitlementsFooterView.h"

#include "Domain/Testing/FakeUserProfileUseCase.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/ScrollView.h"

#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QMouseEvent>
#include <QTouchEvent>

#include <limits>

namespace {

using namespace app::testing;

class AccountViewsTests : public ui::test::UITest {
protected:
    // Every running animation is finished before the base teardown, so a fade started in one test,
    // such as the container's, is not still running when the next test begins.
    void TearDown() override
    {
        ui::Animation::finishAll();
        ui::test::UITest::TearDown();
    }
    AccountTexts texts;
};

// Sends a synchronous mouse event at a point in the view's own coordinates. A press has the left
// button both as the trigger and as held. A move has no trigger button but the left one held, so
// it reads as a drag. A release has the left button as trigger with nothing held.
void mouse(QWidget& view, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// The lambda captures `this`, so a CountingRow must stay where it was built. A copy's model would
// still count into the original's `runs`.
struct CountingRow {
    int runs = 0;
    std::shared_ptr<app::AccountListOptionViewModel> model;
    CountingRow(bool arrow = true)
        : model(std::make_shared<app::AccountListOptionViewModel>(
              rx::Driver<std::string>::just("Language"), app::AccountOptionAction([this](const rx::Unit&) {
                  ++runs;
                  // The action completes at once without emitting, so one press maps to exactly
                  // one increment and nothing is left pending.
                  return rx::Observable<rx::Unit>::empty();
              }),
              arrow))
    {
    }
};

}  // namespace

TEST_F(AccountViewsTests, OptionRowRunsItsActionOnceOnAReleaseInsideThatDidNotScroll)
{
    struct Case {
        const char* name;
        QPointF moveTo, releaseAt;
        bool cancel;
        int runs;
    };
    // Every case presses at (100, 20). A 4-by-3 move still counts as a tap. Moving 25 down and
    // releasing back inside the row does not, because the row became a scroll. A release at y 200
    // falls outside the row.
    const std::vector<Case> cases{
        {"tap", {100, 20}, {100, 20}, false, 1},
        {"small wobble", {104, 23}, {104, 23}, false, 1},
        {"released outside", {100, 20}, {100, 200}, false, 0},
        {"turned into a scroll", {100, 45}, {100, 30}, false, 0},
        {"cancelled by the system", {100, 20}, {100, 20}, true, 0},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh scroll view. The row is reparented into the content view when
        // it is added, so it is deleted with the scroll view at the end of the iteration.
        ui::ScrollView scroll;
        CountingRow counter;
        auto* row = new app::AccountListOptionView(counter.model);
        auto* column = new QVBoxLayout(scroll.contentView());
        column->addWidget(row);
        layOut(scroll, QSize(390, 300));
        mouse(*row, QEvent::MouseButtonPress, {100, 20});
        mouse(*row, QEvent::MouseMove, c.moveTo);
        // The action must wait for the release. A press or move alone never runs it.
        EXPECT_EQ(counter.runs, 0) << c.name << ": nothing before the release";
        if (c.cancel) {
            // The cancel arrives between the move and the release. The release that follows must
            // then be ignored.
            QTouchEvent cancel(QEvent::TouchCancel);
            QCoreApplication::sendEvent(row, &cancel);
        }
        mouse(*row, QEvent::MouseButtonRelease, c.releaseAt);
        // Any work deferred by the release runs here, before the count is read.
        settle();
        EXPECT_EQ(counter.runs, c.runs) << c.name;
    }
}

TEST_F(AccountViewsTests, OptionRowKeepsItsTitleClearOfTheArrowAndItsHeightWithoutTheSeparator)
{
    for (const bool arrow : {true, false}) {
        CountingRow counter(arrow);
        app::AccountListOptionView row(counter.model);
        // The row is sized at its own preferred height for 390 wide, the same width the geometry
        // checks assume.
        layOut(row, QSize(390, row.heightForWidth(390)));
        settle();
        auto* title = firstDescendant<ui::Label>(row);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Language");
        // QRect::right() is one less than the exclusive edge, hence the +1. In both loop passes
        // the title ends at 342, so it keeps the same 48-point inset whether or not the arrow is
        // shown.
        EXPECT_EQ(title->geometry().right() + 1, 390 - 48) << "arrow " << arrow;
        const int height = row.heightForWidth(390);
        // The row is its title plus 32 of padding. For example, a 20-high title gives a 52-high
        // row. Hiding the separator must not change this.
        EXPECT_EQ(height, 32 + title->height());
        row.setSeparatorVisible(false);
        EXPECT_FALSE(row.isSeparatorVisible());
        EXPECT_EQ(row.heightForWidth(390), height);
        row.setSeparatorVisible(true);
        EXPECT_TRUE(row.isSeparatorVisible());
    }
}

TEST_F(AccountViewsTests, CardShowsTheInfinitySignOrTheCountAndOpensTheGuestLineGap)
{
    rx::BehaviorSubject<std::optional<domain::Entitlement>> entitlements{
        entitlement({2, 1, std::numeric_limits<std::int64_t>::max()})};
    rx::BehaviorSubject<std::optional<std::string>> guests{std::string("2")};
    app::EntitlementView card(std::make_shared<app::EntitlementViewModel>(entitlements.asObservable(),
                                                                          "entitlements.member.title",
                                                                          guests.asObservable()));
    // The card is sized at its preferred height for 320 wide, so each of the two columns is 160
    // wide.
    layOut(card, QSize(320, card.heightForWidth(320)));
    settle();
    const auto find = [&card](const char* identifier) { return ui::test::findView(identifier, &card); };
    EXPECT_FALSE(find("infinite image")->isHidden());
    EXPECT_EQ(find("infinite image")->size(), QSize(36, 16));
    // The 36-by-16 sign is centred in an 80-by-80 square at the card's top-left, which puts its
    // centre at about (40, 40).
    EXPECT_EQ(find("infinite image")->geometry().center(), QRect(QPoint(0, 0), QSize(80, 80)).center());
    // With an unlimited count, the remaining number is blank and the sign stands in for it.
    EXPECT_EQ(ui::test::findView<ui::Label>("remaining value", &card)->text(), "");
    EXPECT_EQ(ui::test::findView<ui::Label>("remaining label", &card)->text(), "Unlimited visits");
    // Two columns, each half the card wide, centred at a quarter and three quarters.
    EXPECT_EQ(find("used label")->geometry(), QRect(0, find("used label")->y(), 160, find("used label")->height()));
    EXPECT_EQ(find("pending label")->x(), 160);
    // The used value is centred at a quarter of 320. The tolerance of 1 covers QRect's integer
    // rounding of centres.
    EXPECT_NEAR(find("used value")->geometry().center().x(), 80, 1);
    EXPECT_EQ(ui::test::findView<ui::Label>("guest visits", &card)->text(), "2 free guest visits");
    const int withLine = card.heightForWidth(320);
    const int lineHeight = find("guest visits")->height();

    // A finite count of 7 with no guest number hides the sign and the guest line together.
    entitlements.onNext(entitlement({2, 1, 7}));
    guests.onNext(std::nullopt);
    settle();
    EXPECT_TRUE(find("infinite image")->isHidden());
    EXPECT_EQ(ui::test::findView<ui::Label>("remaining value", &card)->text(), "7");
    EXPECT_EQ(ui::test::findView<ui::Label>("guest visits", &card)->text(), std::nullopt);
    // The card loses the guest line and the 16-point gap above it. For example, 200 with an
    // 18-high line becomes 166.
    EXPECT_EQ(card.heightForWidth(320), withLine - 16 - lineHeight);
}

TEST_F(AccountViewsTests, FooterPlacesTheInfoLineOnlyWhileThereIsOne)
{
    // No charge at first, so only the last-updated line and the pending text are laid out.
    rx::BehaviorSubject<std::optional<domain::VisitCharge>> charges{std::nullopt};
    app::EntitlementsFooterView footer(std::make_shared<app::EntitlementsFooterViewModel>(
        charges.asObservable(), rx::Observable<std::optional<foundation::Date>>::just(std::nullopt),
        rx::Observable<std::optional<foundation::Date>>::just(foundation::Date::now())));
    layOut(footer, QSize(358, footer.heightForWidth(358)));
    settle();
    auto* lastUpdated = ui::test::findView("last updated label", &footer);
    auto* pending = ui::test::findView("pending text", &footer);
    EXPECT_EQ(ui::test::findView<ui::Label>("last updated label", &footer)->text(), "Last updated just now");
    // With no info line, the pending text sits 16 below the last-updated label.
    EXPECT_EQ(pending->y(), lastUpdated->geometry().bottom() + 1 + 16);
    EXPECT_EQ(ui::test::findView("last updated image", &footer)->geometry(),
              QRect(0, lastUpdated->y() + (lastUpdated->height() - 16) / 2, 16, 16));

    // A fixed ("FIXS") charge makes the info line appear. The footer is then resized because
    // layOut fixed the earlier, shorter height.
    charges.onNext(domain::VisitCharge{"25.00", "USD", "FIXS"});
    settle();
    footer.resize(358, footer.heightForWidth(358));
    settle();
    auto* charge = ui::test::findView("visit charge label", &footer);
    ASSERT_TRUE(charge->isVisible());
    // The charge label sits inside another view, so its position is mapped into footer
    // coordinates. It has a 24 gap above and 16 below.
    EXPECT_EQ(charge->mapTo(&footer, QPoint(0, 0)).y(), lastUpdated->geometry().bottom() + 1 + 24);
    EXPECT_EQ(pending->y(), charge->mapTo(&footer, QPoint(0, 0)).y() + charge->height() + 16);

    charges.onNext(std::nullopt);
    settle();
    EXPECT_FALSE(charge->isVisible());
    // Clearing the charge hides the line and returns the pending text to its 16 gap.
    EXPECT_EQ(pending->y(), lastUpdated->geometry().bottom() + 1 + 16);
}

TEST_F(AccountViewsTests, ContainerAddsItsCardsWithTheAllocationAndFadesInForTheMemberCard)
{
    // This fake starts with no allocation, and a new one reaches the container through the
    // subject.
    struct Allocations final : domain::FetchAllocationUseCaseType {
        rx::Observable<std::optional<domain::Allocation>> allocation() const override { return subject.asObservable(); }
        rx::BehaviorSubject<std::optional<domain::Allocation>> subject{std::nullopt};
    };
    auto allocations = std::make_shared<Allocations>();
    app::EntitlementsContainerView container(std::make_shared<app::EntitlementsContainerViewModel>(
        allocations, std::make_shared<domain::testing::FakeUserProfileUseCase>()));
    // The height of 10 is arbitrary. The checks use heightForWidth, not the laid-out height.
    layOut(container, QSize(390, 10));
    settle();
    // Returns false when the card does not exist yet, as well as when it is hidden.
    const auto shown = [&container](const char* identifier) {
        auto* card = ui::test::findView(identifier, &container);
        return card && card->isVisible();
    };
    EXPECT_FALSE(shown("member entitlements"));
    EXPECT_EQ(container.heightForWidth(390), 0);

    // A member allocation with one pending guest visit shows the member card, the guest card and
    // the footer. The container stays below full opacity until the fade completes.
    allocations->subject.onNext(allocation({0, 0, 5}, {0, 1, 0}));
    settle();
    EXPECT_LT(container.alpha(), 1.0);  // fading in
    ui::Animation::finishAll();
    EXPECT_EQ(container.alpha(), 1.0);
    EXPECT_TRUE(shown("member entitlements"));
    EXPECT_TRUE(shown("guest entitlements"));
    EXPECT_TRUE(shown("entitlements footer"));
    EXPECT_GT(container.heightForWidth(390), 0);

    // The member card stays shown, so opacity stays 1. Guest counts of all zero hide the guest
    // card.
    allocations->subject.onNext(allocation({0, 0, 4}, {0, 0, 0}));
    settle();
    EXPECT_EQ(container.alpha(), 1.0);  // same member flag: no fade
    EXPECT_FALSE(shown("guest entitlements"));

    // Losing the allocation hides everything and collapses the height to 0 without fading out.
    allocations->subject.onNext(std::nullopt);
    settle();
    EXPECT_FALSE(shown("member entitlements"));
    EXPECT_FALSE(shown("entitlements footer"));
    EXPECT_EQ(container.heightForWidth(390), 0);
    EXPECT_EQ(container.alpha(), 1.0);
}
