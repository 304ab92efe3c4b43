// The question list's model: rows as delivered and a row opening its own category.
#include "App/Shared/Extensions/Localized.h"
#include "App/Tests/Help/HelpFakes.h"
#include "App/Tests/Support/AppTables.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "Rx/Disposables/DisposeBag.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;
using Titles = std::vector<std::vector<std::string>>;

struct OtherRow final : app::FAQCategoryCellViewModelType {
    const std::string& title() const override { return text; }
    std::string text = "other";
};

TEST(FAQCategoriesViewModel, RowsFollowEachDeliveredArrayAsItIs)
{
    auto fetch = std::make_shared<FakeFetchFAQ>();
    auto viewModel = app::FAQCategoriesViewModel::make(fetch, std::make_shared<RecordingHelpNavigator>(),
                                                       rx::Observable<bool>::just(false));
    Titles titles;
    rx::DisposeBag bag;
    (*viewModel->faqCategories())
        .subscribe([&](const app::FAQCategoryCellViewModels& rows) {
            titles.emplace_back();
            for (const auto& row : rows)
                titles.back().push_back(row->title());
        })
        .disposed(bag);
    // Titles as delivered, never as keys; sort orders are not consulted; repeats stay.
    fetch->categories.onNext({{"B", "TabBarHelp", 2}, {"A", "Alpha", 1}, {"A", "Alpha", 1}});
    fetch->categories.onNext({{"C", "Gamma", 3}});
    EXPECT_EQ(titles, (Titles{{}, {"TabBarHelp", "Alpha", "Alpha"}, {"Gamma"}}));
}

TEST(FAQCategoriesViewModel, ARowOpensItsVeryCategoryEachTimeAndNothingElseDoes)
{
    auto fetch = std::make_shared<FakeFetchFAQ>();
    auto navigator = std::make_shared<RecordingHelpNavigator>();
    auto viewModel = app::FAQCategoriesViewModel::make(fetch, navigator, rx::Observable<bool>::just(false));
    const domain::FAQCategory card("CARD", "Card", 7);
    fetch->categories.onNext({card});
    app::FAQCategoryCellViewModels rows;
    rx::DisposeBag bag;
    (*viewModel->faqCategories()).subscribe([&](const app::FAQCategoryCellViewModels& r) { rows = r; }).disposed(bag);

    auto action = viewModel->categoryItems();
    bool completed = false;
    action.execute(rows.front()).subscribe({}, {}, [&] { completed = true; }).disposed(bag);
    (void)action.execute(rows.front());
    (void)action.execute(std::make_shared<OtherRow>());
    EXPECT_TRUE(completed);
    EXPECT_EQ(navigator->categories, (std::vector<domain::FAQCategory>{card, card}));

    viewModel.reset();
    (void)action.execute(rows.front());
    EXPECT_EQ(navigator->categories.size(), 2u);
}

// The list says why it is empty only when the questions could not be read: a failed refresh with
// nothing stored, or a list that cannot be read at all.
TEST(FAQCategoriesViewModel, TheErrorStandsInForAnEmptyListWhileTheRefreshHasFailed)
{
    AppTables tables;
    using Shown = std::vector<std::optional<std::string>>;
    const std::string message = app::localized(app::FAQCategoriesViewModel::errorMessageKey);
    auto fetch = std::make_shared<FakeFetchFAQ>();
    rx::BehaviorSubject<bool> refreshFailed(false);
    auto viewModel = app::FAQCategoriesViewModel::make(fetch, std::make_shared<RecordingHelpNavigator>(),
                                                       refreshFailed.asObservable());
    Shown shown;
    rx::DisposeBag bag;
    viewModel->errorMessage()
        .subscribe([&](const std::optional<std::string>& text) { shown.push_back(text); })
        .disposed(bag);

    refreshFailed.onNext(true);                         // nothing stored, nothing read
    fetch->categories.onNext({{"GEN", "General", 1}});  // a later refresh read them
    refreshFailed.onNext(false);
    fetch->categories.onNext({});  // a change of language removed them
    refreshFailed.onNext(true);    // and the new language could not be read
    tables.localize().setCurrentLanguage("de");
    const std::string german = app::localized(app::FAQCategoriesViewModel::errorMessageKey);
    fetch->categories.onNext({{"GEN", "Allgemein", 1}});
    fetch->categories.onError(std::make_exception_ptr(std::runtime_error("damaged store")));
    EXPECT_NE(german, message);
    EXPECT_EQ(shown, (Shown{std::nullopt, message, std::nullopt, message, german, std::nullopt, german}));
}

}  // namespace
