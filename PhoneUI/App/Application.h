#pragma once

#include <chrono>
#include <memory>

namespace ui {

class Application;
class Window;

// Hears the application's life; every call comes on the main thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual bool didFinishLaunching(Application& application) = 0;
    virtual void didBecomeActive(Application&) {}
    virtual void willResignActive(Application&) {}
    virtual void didEnterBackground(Application&) {}
    virtual void willEnterForeground(Application&) {}
    virtual void willTerminate(Application&) {}
};

// The application object over Qt's: launch, the event loop, and the moves to
// the background (key window minimised or hidden) and back.
class Application {
public:
    enum class State { inactive, active, background };

    // Creates the Qt application, launches `delegate` and runs the event loop.
    static int main(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate);

    // The one application; made on first use over the running Qt application
    // (tests make their own Qt application first).
    static Application& shared();
    static Application* sharedIfExists();
    // Forgets the application (tests).
    static void reset();

    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }
    ApplicationDelegate* delegate() const { return delegate_.get(); }

    // Runs the main scheduler on Qt's event loop, calls didFinishLaunching, then
    // becomes active. Returns what the delegate returned. Work posted to the main
    // scheduler meanwhile runs once the key window, if shown, has drawn its first frame.
    bool launch();

    State state() const { return state_; }
    // Seconds left to run in the background: unlimited while in the foreground.
    double backgroundTimeRemaining() const;

    // The moves that minimising and restoring the key window make; tests call
    // them directly.
    void enterBackground();
    void enterForeground();
    void terminate();

    // Ends the event loop once the key window has drawn its first frame (set while launching).
    void setQuitsAtFirstFrame(bool quits) { quitsAtFirstFrame_ = quits; }

    Window* keyWindow() const { return keyWindow_; }
    void setKeyWindow(Window* window) { keyWindow_ = window; }

    static constexpr double backgroundTimeBudget = 30.0;

private:
    Application() = default;

    std::shared_ptr<ApplicationDelegate> delegate_;
    State state_ = State::inactive;
    bool launched_ = false;
    bool terminated_ = false;
    bool quitsAtFirstFrame_ = false;
    std::chrono::steady_clock::time_point backgroundSince_{};
    Window* keyWindow_ = nullptr;
};

} // namespace ui
