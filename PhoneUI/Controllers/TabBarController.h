#pragma once

#include "PhoneUI/Controllers/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TabBar;
class TabBarController;

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    // Asked on a tap, before anything changes; false leaves the tab as it is.
    virtual bool shouldSelect(TabBarController&, ViewController&) { return true; }
    // After a tap was allowed: the selection changed, or the selected tab
    // was tapped again (reselected is true and nothing changed).
    virtual void didSelect(TabBarController&, ViewController&, bool /*reselected*/) {}
};

// Tabs of controllers over a tab bar; only the selected one is shown.
class TabBarController : public ViewController {
public:
    TabBarController();
    ~TabBarController() override;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    // Keeps the selected controller when it stays; else the same index when
    // there is one; else the first.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);

    std::optional<std::size_t> selectedIndex() const { return selected_; }
    // Selection by code: the delegate is not asked or told.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    TabBar* tabBar();
    void setDelegate(std::weak_ptr<TabBarControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    // A tap on the item at `position`, as the tab bar reports it.
    void tapTab(std::size_t position);
    // Re-reads the controllers' tab bar items.
    void refreshTabBar();
    // Shows or hides the bar for the selected tab's stack as it is now.
    void updateBottomBarVisibility();

    void loadView() override;

protected:
    // Told of an allowed tap before the selection changes, while
    // selectedIndex still names the previous tab.
    virtual void tabBarDidSelect(TabBarItem& item) { (void)item; }
    std::vector<ViewController*> childrenOnScreen() const override;

private:
    class Container;
    void select(std::optional<std::size_t> index, bool animated);
    void attach(ViewController& controller);
    void layoutContent();

    std::vector<std::shared_ptr<ViewController>> tabs_;
    std::optional<std::size_t> selected_;
    // A child of the view: gone with it when a window deletes the view first.
    QPointer<TabBar> bar_;
    bool hiddenForPushedController_ = false;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
};

} // namespace ui
