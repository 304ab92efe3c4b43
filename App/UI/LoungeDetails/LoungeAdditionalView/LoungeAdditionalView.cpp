#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalView.h"

#include "App/Shared/UI/Styles/TextType.h"

#include "Rx/Binder.h"
#include "Rx/Traits/SharedSequence.h"

#include "PhoneUI/Reactive/Weakly.h"

namespace app {

// The two identifiers are paired the other way round from the sister sections'.
LoungeAdditionalView::LoungeAdditionalView(std::shared_ptr<LoungeAdditionalViewModelType> viewModel)
    : TextSectionView({"loungeDetails.additional", "loungeAdditionalContent", "loungeAdditionalTitle"}),
      viewModel_(std::move(viewModel))
{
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
    const bool shown = !text.empty();
    titleLabel().setVisible(shown);
    contentLabel().setVisible(shown);
    if (!shown) {
        setFixedHeight(0);
        return;
    }
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    contentLabel().setAttributedText(styled(text, TextType::bodyRegular));
}

}  // namespace app
