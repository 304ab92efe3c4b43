#pragma once

#include "PhoneUI/Views/View.h"

namespace ui {

// A spinner. Hidden while stopped unless told otherwise.
class ActivityIndicator : public View {
public:
    enum class Style { medium, large };

    explicit ActivityIndicator(Style style = Style::medium, QWidget* parent = nullptr);
    ~ActivityIndicator() override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != 0; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    // The spokes' colour; the tint colour when unset.
    void setColor(std::optional<Color> color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    Style style_;
    std::optional<Color> color_;
    bool hidesWhenStopped_ = true;
    int timer_ = 0;
    int phase_ = 0;
};

} // namespace ui
