/*
 * Gives a screen a close button made on first use and keeps it pinned to the view's top right
 * corner. viewDidLoad adds the button to the view and creates a CloseButtonPlacer, a child of the
 * view that moves the button on every resize of the view. setCloseButton swaps the button before
 * or after that. Both pointers are QPointers, so a button or view deleted elsewhere reads as null
 * rather than dangling.
 */
#include "App/Shared/UI/Helpers/ClosableViewController.h"

#include "PhoneUI/Views/View.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

namespace app {

// Keeps the button in the top right corner of the screen's view whatever its size.
class ClosableViewController::CloseButtonPlacer final : public QObject {
public:
    CloseButtonPlacer(ui::View* view, ui::Button* button) : QObject(view), view_(view), button_(button)
    {
        view->installEventFilter(this);
        place();
    }
    void setButton(ui::Button* button)
    {
        button_ = button;
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_ && event->type() == QEvent::Resize)
            place();
        // False lets the resize reach the view as usual; the filter only watches.
        return false;
    }

private:
    void place()
    {
        if (!view_ || !button_)
            return;
        // With the constants as they stand, a 375-wide view puts the 56-point square at x 319, y
        // 0.
        const int side = int(Constants::closeButtonHeight);
        button_->setGeometry(view_->width() - int(Constants::closeButtonMarginWidth) - side,
                             int(Constants::closeButtonMarginHeight), side, side);
    }

    QPointer<ui::View> view_;
    QPointer<ui::Button> button_;
};

ClosableViewController::~ClosableViewController()
{
    // A button never placed in the view has no other owner.
    if (closeButton_ && !closeButton_->parent())
        delete closeButton_.data();
}

ui::Button& ClosableViewController::closeButton()
{
    if (!closeButton_) {
        closeButton_ = new ui::Button(ui::Button::Type::custom);
        closeButton_->setTitle("\u2573", ui::ControlState::normal);
        closeButton_->setTitleColor(ui::Color::black(), ui::ControlState::normal);
    }
    return *closeButton_;
}

void ClosableViewController::setCloseButton(ui::Button* button)
{
    // A replaced button that is already inside a view is left to that view, which owns it.
    if (closeButton_ && closeButton_ != button && !closeButton_->parent())
        delete closeButton_.data();
    closeButton_ = button;
    // Before viewDidLoad there is no placer, so the button is only stored and gets added to the
    // view there.
    if (placer_ && button) {
        view()->addSubview(button);
        placer_->setButton(button);
    }
}

void ClosableViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    view()->addSubview(&closeButton());
    placer_ = new CloseButtonPlacer(view(), &closeButton());
}

}  // namespace app
