#pragma once

#include "PhoneUI/Graphics/Color.h"

#include <QPointer>

namespace ui {
class Window;
}

namespace app {

class FullScreenActivityIndicatorView;

// The two looks of the full-screen activity view.
class ActivityViewPresenterStyle {
public:
    enum Value { normal, dmc };

    constexpr ActivityViewPresenterStyle(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    ui::Color backgroundColor() const;
    ui::Color indicatorColor() const;

private:
    Value value_;
};

// Covers the whole window while a feature waits for slow work. Callers pair each show with one
// hide.
class ActivityViewPresenterType {
public:
    virtual ~ActivityViewPresenterType() = default;
    void showActivityIndicator() { showActivityIndicator(ActivityViewPresenterStyle::normal); }
    virtual void showActivityIndicator(ActivityViewPresenterStyle style) = 0;
    virtual void hideActivityIndicator() = 0;
};

// The activity view over one window, fading in and out.
class FullScreenActivityPresenter final : public ActivityViewPresenterType {
public:
    explicit FullScreenActivityPresenter(ui::Window& window);

    using ActivityViewPresenterType::showActivityIndicator;
    // A view still shown from an earlier show is taken away at once, so that one hide always
    // uncovers the window.
    void showActivityIndicator(ActivityViewPresenterStyle style) override;
    // Fades the view out and then takes it out of the window.
    void hideActivityIndicator() override;

    // The view shown last, while it exists.
    FullScreenActivityIndicatorView* fullScreenActivityView() const;

    struct Constants {
        static constexpr double animationDuration = 0.2;
    };

private:
    QPointer<ui::Window> window_;
    QPointer<FullScreenActivityIndicatorView> fullScreenActivityView_;
};

}  // namespace app
