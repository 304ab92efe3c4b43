// The offer code view model: its texts fixed at construction, the instructions joined with one
// empty line between them, and the close command.
#include "App/Tests/Support/OfferEntities.h"
#include "App/UI/OfferCode/OfferCodeViewModel.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

// One joining case: name becomes the generated test's suffix through the lambda at the end of the
// instantiation, instructions is the input list and expected is the single text it must join to.
struct Joining {
    const char* name;
    std::vector<std::string> instructions;
    std::string expected;
};

class InstructionJoining : public ::testing::TestWithParam<Joining> {};

TEST_P(InstructionJoining, LeavesOneEmptyLineBetweenAndNoLineBreakAtTheEnds)
{
    EXPECT_EQ(app::joinedInstructions(GetParam().instructions), GetParam().expected);
}

// Traced from the cases: {"A", "", "B"} keeps the empty middle item as its own line, so two
// separators give "A\n\n\n\nB", while empty items at the ends vanish, as {"", "Show", ""} gives
// "Show". In the last case the leading "\r\n" and the trailing escaped bytes are dropped, but the
// spaces next to them and the "\n" inside stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstructionJoining,
    ::testing::Values(Joining{"One", {"Show this code"}, "Show this code"},
                      Joining{"Two", {"Show this code", "Pay as usual"}, "Show this code\n\nPay as usual"},
                      Joining{"None", {}, ""}, Joining{"EmptyAtTheEnds", {"", "Show", ""}, "Show"},
                      Joining{"EmptyBetween", {"A", "", "B"}, "A\n\n\n\nB"},
                      Joining{"OwnBreaksKeptInsideAndSpacesAtTheEnds",
                              {"\r\n Show\nthis", "code \xE2\x80\xA8"},
                              " Show\nthis\n\ncode "}),
    [](const ::testing::TestParamInfo<Joining>& info) { return std::string(info.param.name); });

// Counts dismissals so the tests can see whether close reached the navigator; start returns null
// because no screen is built here.
struct RecordingCodeNavigator final : app::OfferCodeNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void dismissOfferCode() override { ++dismissals; }
    int dismissals = 0;
};

TEST(OfferCodeViewModel, ShowsTheMerchantTheOfferTitleAndTheCode)
{
    auto offer = detailedOffer("F1", domain::OfferCategory::retail);
    auto viewModel = app::OfferCodeViewModel::make(offerCode("VT7Q-2MXK"), offer, "Scent Studio",
                                                   std::make_shared<RecordingCodeNavigator>());
    EXPECT_EQ(viewModel->offerMerchantName(), "Scent Studio");
    EXPECT_EQ(viewModel->offerDescription(), "20% off fragrances") << "the title, not the long description";
    EXPECT_EQ(viewModel->offerCode(), "VT7Q-2MXK");
    EXPECT_EQ(viewModel->offerInstructions(), "Show this code\n\nPay as usual");
}

TEST(OfferCodeViewModel, CloseDismissesThroughTheNavigatorAndNothingOnceTheViewModelIsGone)
{
    auto navigator = std::make_shared<RecordingCodeNavigator>();
    auto viewModel = app::OfferCodeViewModel::make(offerCode("C"), detailedOffer("F1", domain::OfferCategory::spa),
                                                   "Spa", navigator);
    // The action is kept in a local so it can still be executed after the view model is released
    // below.
    auto close = viewModel->closeAction();
    bool completed = false;
    // The completion flag is checked right after dispose, so the close action has to dismiss and
    // complete synchronously within execute.
    close.execute(rx::Unit()).subscribe([](const rx::Unit&) {}, {}, [&] { completed = true; }).dispose();
    EXPECT_EQ(navigator->dismissals, 1);
    EXPECT_TRUE(completed);
    viewModel->closeAction().execute(rx::Unit()).subscribe([](const rx::Unit&) {}).dispose();
    EXPECT_EQ(navigator->dismissals, 2) << "the same, always enabled action";

    // With the view model gone, the retained action no longer reaches the navigator, so the count
    // stays at 2.
    viewModel.reset();
    close.execute(rx::Unit()).subscribe([](const rx::Unit&) {}).dispose();
    EXPECT_EQ(navigator->dismissals, 2);
}

}  // namespace
