// The account screen model: rows and blocks by sign-in state and consumer type, where each row
// leads, logout's order, the allocation refresh and the version text.
#include "App/Tests/Account/AccountTestSupport.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/UI/Account/AccountProfileViewModel.h"
#include "App/UI/Account/AccountViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Foundation/PropertyList.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;
using domain::AuthenticationState;

// Builds a real AccountViewModel over fake services, with main-scheduler work running on a
// virtual-time test scheduler.
class AccountViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::AccountViewModel> makeViewModel()
    {
        // Every use case shares the same fake services. loginUseCase is a member so a test can
        // replace its signed-in stream before the view model is built.
        return std::make_shared<app::AccountViewModel>(
            std::make_shared<domain::FetchAllocationUseCase>(services),
            std::make_shared<domain::UpdateAllocationUseCase>(services), loginUseCase,
            std::make_shared<domain::WebViewUseCase>(services->localizedURLService()),
            std::make_shared<domain::UserProfileUseCase>(services->authenticationService()), navigator);
    }
    // Runs all work due within the next 10 ticks of virtual time.
    void run() { scheduler->advanceTo(scheduler->clock() + 10); }

    // Each row as its title, with ">" when it shows its arrow.
    std::vector<std::string> describe(const app::AccountOptionList& rows)
    {
        std::vector<std::string> lines;
        for (const auto& row : rows) {
            std::string title;
            // The subscription stays in bag, and run delivers the title, so the last value
            // received is the one read.
            row->title().drive([&title](const std::string& value) { title = value; }).disposed(bag);
            run();
            // For example, "Language >" has an arrow and "Log out" has none.
            lines.push_back(title + (row->showArrow() ? " >" : ""));
        }
        return lines;
    }
    void tap(const app::AccountOptionAction& action)
    {
        (void)action.execute(rx::Unit());
        run();
    }

    // Declaration order matters: the texts are installed first, the mock needs scheduler,
    // loginUseCase needs services, and bag is destroyed first so subscriptions end before the
    // objects they watch.
    AccountTexts texts;
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    // While the mock lives, main-scheduler work goes to the test scheduler, so it only moves
    // forward through run.
    rx::SharingScheduler::Mock mainScheduler{scheduler};
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<domain::LoginUseCase> loginUseCase = std::make_shared<domain::LoginUseCase>(services);
    std::shared_ptr<RecordingAccountNavigator> navigator = std::make_shared<RecordingAccountNavigator>();
    rx::DisposeBag bag;
};

const std::vector<std::string> signedOutRows{"Language >", "Terms of use >", "Conditions of use >",
                                             "Privacy policy >"};
// Signing in adds only the log-out row, which has no arrow.
const std::vector<std::string> signedInRows{"Language >", "Terms of use >", "Conditions of use >",
                                            "Privacy policy >", "Log out"};

}  // namespace

TEST_F(AccountViewModelTests, RowsAndBlocksFollowSignInStateAndConsumerType)
{
    struct Case {
        const char* name;
        AuthenticationState state;
        std::vector<std::string> rows;
        bool signedIn;
        std::vector<bool> showVisitHistory;
    };
    // An expired session shows the same rows as signing out. A signed-in member who is not a full
    // member gets the signed-in rows but no visit history.
    const std::vector<Case> cases{
        {"signed out", AuthenticationState::inauthenticated(), signedOutRows, false, {false}},
        {"session expired", AuthenticationState::sessionExpired(), signedOutRows, false, {false}},
        {"full member",
         AuthenticationState::authenticated(profile(domain::ConsumerType::full)),
         signedInRows,
         true,
         {true}},
        {"other member",
         AuthenticationState::authenticated(profile(domain::ConsumerType::unknown)),
         signedInRows,
         true,
         {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is pushed before the view model exists, so each output must give exactly one
        // value from the start.
        services->authentication->state.onNext(c.state);
        auto viewModel = makeViewModel();
        std::vector<app::AccountOptionList> lists;
        std::vector<bool> signedIn;
        std::vector<bool> showVisitHistory;
        viewModel->optionList().drive([&](const app::AccountOptionList& rows) { lists.push_back(rows); }).disposed(bag);
        viewModel->isUserLoggedIn().drive([&](bool value) { signedIn.push_back(value); }).disposed(bag);
        viewModel->showVisitHistory().drive([&](bool value) { showVisitHistory.push_back(value); }).disposed(bag);
        run();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(describe(lists.front()), c.rows);
        EXPECT_EQ(signedIn, std::vector<bool>{c.signedIn});
        EXPECT_EQ(showVisitHistory, c.showVisitHistory);
        // A fresh bag ends this case's subscriptions before the next case. They capture this
        // iteration's vectors by reference and must not outlive them.
        bag = rx::DisposeBag();
    }
}

TEST_F(AccountViewModelTests, EachSignInValueGivesANewListOfNewRowsAndAFailureAnEmptyList)
{
    rx::PublishSubject<bool> states;
    int subscriptions = 0;
    // The signed-in stream is replaced by a subject, and its subscriptions are counted.
    loginUseCase->setIsUserLoggedIn(states.asObservable().do_({.onSubscribe = [&subscriptions] { ++subscriptions; }}));
    auto viewModel = makeViewModel();
    std::vector<app::AccountOptionList> lists;
    std::vector<bool> signedIn;
    viewModel->optionList().drive([&](const app::AccountOptionList& rows) { lists.push_back(rows); }).disposed(bag);
    viewModel->isUserLoggedIn().drive([&](bool value) { signedIn.push_back(value); }).disposed(bag);

    states.onNext(true);
    run();
    // The repeated true must still give a new list.
    states.onNext(true);
    run();
    states.onError(std::make_exception_ptr(std::runtime_error("state failed")));
    run();

    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(describe(lists[0]), describe(lists[1]));
    for (std::size_t i = 0; i < lists[0].size(); ++i)
        EXPECT_NE(lists[0][i], lists[1][i]) << "row " << i << " reused";
    EXPECT_TRUE(lists[2].empty());
    // The error gives an empty list and a false signed-in value: {true, true, false}.
    EXPECT_EQ(signedIn, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(subscriptions, 1);  // both outputs ride on one subscription
}

TEST_F(AccountViewModelTests, RowsAndBlocksLeadToTheirScenes)
{
    services->authentication->state.onNext(AuthenticationState::authenticated(profile()));
    // Each web row's URL is built from its page name, so the recorded requests show which page
    // each row asked for.
    services->localizedURL->onURL = [](domain::URLType type) {
        return rx::Observable<foundation::URL>::just(
            *foundation::URL::fromString("https://pages.example/" + std::string(domain::pageName(type))));
    };
    auto viewModel = makeViewModel();
    app::AccountOptionList rows;
    viewModel->optionList().drive([&](const app::AccountOptionList& list) { rows = list; }).disposed(bag);
    run();
    ASSERT_EQ(rows.size(), 5u);

    // Only the first four rows are tapped. The fifth, log out, would sign out and is tested on its
    // own.
    for (std::size_t i = 0; i < 4; ++i)
        tap(rows[i]->action());
    tap(*viewModel->loginViewModel()->openLoginAction());
    tap(viewModel->profileViewModel()->optionViewModel()->action());
    tap(viewModel->visitHistoryViewModel()->optionViewModel()->action());

    // Requests come in tap order: the four rows, then sign-in, profile and visit history.
    EXPECT_EQ(navigator->requests,
              (std::vector<std::string>{"languageSettings",
                                        "webView https://pages.example/termsOfUse TERMS OF USE",
                                        "webView https://pages.example/conditionOfUse CONDITIONS OF USE",
                                        "webView https://pages.example/privacyPolicy PRIVACY POLICY", "login",
                                        "profileDetails", "visitHistory"}));
}

TEST_F(AccountViewModelTests, WebRowRefusesATapWhileItsAddressIsPendingAndAsksAgainAfterAFailure)
{
    rx::PublishSubject<foundation::URL> address;
    // The subject emits nothing until the test says so, which keeps the first tap waiting.
    services->localizedURL->onURL = [&address](domain::URLType) { return address.asObservable(); };
    auto viewModel = makeViewModel();
    app::AccountOptionList rows;
    viewModel->optionList().drive([&](const app::AccountOptionList& list) { rows = list; }).disposed(bag);
    run();
    const auto terms = rows.at(1)->action();

    tap(terms);
    tap(terms);  // refused: the first is still waiting
    // Only one URL request goes out, so the second tap was refused while the first was pending.
    EXPECT_EQ(services->log->count("localizedURL.url(termsOfUse)"), 1u);
    address.onError(std::make_exception_ptr(std::runtime_error("no address")));
    run();
    // A failed address leads to no navigation and frees the row for another tap.
    EXPECT_TRUE(navigator->requests.empty());

    tap(terms);
    EXPECT_EQ(services->log->count("localizedURL.url(termsOfUse)"), 2u);
}

TEST_F(AccountViewModelTests, LogoutSignsOutFirstThenRecordsTheEventAndNavigatesNowhere)
{
    AnalyticsRecorder analytics;
    services->authentication->state.onNext(AuthenticationState::authenticated(profile()));
    std::vector<std::string> order;
    services->authentication->onLogout = [&] {
        // The event count is taken at the moment of signing out; 0 there shows that the logout
        // event is recorded only afterwards.
        order.push_back("signed out, events so far: " + std::to_string(analytics.events().size()));
        services->authentication->state.onNext(AuthenticationState::inauthenticated());
    };
    auto viewModel = makeViewModel();
    std::vector<app::AccountOptionList> lists;
    viewModel->optionList().drive([&](const app::AccountOptionList& rows) { lists.push_back(rows); }).disposed(bag);
    run();
    // Events recorded while the view model was built are cleared, so only logout's events remain.
    analytics.clear();

    // The last row of the latest list is log out.
    tap(lists.back().back()->action());

    EXPECT_EQ(order, std::vector<std::string>{"signed out, events so far: 0"});
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"logout"});
    EXPECT_EQ(services->log->callsStartingWith("visitHistory.removeAllVisits").size(), 1u);
    EXPECT_TRUE(navigator->requests.empty());
    // Signing out pushes a second list, which must show the signed-out rows.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(describe(lists.back()), signedOutRows);
}

TEST_F(AccountViewModelTests, EveryRequestForLatestDataStartsARefreshWhileSignedIn)
{
    int refreshes = 0;
    services->allocation->onUpdateAllocation = [&refreshes] {
        ++refreshes;
        return rx::Completable::empty();
    };
    auto viewModel = makeViewModel();
    for (int i = 0; i < 3; ++i)
        viewModel->requestLatestData();
    run();
    // While signed out each request completes without calling the service; three requests make no
    // calls.
    EXPECT_EQ(refreshes, 0);  // signed out: each completes without asking

    services->authentication->state.onNext(AuthenticationState::authenticated(profile()));
    for (int i = 0; i < 3; ++i)
        viewModel->requestLatestData();
    run();
    // Once signed in, each of the three requests makes its own call; none is merged with another.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(AccountViewModelTests, AFailedRefreshIsIgnoredAndNothingIsReportedAsUnhandled)
{
    int refreshes = 0;
    services->allocation->onUpdateAllocation = [&refreshes] {
        ++refreshes;
        return rx::Completable::error(std::make_exception_ptr(std::runtime_error("service unavailable")));
    };
    services->authentication->state.onNext(AuthenticationState::authenticated(profile()));
    auto viewModel = makeViewModel();
    ::testing::internal::CaptureStderr();
    viewModel->requestLatestData();
    run();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(refreshes, 1);
}

TEST(AccountProfileNameTests, TitleForenameAndSurnameJoinWithOneSpaceAndOnlyBlanksAtTheEndsGo)
{
    struct Case {
        const char* title;
        const char* forename;
        const char* surname;
        const char* name;
    };
    // Ends are trimmed of spaces, tabs, no-break, ideographic and thin spaces, but a trailing
    // newline or line separator stays. Inner runs stay as they are: an empty forename leaves two
    // spaces, as in "Ms  Lovelace".
    const Case cases[] = {
        {"Ms", "Ada", "Lovelace", "Ms Ada Lovelace"},
        {"", "Ada", "Lovelace", "Ada Lovelace"},
        {"Ms", "", "Lovelace", "Ms  Lovelace"},
        {"Dr", "Ada", "", "Dr Ada"},
        {"", "", "Lovelace", "Lovelace"},  // the profile's initial "A" is never part of it
        {"", "", "", ""},
        {" \t", "\t", "  ", ""},
        {"Ms", "Ada  Maria", "Lovelace", "Ms Ada  Maria Lovelace"},
        {"Ms", "Ada", "Lovelace\n", "Ms Ada Lovelace\n"},
        {"\u00A0Ms", "Ada", "Lovelace\u3000", "Ms Ada Lovelace"},
        {"Ms", "Ada\u2009", "", "Ms Ada"},
        {"Ms", "Ada", "Lovelace\u2028", "Ms Ada Lovelace\u2028"},
    };
    for (const auto& c : cases) {
        const auto member = profile(domain::ConsumerType::full, false, c.title, c.forename, c.surname);
        EXPECT_EQ(app::AccountProfileViewModel::memberName(member), c.name)
            << "'" << c.title << "' '" << c.forename << "' '" << c.surname << "'";
    }
}

TEST_F(AccountViewModelTests, VersionTextIsTheLabelABlankAndTheBundlesShortVersion)
{
    foundation::testing::TemporaryDirectory folder;
    // Each call writes an Info.plist into its own folder and returns a bundle rooted there.
    const auto bundleWith = [&folder](const std::string& name, std::optional<foundation::PropertyList> version) {
        const auto root = folder.path() / name;
        std::filesystem::create_directories(root);
        foundation::PropertyList::Dictionary info{{"CFBundleName", foundation::PropertyList(std::string("app"))}};
        if (version)
            info.emplace("CFBundleShortVersionString", *version);
        EXPECT_FALSE(foundation::PropertyList(info).xmlData().writeAtomically(root / "Info.plist"));
        return foundation::Bundle(root);
    };
    EXPECT_EQ(app::AccountViewModel::versionText(bundleWith("text", foundation::PropertyList(std::string("2.3")))),
              "Version 2.3");
    // Both a missing short version and a non-string one give the label followed by a blank.
    EXPECT_EQ(app::AccountViewModel::versionText(bundleWith("none", std::nullopt)), "Version ");
    EXPECT_EQ(app::AccountViewModel::versionText(bundleWith("number", foundation::PropertyList(std::int64_t(2)))),
              "Version ");

    auto viewModel = makeViewModel();
    const std::string first = viewModel->appVersion();
    texts.setLanguage("de");
    // The view model's version text does not change when the language changes after it was built.
    EXPECT_EQ(viewModel->appVersion(), first);
    // A fresh versionText call does use the German label, which gives "Fassung " for a bundle
    // without a version.
    EXPECT_EQ(app::AccountViewModel::versionText(bundleWith("later", std::nullopt)), "Fassung ");
}
