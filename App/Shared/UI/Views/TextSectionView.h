#pragma once

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Observable.h"

#include <string>

namespace app {

// A section of a details screen: a one-line heading over content that wraps, the heading set in
// from the section's top and the content 16 points below it. The content is a label for text
// unless another view is given.
class TextSectionView : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double titleTopInset = 32;
        static constexpr double contentTopMargin = 16;
    };
    // The heading is its key's text in the language of the moment the section is made, or follows
    // every later change of the language.
    enum class Heading { takenOnce, followsLanguage };
    struct Texts {
        std::string titleKey;
        std::string titleIdentifier;
        std::string contentIdentifier;
        double titleTopInset = LayoutMetrics::titleTopInset;
        bool uppercasedTitle = false;
        Heading heading = Heading::takenOnce;
    };

    // `content`, when given, is the section's (it becomes a child); else a label that wraps.
    explicit TextSectionView(Texts texts, ui::View* content = nullptr);

    ui::Label& titleLabel() const { return *titleLabel_; }
    // The content label; only a section made without a content view has one.
    ui::Label& contentLabel() const { return *contentLabel_; }

protected:
    // Shows every value of `text` in the content label from now on, as body text; texts are data,
    // styled as plain text and never read as markup. A failure shows no text.
    void bindText(const rx::Observable<std::string>& text);

private:
    ui::Label* titleLabel_;
    ui::Label* contentLabel_ = nullptr;
};

}  // namespace app
