#pragma once

// The real app launched once per benchmark program, in a home folder of its own, its bundled
// data imported: its window, tab bar, application navigator and services.
#include "App/App/AppCoordinator.h"
#include "App/App/AppDelegate.h"
#include "App/Delegate/NewRelicInitializer.h"
#include "App/Tests/Support/DemoMembers.h"
#include "App/Tests/Support/RunUntil.h"
#include "App/UI/Router/AppNavigator.h"

#include "Domain/Services/LoginUseCase.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

namespace bench {

// The event loop run until a condition holds, as the launched-app tests run it.
using app::testing::runUntil;

// The user name and password of a demo member in the data set's README (`| \`name\` | \`password\` |`
// rows); the first member when `userName` is empty.
inline std::pair<std::string, std::string> demoMember(const std::string& readmePath, const std::string& userName = {})
{
    for (auto& member : app::testing::demoMembers(readmePath))
        if (userName.empty() || member.first == userName)
            return std::move(member);
    return {};
}

class LaunchedApp {
public:
    // `homeName` names the temporary folder that holds the app's data, cache and defaults.
    LaunchedApp(const std::string& homeName, const std::string& bundlePath)
    {
        const auto home = std::filesystem::temp_directory_path() / homeName;
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        setenv("VELTORA_DATA_DIR", (home / "store").c_str(), 1);
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(bundlePath));
        foundation::UserDefaults::setStandard(std::make_shared<foundation::UserDefaults>(home / "defaults.plist"));
        application_ = std::make_unique<QApplication>(argc_, argv_);
        // The app's own delegate and environment; only the navigator is kept for the benchmark.
        delegate_ = std::make_shared<app::AppDelegate>(
            std::vector<std::shared_ptr<app::AppDelegatePlugin>>{std::make_shared<app::NewRelicInitializer>()},
            [this] {
                auto environment = app::AppCoordinator::Environment::live();
                environment.makeNavigator = [this, make = environment.makeNavigator](
                                                ui::Window& window, app::AppCoordinator::ServicesPtr services,
                                                rx::Observable<app::LoadingState> loadingState) {
                    auto navigator = make(window, std::move(services), std::move(loadingState));
                    navigator_ = std::dynamic_pointer_cast<app::AppNavigator>(navigator);
                    return navigator;
                };
                return environment;
            },
            std::clog);
        ui::Application::shared().setDelegate(delegate_);
        if (!ui::Application::shared().launch() || !delegate_->appCoordinator())
            return;
        bool completed = false;
        rx::DisposeBag bag;
        delegate_->appCoordinator()
            ->loadingState()
            .subscribe([&](app::LoadingState state) { completed = state == app::LoadingState::completed; })
            .disposed(bag);
        ready_ = runUntil([&] { return completed; });
    }

    // False when the app did not launch or its bundled data was not imported.
    bool ready() const { return ready_; }
    const std::shared_ptr<app::AppDelegate>& delegate() const { return delegate_; }
    const app::AppCoordinator::ServicesPtr& services() const { return delegate_->appCoordinator()->services(); }
    // The app's window and its application navigator (null when another navigator was made).
    ui::Window& window() const { return *delegate_->window(); }
    const std::shared_ptr<app::AppNavigator>& navigator() const { return navigator_; }

    // Signs the member in through the domain's sign-in, as the sign-in screen does.
    bool signIn(const std::pair<std::string, std::string>& member)
    {
        bool done = false;
        bool failed = false;
        auto login = domain::LoginUseCase(domain::LoginUseCase::Providers(services()))
                         .login(member.first, member.second)
                         .subscribe([&](const domain::UserProfile&) { done = true; },
                                    [&](std::exception_ptr) { failed = done = true; });
        runUntil([&] { return done; });
        login.dispose();
        return !failed;
    }

    void signOut()
    {
        domain::LoginUseCase(domain::LoginUseCase::Providers(services())).logout();
        QCoreApplication::processEvents();
    }

    // Every running animation at its end and the events it posted delivered.
    static void settle()
    {
        ui::Animation::finishAll();
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    int argc_ = 1;
    char name_[8] = "veltora";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::shared_ptr<app::AppDelegate> delegate_;
    std::shared_ptr<app::AppNavigator> navigator_;
    bool ready_ = false;
};

}  // namespace bench
