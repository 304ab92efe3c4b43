/*
 * Builds and lays out the back face of the membership card. The constructor makes the logo,
 * heading, QR image, four line views and turn-over button, binds the button and the barcode
 * stream, and then applies the shared card background. Each barcode value becomes an image: a QR
 * code rendered at the QR square's side, or the expired picture when the value is absent, empty or
 * has failed. layoutSubviews() stacks everything from the top, each element below the previous
 * one's bottom, and uses the compact sizes when isCompact_ is set.
 */
#include "App/UI/Card/DMCDetailView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/Card/DMCFaceChrome.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Traits/SharedSequence.h"

#include <cmath>

namespace app {

DMCDetailView::DMCDetailView(std::shared_ptr<DMCDetailViewModelType> viewModel, bool isCompact)
    : viewModel_(std::move(viewModel)), isCompact_(isCompact)
{
    setupSubviews();
    bindToViewModel();
    dmcFace::applyCardBackground(*this);
}

ui::ImageView& DMCDetailView::veltora()
{
    if (!veltora_)
        veltora_ = dmcFace::makeLogo(UIImage::VT::veltora(), "veltoraDetailDMC");
    return *veltora_;
}

ui::Label& DMCDetailView::digitalDMC()
{
    if (!digitalDMC_) {
        digitalDMC_ = new ui::Label;
        // The heading uses the small card style when compact and the big one otherwise.
        digitalDMC_->setAttributedText(styled(heading, isCompact_ ? TextType::cardSmall : TextType::cardBig,
                                              UIColor::VT::primary(), ui::TextAlignment::left, false));
        digitalDMC_->setAccessibilityIdentifier("digitalMembershipCardDetailDMC");
    }
    return *digitalDMC_;
}

// Stretched to its square: the QR image is asked for at exactly that size.
ui::ImageView& DMCDetailView::qrCode()
{
    if (!qrCode_) {
        qrCode_ = new ui::ImageView;
        qrCode_->setContentMode(ui::ContentMode::scaleToFill);
        qrCode_->setAccessibilityIdentifier("qrCodeDetailDMC");
    }
    return *qrCode_;
}

ui::Button& DMCDetailView::flipDMC()
{
    if (!flipDMC_)
        flipDMC_ = dmcFace::makeFlipButton("flipDetailDMC");
    return *flipDMC_;
}

void DMCDetailView::setupSubviews()
{
    addSubview(&veltora());
    addSubview(&digitalDMC());
    addSubview(&qrCode());
    memberName_ = new DMCInfoView(viewModel_->memberNameViewModel(), isCompact_);
    memberNumber_ = new DMCInfoView(viewModel_->memberNumberViewModel(), isCompact_);
    creationDate_ = new DMCInfoView(viewModel_->creationDateViewModel(), isCompact_);
    membershipExpiry_ = new DMCInfoView(viewModel_->membershipExpiryViewModel(), isCompact_);
    // This list order is the order on screen, because layoutSubviews walks the same four lines in
    // the same order.
    for (DMCInfoView* row : {memberName_, memberNumber_, creationDate_, membershipExpiry_})
        addSubview(row);
    // Last, so that it lies above a line it overlaps and takes the touches.
    addSubview(&flipDMC());
}

void DMCDetailView::bindToViewModel()
{
    ui::reactive::bindAction(&flipDMC(), viewModel_->flipAction()).disposed(disposeBag_);
    const double dimension = LayoutMetrics::qrDimension(isCompact_);
    // A failure shows the expired picture from then on.
    viewModel_->dmcBarCode()
        .asDriverOnErrorJustReturn(std::nullopt)
        .map([dimension](const std::optional<std::string>& barCode) {
            // An empty string is treated like an absent one, so the expired picture is shown
            // instead of a QR code of nothing.
            if (barCode && !barCode->empty())
                return UIImage::qrCode(*barCode, dimension);
            return UIImage::VT::expiredDMCQR();
        })
        .drive(ui::reactive::image(&qrCode()))
        .disposed(disposeBag_);
}

void DMCDetailView::layoutSubviews()
{
    const int w = width();
    const int logoWidth = int(LayoutMetrics::veltoraWidth(isCompact_));
    // The logo is centred, using integer division; for example, a width of 320 gives x = 77
    // compact (logo 166) and x = 65 otherwise (logo 190).
    veltora().setGeometry((w - logoWidth) / 2, int(LayoutMetrics::topMargin), logoWidth,
                          int(LayoutMetrics::veltoraHeight(isCompact_)));
    const QSize headingSize = digitalDMC().sizeHint();
    digitalDMC().setGeometry((w - headingSize.width()) / 2,
                             veltora().geometry().bottom() + 1 + int(LayoutMetrics::digitalTopMargin),
                             headingSize.width(), headingSize.height());
    const int qrSide = int(LayoutMetrics::qrDimension(isCompact_));
    qrCode().setGeometry((w - qrSide) / 2,
                         digitalDMC().geometry().bottom() + 1 + int(LayoutMetrics::qrTopMargin(isCompact_)), qrSide,
                         qrSide);

    const int margin = int(LayoutMetrics::leftRightMargin);
    const int rowWidth = std::max(0, w - 2 * margin);
    // The gap below the QR square reuses the gap above it: 18 compact, 24 otherwise.
    int top = qrCode().geometry().bottom() + 1 + int(LayoutMetrics::qrTopMargin(isCompact_));
    for (DMCInfoView* row : {memberName_, memberNumber_, creationDate_, membershipExpiry_}) {
        const int rowHeight = row->heightForWidth(rowWidth);
        row->setGeometry(margin, top, rowWidth, rowHeight);
        top += rowHeight + int(LayoutMetrics::infoTopMargin(isCompact_));
    }
    dmcFace::placeFlipButton(flipDMC(), *this, LayoutMetrics::flipDMCRightMargin, LayoutMetrics::flipDMCBottomMargin,
                             LayoutMetrics::flipDMCButtonDimension);
}

}  // namespace app
