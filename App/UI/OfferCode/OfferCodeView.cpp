/*
 * Lays out the offer code screen: merchant name, description, logo, a QR code drawn over its
 * background, the code as text, a separator, and a box with the redemption heading and
 * instructions. The constructor creates every subview, styles the fixed parts and adds them to the
 * tree. It then fills the texts and the QR image from the view model, reading them once, with no
 * subscription. All geometry comes from frames(width), which heightForWidth and layoutSubviews
 * both use, so the reported height matches the laid-out result.
 */
#include "App/UI/OfferCode/OfferCodeView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>

namespace app {

namespace {

ui::Label* makeLabel(int lines, const char* identifier)
{
    auto* label = new ui::Label;
    label->setNumberOfLines(lines);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// With a null image the view stays empty; the QR view starts that way and gets its image in
// bindToViewModel.
ui::ImageView* makeImageView(const std::optional<ui::Image>& image, const char* identifier)
{
    auto* view = new ui::ImageView;
    view->setImage(image);
    view->setContentMode(ui::ContentMode::scaleAspectFit);
    view->setAccessibilityIdentifier(identifier);
    return view;
}

std::optional<ui::AttributedString> centred(const std::string& text, TextType type)
{
    return styled(text, type, UIColor::VT::primaryText(), ui::TextAlignment::center);
}

}  // namespace

OfferCodeView::OfferCodeView(std::shared_ptr<OfferCodeViewModelType> viewModel, QWidget* parent)
    : ui::View(parent), viewModel_(std::move(viewModel)),
      merchantNameLabel_(makeLabel(2, "OfferRedemptionMerchantNameLabel")),
      descriptionLabel_(makeLabel(2, "OfferRedemptionDescriptionLabel")),
      vtLogo_(makeImageView(UIImage::VT::vtLogoOfferCode(), "VT Logo OfferCode")),
      qrCodeImageBackground_(makeImageView(UIImage::VT::qrCodeBackground(), "OfferRedemptionCodeQRImageBackground")),
      qrCodeImage_(makeImageView(std::nullopt, "OfferRedemptionCodeQRImage")),
      offerCodeLabel_(makeLabel(1, "OfferRedemptionCodeLabel")), separatorLineView_(new ui::View),
      redemptionOverviewView_(new ui::View), redemptionHeaderLabel_(makeLabel(2, "OfferRedemptionHeader")),
      redemptionInstructionsLabel_(makeLabel(0, "OfferRedemptionInstructions"))
{
    separatorLineView_->setBackgroundColor(UIColor::VT::divider());
    separatorLineView_->setAccessibilityIdentifier("OfferRedemptionSeparator");
    // Read once: the heading stays in the language the screen was built in.
    redemptionHeaderLabel_->setAttributedText(
        centred(uppercased(localized("howtoretreive.subtitle")), TextType::headingRegular));
    setupSubviews();
    bindToViewModel();
}

void OfferCodeView::setupSubviews()
{
    // The QR image and the two redemption labels are left out here: they are children of the
    // background and the overview, so their frames are relative to those parents.
    for (ui::View* view : std::initializer_list<ui::View*>{merchantNameLabel_, descriptionLabel_, vtLogo_,
                                                           qrCodeImageBackground_, offerCodeLabel_,
                                                           separatorLineView_, redemptionOverviewView_})
        addSubview(view);
    qrCodeImageBackground_->addSubview(qrCodeImage_);
    redemptionOverviewView_->addSubview(redemptionHeaderLabel_);
    redemptionOverviewView_->addSubview(redemptionInstructionsLabel_);
}

void OfferCodeView::bindToViewModel()
{
    merchantNameLabel_->setAttributedText(centred(viewModel_->offerMerchantName(), TextType::headingPrimary));
    offerCodeLabel_->setAttributedText(centred(viewModel_->offerCode(), TextType::codeBold));
    // Made once, at the size it is shown at.
    qrCodeImage_->setImage(UIImage::qrCode(viewModel_->offerCode(), LayoutMetrics::qrCodeImageDimension));
    descriptionLabel_->setAttributedText(centred(viewModel_->offerDescription(), TextType::bodyRegular));
    redemptionInstructionsLabel_->setAttributedText(centred(viewModel_->offerInstructions(), TextType::bodyRegular));
}

OfferCodeView::Frames OfferCodeView::frames(int width) const
{
    Frames f;
    // Example: width 375 and a margin of 16 give textWidth 343; a width under twice the margin
    // clamps to 0 rather than going negative.
    const int margin = int(LayoutMetrics::leftRightMargin);
    const int textWidth = std::max(0, width - 2 * margin);
    // Example: width 375 and w 100 give x 137 by integer division; a code label 400 wide gives x
    // -12, so it overhangs both sides.
    const auto centredAt = [width](int top, int w, int h) { return QRect((width - w) / 2, top, w, h); };

    f.merchantName =
        QRect(margin, int(LayoutMetrics::topMargin), textWidth, merchantNameLabel_->heightForWidth(textWidth));
    // QRect::bottom() is top + height - 1, so each following frame starts at bottom() + 1 plus its
    // own top margin.
    f.description = QRect(margin, f.merchantName.bottom() + 1 + int(LayoutMetrics::descriptionLabelTopMargin),
                          textWidth, descriptionLabel_->heightForWidth(textWidth));
    f.logo = centredAt(f.description.bottom() + 1 + int(LayoutMetrics::logoTopMargin), int(LayoutMetrics::logoWidth),
                       int(LayoutMetrics::logoHeight));
    const int background = int(LayoutMetrics::qrCodeImageBackgroundDimension);
    f.qrBackground = centredAt(f.logo.bottom() + 1 + int(LayoutMetrics::qrCodeImageTopMargin), background, background);
    const int qr = int(LayoutMetrics::qrCodeImageDimension);
    // In the background's coordinates, since the QR image is its child; a background of 200 and a
    // qr of 160 place it at (20, 20).
    f.qrImage = QRect((background - qr) / 2, (background - qr) / 2, qr, qr);
    // One line as wide as the code needs, centred, even when that is wider than the view.
    const QSize code = offerCodeLabel_->sizeHint();
    f.code = centredAt(f.qrBackground.bottom() + 1 + int(LayoutMetrics::offerCodeLabelTopMargin), code.width(),
                       code.height());
    f.separator = QRect(margin, f.code.bottom() + 1 + int(LayoutMetrics::separatorLineTopMargin), textWidth,
                        int(LayoutMetrics::separatorHeight));
    // The header and instructions sit inside the overview, which already starts at the margin, so
    // they get the margin again on each side within textWidth.
    const int innerWidth = std::max(0, textWidth - 2 * margin);
    f.header = QRect(margin, int(LayoutMetrics::redemptionHeaderTopMargin), innerWidth,
                     redemptionHeaderLabel_->heightForWidth(innerWidth));
    f.instructions = QRect(margin, f.header.bottom() + 1 + int(LayoutMetrics::redemptionInstructionsTopMargin),
                           innerWidth, redemptionInstructionsLabel_->heightForWidth(innerWidth));
    // The overview is as tall as its content plus the bottom margin, and the view then adds that
    // margin again below the overview.
    const int overviewHeight = f.instructions.bottom() + 1 + int(LayoutMetrics::contentBottomMargin);
    f.overview = QRect(margin, f.separator.bottom() + 1 + int(LayoutMetrics::redemptionOverviewTopMargin), textWidth,
                       overviewHeight);
    f.height = f.overview.bottom() + 1 + int(LayoutMetrics::contentBottomMargin);
    return f;
}

QSize OfferCodeView::sizeHint() const
{
    // A view that has no width yet still reports a height for a width of at least 320.
    const int width = std::max(this->width(), 320);
    return QSize(width, heightForWidth(width));
}

// Computes every frame only to read the height; layoutSubviews repeats that work.
int OfferCodeView::heightForWidth(int width) const { return frames(width).height; }

void OfferCodeView::layoutSubviews()
{
    // Uses the same frames as heightForWidth, so a height taken from it fits this layout.
    const Frames f = frames(width());
    merchantNameLabel_->setGeometry(f.merchantName);
    descriptionLabel_->setGeometry(f.description);
    vtLogo_->setGeometry(f.logo);
    qrCodeImageBackground_->setGeometry(f.qrBackground);
    qrCodeImage_->setGeometry(f.qrImage);
    offerCodeLabel_->setGeometry(f.code);
    separatorLineView_->setGeometry(f.separator);
    redemptionOverviewView_->setGeometry(f.overview);
    redemptionHeaderLabel_->setGeometry(f.header);
    redemptionInstructionsLabel_->setGeometry(f.instructions);
}

}  // namespace app
