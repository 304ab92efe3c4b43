/*
 * Runs a stack of child controllers under one navigation bar, showing only the top controller's
 * view in a container view. Every stack change follows one order: update stack_, rebuild the bar's
 * items with refreshBar, swap views and send appearance calls through show, then detach removed
 * controllers with release and send didMove to added ones. The container forwards its layout to
 * layoutContent, which places the bar, the top view and a narrow left-edge strip whose rightward
 * drag calls swipeBack. The destructor cuts every callback that captures this, because the view
 * and its children can outlive the controller.
 */
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"

#include "PhoneUI/Views/NavigationBar.h"
#include "PhoneUI/Views/View.h"

#include <QMouseEvent>

#include <algorithm>

namespace ui {
namespace {

constexpr int kEdgeWidth = 12;
// The minimum rightward travel, in pixels, between press and release that counts as a swipe.
constexpr double kSwipeDistance = 60;

// The strip along the left edge that turns a rightward drag into a swipe back.
class EdgeStrip : public View {
public:
    EdgeStrip(QWidget* parent, std::function<void()> onSwipe) : View(parent), onSwipe_(std::move(onSwipe)) {}

protected:
    // Any press in the strip starts tracking; vertical movement is never checked.
    void mousePressEvent(QMouseEvent* event) override { start_ = event->position(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release with no recorded press is ignored. Example: pressed at x 4, released at x 70,
        // the travel is 66, at least 60, so the swipe fires; released at x 50 it is only 46 and
        // nothing happens.
        if (start_ && event->position().x() - start_->x() >= kSwipeDistance)
            onSwipe_();
        start_.reset();
    }

private:
    std::function<void()> onSwipe_;
    std::optional<QPointF> start_;
};

} // namespace

bool swipeBackShouldBegin(bool isNavigationBarHidden, std::size_t stackCount)
{
    // Example: a stack of 2 with the bar shown gives true; a stack of 1, or any stack while the
    // bar is hidden, gives false.
    return !isNavigationBarHidden && stackCount > 1;
}

class NavigationController::Container : public View {
public:
    explicit Container(NavigationController& owner) : owner_(&owner) {}
    void layoutSubviews() override
    {
        // owner_ is cleared by the controller's destructor, so a container that outlives it lays
        // out nothing.
        if (owner_)
            owner_->layoutContent();
    }
    void forgetOwner() { owner_ = nullptr; }

private:
    NavigationController* owner_;
};

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> root)
{
    // A null root leaves the stack empty. The root gets addChild now but its didMove only when
    // loadView runs.
    if (root) {
        addChild(root);
        stack_.push_back(root);
    }
}

NavigationController::~NavigationController()
{
    if (bar_) {
        // The bar holds pointers to the children's navigation items and a back action capturing
        // this; both are cleared before those go away.
        bar_->setItems({});
        bar_->setBackAction({});
    }
    if (auto* container = dynamic_cast<Container*>(isViewLoaded() ? view() : nullptr))
        container->forgetOwner();
    // The strip's swipe callback captures this; making it transparent to mouse events keeps a
    // strip that outlives the controller from calling it.
    if (auto* strip = isViewLoaded() ? view()->findChild<QWidget*>("NavigationSwipeEdge") : nullptr)
        strip->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NavigationController::loadView()
{
    auto* container = new Container(*this);
    bar_ = new NavigationBar(container);
    // The bar's back button pops with animation, the same as a swipe back.
    bar_->setBackAction([this] { popViewController(true); });
    setView(container);
    if (auto top = topViewController()) {
        View* topView = top->view();
        // Only the top controller's view is placed in the container; lower controllers' views load
        // when they become the top.
        topView->setParent(container);
        topView->show();
        top->didMove(this);
    }
    // refreshBar is a no-op until bar_ exists, so the items set before loading are pushed to the
    // bar here.
    refreshBar();
    layoutContent();
}

void NavigationController::layoutContent()
{
    if (!isViewLoaded())
        return;
    View* container = view();
    const int w = container->width();
    const int h = container->height();
    bar_->setVisible(!barHidden_);
    // With the bar hidden the content starts at the top; the bar's geometry is still set so
    // showing it again needs no other step.
    const int top = barHidden_ ? 0 : NavigationBar::height;
    bar_->setGeometry(0, 0, w, NavigationBar::height);
    // Controllers' views sit straight in the container, under the bar.
    if (auto controller = topViewController(); controller && controller->isViewLoaded())
        controller->view()->setGeometry(0, top, w, std::max(0, h - top));
    // Raised after the content geometry is set so a newly added top view never covers the bar.
    bar_->raise();
    auto* strip = container->findChild<QWidget*>("NavigationSwipeEdge", Qt::FindDirectChildrenOnly);
    const bool wantsStrip = stack_.size() > 1 && swipeBackEnabled_;
    if (!strip && wantsStrip) {
        // Made on the first push: a root alone never swipes back.
        strip = new EdgeStrip(container, [this] { swipeBack(); });
        strip->setObjectName("NavigationSwipeEdge");
    }
    if (strip) {
        strip->setGeometry(0, top, kEdgeWidth, std::max(0, h - top));
        // The strip is only hidden, not deleted, when the stack drops back to its root or swipe
        // back is disabled, and reused when it is wanted again.
        strip->setVisible(wantsStrip);
        // Raised above the content view so presses along the edge reach the strip first.
        strip->raise();
    }
}

NavigationBar* NavigationController::navigationBar()
{
    // bar_ is set only by loadView; view() is called first for that.
    view();
    return bar_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool)
{
    barHidden_ = hidden;
    layoutContent();
}

std::shared_ptr<ViewController> NavigationController::topViewController() const
{
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const
{
    // A presented controller wins over the top of the stack.
    if (auto presented = presentedViewController())
        return presented;
    return topViewController();
}

std::vector<ViewController*> NavigationController::childrenOnScreen() const
{
    if (stack_.empty())
        return {};
    return {stack_.back().get()};
}

void NavigationController::refreshBar()
{
    if (!bar_)
        return;
    // Items run from root to top, and point into the controllers' own navigation items, so this
    // must run after every stack change.
    std::vector<NavigationItem*> items;
    for (const auto& controller : stack_)
        items.push_back(&controller->navigationItem());
    bar_->setItems(std::move(items));
}

void NavigationController::show(const std::shared_ptr<ViewController>& outgoing,
                                const std::shared_ptr<ViewController>& incoming, bool animated)
{
    if (incoming)
        willShow(*incoming, animated);
    // The delegate is locked once, so one released during the switch still gets didShow.
    auto delegate = delegate_.lock();
    if (incoming && delegate)
        delegate->willShow(*this, *incoming, animated);
    if (isViewLoaded() && incoming) {
        View* incomingView = incoming->view();
        incomingView->setParent(view());
        incomingView->show();
        // Raised so the incoming view lies above the outgoing one during the transition.
        incomingView->raise();
    }
    // Appearance calls go out only while this controller itself has appeared.
    if (isAppeared())
        transition(outgoing.get(), incoming.get(), animated);
    // The outgoing view is hidden after the transition, not removed; release detaches it when it
    // leaves the stack.
    if (outgoing && outgoing != incoming && outgoing->isViewLoaded() && isViewLoaded())
        outgoing->view()->hide();
    layoutContent();
    if (auto* tabs = tabBarController())
        tabs->updateBottomBarVisibility();
    if (incoming && delegate)
        delegate->didShow(*this, *incoming, animated);
}

void NavigationController::release(const std::shared_ptr<ViewController>& controller)
{
    // Reverses addChild and didMove: willMove(nullptr) first, then the view, then the parent link.
    controller->willMove(nullptr);
    detachView(*controller);
    controller->removeFromParent();
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated)
{
    // Null, this controller itself, and a controller already in the stack are ignored, so no
    // controller appears twice.
    if (!controller || controller.get() == this || std::find(stack_.begin(), stack_.end(), controller) != stack_.end())
        return;
    auto outgoing = topViewController();
    addChild(controller);
    stack_.push_back(controller);
    refreshBar();
    show(outgoing, controller, animated);
    // didMove is sent last, after the view is placed and appearance calls are done.
    controller->didMove(this);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated)
{
    // The root is never popped; a stack of 0 or 1 returns null.
    if (stack_.size() < 2)
        return nullptr;
    auto popped = stack_.back();
    stack_.pop_back();
    refreshBar();
    show(popped, stack_.back(), animated);
    // Released only after show, so the popped controller is still a child while it disappears.
    release(popped);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated)
{
    if (stack_.empty())
        return {};
    return popToViewController(*stack_.front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(const ViewController& controller,
                                                                                        bool animated)
{
    auto it = std::find_if(stack_.begin(), stack_.end(), [&](const auto& c) { return c.get() == &controller; });
    // An unknown controller, or one already on top, pops nothing. Example: stack A, B, C, D,
    // popping to B removes C and D, with D outgoing.
    if (it == stack_.end() || it + 1 == stack_.end())
        return {};
    std::vector<std::shared_ptr<ViewController>> removed(it + 1, stack_.end());
    auto outgoing = stack_.back();
    stack_.erase(it + 1, stack_.end());
    refreshBar();
    show(outgoing, stack_.back(), animated);
    for (const auto& c : removed)
        release(c);
    return removed;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated)
{
    std::vector<std::shared_ptr<ViewController>> unique;
    for (auto& c : controllers) {
        // Nulls, this controller and repeats are dropped, keeping the first place. Example: A, B,
        // A, null gives A, B.
        if (c && c.get() != this && std::find(unique.begin(), unique.end(), c) == unique.end())
            unique.push_back(std::move(c));
    }
    auto outgoing = topViewController();
    std::vector<std::shared_ptr<ViewController>> removed;
    for (const auto& c : stack_) {
        if (std::find(unique.begin(), unique.end(), c) == unique.end())
            removed.push_back(c);
    }
    std::vector<std::shared_ptr<ViewController>> added;
    for (const auto& c : unique) {
        if (std::find(stack_.begin(), stack_.end(), c) == stack_.end()) {
            addChild(c);
            added.push_back(c);
        }
    }
    // Controllers both in the old and new list keep their parent link and get no new didMove.
    stack_ = std::move(unique);
    refreshBar();
    auto incoming = topViewController();
    // When the top is unchanged, no appearance calls are sent even if lower entries changed.
    if (incoming != outgoing)
        show(outgoing, incoming, animated);
    for (const auto& c : removed)
        release(c);
    for (const auto& c : added)
        c->didMove(this);
}

bool NavigationController::swipeBack()
{
    if (!swipeBackEnabled_ || stack_.size() < 2)
        return false;
    bool allowed;
    if (swipeBackRule_) {
        // A rule set with setSwipeBackRule replaces the default check entirely.
        allowed = swipeBackRule_();
    } else {
        // The platform's own rule: not while the top hides its back button.
        const NavigationItem& item = stack_.back()->navigationItem();
        // A top with its own left buttons also blocks the swipe.
        allowed = !item.hidesBackButton() && item.leftBarButtonItems().empty();
    }
    return allowed && popViewController(true) != nullptr;
}

} // namespace ui
