/*
 * Keeps several child controllers as tabs over a tab bar, showing only the selected tab's view in
 * a container view. The bar reports taps to tapTab, which consults the delegate and the
 * tabBarDidSelect hook before select swaps the views and sends appearance calls. layoutContent
 * sizes the selected view above the bar and hides the bar while the selected tab is a
 * NavigationController holding a pushed controller that asks for it. setViewControllers adds and
 * removes children in the same order NavigationController uses: addChild first, selection and
 * transition, then detaching removed tabs, then didMove for new ones.
 */
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Controllers/NavigationController.h"

#include "PhoneUI/Views/TabBar.h"
#include "PhoneUI/Views/View.h"

#include <algorithm>

namespace ui {

class TabBarController::Container : public View {
public:
    explicit Container(TabBarController& owner) : owner_(&owner) {}
    void layoutSubviews() override
    {
        // owner_ is cleared by the destructor, so a container outliving the controller does
        // nothing on layout.
        if (owner_)
            owner_->layoutContent();
    }
    void forgetOwner() { owner_ = nullptr; }

private:
    TabBarController* owner_;
};

TabBarController::TabBarController() = default;

TabBarController::~TabBarController()
{
    if (bar_) {
        // The tap handler captures this and is cleared so a surviving bar cannot call into a
        // destroyed controller.
        bar_->setTapHandler({});
        bar_->setItems({});
    }
    if (auto* container = dynamic_cast<Container*>(isViewLoaded() ? view() : nullptr))
        container->forgetOwner();
}

void TabBarController::loadView()
{
    auto* container = new Container(*this);
    bar_ = new TabBar(container);
    bar_->setTapHandler([this](std::size_t position) { tapTab(position); });
    setView(container);
    // Items are pushed to the bar before the selected view is attached, since refreshTabBar is a
    // no-op until bar_ exists.
    refreshTabBar();
    if (auto selected = selectedViewController()) {
        attach(*selected);
        // Only the selected tab gets didMove here; the other tabs' views load when they are first
        // selected.
        selected->didMove(this);
    }
    layoutContent();
}

void TabBarController::layoutContent()
{
    if (!isViewLoaded())
        return;
    View* container = view();
    const int w = container->width();
    const int h = container->height();
    auto selected = selectedViewController();
    // A stack that holds a pushed controller asking for it hides the bar; a screen may also hide
    // the bar itself. Either way the content then takes the whole height.
    bool pushedHides = false;
    if (auto* stack = dynamic_cast<NavigationController*>(selected.get())) {
        const auto& pushed = stack->viewControllers();
        // The stack's root is skipped; min keeps the start in range for an empty stack. Example:
        // Root, then a pushed Detail with hidesBottomBarWhenPushed true, hides the bar; Root alone
        // keeps it.
        pushedHides = std::any_of(pushed.begin() + std::min<std::size_t>(1, pushed.size()), pushed.end(),
                                  [](const auto& controller) { return controller->hidesBottomBarWhenPushed(); });
    }
    // The bar is touched only when this state flips, so a bar hidden by other code stays as it is
    // otherwise.
    if (pushedHides != hiddenForPushedController_) {
        hiddenForPushedController_ = pushedHides;
        bar_->setHidden(pushedHides);
    }
    // A hidden bar gives its height to the content.
    const int barHeight = bar_->isHidden() ? 0 : int(TabBar::height);
    if (selected && selected->isViewLoaded())
        selected->view()->setGeometry(0, 0, w, std::max(0, h - barHeight));
    // The bar always sits at the bottom even while hidden, clamped at 0 in a container shorter
    // than it.
    bar_->setGeometry(0, std::max(0, h - TabBar::height), w, TabBar::height);
    bar_->raise();
}

// Called by NavigationController after each stack switch so the bar follows the pushed controller.
void TabBarController::updateBottomBarVisibility() { layoutContent(); }

TabBar* TabBarController::tabBar()
{
    // bar_ is set only by loadView; view() is called first for that.
    view();
    return bar_;
}

void TabBarController::refreshTabBar()
{
    if (!bar_)
        return;
    std::vector<std::shared_ptr<TabBarItem>> items;
    for (const auto& tab : tabs_)
        items.push_back(tab->tabBarItem());
    bar_->setItems(std::move(items));
    // The selection is sent again because replacing the items may reset what the bar shows as
    // selected.
    bar_->setSelectedIndex(selected_);
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const
{
    // Gives null when nothing is selected or the stored index is past the end.
    return selected_ && *selected_ < tabs_.size() ? tabs_[*selected_] : nullptr;
}

std::vector<ViewController*> TabBarController::childrenOnScreen() const
{
    if (auto selected = selectedViewController())
        return {selected.get()};
    return {};
}

void TabBarController::attach(ViewController& controller)
{
    // Before the view loads there is nowhere to put the tab's view; loadView attaches the selected
    // one later.
    if (!isViewLoaded())
        return;
    View* tabView = controller.view();
    tabView->setParent(view());
    tabView->show();
    tabView->raise();
    layoutContent();
}

void TabBarController::select(std::optional<std::size_t> index, bool animated)
{
    auto outgoing = selectedViewController();
    selected_ = index;
    auto incoming = selectedViewController();
    if (bar_)
        bar_->setSelectedIndex(selected_);
    // Re-selecting the same controller only updates the bar: no views move and no appearance calls
    // are sent.
    if (incoming == outgoing)
        return;
    if (incoming)
        attach(*incoming);
    if (isAppeared())
        transition(outgoing.get(), incoming.get(), animated);
    // The outgoing view is hidden only while its controller is still this one's child; a
    // controller moved elsewhere keeps its view as it is.
    if (outgoing && outgoing->isViewLoaded() && isViewLoaded() && outgoing->parent() == this)
        outgoing->view()->hide();
}

void TabBarController::setSelectedIndex(std::size_t index)
{
    // An index past the end is ignored, leaving the selection as it was.
    if (index < tabs_.size())
        select(index, false);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller)
{
    auto it = std::find(tabs_.begin(), tabs_.end(), controller);
    // A controller not among the tabs is ignored.
    if (it != tabs_.end())
        select(std::size_t(it - tabs_.begin()), false);
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated)
{
    std::vector<std::shared_ptr<ViewController>> unique;
    for (auto& c : controllers) {
        // Nulls, this controller and repeats are dropped, keeping the first place.
        if (c && c.get() != this && std::find(unique.begin(), unique.end(), c) == unique.end())
            unique.push_back(std::move(c));
    }
    auto previous = selectedViewController();
    const auto previousIndex = selected_;

    std::vector<std::shared_ptr<ViewController>> removed;
    for (const auto& c : tabs_) {
        if (std::find(unique.begin(), unique.end(), c) == unique.end())
            removed.push_back(c);
    }
    std::vector<std::shared_ptr<ViewController>> added;
    for (const auto& c : unique) {
        if (std::find(tabs_.begin(), tabs_.end(), c) == tabs_.end()) {
            addChild(c);
            added.push_back(c);
        }
    }
    tabs_ = std::move(unique);

    std::optional<std::size_t> next;
    // Example: tabs A, B, C with C selected, new tabs A, D, E: C is gone and index 2 is still
    // valid, so E is selected; new tabs A alone select index 0; no tabs leave no selection.
    if (auto it = std::find(tabs_.begin(), tabs_.end(), previous); previous && it != tabs_.end())
        next = std::size_t(it - tabs_.begin());
    else if (previousIndex && *previousIndex < tabs_.size())
        next = previousIndex;
    else if (!tabs_.empty())
        next = 0;

    selected_ = next;
    auto incoming = selectedViewController();
    // The bar gets the new items and selection before the incoming view is attached.
    refreshTabBar();
    if (incoming != previous) {
        if (incoming)
            attach(*incoming);
        if (isAppeared())
            transition(previous.get(), incoming.get(), animated);
        // The previous view is hidden even when it was removed; detachView below then takes it
        // out.
        if (previous && previous->isViewLoaded() && isViewLoaded())
            previous->view()->hide();
    }
    for (const auto& c : removed) {
        c->willMove(nullptr);
        detachView(*c);
        c->removeFromParent();
    }
    for (const auto& c : added)
        c->didMove(this);
}

void TabBarController::tapTab(std::size_t position)
{
    // A position past the end, such as one from a bar with stale items, is ignored.
    if (position >= tabs_.size())
        return;
    auto controller = tabs_[position];
    auto delegate = delegate_.lock();
    // A veto leaves everything unchanged, and the hook and didSelect are skipped.
    if (delegate && !delegate->shouldSelect(*this, *controller))
        return;
    tabBarDidSelect(*controller->tabBarItem());
    // The hook may have changed the tabs.
    auto it = std::find(tabs_.begin(), tabs_.end(), controller);
    if (it == tabs_.end())
        return;
    const std::size_t index = std::size_t(it - tabs_.begin());
    // Tapping the selected tab sends didSelect with reselected true and no selection change.
    const bool reselected = selected_ == index;
    if (!reselected)
        select(index, false);
    // The delegate is locked again because the hook or the selection change may have released or
    // replaced it.
    if ((delegate = delegate_.lock()))
        delegate->didSelect(*this, *controller, reselected);
}

} // namespace ui
