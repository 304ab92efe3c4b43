#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/LoungeDetails/LoungeTextSection.h"

#include "Rx/Binder.h"
#include "Rx/Traits/SharedSequence.h"

#include <QLayout>
#include <QPointer>

namespace app {

LoungeAdditionalView::LoungeAdditionalView(std::shared_ptr<LoungeAdditionalViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
}

// The subscription ends before the labels it writes to.
LoungeAdditionalView::~LoungeAdditionalView() { disposeBag_ = rx::DisposeBag(); }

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
    QPointer<LoungeAdditionalView> section(this);
    viewModel_->additionalInfoDescription()
        .asDriver()
        .drive(rx::Binder<std::string>([section](const std::string& text) {
            if (section)
                section->show(text);
        }))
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
