// The member's steps through the real app over the bundled data, driven by taps, typing and tab
// selection as the journeys drive it: each from the action to the end of the first frame painted
// with the screen it leads to, as medians per step; then the process's peak memory after every
// journey, beside a bare Qt window's (bare_window, run as a process of its own).
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"
#include "App/Tests/Journeys/LaunchedApp.h"
#include "App/Tests/Support/DemoMembers.h"
#include "App/Tests/Support/RunUntil.h"
#include "App/UI/Account/AccountViewController.h"
#include "App/UI/Card/CardViewController.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewController.h"
#include "App/UI/Help/HelpViewController.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewController.h"
#include "App/UI/Login/LoginViewController.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewController.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewController.h"
#include "App/UI/LoungesList/LoungesListViewController.h"
#include "App/UI/OfferCode/OfferCodeViewController.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"
#include "App/UI/ProfileDetail/ProfileDetailViewController.h"
#include "App/UI/Search/SearchViewController.h"
#include "App/UI/VisitDetails/VisitDetailsViewController.h"
#include "App/UI/VisitHistory/VisitHistoryViewController.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include "FirstFrame.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

namespace {

using app::localized;
using app::testing::LaunchedApp;
using app::testing::runUntil;

// A home of its own for the app's data, cache, settings and store.
void prepareHome()
{
    const auto home = std::filesystem::temp_directory_path() / "veltora-bench-journeys";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("VELTORA_DATA_DIR", (home / "store").c_str(), 1);
}

// This process's peak resident memory in MiB.
double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// The bare window's peak resident memory in MiB, run to its first frame on this platform as a
// process of its own (it reports its own figure: a child's rusage would count this process's
// memory, which the child's exec replaced); 0 when it did not run.
double bareWindowPeakMemoryMiB()
{
    QProcess bare;
    bare.start(VELTORA_BARE_WINDOW, {"--printPeakMemory"});
    if (!bare.waitForFinished(60'000) || bare.exitStatus() != QProcess::NormalExit || bare.exitCode() != 0)
        return 0;
    return bare.readAllStandardOutput().trimmed().toDouble() / 1024.0;
}

std::string tab(const char* titleKey) { return app::uppercased(localized(titleKey)); }

// One of `Screens` is on top.
template <class... Screens>
bool onTop(const LaunchedApp& app)
{
    const auto top = app.topController();
    return (... || (dynamic_cast<Screens*>(top.get()) != nullptr));
}

// The first title of a row of the airport's overview that is not one of its lounges: an offer.
QWidget* firstOffer(const LaunchedApp& app, const std::set<std::string>& lounges)
{
    for (auto* title : app.visibleViews("cellTitle"))
        if (!lounges.count(static_cast<ui::Label*>(title)->text().value_or("")))
            return title;
    return nullptr;
}

// The member's steps, each timed from its action to its screen's first painted frame.
class Journeys {
public:
    explicit Journeys(benchmark::State& state) : state_(state)
    {
        for (const auto& [username, secret] : app::testing::demoMembers(VELTORA_EXTERNAL_README))
            if (username == member)
                password_ = secret;
    }

    bool launch() { return app_.launch(); }
    void quit() { app_.quit(); }

    // One run of every journey, signed out at its start and at its end. False (and the reason
    // given to the benchmark) when a screen did not come.
    bool run()
    {
        app_.navigator().popTabsToRoot(std::vector<app::Tab>(app::allTabs.begin(), app::allTabs.end()));
        return expect(app_.selectTab(tab("TabBarHome")), "the home tab") && browse() && signIn() && offers() &&
               account() && help() && signOut();
    }

    // Each step's median in milliseconds.
    std::map<std::string, double> medians()
    {
        std::map<std::string, double> found;
        for (auto& [name, values] : samples_) {
            std::sort(values.begin(), values.end());
            found[name] = values[values.size() / 2];
        }
        return found;
    }

    static constexpr const char* member = "demo.full";
    static constexpr const char* airport = "Cologne Bonn Airport";
    static constexpr const char* lounge = "Horizon Executive Lounge";
    // The bundled data's lounges at the airport; its other rows are offers.
    inline static const std::set<std::string> loungesAtAirport = {"Horizon Executive Lounge", "Monarch Club Lounge",
                                                                  "Cirrus Premium Lounge"};
    static constexpr const char* signInStep = "sign_in_to_lounge";

private:
    // Untimed waits for what the data brings after a screen's first frame.
    static constexpr int waitLimit = 20'000;

    // Times `action` until one of `Screens` is on top and its frame is painted.
    template <class... Screens>
    bool step(const std::string& name, const std::function<bool()>& action)
    {
        QElapsedTimer clock;
        clock.start();
        if (!action() || !bench::waitForScreen([&] { return onTop<Screens...>(app_); }, waitLimit))
            return expect(false, "the screen after " + name);
        bench::paintFirstFrame(app_.window());
        samples_[name].push_back(double(clock.nsecsElapsed()) / 1e6);
        return true;
    }
    // Times a tap on `view`, found and scrolled into sight before the clock starts (the driver's
    // search and the member's scrolling are not the step).
    template <class... Screens>
    bool tapStep(const std::string& name, QWidget* view)
    {
        if (!expect(view != nullptr, "view to tap for " + name))
            return false;
        app_.scrollIntoSight(view);
        return step<Screens...>(name, [&] { return app_.tap(view); });
    }
    QWidget* showing(const std::string& text) const { return app_.viewShowing(text); }
    QWidget* topmost(const std::string& identifier) const
    {
        const auto views = app_.visibleViews(identifier);
        return views.empty() ? nullptr : views.front();
    }
    QWidget* named(const std::string& identifier) const
    {
        if (auto* view = app_.visibleView(identifier))
            return view;
        return app_.window().findChild<QWidget*>(QString::fromStdString(identifier));
    }

    bool expect(bool held, const std::string& what)
    {
        if (!held) {
            std::string shown;
            for (const auto& text : app_.visibleTexts())
                shown += " [" + text + "]";
            state_.SkipWithError(("no " + what + "; on screen:" + shown).c_str());
        }
        return held;
    }
    bool waitForView(const std::string& identifier)
    {
        return expect(app_.waitForView(identifier, waitLimit), "view " + identifier);
    }
    bool waitForText(const std::string& text) { return expect(app_.waitForText(text, waitLimit), "text " + text); }

    // The home tab's search, typed in until the airport is found.
    bool search(const std::string& name)
    {
        app_.navigator().popTabsToRoot({app::Tab::home});
        return tapStep<app::SearchViewController>(name, named("searchButton")) &&
               expect(app_.typeIntoFocus("koln"), "search field") && waitForText(airport);
    }

    // Search, the airport, a lounge, and the sign-in its access button asks for.
    bool browse()
    {
        if (!search("search") ||
            !tapStep<app::LoungesListViewController>("search_result_to_airport", showing(airport)) ||
            !waitForText(lounge) ||
            !tapStep<app::LoungeDetailsViewController>("lounge_row_to_details", showing(lounge)) ||
            !waitForView("accessButton"))
            return false;
        return tapStep<app::LoginViewController>("access_to_sign_in", named("accessButton"));
    }

    // Signed in from the lounge, back on it with the card, then the card over it.
    bool signIn()
    {
        if (!waitForView("LoginUserNameTextField") ||
            !expect(app_.type("LoginUserNameTextField", member), "name field") ||
            !expect(app_.type("LoginPasswordTextField", password_), "password field") ||
            !tapStep<app::LoungeDetailsViewController>(signInStep,
                                                       showing(app::uppercased(localized("login.button.title")))) ||
            !waitForView("loungeDMCButton") ||
            !tapStep<app::CardViewController>("card_over_lounge", named("loungeDMCButton")) ||
            !expect(app_.tapView("dmcViewClosebutton"), "card close button"))
            return false;
        return expect(runUntil([&] { return onTop<app::LoungeDetailsViewController>(app_); }, waitLimit),
                      "the lounge after the card");
    }

    // The airport found again, now with its offers for the member: an offer, its code, then the
    // card tab.
    bool offers()
    {
        QWidget* offer = nullptr;
        if (!search("search_signed_in") ||
            !tapStep<app::LoungesAndOffersViewController>("search_result_to_lounges_and_offers", showing(airport)) ||
            !expect(runUntil([&] { return (offer = firstOffer(app_, loungesAtAirport)) != nullptr; }, waitLimit),
                    "offer at the airport") ||
            !tapStep<app::OfferDetailsViewController>("offer_to_details", offer) || !waitForView("redeemButton") ||
            !expect(runUntil([&] { return app_.visibleView<ui::Button>("redeemButton")->isEnabled(); }, waitLimit),
                    "redeem button enabled") ||
            !tapStep<app::OfferCodeViewController>("redeem_to_code", named("redeemButton")) ||
            !expect(app_.tapView("OfferRedemptionCloseButton"), "code close button") || !waitForView("redeemButton") ||
            !expect(app_.goBack(), "back to the airport"))
            return false;
        return step<app::CardViewController>("card_tab", [&] { return app_.selectTab(tab("TabBarCard")); });
    }

    // The account, the visits and one visit, the profile, the language list.
    bool account()
    {
        if (!step<app::AccountViewController>("account_tab", [&] { return app_.selectTab(tab("TabBarAccount")); }) ||
            !waitForText(localized("visithistory.button")) ||
            !tapStep<app::VisitHistoryViewController>("visit_history", showing(localized("visithistory.button"))) ||
            !waitForView("visitHistoryCell") ||
            !tapStep<app::VisitDetailsViewController>("visit_details", topmost("visitHistoryCell")) ||
            !expect(app_.goBack(), "back to the visits") || !waitForView("visitHistoryCell") ||
            !expect(app_.goBack(), "back to the account") || !waitForText(localized("profile.title")) ||
            !tapStep<app::ProfileDetailViewController>("profile_details", showing(localized("profile.title"))) ||
            !expect(app_.goBack(), "back to the account") || !waitForText(localized("profile.title")) ||
            !tapStep<app::LanguageSettingsViewController>("language_list",
                                                          showing(localized("account.option.language"))))
            return false;
        return expect(app_.goBack(), "back to the account");
    }

    // The help tab and its first question category.
    bool help()
    {
        return step<app::HelpViewController>("help_tab", [&] { return app_.selectTab(tab("TabBarHelp")); }) &&
               waitForText("General") &&
               tapStep<app::FAQCategoryItemsViewController>("help_category", showing("General")) &&
               expect(app_.goBack(), "back to the help tab");
    }

    bool signOut()
    {
        return expect(app_.selectTab(tab("TabBarAccount")), "the account tab") &&
               waitForText(localized("logout.button")) &&
               expect(app_.tapText(localized("logout.button")), "sign-out button") && waitForView("accountLoginButton");
    }

    benchmark::State& state_;
    LaunchedApp app_;
    std::string password_;
    std::map<std::string, std::vector<double>> samples_;
};

// Each iteration runs every journey once; the counters are the steps' medians over them.
void BM_JourneySteps(benchmark::State& state)
{
    prepareHome();
    Journeys journeys(state);
    if (!journeys.launch()) {
        state.SkipWithError("the app did not launch");
        return;
    }
    for (auto _ : state)
        if (!journeys.run())
            break;
    double slowest = 0;
    for (const auto& [name, median] : journeys.medians()) {
        state.counters[name + "_ms"] = median;
        // The sign-in waits on the password check, a deliberately slow hash timed by bench_login.
        if (name != Journeys::signInStep)
            slowest = std::max(slowest, median);
    }
    state.counters["slowest_screen_step_ms"] = slowest;
    const double peak = peakMemoryMiB();
    const double bare = bareWindowPeakMemoryMiB();
    state.counters["peak_MiB"] = peak;
    state.counters["bare_window_peak_MiB"] = bare;
    state.counters["peak_vs_bare_window"] = bare > 0 ? peak / bare : 0;
    journeys.quit();
}
BENCHMARK(BM_JourneySteps)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
