#pragma once

#include "PhoneUI/Controllers/BarItems.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class NavigationController;
class TabBarController;
class View;
class Window;

enum class ModalPresentationStyle {
    fullScreen,     // covers the presenter, which disappears
    overFullScreen, // lies over the presenter, which stays on screen
};

// A screen's controller: a lazily made root view, the appearance calls in the
// platform's order, child containment and modal presentation. Controllers
// are owned through std::shared_ptr.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    ViewController();
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The root view, loaded (loadView, then viewDidLoad) on first use.
    View* view();
    bool isViewLoaded() const { return !view_.isNull(); }
    void loadViewIfNeeded() { view(); }

    virtual void loadView();
    virtual void viewDidLoad() {}
    // After the default root view changed size or asked for layout: place the subviews here.
    virtual void viewDidLayoutSubviews() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }

    Appearance appearance() const { return appearance_; }
    bool isAppeared() const { return appearance_ == Appearance::appeared; }

    // Setting the title sets the navigation item's title too.
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    NavigationItem& navigationItem() { return navigationItem_; }
    const std::shared_ptr<TabBarItem>& tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item);

    // Containment: addChild calls willMove(this); after adding the child's
    // view the caller calls child->didMove(this). removeFromParent is called
    // after willMove(nullptr).
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    virtual void willMove(ViewController* parent) { (void)parent; }
    virtual void didMove(ViewController* parent);
    ViewController* parent() const { return parent_; }
    // Whether the tab bar hides while this controller, or one pushed above it, is on its tab's stack.
    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    // Whether the controller wants its navigation controller's bar hidden while it is shown; a
    // navigation controller that honours it applies it as the controller comes on top.
    bool prefersNavigationBarHidden() const { return prefersNavigationBarHidden_; }
    void setPrefersNavigationBarHidden(bool hidden) { prefersNavigationBarHidden_ = hidden; }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;

    // Presents over the window from the outermost controller of this one.
    // Refused (false, no completion) while that controller already presents
    // one, or when it is not in a window.
    bool present(const std::shared_ptr<ViewController>& controller, bool animated,
                 std::function<void()> completion = {});
    // Dismisses what this controller (or its outermost container) presents,
    // or, when it presents nothing, the controller itself.
    void dismiss(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const;
    ViewController* presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }

    // Appearance as containers drive it. Calls are forwarded to the children
    // on screen; unbalanced calls are ignored.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

protected:
    void setView(View* view);
    // The children whose appearance follows this controller's.
    virtual std::vector<ViewController*> childrenOnScreen() const;
    // Runs a full transition: `outgoing` disappears and `incoming` appears in
    // the platform's order (either may be null).
    static void transition(ViewController* outgoing, ViewController* incoming, bool animated);
    // Detaches a child's view so it does not die with this controller's view.
    static void detachView(ViewController& controller);

private:
    friend class Window;
    ViewController* outermost();
    const ViewController* outermost() const;
    void dismissPresented(bool animated, std::function<void()> completion);

    QPointer<View> view_;
    bool loadingView_ = false;
    std::string title_;
    NavigationItem navigationItem_;
    std::shared_ptr<TabBarItem> tabBarItem_;
    ViewController* parent_ = nullptr;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::shared_ptr<ViewController> presented_;
    ViewController* presenting_ = nullptr;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::fullScreen;
    Appearance appearance_ = Appearance::disappeared;
    bool transitionAnimated_ = false;
    bool hidesBottomBarWhenPushed_ = false;
    bool prefersNavigationBarHidden_ = false;
};

} // namespace ui
