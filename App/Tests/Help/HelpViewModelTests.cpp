// The help screen's model: the question refresh on every selection of the help tab behind the
// activity indicator, the segment state machine with its screen events, and the contact
// commands handed down to the contact section.
#include "App/Tests/Help/HelpFakes.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/UI/Help/HelpViewModel.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;
using app::HelpSegment;
using Log = std::vector<std::string>;

class HelpViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::HelpViewModel> makeViewModel()
    {
        // Each call builds a new model over the same fakes and scheduler, so the update runs, the
        // navigator log and the analytics a test checks are shared by every model it makes.
        return app::HelpViewModel::make(update, fetch, navigator, scheduler);
    }

    // Stands in for the main scheduler: the end of a refresh reaches the indicator and subscribers
    // only when a test advances this clock.
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    // Keeps one subject per refresh asked for in `runs`, in order, so a test ends each refresh by
    // hand, with success or an error.
    std::shared_ptr<FakeUpdateFAQ> update = std::make_shared<FakeUpdateFAQ>();
    std::shared_ptr<FakeFetchFAQ> fetch = std::make_shared<FakeFetchFAQ>();
    // Logs "show" and "hide" for the indicator, "call ..." and "email ..." for the contact
    // commands, and keeps the categories it was asked to open.
    std::shared_ptr<RecordingHelpNavigator> navigator = std::make_shared<RecordingHelpNavigator>();
    AppTables tables;
    // Collects the screen events the model sends; the segment cases compare its list with their
    // expected names.
    AnalyticsRecorder analytics;
    // Holds the test's own subscriptions until the fixture is destroyed after the test body.
    rx::DisposeBag bag;
};

TEST_F(HelpViewModelTests, EverySelectionOfTheHelpTabRefreshesBehindTheIndicatorAndOverlapsEndWithItHidden)
{
    auto viewModel = makeViewModel();
    // Another tab, and the launch itself, must start no refresh.
    navigator->selected.onNext(app::Tab::account);
    EXPECT_TRUE(update->runs.empty()) << "no refresh at launch or for another tab";

    navigator->selected.onNext(app::Tab::help);
    // Two help selections give two runs and two shows: the second refresh runs alongside the first
    // and each is hidden on its own.
    navigator->selected.onNext(app::Tab::help);  // a tap on the tab already selected
    ASSERT_EQ(update->runs.size(), 2u) << "the second run does not cancel the first";
    EXPECT_EQ(navigator->log, (Log{"show", "show"}));

    // The first run ends at clock 0, but its hide is logged only once the scheduler runs, as the
    // next check shows.
    update->runs[0].onCompleted();
    EXPECT_EQ(navigator->log, (Log{"show", "show"})) << "the end is observed on the main scheduler";
    scheduler->advanceTo(10);
    // The second run fails at clock 10; by 20 both have hidden, so a failure hides the indicator
    // just as success does.
    update->runs[1].onError(std::make_exception_ptr(std::runtime_error("offline")));
    scheduler->advanceTo(20);
    EXPECT_EQ(navigator->log, (Log{"show", "show", "hide", "hide"}));

    navigator->selected.onNext(app::Tab::home);
    EXPECT_EQ(update->runs.size(), 2u);
    // A failed refresh sends no screen event and surfaces no error.
    EXPECT_TRUE(analytics.events().empty()) << "a failed refresh shows and reports nothing";
}

TEST_F(HelpViewModelTests, AViewModelWithARefreshStillRunningIsFreedAndItsIndicatorHidden)
{
    auto viewModel = makeViewModel();
    navigator->selected.onNext(app::Tab::help);
    std::weak_ptr<app::HelpViewModel> weak = viewModel;
    // Dropping the only strong reference while a refresh is still pending must destroy the model
    // and hide the indicator, so the pending run holds no strong reference to it.
    viewModel.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(navigator->log, (Log{"show", "hide"}));
}

TEST_F(HelpViewModelTests, ARequestCompletesWhetherTheUpdateSucceedsOrFails)
{
    auto viewModel = makeViewModel();
    // Each pass requests once and ends the newest run, first with success, then with an error;
    // advancing 10 past the current clock delivers the end. Both times the request completes and
    // never fails, and each pass logs one show and one hide.
    for (bool fails : {false, true}) {
        bool completed = false;
        bool failed = false;
        viewModel->requestLatestFAQs()
            .subscribe([&] { completed = true; }, [&](std::exception_ptr) { failed = true; })
            .disposed(bag);
        if (fails)
            update->runs.back().onError(std::make_exception_ptr(std::runtime_error("offline")));
        else
            update->runs.back().onCompleted();
        scheduler->advanceTo(scheduler->clock() + 10);
        EXPECT_TRUE(completed) << fails;
        EXPECT_FALSE(failed) << fails;
    }
    EXPECT_EQ(navigator->log, (Log{"show", "hide", "show", "hide"}));
}

// The segment shown and the screen events, as the controller drives them.
struct SegmentCase {
    const char* name;
    // Any value other than the two markers below goes to showSegmentContent as a segment index.
    std::vector<int> steps;  // an index for showSegmentContent, `willAppear` for an appearance
    Log screenEvents;
    HelpSegment shown;
};
// Marker values that take the place of an index; they lie outside every index the cases use.
constexpr int willAppear = 100;
constexpr int firstBind = 200;

class HelpSegments : public HelpViewModelTests, public ::testing::WithParamInterface<SegmentCase> { };

TEST_P(HelpSegments, FollowTheStateMachine)
{
    auto viewModel = makeViewModel();
    std::vector<HelpSegment> shown;
    for (int step : GetParam().steps) {
        // Where firstBind sits decides which calls happen before the screen observes. In the last
        // case, index 1 comes first and sends nothing of its own; the single CONTACT US event and
        // the shown contactUs both arrive with the first subscription.
        if (step == firstBind)
            viewModel->selectSegmentObservable().subscribe([&](HelpSegment s) { shown.push_back(s); }).disposed(bag);
        else if (step == willAppear)
            (void)viewModel->willAppearAction().execute(rx::Unit());
        else
            viewModel->showSegmentContent(step);
    }
    // The cases name only screens; each is prefixed here into the form the analytics recorder
    // keeps.
    Log expected;
    for (const auto& name : GetParam().screenEvents)
        expected.push_back("screenView:screen_name=" + name);
    EXPECT_EQ(analytics.events(), expected);
    // Every case binds, so at least one segment is delivered; only the last one delivered is
    // compared.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), GetParam().shown);
}

// Indexes -1 and 2 fall outside the two segments and change nothing. An appearance while on
// contact returns to the questions with a new FAQs event; on the questions it sends nothing. The
// same index twice is reported twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpSegments,
    ::testing::Values(
        SegmentCase{"FirstDisplayShowsTheQuestions", {firstBind}, {"FAQs"}, HelpSegment::faq},
        SegmentCase{"ContactThenQuestions", {firstBind, 1, 0}, {"FAQs", "CONTACT US", "FAQs"}, HelpSegment::faq},
        SegmentCase{"AppearingOnContactReturnsToQuestions", {firstBind, 1, willAppear},
                    {"FAQs", "CONTACT US", "FAQs"}, HelpSegment::faq},
        SegmentCase{"AppearingOnQuestionsSendsNothing", {firstBind, willAppear}, {"FAQs"}, HelpSegment::faq},
        SegmentCase{"AnIndexThatIsNoSegmentIsIgnored", {firstBind, -1, 2}, {"FAQs"}, HelpSegment::faq},
        SegmentCase{"TheSameSegmentAgainIsTrackedAgain", {firstBind, 1, 1}, {"FAQs", "CONTACT US", "CONTACT US"},
                    HelpSegment::contactUs},
        SegmentCase{"NothingIsTrackedBeforeTheScreenObserves", {1, firstBind}, {"CONTACT US"},
                    HelpSegment::contactUs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpViewModelTests, EveryBlockHoldsTheContactCommandsFromTheStartAndTheyReachTheNavigator)
{
    auto viewModel = makeViewModel();
    // The third contact block is reached through the contact section's model and cast to
    // ContactType; its commands must exist as soon as the model is made.
    auto* block3 = dynamic_cast<app::ContactType*>(viewModel->contactUsViewModel()->contact3ViewModel().get());
    ASSERT_TRUE(block3 && block3->callAction() && block3->emailAction());
    (void)block3->callAction()->execute("+44 20 7946 0000");
    (void)block3->emailAction()->execute("help@example.org");
    // Each command hands its text to the navigator unchanged, in the order executed.
    EXPECT_EQ(navigator->log, (Log{"call +44 20 7946 0000", "email help@example.org"}));
}

TEST_F(HelpViewModelTests, TheCategoryListOpensCategoriesThroughTheSameNavigator)
{
    auto viewModel = makeViewModel();
    const domain::FAQCategory card("CARD", "Card", 2);
    // One category is pushed before subscribing, so the list emits one row at once and `row` is
    // set before the command runs.
    fetch->categories.onNext({card});
    std::shared_ptr<app::FAQCategoryCellViewModelType> row;
    (*viewModel->faqViewModel()->faqCategories())
        .subscribe([&](const app::FAQCategoryCellViewModels& rows) { row = rows.front(); })
        .disposed(bag);
    (void)viewModel->faqViewModel()->categoryItems().execute(row);
    // Executing the category command with that row makes the navigator open the same category.
    EXPECT_EQ(navigator->categories, (std::vector<domain::FAQCategory>{card}));
}

}  // namespace
