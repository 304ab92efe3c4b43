// The language list's view model: rows sorted by plain comparison of their names with the
// current language marked, and a change of language behind the activity indicator, with the
// alert when it fails.
#include "App/Shared/Extensions/Localized.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewModel.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Operators/Map.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using domain::Language;

// Languages and names a test sets; a change completes or fails when the test says, and on
// completion makes the language current first, as the real use case does.
struct FakeLanguageUseCase final : domain::LanguageUseCaseType {
    rx::Observable<Language> currentLanguage() override { return current.asObservable(); }
    rx::Observable<std::vector<Language>> languages() override
    {
        // Emits the offered list again each time the current language emits, so a completed change
        // yields a new list of rows.
        return current.asObservable().map([this](const Language&) { return offered; });
    }
    rx::Completable changeLanguage(const Language& to) override
    {
        // Records each requested code when the change is asked for, before anything completes;
        // tests read it to see which row asked.
        changes.push_back(to.code());
        rx::PublishSubject<rx::Never> result = pending;
        auto subject = current;
        // Only completion makes the language current; an error from pending passes through with
        // current left as it was.
        return rx::Completable::fromTrusted(result.asObservable()).do_({.onCompleted = [subject, to]() mutable {
            subject.onNext(to);
        }});
    }
    // Ignores the preferences and answers English.
    Language supportedLanguage(const std::vector<std::string>&) override { return Language("en"); }
    // A code that offer did not name throws.
    std::string languageName(const std::string& code) override { return names.at(code); }

    rx::BehaviorSubject<Language> current{Language("en")};
    std::vector<Language> offered;
    std::map<std::string, std::string> names;
    rx::PublishSubject<rx::Never> pending;
    std::vector<std::string> changes;
};

// Keeps each navigator call as a string, in order, so tests can check that the alert comes before
// the indicator hides; start is never needed.
struct RecordingLanguageNavigator final : app::LanguageSettingsNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void showErrorAlert(const std::string& message) override { calls.push_back("alert " + message); }
    void showActivityIndicator() override { calls.push_back("show"); }
    void hideActivityIndicator() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// Equality and printing let gtest compare whole lists of rows and print them when they differ.
struct Row {
    std::string title;
    bool selected;
    bool enabled;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& row)
    {
        return out << "{" << row.title << ", " << row.selected << ", " << row.enabled << "}";
    }
};

class LanguageSettingsViewModelTests : public ::testing::Test {
protected:
    // Replaces the offered list but keeps earlier names; the order given is kept, so any sorting
    // seen comes from the view model.
    void offer(std::vector<std::pair<std::string, std::string>> languages)
    {
        useCase->offered.clear();
        for (const auto& [code, name] : languages) {
            useCase->offered.emplace_back(code);
            useCase->names[code] = name;
        }
    }
    // Keeps the latest list of rows and counts how many lists came; the subscription lives in the
    // bag.
    std::shared_ptr<app::LanguageSettingsViewModel> makeViewModel()
    {
        auto viewModel = app::LanguageSettingsViewModel::make(useCase, navigator, scheduler);
        viewModel->languageSettingCellViewModels()
            .subscribe([this](const app::LanguageSettingCellViewModels& rows) {
                lastRows = rows;
                ++lists;
            })
            .disposed(bag);
        return viewModel;
    }
    // Each row's title, mark and whether its action may run, as the rows show them now.
    std::vector<Row> shown()
    {
        std::vector<Row> rows;
        for (const auto& row : lastRows) {
            Row shownRow{row->title(), false, false};
            row->isSelected().subscribe([&](bool selected) { shownRow.selected = selected; }).dispose();
            row->action()->enabled().subscribe([&](bool enabled) { shownRow.enabled = enabled; }).dispose();
            rows.push_back(shownRow);
        }
        return rows;
    }
    // Pushes one input into the row's action, then runs the test scheduler so the work the action
    // scheduled happens before the test checks.
    void tap(std::size_t row)
    {
        lastRows.at(row)->action()->inputs().onNext(rx::Unit());
        scheduler->start();
    }

    std::shared_ptr<FakeLanguageUseCase> useCase = std::make_shared<FakeLanguageUseCase>();
    std::shared_ptr<RecordingLanguageNavigator> navigator = std::make_shared<RecordingLanguageNavigator>();
    // Nothing scheduled on it runs until start is called.
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    app::LanguageSettingCellViewModels lastRows;
    int lists = 0;
    rx::DisposeBag bag;
};

// Making the view model alone, without reading its rows, asks for no change and calls nothing on
// the navigator.
TEST_F(LanguageSettingsViewModelTests, TitleAndHeaderCarryTheKeyAndNothingIsAskedBeforeTheRowsAreRead)
{
    offer({{"en", "English"}});
    auto viewModel = app::LanguageSettingsViewModel::make(useCase, navigator, scheduler);
    EXPECT_EQ(viewModel->title(), "languages.title");
    EXPECT_EQ(viewModel->tableHeaderViewModel()->title(), "languages.title");
    EXPECT_TRUE(useCase->changes.empty());
    EXPECT_TRUE(navigator->calls.empty());
}

TEST_F(LanguageSettingsViewModelTests, RowsAreSortedByPlainComparisonOfTheirNamesWithTheCurrentOneMarked)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> offered;
        std::string current;
        std::vector<Row> expected;
    };
    // Plain comparison puts an empty name first and capitals before small letters: "", "Deutsch",
    // "Zulu", then "deutsch". The current language's row is marked and its action disabled.
    const std::vector<Case> cases{
        {{{"en", "English"}, {"de", "Deutsch"}}, "en", {{"Deutsch", false, true}, {"English", true, false}}},
        // Capitals before small letters, an empty name first, the code plays no part.
        {{{"a", "deutsch"}, {"b", "Deutsch"}, {"c", ""}, {"d", "Zulu"}},
         "a",
         {{"", false, true}, {"Deutsch", false, true}, {"Zulu", false, true}, {"deutsch", true, false}}},
        // A current language that is not offered: nothing marked, everything choosable.
        {{{"en", "English"}, {"de", "Deutsch"}}, "fr", {{"Deutsch", false, true}, {"English", false, true}}},
        {{}, "en", {}},
    };
    for (const auto& testCase : cases) {
        // The current language is set before offer and before the view model exists; the list is
        // read from offered only when current emits to the new subscriber.
        useCase->current.onNext(Language(testCase.current));
        offer(testCase.offered);
        auto viewModel = makeViewModel();
        EXPECT_EQ(shown(), testCase.expected) << testCase.current;
        // A fresh bag drops the last case's subscription, so the next case's change of current
        // does not overwrite lastRows through the old view model.
        bag = rx::DisposeBag();
    }
}

TEST_F(LanguageSettingsViewModelTests, ChoosingAnotherLanguageShowsTheIndicatorAndMovesTheMarkOnSuccess)
{
    offer({{"en", "English"}, {"de", "Deutsch"}});
    auto viewModel = makeViewModel();
    // After sorting, row 0 is Deutsch.
    tap(0);
    EXPECT_EQ(useCase->changes, std::vector<std::string>{"de"});
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"show"});
    // The new language rebuilds the rows, and the row that started the change goes first.
    lastRows.clear();

    // Completing the pending change makes "de" current, which emits a new list and rebuilds the
    // rows.
    useCase->pending.onCompleted();
    scheduler->start();
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(shown(), (std::vector<Row>{{"Deutsch", true, false}, {"English", false, true}}));
    EXPECT_EQ(lists, 2);
}

TEST_F(LanguageSettingsViewModelTests, AFailedChangeShowsTheAlertThenHidesTheIndicatorAndKeepsTheLanguage)
{
    offer({{"en", "English"}, {"de", "Deutsch"}});
    auto viewModel = makeViewModel();
    tap(0);
    // On failure the alert comes before the indicator hides, the rows stay as they were, and no
    // second list comes.
    useCase->pending.onError(std::make_exception_ptr(std::runtime_error("update failed")));
    scheduler->start();
    EXPECT_EQ(navigator->calls,
              (std::vector<std::string>{"show", "alert " + app::localized("languages.change.error.message"), "hide"}));
    EXPECT_EQ(shown(), (std::vector<Row>{{"Deutsch", false, true}, {"English", true, false}}));
    EXPECT_EQ(lists, 1);
}

TEST_F(LanguageSettingsViewModelTests, TheCurrentLanguagesRowAndAGoneListDoNothing)
{
    offer({{"en", "English"}, {"de", "Deutsch"}});
    auto viewModel = makeViewModel();
    // Row 1 is English, the current language, whose action is disabled.
    tap(1);
    EXPECT_TRUE(useCase->changes.empty());
    EXPECT_TRUE(navigator->calls.empty());

    // After the view model is released, a tap on a row kept from its list asks for no change and
    // calls nothing.
    viewModel.reset();
    tap(0);
    EXPECT_TRUE(useCase->changes.empty());
    EXPECT_TRUE(navigator->calls.empty());
}

}  // namespace
