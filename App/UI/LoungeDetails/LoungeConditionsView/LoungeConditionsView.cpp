#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/LoungeDetails/LoungeTextSection.h"

#include "Rx/Binder.h"
#include "Rx/Traits/SharedSequence.h"

#include "PhoneUI/Reactive/Weakly.h"

namespace app {

LoungeConditionsView::LoungeConditionsView(std::shared_ptr<LoungeConditionsViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
}

ui::Label& LoungeConditionsView::conditionsTitleLabel()
{
    if (!conditionsTitleLabel_)
        conditionsTitleLabel_ = LoungeTextSection::makeTitleLabel("loungeDetails.conditions", "loungeConditionsTitle");
    return *conditionsTitleLabel_;
}

MultipleBulletedLabel& LoungeConditionsView::conditionContentLabel()
{
    if (!conditionContentLabel_) {
        conditionContentLabel_ = new MultipleBulletedLabel(TextType(TextType::bodyRegular).stylingAttributes());
        conditionContentLabel_->setAccessibilityIdentifier("loungeConditionsContent");
    }
    return *conditionContentLabel_;
}

void LoungeConditionsView::setupSubviews()
{
    LoungeTextSection::layOut(*this, LoungeTextSection::LayoutMetrics::titleTopInset, &conditionsTitleLabel(),
                              &conditionContentLabel());
}

void LoungeConditionsView::bindToViewModel()
{
    viewModel_->conditionsDescription()
        .asDriver()
        .drive(rx::Binder<std::vector<std::string>>(
            ui::weakly(&conditionContentLabel(), [](MultipleBulletedLabel& rows,
                                                    const std::vector<std::string>& lines) { rows.setTexts(lines); })))
        .disposed(disposeBag_);
}

}  // namespace app
