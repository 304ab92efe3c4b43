/*
 * Declares a padded, bordered message view whose label the caller fills, defaulting to the
 * secondary colour and an 8-point margin.
 */
#pragma once

#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/Label.h"

#include <optional>

namespace app {

// A multi-line text inside a one-point coloured border; the caller styles the text.
class BorderedMessageView : public ui::View {
public:
    // Defaults for the constructor arguments. The colour is a function because its value is built
    // at run time.
    struct Default {
        static const ui::Color& borderColor();
        static constexpr double borderMargin = 8;
    };

    explicit BorderedMessageView(const ui::Color& borderColor = Default::borderColor(),
                                 double borderMargin = Default::borderMargin);

    // Reads straight from the label, so text set through label() also shows up here.
    const std::optional<ui::AttributedString>& attributedText() const { return label_->attributedText(); }
    void setAttributedText(std::optional<ui::AttributedString> text);
    // Direct access to the label's settings; setting text through it skips the relayout that
    // setAttributedText performs.
    ui::Label& label() { return *label_; }

    QSize sizeHint() const override;
    // Height depends on width because the label wraps.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    ui::Label* label_;
    double margin_;
};

}  // namespace app
