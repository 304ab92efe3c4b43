/*
 * Implements the controller side of a screen: a root view made on first request, appearance states
 * driven in begin/end pairs, a tree of child controllers, and one modal presentation per outermost
 * controller. Children are held by shared_ptr in children_ and point back through a raw parent_. A
 * presentation links the outermost presenter's presented_ to the presented controller's raw
 * presenting_. present and dismiss always work from the outermost ancestor, so a child inside a
 * container presents for the whole container. Appearance transitions cascade to the children whose
 * views are shown inside this controller's view.
 */
#include "PhoneUI/Controllers/ViewController.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Views/View.h"
#include "PhoneUI/App/Window.h"

#include <algorithm>

namespace ui {

namespace {

// The default root view: hands its layout pass to its controller while the controller lives.
class RootView final : public View {
public:
    // Only a weak_ptr is kept, so the view never keeps its controller alive; weak_from_this is
    // empty when the controller is not owned by a shared_ptr.
    explicit RootView(std::weak_ptr<ViewController> controller) : controller_(std::move(controller)) {}

    void layoutSubviews() override
    {
        // After the controller is gone, or when it never had a shared owner, lock yields null and
        // the layout pass does nothing.
        if (auto controller = controller_.lock())
            controller->viewDidLayoutSubviews();
    }

private:
    std::weak_ptr<ViewController> controller_;
};

} // namespace

ViewController::ViewController() = default;

ViewController::~ViewController()
{
    // The presented controller's view is unparented and its back pointer cleared before the
    // shared_ptr drops, so nothing keeps pointing at this dying presenter.
    if (presented_) {
        detachView(*presented_);
        presented_->presenting_ = nullptr;
        presented_.reset();
    }
    // Children lose their parent link, and their views are detached so they are not destroyed
    // along with this controller's view.
    for (auto& child : children_) {
        child->parent_ = nullptr;
        detachView(*child);
    }
    // Releasing the shared_ptrs destroys any child that nothing else owns.
    children_.clear();
    // Later, not now: the controller may go inside an event of its own view.
    if (View* v = view_) {
        v->hide();
        v->setParent(nullptr);
        v->deleteLater();
    }
}

View* ViewController::view()
{
    // loadingView_ blocks re-entry: if loadView, or code it calls, asks for view() again, it gets
    // the current view_, possibly null, instead of recursing.
    if (!view_ && !loadingView_) {
        loadingView_ = true;
        loadView();
        // An override of loadView that sets no view still gets a RootView, so view() returns a
        // view once loading is done.
        if (!view_)
            setView(new RootView(weak_from_this()));
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView()
{
    setView(new RootView(weak_from_this()));
}

// Setting the same view does nothing. Otherwise the old view is deleted at once; data() is null if
// it already died, and deleting null is harmless.
void ViewController::setView(View* view)
{
    if (view_ == view)
        return;
    delete view_.data();
    view_ = view;
    if (view)
        view->setOwnedByController(true);
}

void ViewController::setTitle(std::string title)
{
    title_ = std::move(title);
    // The tab bar item takes the title only if it already exists; a lazily made item picks up
    // title_ when tabBarItem() first creates it.
    navigationItem_.setTitle(title_);
    if (tabBarItem_)
        tabBarItem_->setTitle(title_);
}

const std::shared_ptr<TabBarItem>& ViewController::tabBarItem()
{
    // Made on first request with the current title, or with no title when title_ is empty; the
    // other two fields start empty.
    if (!tabBarItem_)
        tabBarItem_ = std::make_shared<TabBarItem>(title_.empty() ? std::nullopt : std::optional(title_),
                                                   std::nullopt, std::nullopt);
    return tabBarItem_;
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item)
{
    tabBarItem_ = std::move(item);
    // Only a direct TabBarController parent is told to refresh its bar.
    if (auto* tabs = dynamic_cast<TabBarController*>(parent_))
        tabs->refreshTabBar();
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child)
{
    // Null, self and existing children are ignored, so a controller is listed once in children_. A
    // child of another parent is first removed from it, with willMove(nullptr) sent before the
    // removal.
    if (!child || child.get() == this || child->parent_ == this)
        return;
    if (child->parent_) {
        child->willMove(nullptr);
        child->removeFromParent();
    }
    // willMove(this) runs before parent_ is set.
    child->willMove(this);
    child->parent_ = this;
    children_.push_back(child);
}

void ViewController::removeFromParent()
{
    ViewController* parent = parent_;
    if (!parent)
        return;
    // A child that is still appeared or mid-transition is taken through a full disappearance
    // first, so its callbacks stay balanced.
    if (appearance_ != Appearance::disappeared) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    // keep is a strong reference that holds this controller alive through the erase, even when the
    // parent held the last shared_ptr. It is also the value std::remove compares by pointer.
    auto keep = shared_from_this();
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
    parent_ = nullptr;
    // Runs after parent_ is cleared; with a null parent the base didMove does nothing.
    didMove(nullptr);
}

void ViewController::didMove(ViewController* parent)
{
    // A child moved into a parent that has already appeared, with its view inside the parent's
    // view, appears at once. Otherwise it waits for the parent's next transition through
    // childrenOnScreen.
    if (parent && parent->isAppeared() && view_ && parent->view_ && parent->view_->isAncestorOf(view_)) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
}

NavigationController* ViewController::navigationController() const
{
    // Starts at the parent, so this controller itself is never returned, and stops at the nearest
    // ancestor of that type.
    for (ViewController* p = parent_; p; p = p->parent_) {
        if (auto* navigation = dynamic_cast<NavigationController*>(p))
            return navigation;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* p = parent_; p; p = p->parent_) {
        if (auto* tabs = dynamic_cast<TabBarController*>(p))
            return tabs;
    }
    return nullptr;
}

// The top of the parent_ chain; presentation links live only there, so every presentation query
// and call goes through it.
ViewController* ViewController::outermost()
{
    ViewController* c = this;
    while (c->parent_)
        c = c->parent_;
    return c;
}

const ViewController* ViewController::outermost() const
{
    const ViewController* c = this;
    while (c->parent_)
        c = c->parent_;
    return c;
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const
{
    return outermost()->presented_;
}

ViewController* ViewController::presentingViewController() const
{
    return outermost()->presenting_;
}

bool ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             std::function<void()> completion)
{
    // The presenter must present nothing yet, and the controller must not already be presented,
    // contained in a parent, or be the presenter itself. A refusal returns false without running
    // completion.
    ViewController* presenter = outermost();
    if (!controller || presenter->presented_ || controller->presenting_ || controller->parent_ ||
        controller.get() == presenter)
        return false;
    // Uses view_ rather than view(), so a presenter whose view is not loaded, or not in a window,
    // cannot present.
    Window* window = presenter->view_ ? presenter->view_->window() : nullptr;
    if (!window)
        return false;

    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    window->attachPresentedView(controller->view());
    // Appearance callbacks run only when the presenter has fully appeared; otherwise the links and
    // the view are set up silently.
    const bool onScreen = presenter->appearance_ == Appearance::appeared;
    // In full screen, the presenter disappears and the presented controller appears in one ordered
    // transition, and the presenter's view is then hidden. Otherwise the presenter stays appeared
    // and only the presented controller appears.
    if (controller->presentationStyle_ == ModalPresentationStyle::fullScreen) {
        if (onScreen)
            transition(presenter, controller.get(), animated);
        presenter->view_->hide();
    } else if (onScreen) {
        controller->beginAppearanceTransition(true, animated);
        controller->endAppearanceTransition();
    }
    // Completion runs synchronously before returning; animated only reaches the callbacks.
    if (completion)
        completion();
    return true;
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    // If the outermost controller presents something, that is dismissed. If it is itself
    // presented, its presenter dismisses it. If neither, only completion runs.
    ViewController* root = outermost();
    if (root->presented_)
        root->dismissPresented(animated, std::move(completion));
    else if (root->presenting_)
        root->presenting_->dismissPresented(animated, std::move(completion));
    else if (completion)
        completion();
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion)
{
    // The local shared_ptr keeps the dismissed controller alive after presented_ is reset.
    auto dismissed = presented_;
    if (!dismissed)
        return;
    // Whatever the dismissed controller presents goes first.
    if (dismissed->presented_)
        dismissed->dismissPresented(false, {});
    // Counts every state except disappeared, so a transition left half done is finished by the end
    // call.
    const bool onScreen = dismissed->appearance_ != Appearance::disappeared;
    if (dismissed->presentationStyle_ == ModalPresentationStyle::fullScreen) {
        // The presenter's view is shown again before it appears, undoing the hide done by present.
        if (view_)
            view_->show();
        if (onScreen)
            transition(dismissed.get(), this, animated);
    } else if (onScreen) {
        dismissed->beginAppearanceTransition(false, animated);
        dismissed->endAppearanceTransition();
    }
    // The links are cleared only after the callbacks, so the dismissed controller still sees its
    // presenter during viewWillDisappear and viewDidDisappear.
    detachView(*dismissed);
    presented_.reset();
    dismissed->presenting_ = nullptr;
    if (completion)
        completion();
}

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated)
{
    if (isAppearing) {
        // A repeated begin in the same direction is ignored. A begin in the opposite direction
        // switches state directly, so appearing then disappearing gives viewWillDisappear with no
        // viewDidAppear.
        if (appearance_ == Appearance::appeared || appearance_ == Appearance::appearing)
            return;
        appearance_ = Appearance::appearing;
        // Loads the view before viewWillAppear, so the callback can rely on it.
        view();
        viewWillAppear(animated);
    } else {
        if (appearance_ == Appearance::disappeared || appearance_ == Appearance::disappearing)
            return;
        appearance_ = Appearance::disappearing;
        viewWillDisappear(animated);
    }
    // Stored so the did-callbacks in endAppearanceTransition report the same flag.
    transitionAnimated_ = animated;
    for (ViewController* child : childrenOnScreen())
        child->beginAppearanceTransition(isAppearing, animated);
}

void ViewController::endAppearanceTransition()
{
    // An end with no pending begin returns early and does not reach the children.
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(transitionAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(transitionAnimated_);
    } else {
        return;
    }
    // The child list is recomputed here rather than kept from the begin call.
    for (ViewController* child : childrenOnScreen())
        child->endAppearanceTransition();
}

std::vector<ViewController*> ViewController::childrenOnScreen() const
{
    std::vector<ViewController*> result;
    for (const auto& child : children_) {
        // A child counts only when both views are loaded, the child's view sits inside this view,
        // and it is not hidden.
        if (child->view_ && view_ && view_->isAncestorOf(child->view_) && !child->view_->isHidden())
            result.push_back(child.get());
    }
    return result;
}

// Both begins come before both ends, giving the order will-disappear, will-appear, did-disappear,
// did-appear; a null side is skipped.
void ViewController::transition(ViewController* outgoing, ViewController* incoming, bool animated)
{
    if (outgoing)
        outgoing->beginAppearanceTransition(false, animated);
    if (incoming)
        incoming->beginAppearanceTransition(true, animated);
    if (outgoing)
        outgoing->endAppearanceTransition();
    if (incoming)
        incoming->endAppearanceTransition();
}

// Only the view is hidden and unparented; the controller still refers to it through view_.
void ViewController::detachView(ViewController& controller)
{
    if (View* v = controller.view_) {
        v->hide();
        v->setParent(nullptr);
    }
}

} // namespace ui
