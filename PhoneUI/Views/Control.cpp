#include "PhoneUI/Views/Control.h"

#include <QMouseEvent>

namespace ui {

Control::Control(QWidget* parent) : View(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!enabled) {
        tracking_ = false;
        highlighted_ = false;
    }
    stateDidChange();
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    stateDidChange();
}

void Control::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    stateDidChange();
}

ControlState Control::state() const
{
    unsigned s = 0;
    if (highlighted_) s |= unsigned(ControlState::highlighted);
    if (!enabled_) s |= unsigned(ControlState::disabled);
    if (selected_) s |= unsigned(ControlState::selected);
    return ControlState(s);
}

int Control::addAction(ControlEvent event, Action action)
{
    const int token = nextToken_++;
    actions_.push_back({token, event, std::move(action)});
    return token;
}

void Control::removeAction(int token)
{
    std::erase_if(actions_, [token](const Entry& e) { return e.token == token; });
}

void Control::sendActions(ControlEvent event)
{
    // Copy: an action may add or remove actions, or destroy the control.
    std::vector<Action> toRun;
    for (const auto& entry : actions_) {
        if (entry.event == event)
            toRun.push_back(entry.action);
    }
    for (auto& action : toRun)
        action();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    if (!enabled_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = true;
    setHighlighted(true);
    sendActions(ControlEvent::touchDown);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    if (tracking_)
        setHighlighted(rect().contains(event->position().toPoint()));
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    tracking_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    setHighlighted(false);
    sendActions(inside ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

} // namespace ui
