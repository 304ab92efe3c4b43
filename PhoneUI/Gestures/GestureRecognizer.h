#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEvent;

namespace ui {

// Watches a view's touches (mouse or touch screen) and calls its actions
// when it recognises its gesture. The view owns its recognisers. Presses a
// subview handles itself (a button) never reach the recogniser; presses on
// passive subviews (labels, images) do, as on the phone.
class GestureRecognizer : public QObject {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    explicit GestureRecognizer(QWidget* view);
    ~GestureRecognizer() override;

    QWidget* view() const { return view_; }
    void addAction(Action action) { actions_.push_back(std::move(action)); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Where the touch is, in the view's coordinates.
    QPointF location() const { return location_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void touchBegan(QPointF point) = 0;
    virtual void touchMoved(QPointF point) = 0;
    virtual void touchEnded(QPointF point) = 0;
    virtual void touchCancelled() { }
    void recognized();

private:
    enum class Phase { began, moved, ended };
    void follow(Phase phase, QPointF point);

    QPointer<QWidget> view_;
    std::vector<Action> actions_;
    QPointF location_;
    bool enabled_ = true;
    bool tracking_ = false;
};

// A single tap: touch down and up without moving further than a finger's slop.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double allowableMovement = 10;
    using GestureRecognizer::GestureRecognizer;

protected:
    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(QPointF point) override;

private:
    QPointF start_;
    bool possible_ = false;
};

// A quick stroke in one of the allowed directions.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    enum Direction { right = 1, left = 2, up = 4, down = 8 };
    static constexpr double minimumDistance = 50;

    explicit SwipeGestureRecognizer(QWidget* view, int directions = right);
    int direction() const { return directions_; }
    void setDirection(int directions) { directions_ = directions; }

protected:
    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(QPointF point) override;

private:
    int directions_;
    QPointF start_;
    bool possible_ = false;
};

} // namespace ui
