// The account tab of the real app over the bundled data, a demo member signed in: from the tab's
// selection to the account screen's first painted frame. Each iteration builds a new tab bar, so
// the screen is loaded each time, as on the app's first visit to the tab.
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/UI/Account/AccountNavigator.h"

#include "PhoneUI/Controllers/TabBarController.h"

#include "LaunchedApp.h"

#include <benchmark/benchmark.h>

namespace {

using bench::LaunchedApp;

struct SignedIn {
    LaunchedApp launched{"veltora-bench-account", VELTORA_APP_BUNDLE};
    bool ready = launched.ready() && launched.navigator() &&
                 launched.signIn(bench::demoMember(VELTORA_EXTERNAL_README, "demo.full"));
};

SignedIn& signedIn()
{
    static SignedIn* app = new SignedIn;  // lives to the end of the program
    return *app;
}

// A home stack and the account stack in a tab bar of their own, in a window, the home tab shown.
struct AccountTab {
    std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
    std::shared_ptr<ui::NavigationController> account;
    std::unique_ptr<ui::Window> window = std::make_unique<ui::Window>();

    explicit AccountTab(const LaunchedApp& launched)
    {
        auto navigator = std::make_shared<app::AccountNavigator>(launched.services(), launched.navigator());
        account = std::make_shared<app::AppNavigationController>(navigator->start());
        tabs->setViewControllers(
            {std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()), account});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        window->repaint();
    }
};

// Timed: the selection, the account screen's loading (its blocks for the member) and layout,
// and the paint of the window.
void BM_AccountTabToFirstPaintedFrame(benchmark::State& state)
{
    auto& app = signedIn();
    if (!app.ready) {
        state.SkipWithError("the app did not launch or the demo member could not sign in");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto tab = std::make_unique<AccountTab>(app.launched);
        LaunchedApp::settle();
        state.ResumeTiming();
        tab->tabs->setSelectedViewController(tab->account);
        QCoreApplication::sendPostedEvents();
        tab->window->repaint();
        state.PauseTiming();
        tab.reset();
        LaunchedApp::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AccountTabToFirstPaintedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
