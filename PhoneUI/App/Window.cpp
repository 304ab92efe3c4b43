#include "PhoneUI/App/Window.h"

#include "PhoneUI/App/Application.h"
#include "PhoneUI/Controllers/ViewController.h"

#include <QEvent>

namespace ui {

Window::Window()
{
    resize(defaultWidth, defaultHeight);
    setBackgroundColor(Color::white());
    // The window paints its whole background itself: no fill by Qt first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

Window::~Window()
{
    if (auto* app = Application::sharedIfExists(); app && app->keyWindow() == this)
        app->setKeyWindow(nullptr);
    // The root controller may outlive the window: keep its view out of our children.
    if (root_ && root_->isViewLoaded()) {
        root_->view()->hide();
        root_->view()->setParent(nullptr);
    }
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller)
{
    if (controller == root_)
        return;
    auto old = std::move(root_);
    root_ = std::move(controller);
    const bool onScreen = isVisible();
    if (old) {
        if (onScreen) {
            old->beginAppearanceTransition(false, false);
            old->endAppearanceTransition();
        }
        if (old->isViewLoaded()) {
            old->view()->hide();
            old->view()->setParent(nullptr);
        }
    }
    if (root_) {
        View* rootView = root_->view();
        rootView->setParent(this);
        rootView->pinEdgesToSuperview();
        rootView->lower();
        rootView->show();
        if (onScreen) {
            root_->beginAppearanceTransition(true, false);
            root_->endAppearanceTransition();
        }
    }
}

void Window::makeKeyAndVisible()
{
    Application::shared().setKeyWindow(this);
    show();
    if (root_) {
        root_->beginAppearanceTransition(true, false);
        root_->endAppearanceTransition();
    }
}

bool Window::isKeyWindow() const
{
    auto* app = Application::sharedIfExists();
    return app && app->keyWindow() == this;
}

void Window::attachPresentedView(View* view)
{
    view->setParent(this);
    view->pinEdgesToSuperview();
    view->raise();
    view->show();
}

void Window::changeEvent(QEvent* event)
{
    View::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isKeyWindow()) {
        if (isMinimized())
            Application::shared().enterBackground();
        else
            Application::shared().enterForeground();
    }
}

void Window::showEvent(QShowEvent* event)
{
    View::showEvent(event);
    if (isKeyWindow() && !isMinimized())
        Application::shared().enterForeground();
}

void Window::hideEvent(QHideEvent* event)
{
    View::hideEvent(event);
    if (isKeyWindow())
        Application::shared().enterBackground();
}

void Window::closeEvent(QCloseEvent* event)
{
    View::closeEvent(event);
    if (isKeyWindow())
        Application::shared().terminate();
}

} // namespace ui
