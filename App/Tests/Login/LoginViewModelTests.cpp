// The sign-in view model and its navigator's contract: form validity, the outcomes of a sign-in
// with their texts, marks, analytics and navigation, closing, the web pages, keyboard and focus.
#include "App/Tests/Login/LoginTesting.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/UI/Login/LoginViewModel.h"

#include "Domain/Services/AuthenticationService.h"
#include "Domain/Testing/FakeUserProfileUseCase.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Operators/Skip.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"
#include "Rx/Traits/SharedSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using app::testing::stateName;

using app::LoginTextFieldState;
using app::OptionalText;
using domain::AuthenticationServiceError;
using domain::AuthenticationServiceErrorCase;
using Log = std::vector<std::string>;

// Stands in for the sign-in use case. Every login call is written to the shared log with the typed
// name, the password and the rows' states at that moment, and its result comes from `answer`,
// which a test replaces. isUserLoggedIn never emits.
struct FakeLoginUseCase final : domain::LoginUseCaseType {
    explicit FakeLoginUseCase(std::shared_ptr<Log> log) : log(std::move(log)) {}
    rx::Observable<bool> isUserLoggedIn() const override { return rx::Observable<bool>::never(); }
    // The log line is written before `answer` runs, so it records the rows' states as they are
    // when the view model calls. The tests expect "disabled/disabled" here.
    rx::Observable<domain::UserProfile> login(const std::string& username, const std::string& password) override
    {
        log->push_back("login [" + username + "] [" + password + "] fields " + fieldStates());
        return answer();
    }
    void logout() override { log->push_back("logout"); }

    std::shared_ptr<Log> log;
    // Returns an empty text until make() replaces it with a reader of the current view model's two
    // rows.
    std::function<std::string()> fieldStates = [] { return std::string(); };
    // By default the answer neither emits nor ends, so an attempt stays in progress until a test
    // sets a real answer.
    std::function<rx::Observable<domain::UserProfile>()> answer = [] {
        return rx::Observable<domain::UserProfile>::never();
    };
};

// The member's profile use case with `stored` as the user name kept on the device.
std::shared_ptr<domain::testing::FakeUserProfileUseCase> storing(std::optional<std::string> stored)
{
    // `usernames` emits `stored` once, so a stored name can be nullopt (none kept) or an empty
    // string (a name kept, though empty).
    auto useCase = std::make_shared<domain::testing::FakeUserProfileUseCase>();
    useCase->usernames = rx::Observable<std::optional<std::string>>::just(std::move(stored));
    return useCase;
}

// Each page at https://pages.test/<page>; a page named in `failing` has no address.
struct FakeWebViewUseCase final : domain::WebViewUseCaseType {
    rx::Single<foundation::URL> url(domain::URLType type) override
    {
        if (failing && *failing == type)
            return rx::Single<foundation::URL>::error(std::make_exception_ptr(std::runtime_error("no address")));
        return rx::Single<foundation::URL>::just(
            *foundation::URL::fromString(std::string("https://pages.test/") + domain::pageName(type)));
    }
    std::optional<domain::URLType> failing;
};

// Writes each navigator call into the same log as FakeLoginUseCase, so one log shows how
// indicator, close and web calls interleave with the use case. start() returns no controller.
struct RecordingLoginNavigator final : app::LoginNavigatorType {
    explicit RecordingLoginNavigator(std::shared_ptr<Log> log) : log(std::move(log)) {}
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void closeLogin() override { log->push_back("close"); }
    void showActivityIndicator() override { log->push_back("show indicator"); }
    void hideActivityIndicator() override { log->push_back("hide indicator"); }
    void navigateToWebView(const app::WebViewConfigs& configs) override
    {
        log->push_back("web " + configs.url().absoluteString() +
                       (configs.cutOffURL() ? " until " + configs.cutOffURL()->absoluteString() : std::string()) +
                       (configs.successPublisher() ? " reporting" : "") + " as " +
                       (configs.screen() ? std::string(app::ScreenEvent::name(*configs.screen())) : "none"));
        // Kept in call order, so pages[1] is the second page opened.
        pages.push_back(configs);
    }
    std::shared_ptr<Log> log;
    std::vector<app::WebViewConfigs> pages;
};

// Members are built in declaration order. `scheduler` must exist before `mock`, and `log` before
// `loginUseCase` and `navigator`, which share it.
class LoginViewModelTests : public ::testing::Test {
protected:
    // The view model with both rows reporting `username` and `password`.
    std::shared_ptr<app::LoginViewModel> make(bool isSessionExpired = false,
                                              std::optional<rx::Observable<app::LoadingViewState>> splash = {})
    {
        // Each call replaces `viewModel`. It gets the fixture's current use cases, so a test that
        // reassigns `profileUseCase` or `answer` must do so before calling make().
        viewModel = app::LoginViewModel::make(loginUseCase, profileUseCase, webViewUseCase, navigator, isSessionExpired,
                                              splash, scheduler);
        // Because a BehaviorSubject replays its current value, each row receives the subject's
        // present text, an empty string at first, as soon as it is bound.
        for (auto [field, text] :
             {std::pair{viewModel->usernameViewModel(), username}, std::pair{viewModel->passwordViewModel(), password}})
            text.asObservable().bind(field->textInput()).disposed(bag);
        // Captures `this` rather than the view model, so each login call reads whichever view
        // model make() built last.
        loginUseCase->fieldStates = [this] {
            return stateName(viewModel->usernameViewModel()->state().value()) + "/" +
                   stateName(viewModel->passwordViewModel()->state().value());
        };
        // The fields' states, the error text and the analytics events join the navigator's calls in
        // one log, so that their order shows; the current values are not news.
        for (auto [name, field] : {std::pair{"username", viewModel->usernameViewModel()},
                                   std::pair{"password", viewModel->passwordViewModel()}})
            field->state()
                .asObservable()
                .skip(1)
                .subscribe([this, name](LoginTextFieldState state) { log->push_back(name + (" " + stateName(state))); })
                .disposed(bag);
        // skip(1) drops the value the message holds at subscription, so only changes caused by the
        // test reach the log.
        viewModel->errorMessage()
            .asObservable()
            .skip(1)
            .subscribe([this](const OptionalText& text) { log->push_back("message " + text.value_or("none")); })
            .disposed(bag);
        // Sends every recorded analytics event into the log with an "event " prefix, which puts
        // the events in the same order as the navigator calls.
        analytics.alsoTo([this](const std::string& event) { log->push_back("event " + event); });
        // Each emission counts once, whatever its value.
        viewModel->dismissKeyboard().asObservable().subscribe([this](bool) { ++keyboardDismissals; }).disposed(bag);
        viewModel->focusPasswordField().asObservable().subscribe([this](bool) { ++focusRequests; }).disposed(bag);
        // Zeroed after subscribing, so any value the two streams hold at subscription is not
        // counted as a dismissal or a request.
        keyboardDismissals = focusRequests = 0;  // the current values
        return viewModel;
    }

    // Reads the enabled state only if it is delivered during the subscribe call; the subscription
    // is disposed at once. If nothing arrives synchronously, this reports false.
    bool isLoginEnabled()
    {
        bool enabled = false;
        viewModel->loginAction()->enabled().subscribe([&](bool value) { enabled = value; }).dispose();
        return enabled;
    }

    // A failed ASSERT_TRUE only returns from this helper. Errors from the command are swallowed.
    // Advancing 100 virtual ticks plays out every cold stream the tests schedule, at ticks 10 and
    // 20.
    void execute(const std::optional<app::LoginCommand>& command)
    {
        ASSERT_TRUE(command.has_value());
        command->execute(rx::Unit()).subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {}).disposed(bag);
        scheduler->advanceTo(scheduler->clock() + 100);
    }

    // Joins both rows' states as "username/password", for example "error/error".
    std::string fieldStates()
    {
        return stateName(viewModel->usernameViewModel()->state().value()) + "/" +
               stateName(viewModel->passwordViewModel()->state().value());
    }

    app::testing::AppTables tables;
    app::testing::AnalyticsRecorder analytics;
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    rx::SharingScheduler::Mock mock{scheduler};
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<FakeLoginUseCase> loginUseCase = std::make_shared<FakeLoginUseCase>(log);
    std::shared_ptr<domain::testing::FakeUserProfileUseCase> profileUseCase = storing(std::nullopt);
    std::shared_ptr<FakeWebViewUseCase> webViewUseCase = std::make_shared<FakeWebViewUseCase>();
    std::shared_ptr<RecordingLoginNavigator> navigator = std::make_shared<RecordingLoginNavigator>(log);
    // Both subjects start as empty strings, so a freshly made view model has sign-in disabled.
    rx::BehaviorSubject<OptionalText> username{std::string()};
    rx::BehaviorSubject<OptionalText> password{std::string()};
    std::shared_ptr<app::LoginViewModel> viewModel;
    int keyboardDismissals = 0;
    int focusRequests = 0;
    rx::DisposeBag bag;
};

// The fourth case shows that a single space counts as text, so there is no trimming before the
// enabled check.
TEST_F(LoginViewModelTests, SignInIsEnabledExactlyWhileBothFieldsHoldTextSpacesIncluded)
{
    make();
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"", "", false}, {"ada", "", false}, {"", "pw", false}, {" ", " ", true}, {"ada", "pw", true}};
    for (const auto& [user, pass, enabled] : cases) {
        SCOPED_TRACE(user + "|" + pass);
        username.onNext(user);
        password.onNext(pass);
        EXPECT_EQ(isLoginEnabled(), enabled);
    }
}

// make() is skipped, so no row is bound to a text stream and sign-in must stay off.
TEST_F(LoginViewModelTests, WithoutTheRowsTextStreamsSignInStaysDisabled)
{
    viewModel = app::LoginViewModel::make(loginUseCase, profileUseCase, webViewUseCase, navigator, false, std::nullopt,
                                          scheduler);
    EXPECT_FALSE(isLoginEnabled());
}

// One table row: the use case's answer, the log lines expected after the login call, the rows'
// final states and the key of the expected error text, if any.
struct Outcome {
    const char* name;
    std::string username;
    // Receives the scheduler, so the cold stream it builds plays out in virtual time when
    // execute() advances the clock.
    std::function<rx::Observable<domain::UserProfile>(rx::TestScheduler&)> answer;
    Log effects;  // what follows the call of the use case
    std::string fields;
    std::optional<std::string> errorKey;
};

// A cold stream that fails 10 ticks after it is subscribed.
rx::Observable<domain::UserProfile> failing(rx::TestScheduler& scheduler, std::exception_ptr error)
{
    return scheduler.createColdObservable<domain::UserProfile>({rx::error<domain::UserProfile>(10, error)});
}
std::exception_ptr serviceError(AuthenticationServiceErrorCase errorCase)
{
    return std::make_exception_ptr(AuthenticationServiceError(errorCase));
}

// Both fields are switched off, then the indicator shows, before the use case is asked; a profile
// closes the screen, then the indicator goes, then the event; a failure marks the fields and gives
// its text, then the indicator goes, then the event.
TEST_F(LoginViewModelTests, EachOutcomeOfASignInGivesItsEffectsInOrder)
{
    // The only analytics the attempt should add: whether the member ends signed in or out.
    const std::string loggedIn = "event login:successful=logged-in";
    const std::string loggedOut = "event login:successful=logged-out";
    // Effects shared by every failure, in order: both rows marked error, the localized message,
    // the indicator hidden, the logged-out event.
    const auto failed = [&](const std::string& key) {
        return Log{"username error", "password error", "message " + app::localized(key), "hide indicator", loggedOut};
    };
    const std::vector<Outcome> outcomes{
        {"success, the profile coming once per language",
         "ada",
         [](rx::TestScheduler& s) {
             // The profile arrives twice, at ticks 10 and 20, but the expected effects list close,
             // hide and the event once, so only the first profile acts.
             return s.createColdObservable<domain::UserProfile>(
                 {rx::next(10, app::testing::memberProfile(true)), rx::next(20, app::testing::memberProfile(true))});
         },
         {"close", "hide indicator", loggedIn},
         "disabled/disabled",
         std::nullopt},
        {"wrong password", "ada",
         [](rx::TestScheduler& s) {
             // The wrong-password case and the unknown-member case below give the same error, so
             // both show the invalid-credentials text.
             return failing(s, serviceError(AuthenticationServiceErrorCase::invalidCredentials));
         },
         failed("login.invalid.credentials.error"), "error/error", "login.invalid.credentials.error"},
        {"unknown member", "nobody",
         [](rx::TestScheduler& s) {
             return failing(s, serviceError(AuthenticationServiceErrorCase::invalidCredentials));
         },
         failed("login.invalid.credentials.error"), "error/error", "login.invalid.credentials.error"},
        {"service failure", "ada",
         [](rx::TestScheduler& s) { return failing(s, serviceError(AuthenticationServiceErrorCase::serviceFailed)); },
         failed("login.fail.error"), "error/error", "login.fail.error"},
        {"service unavailable", "ada",
         [](rx::TestScheduler& s) {
             return failing(s, serviceError(AuthenticationServiceErrorCase::serviceUnavailable));
         },
         failed("login.fail.error"), "error/error", "login.fail.error"},
        {"a lower layer's own failure", "ada",
         [](rx::TestScheduler& s) {
             // A failure not from the authentication service gets the generic text. The log check
             // shows that its own message, a path included, is never shown.
             return failing(s,
                            std::make_exception_ptr(std::runtime_error("no such table: members (/var/store.sqlite)")));
         },
         failed("login.fail.error"), "error/error", "login.fail.error"},
        {"the stream ending empty", "ada",
         [](rx::TestScheduler& s) {
             // A stream that ends without a profile counts as a failure and gets the generic text.
             return s.createColdObservable<domain::UserProfile>({rx::completed<domain::UserProfile>(10)});
         },
         failed("login.fail.error"), "error/error", "login.fail.error"},
    };
    // make() runs inside the loop, so each outcome starts with a new view model that picks up the
    // answer set just before.
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        auto answer = outcome.answer;
        // Copies the row's function into the lambda, so it does not depend on the loop variable
        // after this iteration.
        loginUseCase->answer = [this, answer] { return answer(*scheduler); };
        make();
        username.onNext(outcome.username);
        // The spaces around the password reach the use case unchanged, as the expected "[ pw ]"
        // shows.
        password.onNext(std::string(" pw "));
        // Cleared after typing, so the log and the analytics hold only what the attempt itself
        // causes.
        log->clear();
        analytics.clear();
        execute(viewModel->loginAction());

        // The common start: rows switched off, indicator shown, then the use case called while
        // both rows are still disabled.
        Log expected{"username disabled", "password disabled", "show indicator",
                     "login [" + outcome.username + "] [ pw ] fields disabled/disabled"};
        expected.insert(expected.end(), outcome.effects.begin(), outcome.effects.end());
        EXPECT_EQ(*log, expected) << "the outcome only reaches analytics, never what was typed";
        EXPECT_EQ(fieldStates(), outcome.fields);
        EXPECT_EQ(viewModel->errorMessage().value(),
                  outcome.errorKey ? std::optional(app::localized(*outcome.errorKey)) : std::nullopt);
        // Each attempt dismisses the keyboard exactly once, whatever its outcome.
        EXPECT_EQ(keyboardDismissals, 1);
        // Checked after the outcome's effects, so sign-in must be enabled again after a failure
        // and after a success.
        EXPECT_TRUE(isLoginEnabled()) << "the attempt is over: the screen is never left locked";
    }
}

TEST_F(LoginViewModelTests, ASecondAttemptAfterAFailureRunsAndKeepsTheOldTextUntilItFails)
{
    loginUseCase->answer = [this] {
        return failing(*scheduler, serviceError(AuthenticationServiceErrorCase::invalidCredentials));
    };
    make();
    username.onNext(std::string("ada"));
    password.onNext(std::string("wrong"));
    execute(viewModel->loginAction());
    // The first failure's text, which must stay on screen while the second attempt runs.
    const auto firstText = viewModel->errorMessage().value();
    ASSERT_TRUE(firstText.has_value());

    // The second attempt fails differently, so its text can be told apart from the first.
    loginUseCase->answer = [this] {
        return failing(*scheduler, serviceError(AuthenticationServiceErrorCase::serviceFailed));
    };
    std::vector<std::optional<std::string>> texts;
    // A plain subscription with no skip, so `texts` starts with the text already held.
    viewModel->errorMessage().asObservable().subscribe([&](const auto& text) { texts.push_back(text); }).disposed(bag);
    log->clear();
    // Runs without advancing the clock, so the checks below see the attempt while it is still in
    // progress.
    viewModel->loginAction()
        ->execute(rx::Unit())
        .subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {})
        .disposed(bag);
    EXPECT_EQ(fieldStates(), "disabled/disabled") << "both fields switched off during the attempt";
    // No blank text is shown while the retry runs; the old message is still the latest value.
    EXPECT_EQ(texts.back(), firstText);
    scheduler->advanceTo(scheduler->clock() + 100);
    // Once the clock moves past tick 10, the new failure's text replaces the old one.
    EXPECT_EQ(texts.back(), std::optional(app::localized("login.fail.error")));
    EXPECT_EQ(*log, (Log{"username disabled", "password disabled", "show indicator",
                         "login [ada] [wrong] fields disabled/disabled", "username error", "password error",
                         "message " + app::localized("login.fail.error"), "hide indicator",
                         "event login:successful=logged-out"}));
}

TEST_F(LoginViewModelTests, ClosingSignsOutOnlyAScreenOpenedForAnExpiredSession)
{
    // The same fixture serves both passes; the log is cleared and make() is called again for each.
    for (bool expired : {false, true}) {
        SCOPED_TRACE(expired ? "expired session" : "plain sign-in");
        log->clear();
        make(expired);
        EXPECT_EQ(viewModel->isSessionExpired(), expired);
        execute(viewModel->closeAction());
        // For an expired session the logout comes before the close; a plain sign-in screen only
        // closes.
        EXPECT_EQ(*log, (expired ? Log{"logout", "close"} : Log{"close"}));
        EXPECT_EQ(keyboardDismissals, 1);
        // The tap comes after the close, so the keyboard count goes on from 1.
        execute(viewModel->tapAction());
        EXPECT_EQ(keyboardDismissals, 2) << "a tap on the form takes the keyboard away";
    }
}

TEST_F(LoginViewModelTests, FieldsCarryTheirTextsAndOnlyThePasswordIsHidden)
{
    make();
    auto user = viewModel->usernameViewModel();
    auto pass = viewModel->passwordViewModel();
    EXPECT_EQ(user->titleText().value(), app::localized("login.username"));
    EXPECT_EQ(user->placeholder().value(), app::localized("login.username"));
    EXPECT_EQ(pass->titleText().value(), app::localized("login.password"));
    EXPECT_EQ(pass->placeholder().value(), app::localized("login.password"));
    EXPECT_NE(user->titleText().value(), "login.username") << "the key has an English text";
    EXPECT_FALSE(user->isSensitive().value());
    EXPECT_TRUE(pass->isSensitive().value());
    // initialText has no value at all, not even an empty string.
    EXPECT_FALSE(pass->initialText().has_value()) << "the password never opens filled";
}

TEST_F(LoginViewModelTests, EachPageOpensWithItsScreenAndTheJoiningPagesReportRegistration)
{
    make();
    std::vector<bool> successes;
    // Collects what the view model passes on from the pages' success publishers.
    viewModel->successObservale().subscribe([&](bool value) { successes.push_back(value); }).disposed(bag);
    execute(viewModel->forgotDetailsAction());
    execute(viewModel->registerAction());
    execute(viewModel->joinAction());
    // The forgotten-details page has no cut-off and no publisher. The register and join pages stop
    // at the dashboard page and report success.
    EXPECT_EQ(*log, (Log{"web https://pages.test/forgotLoginDetials as FORGOT LOGIN DETAILS",
                         "web https://pages.test/register until https://pages.test/dashboard reporting as REGISTER",
                         "web https://pages.test/join until https://pages.test/dashboard reporting as JOIN ONLINE"}));
    // pages[1] is the register page. A value pushed into its publisher comes out of
    // successObservale once.
    navigator->pages[1].successPublisher()->onNext(true);
    EXPECT_EQ(successes, (std::vector<bool>{true}));

    // A page without an address opens nothing, and can be asked for again.
    log->clear();
    // Only the dashboard address fails. Join needs it as its cut-off, so nothing opens and nothing
    // is logged.
    webViewUseCase->failing = domain::URLType::dashboard;
    execute(viewModel->joinAction());
    webViewUseCase->failing.reset();
    // After the failure the join command still works and opens the page normally.
    execute(viewModel->joinAction());
    EXPECT_EQ(*log, (Log{"web https://pages.test/join until https://pages.test/dashboard reporting as JOIN ONLINE"}));
}

TEST_F(LoginViewModelTests, APasswordFocusIsAskedForOncePerDecisionWhenAUserNameIsStored)
{
    // Each case calls for a decision twice. A stored name, even an empty one, gives one request
    // per call, 2 in all; no stored name gives none.
    const std::vector<std::pair<std::optional<std::string>, int>> cases{{"ada", 2}, {"", 2}, {std::nullopt, 0}};
    for (const auto& [stored, requests] : cases) {
        SCOPED_TRACE(stored.value_or("none"));
        // Set before make(), which hands the current profile use case to the view model.
        profileUseCase = storing(stored);
        make();
        viewModel->determinePasswordFieldFocus();
        viewModel->determinePasswordFieldFocus();
        EXPECT_EQ(focusRequests, requests);
    }
}

TEST_F(LoginViewModelTests, TheSplashTakesTheKeyboardAndItsEndDecidesTheFocus)
{
    profileUseCase = storing("ada");
    rx::PublishSubject<app::LoadingViewState> splash;
    make(false, splash.asObservable());
    splash.onNext(app::LoadingViewState::didAppear);
    splash.onNext(app::LoadingViewState::willDisappear);
    // didAppear and willDisappear cause neither a dismissal nor a focus request.
    EXPECT_EQ(keyboardDismissals + focusRequests, 0);
    splash.onNext(app::LoadingViewState::willAppear);
    // willAppear dismisses the keyboard.
    EXPECT_EQ(keyboardDismissals, 1);
    splash.onNext(app::LoadingViewState::didDisappear);
    // didDisappear makes the focus decision; with "ada" stored, it asks for the password focus
    // once.
    EXPECT_EQ(focusRequests, 1);
}

TEST_F(LoginViewModelTests, AGoneViewModelLeavesNoWorkBehind)
{
    loginUseCase->answer = [this] {
        return scheduler->createColdObservable<domain::UserProfile>({rx::next(10, app::testing::memberProfile(true))});
    };
    make();
    username.onNext(std::string("ada"));
    password.onNext(std::string("pw"));
    // The command is copied out, so it outlives the view model once `viewModel` is reset.
    auto command = *viewModel->loginAction();
    std::weak_ptr<app::LoginViewModel> weak = viewModel;
    command.execute(rx::Unit()).subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {}).disposed(bag);
    // This drops the fixture's only shown owner, so `weak` expires unless the running attempt
    // holds the model.
    viewModel.reset();
    EXPECT_TRUE(weak.expired()) << "the attempt does not keep the screen's model, nor what was typed";
    log->clear();
    scheduler->advanceTo(scheduler->clock() + 100);
    // The profile at tick 10 leaves no trace once the model is gone: no close, no indicator call
    // and no event.
    EXPECT_TRUE(log->empty());
}

}  // namespace
