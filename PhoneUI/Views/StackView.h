#pragma once

#include "PhoneUI/Views/View.h"

#include <vector>

class QBoxLayout;

namespace ui {

// Lays its arranged views in a row or a column; hidden ones take no room.
class StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    enum class Alignment { fill, leading, center, trailing };
    enum class Distribution { fill, fillEqually };

    explicit StackView(Axis axis = Axis::vertical, QWidget* parent = nullptr);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    EdgeInsets layoutMargins() const { return margins_; }
    void setLayoutMargins(EdgeInsets margins);

    const std::vector<View*>& arrangedSubviews() const { return arranged_; }
    // An arranged view keeps its hidden state: one hidden before it is added stays hidden.
    void addArrangedSubview(View* view);
    void insertArrangedSubview(View* view, std::size_t index);
    // Takes the view out of the arrangement; it stays a subview.
    void removeArrangedSubview(View* view);

private:
    void rebuild();

    Axis axis_;
    double spacing_ = 0;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    EdgeInsets margins_;
    std::vector<View*> arranged_;
    QBoxLayout* layout_ = nullptr;
};

} // namespace ui
