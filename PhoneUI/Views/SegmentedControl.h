#pragma once

#include "PhoneUI/Text/AttributedString.h"
#include "PhoneUI/Views/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// A row of segments, one selected; a tap on another sends valueChanged.
class SegmentedControl : public Control {
public:
    static constexpr int noSegment = -1;

    explicit SegmentedControl(std::vector<std::string> titles = {}, QWidget* parent = nullptr);

    std::size_t numberOfSegments() const { return titles_.size(); }
    void insertSegment(const std::string& title, std::size_t index);
    void removeAllSegments();
    std::string titleForSegment(std::size_t index) const;
    void setTitle(const std::string& title, std::size_t index);

    int selectedSegmentIndex() const { return selected_; }
    // From code: no valueChanged.
    void setSelectedSegmentIndex(int index);
    // Font and colour of the titles per state (normal or selected).
    void setTitleTextAttributes(const TextAttributes& attributes, ControlState state);
    std::optional<Color> selectedSegmentTintColor() const { return selectedTint_; }
    void setSelectedSegmentTintColor(std::optional<Color> color);

    // A tap on the segment at `index` (tests).
    void tapSegment(std::size_t index);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF segmentRect(std::size_t index) const;

    std::vector<std::string> titles_;
    int selected_ = noSegment;
    TextAttributes normalAttributes_;
    TextAttributes selectedAttributes_;
    std::optional<Color> selectedTint_;
};

} // namespace ui
