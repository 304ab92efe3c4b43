#include "App/UI/LanguageSettings/LanguageSettingsTableHeader.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <algorithm>

namespace app {

LanguageSettingsTableHeader::LanguageSettingsTableHeader(QWidget* parent)
    : ui::BoundView(parent), titleLabel_(new ui::Label), dividerLineView_(new ui::View)
{
    titleLabel_->setBackgroundColor(ui::Color::clear());
    titleLabel_->setFont(UIFont::vtFont(ProbaPro::bold, LayoutMetrics::titleLabelFontSize));
    titleLabel_->setTextColor(UIColor::VT::primaryText());
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAccessibilityIdentifier("languageSettingsTableHeader");
    dividerLineView_->setBackgroundColor(UIColor::with(UIColor::VT::dividerLineColor(), UIColor::Alpha::twenty));
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

void LanguageSettingsTableHeader::setupSubviews()
{
    addSubview(titleLabel_);
    addSubview(dividerLineView_);
}

int LanguageSettingsTableHeader::heightForWidth(int width) const
{
    const int labelWidth = std::max(0, width - 2 * int(LayoutMetrics::leftRightMargin));
    return int(LayoutMetrics::topMargin) + titleLabel_->heightForWidth(labelWidth) +
           int(LayoutMetrics::bottomLineTopMargin) + int(LayoutMetrics::bottomLineHeight);
}

void LanguageSettingsTableHeader::layoutSubviews()
{
    const int labelWidth = std::max(0, width() - 2 * int(LayoutMetrics::leftRightMargin));
    const int labelHeight = titleLabel_->heightForWidth(labelWidth);
    titleLabel_->setGeometry(int(LayoutMetrics::leftRightMargin), int(LayoutMetrics::topMargin), labelWidth,
                             labelHeight);
    const int lineTop = int(LayoutMetrics::topMargin) + labelHeight + int(LayoutMetrics::bottomLineTopMargin);
    dividerLineView_->setGeometry(int(LayoutMetrics::bottomLineLeftMargin), lineTop,
                                  std::max(0, width() - int(LayoutMetrics::bottomLineLeftMargin)),
                                  int(LayoutMetrics::bottomLineHeight));
}

void LanguageSettingsTableHeader::setViewModel(std::shared_ptr<LanguageSettingsTableHeaderViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    disposeBag_ = rx::DisposeBag();
    bindToViewModel();
}

void LanguageSettingsTableHeader::bindToViewModel()
{
    if (!viewModel_)
        return;
    styledDriver(localizedStream(viewModel_->title()), TextType::headingPrimary, UIColor::VT::primaryText(),
                 ui::TextAlignment::left, false)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
}

}  // namespace app
