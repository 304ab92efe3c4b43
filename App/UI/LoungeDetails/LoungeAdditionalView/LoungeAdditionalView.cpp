#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/LoungeDetails/LoungeTextSection.h"

#include "Rx/Binder.h"
#include "Rx/Traits/SharedSequence.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <QLayout>

namespace app {

LoungeAdditionalView::LoungeAdditionalView(std::shared_ptr<LoungeAdditionalViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
}

// The two identifiers are paired the other way round from the sister sections'.
ui::Label& LoungeAdditionalView::additionalTitleLabel()
{
    if (!additionalTitleLabel_) {
        additionalTitleLabel_ = LoungeTextSection::makeTitleLabel("loungeDetails.additional", "loungeAdditionalContent");
        addSubview(additionalTitleLabel_);
    }
    return *additionalTitleLabel_;
}

ui::Label& LoungeAdditionalView::additionalContentLabel()
{
    if (!additionalContentLabel_) {
        additionalContentLabel_ = LoungeTextSection::makeContentLabel("loungeAdditionalTitle");
        addSubview(additionalContentLabel_);
    }
    return *additionalContentLabel_;
}

// The labels are kept; only their layout goes, and they with it out of sight.
void LoungeAdditionalView::clearSubviews()
{
    delete layout();
    additionalTitleLabel().hide();
    additionalContentLabel().hide();
}

void LoungeAdditionalView::setupSubviews()
{
    clearSubviews();
    LoungeTextSection::layOut(*this, LoungeTextSection::LayoutMetrics::titleTopInset, &additionalTitleLabel(),
                              &additionalContentLabel());
    additionalTitleLabel().show();
    additionalContentLabel().show();
}

void LoungeAdditionalView::bindToViewModel()
{
    viewModel_->additionalInfoDescription()
        .asDriver()
        .drive(rx::Binder<std::string>(
            ui::weakly(this, [](LoungeAdditionalView& section, const std::string& text) { section.show(text); })))
        .disposed(disposeBag_);
}

// Only a text without any character collapses the section; blanks still show it.
void LoungeAdditionalView::show(const std::string& text)
{
    if (text.empty()) {
        clearSubviews();
        setFixedHeight(0);
        return;
    }
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setupSubviews();
    additionalContentLabel().setAttributedText(styled(text, TextType::bodyRegular));
}

}  // namespace app
