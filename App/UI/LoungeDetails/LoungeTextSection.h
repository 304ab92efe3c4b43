#pragma once

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Subjects/Variable.h"

#include <string>

namespace app {

// What the lounge text sections share: a one-line heading over content that wraps, the heading
// set in from the section's top and the content 16 points below it.
namespace LoungeTextSection {

struct LayoutMetrics {
    static constexpr double titleTopInset = 32;
    static constexpr double openingHoursTitleTopInset = 44;
    static constexpr double contentTopMargin = 16;
};

// The heading: the key's text, localised once, one line.
ui::Label* makeTitleLabel(const std::string& key, const std::string& accessibilityIdentifier);
// An empty label that wraps its text over as many lines as it needs.
ui::Label* makeContentLabel(const std::string& accessibilityIdentifier);
// Stacks the heading and the content in `section`; the section is as tall as they need.
void layOut(ui::View& section, double titleTopInset, ui::View* title, ui::View* content);

}  // namespace LoungeTextSection

// A section that always shows its heading, over a text that follows a model's variable.
class LoungeTextSectionView : public ui::BoundView {
public:
    struct Texts {
        std::string titleKey;
        std::string titleIdentifier;
        std::string contentIdentifier;
        double titleTopInset;
    };

    explicit LoungeTextSectionView(Texts texts);

protected:
    // Shows every value of `text` from now on, styled as body text.
    void bindContent(const rx::Variable<std::string>& text);

private:
    ui::Label& titleLabel();
    ui::Label& contentLabel();

    Texts texts_;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* contentLabel_ = nullptr;
};

}  // namespace app
