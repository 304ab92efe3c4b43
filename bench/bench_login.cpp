// The sign-in screen of the real app over the bundled data: from the tap on the sign-in button to
// the screen closed, the member's data stored and the session begun. The password check (the
// authentication service's own step, an argon2id verification) is timed apart for its share.
#include "App/UI/Login/LoginNavigator.h"
#include "App/UI/Login/LoginViewController.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "Rx/Subjects/BehaviorSubject.h"

#include "LaunchedApp.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using bench::runUntil;

struct NoNavigation final : app::AppNavigatorType {
    rx::BehaviorSubject<app::Tab> selected{app::Tab::home};
    rx::Observable<app::Tab> currentlySelectedTab() const override { return selected.asObservable(); }
    void popTabsToRoot(const std::vector<app::Tab>&) override {}
    void navigate(const app::Scene&) override {}
};

// The covering view is the window's business, not the screen's: left out.
struct NoActivityView final : app::ActivityViewPresenterType {
    using ActivityViewPresenterType::showActivityIndicator;
    void showActivityIndicator(app::ActivityViewPresenterStyle) override {}
    void hideActivityIndicator() override {}
};

// The app launched once with its bundled data, and a stack of its own to present on.
struct SignIn {
    bench::LaunchedApp launched{"veltora-bench-login", VELTORA_APP_BUNDLE};
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> tab;
    // The first demo member.
    std::pair<std::string, std::string> member = bench::demoMember(VELTORA_EXTERNAL_README);
    bool ready = false;

    SignIn()
    {
        if (!launched.ready() || member.first.empty())
            return;
        window = std::make_unique<ui::Window>();
        tab = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(tab);
        window->makeKeyAndVisible();
        QCoreApplication::processEvents();
        ready = true;
    }

    const app::AppCoordinator::ServicesPtr& services() const { return launched.services(); }

    // A new sign-in screen, presented and filled in.
    app::LoginViewController* presentFilled()
    {
        auto navigator = std::make_shared<app::LoginNavigator>(services(), std::make_shared<NoNavigation>(),
                                                               std::make_shared<NoActivityView>(), false, std::nullopt);
        auto controller = navigator->start();
        auto* screen = static_cast<app::LoginViewController*>(controller.get());
        tab->present(std::make_shared<ui::NavigationController>(std::move(controller)), false);
        QCoreApplication::processEvents();
        for (auto [row, text] : {std::pair{&screen->loginView().usernameTextField(), member.first},
                                 std::pair{&screen->loginView().passwordTextField(), member.second}}) {
            auto& field = row->textField();
            field.becomeFirstResponder();
            field.setText(text);
            field.sendActions(ui::ControlEvent::editingChanged);
        }
        QCoreApplication::processEvents();
        return screen;
    }

    void signOut() { launched.signOut(); }
};

SignIn& signIn()
{
    static SignIn* app = new SignIn;  // lives to the end of the program
    return *app;
}

void BM_SignInTapToScreenClosed(benchmark::State& state)
{
    auto& app = signIn();
    if (!app.ready) {
        state.SkipWithError("the app did not launch with its bundled data");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto* screen = app.presentFilled();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        screen->loginView().loginButton().tap();
        const bool closed = runUntil([&] { return app.tab->presentedViewController() == nullptr; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        const bool signedIn = app.services()->authenticationService()->authenticationState().userProfile().has_value();
        app.signOut();
        state.ResumeTiming();
        if (!closed || !signedIn) {
            state.SkipWithError("the member was not signed in");
            return;
        }
    }
}
BENCHMARK(BM_SignInTapToScreenClosed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// The password check alone: the authentication service's first step, to the member's profile.
void BM_PasswordCheck(benchmark::State& state)
{
    auto& app = signIn();
    if (!app.ready) {
        state.SkipWithError("the app did not launch with its bundled data");
        return;
    }
    auto service = app.services()->authenticationService();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool delivered = false;
        rx::DisposeBag bag;
        service->login(app.member.first, app.member.second)
            .subscribe([&](const domain::UserProfile&) { delivered = true; })
            .disposed(bag);
        runUntil([&] { return delivered; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        service->logout();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasswordCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace
