#pragma once

#include "PhoneUI/Gestures/GestureRecognizer.h"

#include <QPointF>

namespace app {

// How the row's press recogniser yields to the others around it. It always follows a press
// alongside them (recognisers here watch events side by side), and it requires the enclosing
// scroll view's drag to fail, so a press that becomes a scroll is no tap.
class AccountListOptionGestureDelegate {
public:
    bool shouldRequireFailureOfScrolling() const { return true; }
};

// A press of any length: reports every change of its state until the touch ends, is cancelled,
// or fails because it turned into a scroll of an enclosing scroll view.
class AccountListOptionPressRecognizer final : public ui::GestureRecognizer {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    // As far as a finger moves before an enclosing scroll view takes the touch as a drag.
    static constexpr double scrollSlop = 10;

    AccountListOptionPressRecognizer(QWidget* view, const AccountListOptionGestureDelegate* delegate);

    // No hold is needed: a press begins at touch down.
    State state() const { return state_; }

protected:
    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(QPointF point) override;
    void touchCancelled() override;

private:
    void report(State state);
    bool insideScrollView() const;

    const AccountListOptionGestureDelegate* delegate_;
    State state_ = State::possible;
    QPointF start_;
};

}  // namespace app
