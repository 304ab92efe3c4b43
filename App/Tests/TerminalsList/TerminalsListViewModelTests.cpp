// The terminals-list view model and navigator: header texts from the airport, rows for the
// terminals with a lounge or an offer in the service's order, waiting for every terminal, and each
// row's action leading to its terminal's scene.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/TerminalsList/TerminalsListNavigator.h"
#include "App/UI/TerminalsList/TerminalsListViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using domain::TerminalBenefits;
using namespace app::testing;

// The airport is emitted once. The terminal list is whatever observable a test assigns, and by
// default it never emits, so rows never arrive unless a test sets it.
struct FakeTerminalsList final : domain::FetchTerminalsListForAirportUseCaseType {
    rx::Observable<domain::Airport> airport() const override { return rx::Observable<domain::Airport>::just(place); }
    rx::Observable<std::vector<domain::Terminal>> terminals() const override { return terminalLists; }
    domain::Airport place = app::testing::airport();
    rx::Observable<std::vector<domain::Terminal>> terminalLists = rx::Observable<std::vector<domain::Terminal>>::never();
};

// Each terminal's benefits come from a subject a test feeds.
struct FakeBenefits final : domain::FetchAirportBenefitsUseCaseType {
    // Never emits, so nothing in these tests depends on airport-wide benefits.
    rx::Observable<domain::AirportBenefits> airportBenefits(const std::string&) const override
    {
        return rx::Observable<domain::AirportBenefits>::never();
    }
    rx::Observable<TerminalBenefits> terminalBenefits(const std::string& code) const override
    {
        // try_emplace creates a code's subject on first use and reuses it afterwards, so the view
        // model and the test reach the same subject whichever asks first. The map is mutable
        // because this method is const.
        return subjects.try_emplace(code).first->second.asObservable();
    }
    mutable std::map<std::string, rx::PublishSubject<TerminalBenefits>> subjects;
};

// Keeps the codes and errors handed to the navigator, in call order; start and alerts do nothing.
struct RecordingTerminalsNavigator final : app::TerminalsListNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void presentDismissableAlert(const std::string&, const std::string&) override {}
    void showError(const std::exception_ptr& error) override { errors.push_back(error); }
    void navigateToTerminal(const std::string& terminalCode) override { codes.push_back(terminalCode); }
    std::vector<std::string> codes;
    std::vector<std::exception_ptr> errors;
};

// Builds a terminal's benefits with the given counts of lounges and spa offers named from its
// code; benefits(a, 1, 2) gives lounge A1-L0 and offers A1-F0 and A1-F1.
TerminalBenefits benefits(const domain::Terminal& terminal, int lounges, int offers)
{
    std::vector<domain::Lounge> loungeList;
    for (int i = 0; i < lounges; ++i)
        loungeList.push_back(lounge(terminal.code() + "-L" + std::to_string(i)));
    std::vector<domain::OfferData> offerList;
    for (int i = 0; i < offers; ++i)
        offerList.push_back(offerData(terminal.code() + "-F" + std::to_string(i), domain::OfferCategory::spa));
    return TerminalBenefits(terminal, loungeList, offerList);
}

class TerminalsListViewModelTests : public ::testing::Test {
protected:
    // A fresh view model from the fixture's fakes, so a test can change the fakes before calling
    // this.
    std::shared_ptr<app::TerminalsListViewModel> makeViewModel()
    {
        return app::TerminalsListViewModel::make(terminalsList, benefitsUseCase, navigator);
    }
    // The titles of every list of rows delivered so far.
    std::vector<std::vector<std::string>> record(app::TerminalsListViewModel& viewModel)
    {
        // Clears earlier lists. The returned copy holds only what arrived during subscribe, while
        // lists keeps growing as later values come.
        lists.clear();
        viewModel.terminalsListCellViewModels()
            .subscribe([this](const app::TerminalsListCellViewModels& rows) {
                // The last rows are kept so a test can run their actions or compare them with
                // earlier ones.
                lastRows = rows;
                std::vector<std::string> titles;
                for (const auto& row : rows)
                    titles.push_back(row->title());
                lists.push_back(titles);
            })
            .disposed(bag);
        return lists;
    }

    const domain::Terminal a = terminal("A1", "Terminal A");
    const domain::Terminal b = terminal("B1", "Terminal B");
    const domain::Terminal c = terminal("C1", "Terminal C");
    std::shared_ptr<FakeTerminalsList> terminalsList = std::make_shared<FakeTerminalsList>();
    std::shared_ptr<FakeBenefits> benefitsUseCase = std::make_shared<FakeBenefits>();
    std::shared_ptr<RecordingTerminalsNavigator> navigator = std::make_shared<RecordingTerminalsNavigator>();
    std::vector<std::vector<std::string>> lists;
    app::TerminalsListCellViewModels lastRows;
    rx::DisposeBag bag;
};

TEST_F(TerminalsListViewModelTests, HeaderTextsComeFromTheAirportBeforeConstructionEnds)
{
    // The empty city still gets its separator: "" + ", " + "Utopia" gives ", Utopia".
    terminalsList->place = domain::Airport("XYZ", "Field", "", "Utopia", true, true);
    auto viewModel = makeViewModel();
    // value() is read right after make returns, so these texts must be set during construction.
    EXPECT_EQ(viewModel->title().value(), "Field");
    EXPECT_EQ(viewModel->airportName().value(), "Field");
    EXPECT_EQ(viewModel->cityAndCountryName().value(), ", Utopia");
}

TEST_F(TerminalsListViewModelTests, RowsWaitForEveryTerminalAndKeepThoseWithALoungeOrAnOfferInOrder)
{
    terminalsList->terminalLists = rx::Observable<std::vector<domain::Terminal>>::just({a, b, c});
    auto viewModel = makeViewModel();
    record(*viewModel);
    // A has a lounge and B nothing. With C unanswered, no list is delivered, because rows wait for
    // every terminal's benefits.
    benefitsUseCase->subjects["A1"].onNext(benefits(a, 1, 0));
    benefitsUseCase->subjects["B1"].onNext(benefits(b, 0, 0));
    EXPECT_TRUE(lists.empty()) << "C has not answered yet";
    // C answers with two offers, giving the first list A and C, with B dropped.
    benefitsUseCase->subjects["C1"].onNext(benefits(c, 0, 2));
    const auto first = lastRows;
    // A later value of one terminal gives a whole new list of fresh rows.
    benefitsUseCase->subjects["B1"].onNext(benefits(b, 1, 0));
    // B's later lounge brings it in, in the service's order A, B, C, and each value produces one
    // whole list.
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{"Terminal A", "Terminal C"},
                                                            {"Terminal A", "Terminal B", "Terminal C"}}));
    // Rows of different deliveries are distinct objects, so a row kept from an earlier list is not
    // the current one.
    EXPECT_NE(first.front(), lastRows.front());
}

TEST_F(TerminalsListViewModelTests, NoTerminalOrNoneWithBenefitsShowsNoRows)
{
    terminalsList->terminalLists = rx::Observable<std::vector<domain::Terminal>>::just({a});
    auto viewModel = makeViewModel();
    record(*viewModel);
    benefitsUseCase->subjects["A1"].onNext(benefits(a, 0, 0));
    // A terminal without benefits gives one empty list, not silence.
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{}}));

    // Changing the fake affects only view models made afterwards.
    terminalsList->terminalLists = rx::Observable<std::vector<domain::Terminal>>::just({});
    // An empty terminal list delivers one empty list at once, with no benefits to wait for.
    EXPECT_EQ(record(*makeViewModel()), (std::vector<std::vector<std::string>>{{}}));
}

// The member is told, and the screen's binding is left with an end, not an error.
TEST_F(TerminalsListViewModelTests, AFailingTerminalShowsItsErrorAndEndsTheRows)
{
    terminalsList->terminalLists = rx::Observable<std::vector<domain::Terminal>>::just({a, b});
    auto viewModel = makeViewModel();
    bool ended = false;
    viewModel->terminalsListCellViewModels()
        .subscribe([&](const app::TerminalsListCellViewModels&) { ADD_FAILURE() << "no list without B"; },
                   [&](std::exception_ptr) { ADD_FAILURE() << "the failure is shown, not passed on"; },
                   [&] { ended = true; })
        .disposed(bag);
    benefitsUseCase->subjects["A1"].onNext(benefits(a, 1, 0));
    const auto failure = std::make_exception_ptr(std::runtime_error("offline"));
    // B fails before ever answering, after A has answered.
    benefitsUseCase->subjects["B1"].onError(failure);
    EXPECT_TRUE(ended);
    // exception_ptr values compare equal only for the same exception object, so the navigator got
    // the service's own error.
    EXPECT_EQ(navigator->errors, std::vector<std::exception_ptr>{failure});
}

TEST_F(TerminalsListViewModelTests, ARowActionAsksForItsTerminalAndNothingOnceTheViewModelIsGone)
{
    terminalsList->terminalLists = rx::Observable<std::vector<domain::Terminal>>::just({a, b});
    auto viewModel = makeViewModel();
    record(*viewModel);
    benefitsUseCase->subjects["A1"].onNext(benefits(a, 1, 0));
    benefitsUseCase->subjects["B1"].onNext(benefits(b, 0, 1));
    ASSERT_EQ(lastRows.size(), 2u);
    (void)lastRows[1]->action().execute(rx::Unit());
    (void)lastRows[0]->action().execute(rx::Unit());
    // After the bag is disposed and the view model dropped, running B's action again adds no code.
    // The two recorded codes come from the earlier runs, in call order: B, then A.
    bag = rx::DisposeBag();
    viewModel.reset();
    (void)lastRows[1]->action().execute(rx::Unit());
    EXPECT_EQ(navigator->codes, (std::vector<std::string>{"B1", "A1"}));
}

// The navigator over fake services: a terminal with one lounge leads to that lounge; a failed
// look-up leads to the error alert with the service's error; only the first scene counts.
TEST(TerminalsListNavigatorTests, EachTapThatFindsASceneNavigatesOnceAndAFailedOneShowsItsError)
{
    auto services = std::make_shared<domain::testing::FakeServicesProvider>();
    auto appNavigator = std::make_shared<SceneRecorder>();
    // A behaviour subject replays its value at once to the lookup and can emit again later.
    rx::BehaviorSubject<domain::Terminal> terminalValues(terminal());
    // Only LHR5 resolves. Any other code fails with "unknown", which the error scene carries.
    services->airports->onTerminal = [&](const std::string& code) {
        if (code != "LHR5")
            return rx::Observable<domain::Terminal>::error(std::make_exception_ptr(std::runtime_error("unknown")));
        return terminalValues.asObservable();
    };
    services->airports->onLoungesInTerminal = [](const domain::Terminal&) {
        return rx::Observable<std::vector<domain::Lounge>>::just({lounge("L1")});
    };
    services->offers->onOffersDataInTerminal = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just({});
    };
    auto navigator = std::make_shared<app::TerminalsListNavigator>(services, appNavigator, airport());
    // LHR5 resolves at once from the subject's current value, and its single lounge L1 leads to
    // that lounge's details.
    navigator->navigateToTerminal("LHR5");
    navigator->navigateToTerminal("NOPE");
    // A second value for LHR5 adds no scene, because only the first scene per tap counts.
    terminalValues.onNext(terminal());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"loungeDetails L1", "error unknown"}));
    navigator->presentDismissableAlert("Title", "no screen: nothing shown");
}

}  // namespace
