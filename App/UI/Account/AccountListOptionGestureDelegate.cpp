/*
 * Follows one touch on a row as a press and passes each state change to the recogniser's actions
 * through recognized(). A press begins at touch down and changes with each move. It ends on
 * release unless a move of more than scrollSlop from the starting point, inside a scroll view and
 * with the delegate asking for the scroll's failure, has turned it into a failure first. Ended,
 * cancelled and failed presses go back to possible once the touch is over.
 */
#include "App/UI/Account/AccountListOptionGestureDelegate.h"

#include "PhoneUI/Views/ScrollView.h"

#include <QLineF>

namespace app {

AccountListOptionPressRecognizer::AccountListOptionPressRecognizer(QWidget* view,
                                                                   const AccountListOptionGestureDelegate* delegate)
    : ui::GestureRecognizer(view), delegate_(delegate)
{
}

void AccountListOptionPressRecognizer::report(State state)
{
    // The state is set before the actions run, so they read the new one through state().
    state_ = state;
    recognized();
}

bool AccountListOptionPressRecognizer::insideScrollView() const
{
    // Starts at the parent, not the view itself, and walks up to the top-level widget.
    for (QWidget* ancestor = view() ? view()->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        if (dynamic_cast<ui::ScrollView*>(ancestor))
            return true;
    }
    return false;
}

void AccountListOptionPressRecognizer::touchBegan(QPointF point)
{
    start_ = point;
    report(State::began);
}

void AccountListOptionPressRecognizer::touchMoved(QPointF point)
{
    // Moves after a failure, or without a touch down, are ignored.
    if (state_ != State::began && state_ != State::changed)
        return;
    const bool scrolls = delegate_ && delegate_->shouldRequireFailureOfScrolling() && insideScrollView() &&
                         QLineF(start_, point).length() > scrollSlop;
    report(scrolls ? State::failed : State::changed);
}

void AccountListOptionPressRecognizer::touchEnded(QPointF point)
{
    // Runs the last point through the move check first, so a release past the slop inside a scroll
    // view fails instead of ending.
    touchMoved(point);
    if (state_ == State::began || state_ == State::changed)
        report(State::ended);
    state_ = State::possible;
}

void AccountListOptionPressRecognizer::touchCancelled()
{
    if (state_ == State::began || state_ == State::changed)
        report(State::cancelled);
    state_ = State::possible;
}

}  // namespace app
