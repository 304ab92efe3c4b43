/*
 * Builds the lounge text sections: a localised heading label and a wrapping content label, stacked
 * by a vertical layout. The content follows a string variable through a styled driver.
 * LoungeTextSectionView creates both labels lazily and lays them out in its constructor, so
 * bindContent only has to attach the text.
 */
#include "App/UI/LoungeDetails/LoungeTextSection.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

namespace LoungeTextSection {

ui::Label* makeTitleLabel(const std::string& key, const std::string& accessibilityIdentifier)
{
    auto* label = new ui::Label;
    label->setAttributedText(styled(localized(key), TextType::headingRegular));
    label->setAccessibilityIdentifier(accessibilityIdentifier);
    return label;
}

ui::Label* makeContentLabel(const std::string& accessibilityIdentifier)
{
    auto* label = new ui::Label;
    label->setAccessibilityIdentifier(accessibilityIdentifier);
    label->setNumberOfLines(0);
    return label;
}

void layOut(ui::View& section, double titleTopInset, ui::View* title, ui::View* content)
{
    auto* column = new QVBoxLayout(&section);
    // Only the top gets a margin, which is the heading's inset from the section's top.
    column->setContentsMargins(0, int(titleTopInset), 0, 0);
    column->setSpacing(int(LayoutMetrics::contentTopMargin));
    column->addWidget(title);
    column->addWidget(content);
}

}  // namespace LoungeTextSection

LoungeTextSectionView::LoungeTextSectionView(Texts texts) : texts_(std::move(texts))
{
    setBackgroundColor(UIColor::VT::appBackground());
    // texts_ is initialised before the labels are made, because their getters read it.
    LoungeTextSection::layOut(*this, texts_.titleTopInset, &titleLabel(), &contentLabel());
}

ui::Label& LoungeTextSectionView::titleLabel()
{
    if (!titleLabel_)
        titleLabel_ = LoungeTextSection::makeTitleLabel(texts_.titleKey, texts_.titleIdentifier);
    return *titleLabel_;
}

ui::Label& LoungeTextSectionView::contentLabel()
{
    if (!contentLabel_)
        contentLabel_ = LoungeTextSection::makeContentLabel(texts_.contentIdentifier);
    return *contentLabel_;
}

// Lounge texts are data: styled as plain text, never read as markup.
void LoungeTextSectionView::bindContent(const rx::Variable<std::string>& text)
{
    // The binding lives as long as the view's dispose bag, and each call adds one more.
    styledDriver(text.asObservable(), TextType::bodyRegular)
        .drive(ui::reactive::attributedText(&contentLabel()))
        .disposed(disposeBag_);
}

}  // namespace app
