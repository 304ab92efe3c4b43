#include "App/App/AppDelegate.h"

#include "App/Delegate/NewRelicInitializer.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/FontRegistry.h"
#include "App/UI/Root/WindowErrors.h"

#include "External/ServicesProvider.h"
#include "Foundation/Date.h"
#include "Foundation/ProcessInfo.h"
#include "PhoneUI/App/Window.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iostream>

namespace app {

namespace {

// A date as the debug console shows one: "2024-06-01 08:00:00 +0000".
std::string debugDescription(foundation::Date date)
{
    // In the foreground the remaining time is unlimited: the date is then the distant future.
    const double seconds = std::min(date.timeIntervalSince1970(), foundation::Date::distantFuture().timeIntervalSince1970());
    const std::time_t time = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &parts);
    return text;
}

// The shortest decimal text that reads back as the same double.
std::string decimalText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

AppDelegate::AppDelegate()
    : AppDelegate({std::make_shared<NewRelicInitializer>()}, &AppCoordinator::Environment::live, std::clog)
{
}

AppDelegate::AppDelegate(std::vector<std::shared_ptr<AppDelegatePlugin>> plugins,
                         std::function<AppCoordinator::Environment()> environment, std::ostream& console)
    : plugins_(std::move(plugins)), environment_(std::move(environment)), console_(console)
{
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunching(ui::Application& application)
{
    // The platform's part of launching: the app's font faces.
    registerApplicationFonts();

    // The first reader of the configuration: a bad resource stops the program before any window.
    for (const auto& plugin : plugins_) {
        plugin->didFinishLaunching();
    }

    window_ = std::make_unique<ui::Window>();
    window_->setBackgroundColor(UIColor::VT::appBackground());

    const auto options = appOptions(foundation::ProcessInfo::processInfo().arguments());
    application.setQuitsAtFirstFrame(options.quitAtFirstFrame);
    try {
        appCoordinator_ = AppCoordinator::make(*window_, options, environment_());
    } catch (...) {
        presentError(*window_, std::current_exception(), true);
    }

    // Runs once launching has returned, holding the delegate until then.
    rx::MainScheduler::loop()->post([self = shared_from_this()] {
        if (self->appCoordinator_) {
            self->appCoordinator_->begin();
        }
    });

    console_ << quoted(external::directoryURL(external::SearchPathDirectory::documents).path()) << '\n'
             << quoted(external::directoryURL(external::SearchPathDirectory::caches).path()) << std::endl;
    return true;
}

void AppDelegate::willEnterForeground(ui::Application&)
{
    if (appCoordinator_) {
        appCoordinator_->resume();
    }
}

void AppDelegate::didEnterBackground(ui::Application& application)
{
    if (appCoordinator_) {
        appCoordinator_->suspend();
    }
    const double remaining = application.backgroundTimeRemaining();
    console_ << quoted("backgroundTimeRemaining: " + decimalText(remaining)) << '\n'
             << quoted("Suspending at ") << ' ' << debugDescription(foundation::Date::now() + remaining) << std::endl;
}

} // namespace app
