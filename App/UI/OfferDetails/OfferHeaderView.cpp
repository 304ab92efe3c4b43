/*
 * Shows the offer's title in heading style above the outlet name in body style, both left-aligned.
 * The two wrapping labels sit in a vertical layout with the top inset and spacing from
 * LayoutMetrics. bindToViewModel feeds each label from its view model stream and keeps the
 * bindings in disposeBag_.
 */
#include "App/UI/OfferDetails/OfferHeaderView.h"

#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

namespace {
// The identifiers name the other label's content; scripts that drive the screen rely on them.
ui::Label* makeLabel(const char* identifier)
{
    auto* label = new ui::Label;
    // Zero sets no line limit, so long titles wrap instead of being cut.
    label->setNumberOfLines(0);
    label->setAccessibilityIdentifier(identifier);
    return label;
}
}  // namespace

OfferHeaderView::OfferHeaderView(std::shared_ptr<OfferHeaderViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent),
      viewModel_(std::move(viewModel)),
      offerHeaderTitle_(makeLabel("offerOutletName")),
      offerHeaderSubtitle_(makeLabel("offerShortDescription"))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
}

void OfferHeaderView::setupSubviews()
{
    // The layout is built with this view as its parent, so it is installed on the view, and the
    // labels added to it are parented to the view.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(LayoutMetrics::topContentInset), 0, 0);
    column->setSpacing(int(LayoutMetrics::verticalSpacingBetweenContent));
    column->addWidget(offerHeaderTitle_);
    column->addWidget(offerHeaderSubtitle_);
}

void OfferHeaderView::bindToViewModel()
{
    // The title label shows the short description even though its identifier is "offerOutletName";
    // scripts depend on that pairing.
    styledDriver(viewModel_->offerShortDescription(), TextType::headingPrimary, UIColor::VT::primaryText(),
                 ui::TextAlignment::left, false)
        .drive(ui::reactive::attributedText(offerHeaderTitle_))
        .disposed(disposeBag_);
    styledDriver(viewModel_->offerOutletName(), TextType::bodyRegular, UIColor::VT::primaryText(),
                 ui::TextAlignment::left, false)
        .drive(ui::reactive::attributedText(offerHeaderSubtitle_))
        .disposed(disposeBag_);
}

}  // namespace app
