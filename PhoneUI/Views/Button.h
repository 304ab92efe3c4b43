#pragma once

#include "PhoneUI/Graphics/Image.h"
#include "PhoneUI/Text/AttributedString.h"
#include "PhoneUI/Views/Control.h"

#include <map>
#include <optional>
#include <string>

namespace ui {

// A button with a title, an image and a background image per state. A state
// without its own value shows the normal state's. A per-state background
// colour is a one-pixel background image (Image::filled). Template images,
// background ones too, are drawn in the tint colour.
class Button : public Control {
public:
    enum class Type {
        custom,  // draws exactly what it is given
        system,  // titles and images (unless always original) in the tint colour, faded while pressed
    };

    explicit Button(Type type = Type::custom, QWidget* parent = nullptr);

    Type buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, ControlState state);
    std::optional<std::string> title(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state);
    std::optional<Color> titleColor(ControlState state) const;
    // A styled title wins over the plain title of the same state.
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state);
    std::optional<AttributedString> attributedTitle(ControlState state) const;
    void setImage(std::optional<Image> image, ControlState state);
    std::optional<Image> image(ControlState state) const;
    void setBackgroundImage(std::optional<Image> image, ControlState state);
    std::optional<Image> backgroundImage(ControlState state) const;

    // What the button shows in its current state.
    std::optional<std::string> currentTitle() const;
    std::optional<AttributedString> currentAttributedTitle() const;
    std::optional<Image> currentImage() const;
    std::optional<Image> currentBackgroundImage() const;

    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(const Font& font);
    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts) { adjustsImageWhenHighlighted_ = adjusts; update(); }
    EdgeInsets contentEdgeInsets() const { return contentInsets_; }
    void setContentEdgeInsets(EdgeInsets insets);
    EdgeInsets imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(EdgeInsets insets);
    EdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(EdgeInsets insets);

    // Taps the button as a finger would (tests, keyboard).
    void tap();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void stateDidChange() override;

private:
    template <typename T>
    static std::optional<T> resolve(const std::map<unsigned, T>& values, ControlState state);
    // The title as drawn now: styled, or plain in the state's colour.
    std::optional<AttributedString> displayedTitle() const;
    void changed();

    Type type_;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color> titleColors_;
    std::map<unsigned, AttributedString> attributedTitles_;
    std::map<unsigned, Image> images_;
    std::map<unsigned, Image> backgrounds_;
    Font titleFont_;
    bool adjustsImageWhenHighlighted_ = true;
    EdgeInsets contentInsets_;
    EdgeInsets imageInsets_;
    EdgeInsets titleInsets_;
};

} // namespace ui
