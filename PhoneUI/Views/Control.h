#pragma once

#include "PhoneUI/Views/View.h"

#include <functional>
#include <map>
#include <vector>

namespace ui {

// Control states; combinations are or-ed together.
enum class ControlState : unsigned { normal = 0, highlighted = 1, disabled = 2, selected = 4 };
constexpr ControlState operator|(ControlState a, ControlState b) { return ControlState(unsigned(a) | unsigned(b)); }
constexpr bool contains(ControlState set, ControlState flag) { return (unsigned(set) & unsigned(flag)) != 0; }

enum class ControlEvent {
    touchDown,
    touchUpInside,
    touchUpOutside,
    valueChanged,
    editingDidBegin,
    editingChanged,
    editingDidEnd,
    editingDidEndOnExit,
};

// A view that tracks a press: highlighted while pressed, a touch-up-inside
// when released over it, nothing while disabled.
class Control : public View {
public:
    using Action = std::function<void()>;

    explicit Control(QWidget* parent = nullptr);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    ControlState state() const;

    // Returns a token for removeAction.
    int addAction(ControlEvent event, Action action);
    void removeAction(int token);
    // Runs the actions registered for `event`, in the order added.
    void sendActions(ControlEvent event);

protected:
    virtual void stateDidChange() { update(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Entry {
        int token;
        ControlEvent event;
        Action action;
    };
    std::vector<Entry> actions_;
    int nextToken_ = 1;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
};

} // namespace ui
