/*
 * Turns a widget's raw mouse and touch events into gesture callbacks. The base class filters its
 * view's events and maps press/move/release, or touch begin/update/end, to a phase. It passes the
 * phase through follow to the subclass hooks, where tracking_ lets moves and ends through only
 * after a begin. Subclasses call recognized when their gesture completes, which runs the
 * registered actions in order. A tap fails once the touch strays more than allowableMovement from
 * its start; a swipe decides on its first move beyond minimumDistance.
 */
#include "PhoneUI/Gestures/GestureRecognizer.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

namespace ui {

// As a QObject child of the view, the recogniser dies with it. Touch events reach a widget only
// after the attribute is set.
GestureRecognizer::GestureRecognizer(QWidget* view) : QObject(view), view_(view)
{
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
}

GestureRecognizer::~GestureRecognizer()
{
    // view_ is a QPointer, so removal is skipped when the view is already gone.
    if (view_)
        view_->removeEventFilter(this);
}

void GestureRecognizer::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Disabling during a touch cancels the gesture in progress; later events pass through the
    // filter untouched until it is re-enabled.
    if (!enabled && tracking_) {
        tracking_ = false;
        touchCancelled();
    }
}

void GestureRecognizer::recognized()
{
    // An action may remove this recogniser's view; keep going on a copy.
    const QPointer<GestureRecognizer> self(this);
    const auto actions = actions_;
    for (const auto& action : actions) {
        // Stops if an action destroyed the recogniser; actions added during the loop run only at
        // the next recognition.
        if (!self)
            return;
        action(*this);
    }
}

void GestureRecognizer::follow(Phase phase, QPointF point)
{
    location_ = point;
    // A begin always restarts tracking, even mid-touch. Moves and ends without a begin are
    // dropped, though location_ is still updated.
    if (phase == Phase::began) {
        tracking_ = true;
        touchBegan(point);
    } else if (tracking_ && phase == Phase::moved) {
        touchMoved(point);
    } else if (tracking_ && phase == Phase::ended) {
        tracking_ = false;
        touchEnded(point);
    }
}

bool GestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_ || !enabled_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Touches Qt turned into mouse events were already seen as touches.
        if (mouse->source() != Qt::MouseEventNotSynthesized)
            return false;
        // Only left-button presses and releases count; moves pass whatever buttons are held.
        if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton)
            return false;
        const Phase phase = event->type() == QEvent::MouseButtonPress ? Phase::began
            : event->type() == QEvent::MouseMove                      ? Phase::moved
                                                                      : Phase::ended;
        follow(phase, mouse->position());
        // Handled events are consumed, so the view does not react to them as well.
        event->accept();
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return false;
        const Phase phase = event->type() == QEvent::TouchBegin ? Phase::began
            : event->type() == QEvent::TouchUpdate              ? Phase::moved
                                                                : Phase::ended;
        // Only the first touch point is followed; other fingers are ignored.
        follow(phase, touch->points().first().position());
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        if (tracking_) {
            tracking_ = false;
            touchCancelled();
        }
        // The cancel event is not consumed, so the view still receives it.
        return false;
    default:
        return false;
    }
}

void TapGestureRecognizer::touchBegan(QPointF point)
{
    start_ = point;
    possible_ = true;
}

void TapGestureRecognizer::touchMoved(QPointF point)
{
    // For example, start (0,0) and point (8,7) are about 10.6 apart, more than 10, so the tap
    // fails.
    if (QLineF(start_, point).length() > allowableMovement)
        possible_ = false;
}

void TapGestureRecognizer::touchEnded(QPointF point)
{
    // The release point is checked like a move, so lifting 15 points from the start fails the tap.
    touchMoved(point);
    if (possible_) {
        possible_ = false;
        recognized();
    }
}

SwipeGestureRecognizer::SwipeGestureRecognizer(QWidget* view, int directions)
    : GestureRecognizer(view), directions_(directions)
{
}

void SwipeGestureRecognizer::touchBegan(QPointF point)
{
    start_ = point;
    possible_ = true;
}

void SwipeGestureRecognizer::touchMoved(QPointF point)
{
    if (!possible_)
        return;
    const QPointF d = point - start_;
    // Ties count as horizontal: d=(60,60) has along 60 and across 60, more than 30, so the swipe
    // fails.
    const bool horizontal = std::abs(d.x()) >= std::abs(d.y());
    const double along = horizontal ? std::abs(d.x()) : std::abs(d.y());
    const double across = horizontal ? std::abs(d.y()) : std::abs(d.x());
    // Under 50 points nothing is decided, and possible_ stays true.
    if (along < minimumDistance)
        return;
    // Too slanted to count as a stroke in any direction.
    if (across > along / 2) {
        possible_ = false;
        return;
    }
    // For example, d=(-70,20) is horizontal with along 70 and across 20, within 35, so the
    // direction is left.
    const int direction = horizontal ? (d.x() > 0 ? right : left) : (d.y() > 0 ? down : up);
    // The first qualifying move is final: a direction not allowed fails the swipe rather than
    // waiting for another move.
    possible_ = false;
    if (directions_ & direction)
        recognized();
}

void SwipeGestureRecognizer::touchEnded(QPointF point)
{
    // A release far enough away can still recognise when no earlier move qualified; tracking then
    // resets.
    touchMoved(point);
    possible_ = false;
}

} // namespace ui
