#pragma once

#include "App/App/AppDelegate.h"
#include "App/UI/Navigator/AppNavigatorType.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ui {
class NavigationController;
class TabBarController;
class ViewController;
class Window;
}  // namespace ui

namespace app::testing {

// The real app, launched in this process as its main() launches it, on the offscreen platform,
// over the data folders the environment names; driven as a member would: taps on what is on
// screen, typed text, tabs. Quitting and launching again reads everything back from disk.
class LaunchedApp {
public:
    LaunchedApp() = default;
    LaunchedApp(const LaunchedApp&) = delete;
    LaunchedApp& operator=(const LaunchedApp&) = delete;
    ~LaunchedApp();

    // Launches and waits until the splash has gone; false when it never does.
    bool launch();
    void quit();

    ui::Window& window() const;
    ui::TabBarController& tabs() const;
    // The application navigator as the coordinator built it (for tests that open scenes directly).
    AppNavigatorType& navigator() const { return *navigator_; }
    const AppCoordinator::ServicesPtr& services() const;
    std::string console() const { return console_.str(); }

    // Back to the tabs' roots with nothing presented.
    void backToTabRoots();

    // The controller on top: the presented one, else the selected tab's visible one.
    std::shared_ptr<ui::ViewController> topController() const;

    // Every text a member can read on screen now, top to bottom.
    std::vector<std::string> visibleTexts() const;
    bool shows(const std::string& text) const;
    bool showsContaining(const std::string& part) const;
    // The view named `identifier` that is on screen, else null.
    QWidget* visibleView(const std::string& identifier) const;
    template <class View>
    View* visibleView(const std::string& identifier) const
    {
        return dynamic_cast<View*>(visibleView(identifier));
    }

    // Every view named `identifier` on screen, top to bottom.
    std::vector<QWidget*> visibleViews(const std::string& identifier) const;

    // Runs the app until `done`, or false after a limit generous for a sanitizer build.
    static bool waitUntil(const std::function<bool()>& done, int limitMilliseconds = 60'000);
    bool waitForText(const std::string& text, int limitMilliseconds = 60'000) const;
    bool waitForView(const std::string& identifier, int limitMilliseconds = 60'000) const;

    // A finger on the middle of the view, scrolled into sight first; the tap reaches whatever is
    // topmost at that point, as on a phone. False when the view is not on screen.
    bool tap(QWidget* view);
    bool tapView(const std::string& identifier);
    // Taps the view showing exactly `text`.
    bool tapText(const std::string& text);
    // The view showing `text` (a label, a button's title, a text view), on screen if one is, else null.
    QWidget* viewShowing(const std::string& text) const;
    // Drags every vertical scroll view holding `view` until it sits near the middle, as a tap does first.
    void scrollIntoSight(QWidget* view) const;
    // Types into the field named `identifier` after tapping it, in place of what it held.
    bool type(const std::string& identifier, const std::string& text);
    // Types on the keyboard into the field that has the focus.
    bool typeIntoFocus(const std::string& text);
    // Taps the tab whose title reads `title`.
    bool selectTab(const std::string& title);
    // The tab titles, left to right.
    std::vector<std::string> tabTitles() const;
    // Taps the bar's back button of the visible stack.
    bool goBack();

    bool writePNG(const std::filesystem::path& file) const;

private:
    std::ostringstream console_;
    std::shared_ptr<AppDelegate> delegate_;
    std::shared_ptr<AppNavigatorType> navigator_;
};

// On screen: shown, and some of it inside the window and every enclosing view.
bool isOnScreen(const QWidget& view, const QWidget& window);

}  // namespace app::testing
