/*
 * Builds the language list's header from nested box layouts inside the header's column: a title
 * row, a fixed gap and a divider row. setViewModel drops the previous binding and binds the new
 * view model. Its title is a localisation key that is turned into styled text, and without a view
 * model the title stays as it was.
 */
#include "App/UI/LanguageSettings/LanguageSettingsTableHeader.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QBoxLayout>

namespace app {

LanguageSettingsTableHeader::LanguageSettingsTableHeader(QWidget* parent)
    : ui::TableHeaderView(parent), titleLabel_(new ui::Label), dividerLineView_(new ui::View)
{
    titleLabel_->setBackgroundColor(ui::Color::clear());
    titleLabel_->setFont(UIFont::vtFont(ProbaPro::bold, LayoutMetrics::titleLabelFontSize));
    titleLabel_->setTextColor(UIColor::VT::primaryText());
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAccessibilityIdentifier("languageSettingsTableHeader");
    dividerLineView_->setBackgroundColor(UIColor::VT::divider());
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

// The title keeps the side margins; the divider starts nearer the left edge and runs to the right.
void LanguageSettingsTableHeader::setupSubviews()
{
    // Only the top is inset here; the side margins come from the rows inside.
    column().setContentsMargins(0, int(LayoutMetrics::topMargin), 0, 0);
    auto* title = new QHBoxLayout;
    title->setContentsMargins(int(LayoutMetrics::leftRightMargin), 0, int(LayoutMetrics::leftRightMargin), 0);
    title->addWidget(titleLabel_);
    column().addLayout(title);
    column().addSpacing(int(LayoutMetrics::bottomLineTopMargin));
    auto* line = new QHBoxLayout;
    line->setContentsMargins(int(LayoutMetrics::bottomLineLeftMargin), 0, 0, 0);
    // The fixed height keeps the divider at 1 point whatever room the layout offers.
    dividerLineView_->setFixedHeight(int(LayoutMetrics::bottomLineHeight));
    line->addWidget(dividerLineView_);
    column().addLayout(line);
}

void LanguageSettingsTableHeader::setViewModel(std::shared_ptr<LanguageSettingsTableHeaderViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    // A fresh bag ends the subscription to the previous key before the new one is bound.
    disposeBag_ = rx::DisposeBag();
    bindToViewModel();
}

void LanguageSettingsTableHeader::bindToViewModel()
{
    if (!viewModel_)
        return;
    // localizedStream follows the key, so the title is restyled in the new language after each
    // change.
    styledDriver(localizedStream(viewModel_->title()), TextType::headingPrimary, UIColor::VT::primaryText(),
                 ui::TextAlignment::left, false)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
}

}  // namespace app
