#pragma once

#include "PhoneUI/Controllers/ViewController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class NavigationBar;
class NavigationController;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShow(NavigationController&, ViewController&, bool /*animated*/) {}
    virtual void didShow(NavigationController&, ViewController&, bool /*animated*/) {}
};

// The swipe-back rule: no swipe while the bar is hidden, and none on the
// root of a stack.
bool swipeBackShouldBegin(bool isNavigationBarHidden, std::size_t stackCount);

// A stack of controllers under a navigation bar; only the top one is shown.
class NavigationController : public ViewController {
public:
    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> root);
    ~NavigationController() override;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    std::shared_ptr<ViewController> topViewController() const;
    // The controller presented over this stack when there is one, else the top.
    std::shared_ptr<ViewController> visibleViewController() const;

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Nothing on the root of the stack.
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController& controller, bool animated);

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    void setDelegate(std::weak_ptr<NavigationControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    // Asked before a swipe from the left edge pops; by default
    // swipeBackShouldBegin with this stack's state.
    void setSwipeBackRule(std::function<bool()> rule) { swipeBackRule_ = std::move(rule); }
    bool swipeBackIsEnabled() const { return swipeBackEnabled_; }
    void setSwipeBackEnabled(bool enabled) { swipeBackEnabled_ = enabled; }
    // A swipe back as the edge gesture makes it: pops when the rule allows.
    bool swipeBack();

    void loadView() override;

protected:
    std::vector<ViewController*> childrenOnScreen() const override;
    // Called as `incoming` is about to become the shown top, before its appearance calls.
    virtual void willShow(ViewController& incoming, bool animated) { (void)incoming, (void)animated; }

private:
    class Container;
    // Shows `incoming` as the top in place of `outgoing`, with appearance calls.
    void show(const std::shared_ptr<ViewController>& outgoing, const std::shared_ptr<ViewController>& incoming,
              bool animated);
    void release(const std::shared_ptr<ViewController>& controller);
    void refreshBar();
    void layoutContent();

    std::vector<std::shared_ptr<ViewController>> stack_;
    // A child of the view: gone with it when a window deletes the view first.
    QPointer<NavigationBar> bar_;
    bool barHidden_ = false;
    bool swipeBackEnabled_ = true;
    std::function<bool()> swipeBackRule_;
    std::weak_ptr<NavigationControllerDelegate> delegate_;
};

} // namespace ui
