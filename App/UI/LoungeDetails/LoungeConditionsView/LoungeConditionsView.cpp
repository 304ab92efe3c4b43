/*
 * Shows the lounge's conditions as a titled text section whose body is a bulleted label. The
 * public constructor builds the label in the body-regular style and hands it to the private
 * constructor. There it goes both to the base section and to this view, so binding can update the
 * same label the section shows. bindToViewModel then replaces the label's rows with each new list
 * of lines from the model.
 */
#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsView.h"

#include "App/Shared/UI/Styles/TextType.h"

#include "Rx/Binder.h"
#include "Rx/Traits/SharedSequence.h"

#include "PhoneUI/Reactive/Weakly.h"

namespace app {

LoungeConditionsView::LoungeConditionsView(std::shared_ptr<LoungeConditionsViewModelType> viewModel)
    : LoungeConditionsView(std::move(viewModel),
                           new MultipleBulletedLabel(TextType(TextType::bodyRegular).stylingAttributes()))
{
}

// The base section is given the title key and the identifiers for the title and the content, and
// keeps rows as its body.
LoungeConditionsView::LoungeConditionsView(std::shared_ptr<LoungeConditionsViewModelType> viewModel,
                                           MultipleBulletedLabel* rows)
    : TextSectionView({"loungeDetails.conditions", "loungeConditionsTitle", "loungeConditionsContent"}, rows),
      viewModel_(std::move(viewModel)),
      conditionContentLabel_(rows)
{
}

void LoungeConditionsView::bindToViewModel()
{
    // Each new list replaces every row through setTexts. The label is reached weakly, so the
    // subscription does not keep it in existence.
    viewModel_->conditionsDescription()
        .asDriver()
        .drive(rx::Binder<std::vector<std::string>>(
            ui::weakly(conditionContentLabel_, [](MultipleBulletedLabel& rows,
                                                  const std::vector<std::string>& lines) { rows.setTexts(lines); })))
        .disposed(disposeBag_);
}

}  // namespace app
