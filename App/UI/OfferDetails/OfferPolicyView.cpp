/*
 * Shows a policies section: a localized, upper-cased title bound when the view is built, above one
 * bulleted row per policy from the view model. Both bindings live in disposeBag_. The title does
 * not depend on the view model, while the rows wait for bindToViewModel.
 */
#include "App/UI/OfferDetails/OfferPolicyView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Sources.h"

#include <QVBoxLayout>

namespace app {

OfferPolicyView::OfferPolicyView(std::shared_ptr<OfferPolicyViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent),
      viewModel_(std::move(viewModel)),
      titleLabel_(new ui::Label),
      bulletedLabel_(new MultipleBulletedLabel(TextType(TextType::bodyRegular).stylingAttributes()))
{
    setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setAccessibilityIdentifier("offerPolicyTitle");
    bulletedLabel_->setAccessibilityIdentifier("offerPolicyContent");
    setupSubviews();
    // The title is bound here, so the heading appears even before bindToViewModel is called.
    bindTitle();
}

void OfferPolicyView::setupSubviews()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(LayoutMetrics::topContentInset), 0, 0);
    column->setSpacing(int(LayoutMetrics::verticalSpacingBetweenContent));
    // Left alignment keeps the title at its natural width instead of stretching it across the
    // column.
    column->addWidget(titleLabel_, 0, Qt::AlignLeft);
    column->addWidget(bulletedLabel_);
}

void OfferPolicyView::bindTitle()
{
    styledDriver(uppercased(localizedStream("offerDetails.policies")), TextType::headingRegular)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
}

// Each emitted vector goes to setTexts, which replaces every row with one row per string; an empty
// vector gives no rows.
void OfferPolicyView::bindToViewModel()
{
    // A failure ends the rows' updates and leaves those shown.
    viewModel_->policyDescription()
        .bind(ui::reactive::detail::sink<std::vector<std::string>>(
            bulletedLabel_,
            [](MultipleBulletedLabel& label, const std::vector<std::string>& texts) { label.setTexts(texts); }))
        .disposed(disposeBag_);
}

}  // namespace app
