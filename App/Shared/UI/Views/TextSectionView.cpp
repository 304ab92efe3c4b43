/*
 * Builds a details section as a vertical layout of the heading over the content, 16 points apart,
 * with the heading titleTopInset down. The constructor also binds the heading's text, optionally
 * uppercased, into the bound view's bag. Subclasses fill the content label through bindText.
 */
#include "App/Shared/UI/Views/TextSectionView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

TextSectionView::TextSectionView(Texts texts, ui::View* content) : titleLabel_(new ui::Label)
{
    setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setAccessibilityIdentifier(texts.titleIdentifier);
    // Without a content view, the section makes its own wrapping label, which bindText later
    // fills.
    if (!content) {
        contentLabel_ = new ui::Label;
        contentLabel_->setNumberOfLines(0);
        content = contentLabel_;
    }
    content->setAccessibilityIdentifier(texts.contentIdentifier);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(texts.titleTopInset), 0, 0);
    column->setSpacing(int(LayoutMetrics::contentTopMargin));
    column->addWidget(titleLabel_);
    column->addWidget(content);

    // followsLanguage takes a stream of the key's text; otherwise just emits the text of this
    // moment once.
    const auto title = texts.heading == Heading::followsLanguage
                           ? localizedStream(texts.titleKey)
                           : rx::Observable<std::string>::just(localized(texts.titleKey));
    styledDriver(texts.uppercasedTitle ? uppercased(title) : title, TextType::headingRegular)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
}

void TextSectionView::bindText(const rx::Observable<std::string>& text)
{
    styledDriver(text, TextType::bodyRegular).drive(ui::reactive::attributedText(contentLabel_)).disposed(disposeBag_);
}

}  // namespace app
