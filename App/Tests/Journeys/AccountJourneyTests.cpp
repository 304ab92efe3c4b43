// Journeys through the account, help and sign-out, on the real app over the bundled data: each
// demo member's own look, the questions and pages in English and German, and nothing of a member
// left on the device after signing out.
#include "App/Tests/Journeys/JourneyTest.h"
#include "App/Tests/Journeys/StoredTexts.h"

#include "PhoneUI/Testing/RecordingURLOpener.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Wallet/PassLibrary.h"

#include <nlohmann/json.hpp>

#include <QDir>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace app::testing {
namespace {

nlohmann::json bundled(const std::string& document)
{
    std::ifstream file(std::string(VELTORA_BUNDLED_DATA) + "/" + document);
    return nlohmann::json::parse(file);
}

nlohmann::json member(const std::string& username)
{
    for (const auto& each : bundled("members.json"))
        if (each.at("username") == username)
            return each;
    return {};
}

// The app's text table of `language`.
nlohmann::json bundledTable(const std::string& language)
{
    std::ifstream file(std::string(VELTORA_APP_RESOURCES) + "/Localization/" + language + ".json");
    return nlohmann::json::parse(file);
}

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class AccountJourney : public JourneyTest {
protected:
    AccountJourney() : JourneyTest(4) {}
};

TEST_F(AccountJourney, EntitlementsVisitsByYearAVisitProfileAndEachMembersOwnLook)
{
    signInFromAccount("demo.full");
    const auto full = member("demo.full");
    ASSERT_TRUE(app.waitForView("member entitlements")) << screen();
    EXPECT_TRUE(app.shows(localized("entitlements.member.title"))) << screen();
    EXPECT_TRUE(app.shows(localized("entitlements.guest.title"))) << "a separate guest allowance; " << screen();
    shot("account");

    // The visits, newest year first, then one visit's details.
    ASSERT_TRUE(app.tapText(localized("visithistory.button"))) << screen();
    ASSERT_TRUE(app.waitForView("visitHistoryCell")) << screen();
    std::set<std::string, std::greater<>> years;
    for (const auto& visit : full.at("visits"))
        years.insert(visit.at("visitDate").get<std::string>().substr(0, 4));
    ASSERT_FALSE(years.empty());
    EXPECT_TRUE(app.shows(*years.begin())) << "the latest year heads the list; " << screen();
    shot("visit-history");

    // The card tab, chosen while the visits show: the card turns to its code on its own, and its
    // front, turned back, reads the member's name and number.
    ASSERT_TRUE(app.selectTab(tab("TabBarCard"))) << screen();
    ASSERT_TRUE(app.waitForView("qrCodeDetailDMC")) << "turned to its code; " << screen();
    ASSERT_TRUE(app.tapView("flipDetailDMC"));
    const auto& card = full.at("profile");
    const auto name = card.at("title").get<std::string>() + " " + card.at("forename").get<std::string>() + " " +
                      card.at("surname").get<std::string>();
    EXPECT_TRUE(app.waitForText(name)) << screen();
    EXPECT_TRUE(app.shows(card.at("membershipNumber").get<std::string>())) << screen();
    shot("card-after-visits");
    ASSERT_TRUE(app.selectTab(tab("TabBarAccount")));
    ASSERT_TRUE(app.waitForView("visitHistoryCell")) << screen();
    ASSERT_TRUE(app.tap(app.visibleViews("visitHistoryCell").front()));
    ASSERT_TRUE(app.waitForView("referenceNumberView")) << screen();
    std::set<std::string> references;
    for (const auto& visit : full.at("visits"))
        references.insert(visit.at("visitReference"));
    EXPECT_TRUE(app.waitUntil([&] {
        const auto texts = app.visibleTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return references.count(text) > 0; });
    })) << "one of the member's visit references; " << screen();
    shot("visit-details");
    ASSERT_TRUE(app.goBack());
    ASSERT_TRUE(app.waitForView("visitHistoryCell"));
    ASSERT_TRUE(app.goBack());

    // The profile: the membership details as the data holds them.
    ASSERT_TRUE(app.waitForText(localized("profile.title"))) << screen();
    ASSERT_TRUE(app.tapText(localized("profile.title")));
    ASSERT_TRUE(app.waitForText(full.at("profile").at("membershipNumber").get<std::string>())) << screen();
    EXPECT_TRUE(app.shows(full.at("profile").at("email").get<std::string>())) << screen();
    EXPECT_EQ(app.visibleView("cardExpiredView.label"), nullptr);
    shot("profile");
    ASSERT_TRUE(app.goBack());
    signOut();
}

TEST_F(AccountJourney, EachMembersOwnLookTheExpiredPaymentCardsBannerAndTheExpiredCard)
{
    // The member whose payment card expired: the banner on the profile, whose button opens the
    // payment-card page.
    signInFromAccount("demo.cardexpired", member("demo.cardexpired").at("profile").at("membershipNumber"));
    ASSERT_TRUE(app.tapText(localized("profile.title"))) << screen();
    ASSERT_TRUE(app.waitForView("cardExpiredView.label")) << screen();
    EXPECT_TRUE(app.showsContaining(localized("profileDetail.cardExpired.hasExpired"))) << screen();
    EXPECT_NE(app.visibleView("cardExpiredView.updateDetails.button"), nullptr) << "nothing lies over it";
    {
        ui::test::RecordingURLOpener opener;
        ASSERT_TRUE(app.tapView("cardExpiredView.updateDetails.button"));
        ASSERT_TRUE(app.waitUntil([&] { return !opener.opened().empty(); })) << "the tap reached the button";
        EXPECT_TRUE(opener.opened().front().toString().endsWith("/en/account/payment-card"))
            << opener.opened().front().toString().toStdString();
    }
    shot("profile-payment-card-expired");
    ASSERT_TRUE(app.goBack());
    signOut();

    // The full member billed onward: the visit-history row without entitlements, and visits
    // without their cost.
    signInFromAccount("demo.onward", member("demo.onward").at("profile").at("membershipNumber"));
    ASSERT_TRUE(app.waitForText(localized("visithistory.button"))) << screen();
    EXPECT_TRUE(app.waitUntil([&] { return app.visibleView("member entitlements") == nullptr; })) << screen();
    EXPECT_EQ(app.visibleView("guest entitlements"), nullptr) << screen();
    EXPECT_EQ(app.visibleView("entitlements footer"), nullptr) << screen();
    shot("account-billed-onward");
    ASSERT_TRUE(app.tapText(localized("visithistory.button"))) << screen();
    ASSERT_TRUE(app.waitForView("visitHistoryCell")) << screen();
    ASSERT_TRUE(app.tap(app.visibleViews("visitHistoryCell").front()));
    ASSERT_TRUE(app.waitForView("referenceNumberView")) << screen();
    EXPECT_TRUE(app.waitUntil([&] { return !app.shows(localized("visitHistory.totalCost")); })) << screen();
    shot("visit-details-billed-onward");
    ASSERT_TRUE(app.goBack());
    ASSERT_TRUE(app.waitForView("visitHistoryCell"));
    ASSERT_TRUE(app.goBack());
    signOut();

    // The member whose membership card expired: the expired card.
    signInFromAccount("demo.expired", member("demo.expired").at("profile").at("membershipNumber"));
    ASSERT_TRUE(app.selectTab(tab("TabBarCard"))) << "the card tab of a member with a card";
    ASSERT_TRUE(app.waitForView("dmcExpiredView")) << screen();
    EXPECT_TRUE(app.shows(member("demo.expired").at("profile").at("membershipNumber"))) << screen();
    EXPECT_EQ(app.visibleView("qrCodeDetailDMC"), nullptr) << "no code for an expired card";
    shot("card-expired");
}

class HelpJourney : public JourneyTest {
protected:
    HelpJourney() : JourneyTest(5) {}

    // The category screens of the help tab, in `language`'s questions.
    std::vector<std::string> categoryTitles(const std::string& language)
    {
        std::vector<std::string> titles;
        const auto questions = bundled("faq/" + language + ".json");
        for (const auto& category : questions.at("categories"))
            titles.push_back(category.at("title"));
        return titles;
    }
    std::vector<std::string> questions(const std::string& language, const std::string& categoryCode)
    {
        std::vector<std::string> found;
        const auto all = bundled("faq/" + language + ".json");
        for (const auto& item : all.at("items"))
            if (item.at("categoryCode") == categoryCode)
                found.push_back(item.at("question"));
        return found;
    }
};

TEST_F(HelpJourney, CategoriesAnAnswerWithALinkAndTheTermsOfUsePage)
{
    ASSERT_TRUE(app.selectTab(tab("TabBarHelp")));
    const auto categories = categoryTitles("en");
    ASSERT_TRUE(app.waitForText(categories.front())) << screen();
    for (const auto& category : categories)
        EXPECT_TRUE(app.shows(category)) << category << "; " << screen();
    shot("help");

    // The card questions: the answer about an expired card carries the renewal address as a link.
    ASSERT_TRUE(app.tapText(categories[1]));
    const auto cardQuestions = questions("en", "CARD");
    ASSERT_TRUE(app.waitForText(cardQuestions.front())) << screen();
    for (const auto& question : cardQuestions)
        EXPECT_TRUE(app.shows(question)) << question << "; " << screen();
    EXPECT_TRUE(app.showsContaining("https://www.veltora.example/en/account/membership-renewal")) << screen();
    shot("help-card-questions");
    ASSERT_TRUE(app.goBack());

    // The terms of use, from the account tab, open their page in the app.
    ASSERT_TRUE(app.selectTab(tab("TabBarAccount")));
    ASSERT_TRUE(app.waitForText(localized("account.option.termsOfUse"))) << screen();
    ASSERT_TRUE(app.tapText(localized("account.option.termsOfUse")));
    // Qt's offscreen platform has no web engine: the page's screen opens, its content cannot show.
    ASSERT_TRUE(app.waitForView("webViewDoneButton")) << screen();
    EXPECT_NE(app.visibleView("webViewHeader"), nullptr) << screen();
    shot("terms-of-use");
    ASSERT_TRUE(app.tapView("webViewDoneButton"));
    EXPECT_TRUE(app.waitForText(localized("account.option.termsOfUse"))) << screen();
}

// Every text on screen in German (none of the English table's texts that German words
// differently), the questions and answers in German; and back to English.
TEST_F(HelpJourney, SwitchingToGermanTurnsEveryTextAndTheQuestionsGermanAndBack)
{
    std::map<std::string, std::string> english;
    const auto englishTable = bundledTable("en");
    for (const auto& [key, text] : englishTable.items())
        english[key] = text;
    const auto german = bundledTable("de");
    std::set<std::string> onlyEnglish;
    for (const auto& [key, text] : english)
        if (german.contains(key) && german.at(key) != text)
            onlyEnglish.insert(text);

    ASSERT_TRUE(app.selectTab(tab("TabBarAccount")));
    ASSERT_TRUE(app.waitForText(localized("account.option.language"))) << screen();
    ASSERT_TRUE(app.tapText(localized("account.option.language"))) << screen();
    ASSERT_TRUE(app.waitForText("Deutsch")) << screen();
    shot("languages");
    ASSERT_TRUE(app.tapText("Deutsch"));
    ASSERT_TRUE(app.waitUntil([&] { return app.tabTitles().back() == "KONTO"; })) << "the tab titles follow";
    const auto englishOnScreen = [&] {
        std::vector<std::string> found;
        for (const auto& text : app.visibleTexts())
            if (onlyEnglish.count(text))
                found.push_back(text);
        return found;
    };
    EXPECT_EQ(englishOnScreen(), std::vector<std::string>{});
    shot("languages-german");

    ASSERT_TRUE(app.selectTab("HILFE"));
    const auto categories = categoryTitles("de");
    ASSERT_TRUE(app.waitForText(categories.front())) << screen();
    EXPECT_EQ(englishOnScreen(), std::vector<std::string>{});
    ASSERT_TRUE(app.tapText(categories[1]));
    ASSERT_TRUE(app.waitForText(questions("de", "CARD").front())) << screen();
    EXPECT_TRUE(app.showsContaining("https://www.veltora.example/de/account/membership-renewal")) << screen();
    EXPECT_EQ(englishOnScreen(), std::vector<std::string>{});
    shot("help-german");
    ASSERT_TRUE(app.goBack());

    ASSERT_TRUE(app.selectTab("KONTO"));
    ASSERT_TRUE(app.tapText(german.at("account.option.language").get<std::string>())) << screen();
    ASSERT_TRUE(app.waitForText("English")) << screen();
    ASSERT_TRUE(app.tapText("English"));
    ASSERT_TRUE(app.waitUntil([&] { return app.tabTitles().back() == "ACCOUNT"; }));
    // The list stays where the member chose it, English again.
    EXPECT_TRUE(app.waitForText(english.at("languages.title"))) << screen();
    EXPECT_EQ(app.visibleTexts().size(), 4u) << screen();
}

class SignOutJourney : public JourneyTest {
protected:
    SignOutJourney() : JourneyTest(6) {}
};

TEST_F(SignOutJourney, TheTabsTurnBackAndNothingOfTheMemberStaysOnTheDevice)
{
    signInFromAccount("demo.full", member("demo.full").at("profile").at("membershipNumber"));
    // Leave traces: the visits read.
    ASSERT_TRUE(app.tapText(localized("visithistory.button"))) << screen();
    ASSERT_TRUE(app.waitForView("visitHistoryCell")) << screen();
    ASSERT_TRUE(app.goBack());
    const QDir passes(ui::PassLibrary::defaultDirectory());
    shot("account-signed-in");

    signOut();
    // The rows and their layout follow the sign-out over several turns of the event loop.
    EXPECT_TRUE(app.waitUntil([&] {
        return app.visibleView("accountLoginButton") != nullptr && app.visibleView("member entitlements") == nullptr;
    })) << screen();
    shot("account-signed-out");
    const auto titles = app.tabTitles();
    EXPECT_EQ(std::find(titles.begin(), titles.end(), tab("TabBarCard")), titles.end()) << "no card tab";
    ASSERT_TRUE(app.selectTab(tab("TabBarHome")));
    shot("home-signed-out");

    app.quit();
    const auto full = member("demo.full");
    const auto& profile = full.at("profile");
    std::vector<std::string> traces{full.at("username"), profile.at("membershipNumber"), profile.at("email"),
                                    profile.at("surname"), profile.at("phoneNumber")};
    for (const auto& visit : full.at("visits"))
        traces.push_back(visit.at("visitReference"));
    const auto home = std::filesystem::path(VELTORA_TEST_HOME);
    for (const auto& stored : storedTexts(home / "store" / "store.sqlite")) {
        // The sign-in screen offers the last user name again: kept on purpose, and nothing else.
        if (stored == "meta: " + full.at("username").get<std::string>())
            continue;
        for (const auto& trace : traces)
            EXPECT_EQ(stored.find(trace), std::string::npos) << "in the store: " << stored;
    }
    EXPECT_EQ(passes.entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0) << "the passes folder";
    for (const char* log : {"analytics-events.jsonl", "monitoring-breadcrumbs.jsonl"}) {
        const auto text = fileText(home / "data" / "veltora" / log);
        EXPECT_FALSE(text.empty()) << log;
        for (const auto& trace : traces)
            EXPECT_EQ(text.find(trace), std::string::npos) << trace << " in " << log;
    }
}

}  // namespace
}  // namespace app::testing
