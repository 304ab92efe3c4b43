// The language list in the app's window on Qt's offscreen platform, over the real language use
// case and fake services: rows sorted with the current language marked, a tap changing the
// language behind the indicator, the alert when it fails, texts following the language.
#include "App/Shared/Extensions/Localized.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/LanguageSettings/LanguageSettingCell.h"
#include "App/UI/LanguageSettings/LanguageSettingsNavigator.h"
#include "App/UI/LanguageSettings/LanguageSettingsTableHeader.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewController.h"

#include "Domain/Testing/FakeServices.h"

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Lists/TableView.h"

#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <map>
#include <stdexcept>

namespace {

using app::testing::settle;

using domain::Language;

// Three languages with fixed names, and every update request answered by the test's own subject,
// so each test decides when a change completes or fails. The list is pushed onto the account tab
// over a plain root controller.
class LanguageSettingsScreenTests : public app::testing::ScreenFixture {
protected:
    void SetUp() override
    {
        app::testing::ScreenFixture::SetUp();
        services->localization->languages = {Language("en"), Language("de"), Language("fr")};
        services->localization->onLanguageName = [](const std::string& code) {
            static const std::map<std::string, std::string> names{
                {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}};
            // Any code other than the three throws from at().
            return names.at(code);
        };
        // Every request gets the same subject, so one onNext and onCompleted ends whatever change
        // is pending.
        services->update->onUpdate = [this](const domain::UpdateDetails&) { return update.asObservable(); };
        navigator = std::make_shared<app::LanguageSettingsNavigator>(services, appNavigator, presenter);
        show(std::make_shared<ui::ViewController>(), app::Tab::account);
        push(*navigator);
    }
    // The rows on screen, top to bottom: name, and whether it carries the mark.
    std::vector<std::pair<std::string, bool>> rows()
    {
        std::vector<std::pair<std::string, bool>> shown;
        auto& table = *find<ui::TableView>("LanguageSettingsTableView");
        // At most three rows are read, stopping at the first row without a cell; a label with no
        // text reads as "".
        for (int row = 0; row < 3; ++row) {
            auto* cell = dynamic_cast<app::LanguageSettingCell*>(table.cellForRow(ui::IndexPath{row, 0}));
            if (!cell)
                break;
            const auto& text = cell->titleLabel().attributedText();
            shown.emplace_back(text ? text->string() : "", cell->statusImageView().image().has_value());
        }
        return shown;
    }
    void tapRow(int row)
    {
        // Two clicks in quick succession would make a double click, which selects nothing.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        auto& table = *find<ui::TableView>("LanguageSettingsTableView");
        auto* cell = table.cellForRow(ui::IndexPath{row, 0});
        ASSERT_NE(cell, nullptr) << "row " << row << " on screen";
        ui::test::tap(cell);
        // Lets the tap's effects, scheduled through the main loop, run before the test checks
        // them.
        settle();
    }

    // Records the indicator's show and hide calls in order, instead of showing an indicator.
    std::shared_ptr<app::testing::ActivityRecorder> presenter = std::make_shared<app::testing::ActivityRecorder>();
    std::shared_ptr<app::LanguageSettingsNavigator> navigator;
    rx::PublishSubject<domain::UpdateState> update;
};

TEST_F(LanguageSettingsScreenTests, ListsTheLanguagesByNameWithTheCurrentOneMarkedInRowsOf54Points)
{
    // Sorted by name, Deutsch before English before Français; English is marked as the current
    // language.
    EXPECT_EQ(rows(),
              (std::vector<std::pair<std::string, bool>>{{"Deutsch", false}, {"English", true}, {"Français", false}}));
    auto& table = *find<ui::TableView>("LanguageSettingsTableView");
    EXPECT_EQ(table.rectForRow(ui::IndexPath{1, 0}).height(), 54);
    auto& title = *find<ui::Label>("languageSettingsTableHeader");
    ASSERT_TRUE(title.attributedText());
    EXPECT_EQ(title.attributedText()->string(), "Language");
    screenshot("languages_list");

    // The header follows the application's language in place.
    tables.localize().setCurrentLanguage("de");
    settle();
    EXPECT_EQ(title.attributedText()->string(), "Sprache");
}

TEST_F(LanguageSettingsScreenTests, TappingAnotherLanguageChangesItBehindTheIndicatorAndMovesTheMark)
{
    // Row 1 is English, the current language; its tap asks nothing of the update service or the
    // presenter.
    tapRow(1);
    EXPECT_TRUE(presenter->calls.empty()) << "the current language's row does nothing";
    EXPECT_TRUE(services->update->requests.empty());

    // Row 0 is Deutsch: one request for "de" and the indicator shown; the indicator hides and the
    // mark moves only after the subject completes.
    tapRow(0);
    ASSERT_EQ(services->update->requests.size(), 1u);
    EXPECT_EQ(services->update->requests.front().language().code(), "de");
    EXPECT_EQ(presenter->calls, std::vector<std::string>{"show"});
    update.onNext(domain::UpdateState::didComplete(domain::UpdateTask::requestLatest));
    update.onCompleted();
    settle();
    EXPECT_EQ(services->localization->language.value().code(), "de");
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(rows(),
              (std::vector<std::pair<std::string, bool>>{{"Deutsch", true}, {"English", false}, {"Français", false}}));
    // A row left selected after the tap would read as a second mark.
    EXPECT_FALSE(find<ui::TableView>("LanguageSettingsTableView")->indexPathForSelectedRow())
        << "no row stays selected";
}

TEST_F(LanguageSettingsScreenTests, AFailedChangeShowsTheAlertAndKeepsTheLanguage)
{
    // Row 2 is Français; its request fails instead of completing.
    tapRow(2);
    update.onError(std::make_exception_ptr(std::runtime_error("offline")));
    settle();
    // The indicator is hidden on failure too, so the alert is not left behind it.
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"}));
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(navigator->viewController()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), app::localized("languages.change.error.message"));
    // value_or("") makes an absent title and an empty title both pass.
    EXPECT_EQ(alert->alertTitle().value_or(""), "");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front().title(), app::localized("languages.go.back.button.title"));
    EXPECT_EQ(services->localization->language.value().code(), "en");
    screenshot("languages_list_error");
}

}  // namespace
