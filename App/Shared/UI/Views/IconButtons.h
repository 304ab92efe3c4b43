#pragma once

#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Graphics/Image.h"
#include "PhoneUI/Views/Control.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <optional>
#include <string>

namespace app {

// One line of styled text beside an icon in a 24-point box. Text and icon are fixed when the
// control is made; a tap is reported as touch-up-inside when the touch ends, wherever it ends.
class IconTextControl : public ui::Control {
public:
    ui::Label& textLabel() const { return *textLabel_; }
    ui::ImageView& imageView() const { return *imageView_; }
    ui::View& imageContainerView() const { return *imageContainerView_; }

protected:
    // The style's attributes in `fontColor` with a baseline offset of 1 point; only that offset
    // when the style's face is missing.
    IconTextControl(const std::string& text, TextType type, const ui::Color& fontColor,
                    std::optional<ui::Image> image);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    virtual void touchBegan() {}
    virtual void touchEnded() {}

    ui::ImageView* imageView_;
    ui::View* imageContainerView_;
    ui::Label* textLabel_;

private:
    bool tracking_ = false;
};

// The text with a chevron after it at the trailing edge; dimmed while pressed.
class RightIconButton : public IconTextControl {
public:
    struct LayoutMetrics {
        static constexpr double iconWidth = 14;
        static constexpr double iconHeight = 8;
        static constexpr double iconContainerSize = 24;
        static constexpr double iconTextSpacing = 2;
        static constexpr double aplhaWhenTapped = 0.3;
    };

    RightIconButton(const std::string& text, const ui::Color& fontColor, std::optional<ui::Image> image);

    // The fitted text, the spacing and the icon box; as high as the box.
    QSize sizeHint() const override;
    void layoutSubviews() override;

protected:
    void touchBegan() override;
    void touchEnded() override;
};

// A filled, rounded control with the icon at the leading edge and the text centred.
class LeftIconButton : public IconTextControl {
public:
    struct LayoutMetrics {
        static constexpr double iconWidth = 24;
        static constexpr double iconHeight = 24;
        static constexpr double iconContainerSize = 24;
        static constexpr double iconTextSpacing = 2;
        static constexpr double iconLeftPadding = 16;
        static constexpr double buttonBaselineOffset = 1;
        static constexpr double horizontalElementPadding = 8;
        static constexpr double labelRightPadding = iconLeftPadding + iconWidth + horizontalElementPadding;
    };

    LeftIconButton(const std::string& title, const ui::Color& fontColor, std::optional<ui::Image> image);

    // The text between its two 48-point insets.
    QSize sizeHint() const override;
    void layoutSubviews() override;
};

}  // namespace app
