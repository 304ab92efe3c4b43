/*
 * Draws one entitlement card. At the top are a centred title, a circle holding either the infinity
 * image or the remaining count, a caption and an optional guest-visits line. At the bottom are a
 * divider and two columns, used and pending, each with a value above a caption. Each subview is
 * made on first access; the constructor adds all of them, then binds the view model's streams into
 * styled text. The top block is laid out downward from the top margin, and the columns upward from
 * the bottom edge. The guest line's gap is shared state, set by its binding and read by both
 * measuring and layout.
 */
#include "App/UI/Account/EntitlementView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/StreamHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Views/Hairline.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"
#include "Rx/Operators/Map.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
using OptionalText = std::optional<std::string>;

ui::Label* newLabel(const char* identifier, int lines)
{
    // Each label starts with an identifier and a line count. Its text arrives later, through
    // `bindText` or the guest-visits binding.
    auto* label = new ui::Label;
    label->setAccessibilityIdentifier(identifier);
    label->setNumberOfLines(lines);
    return label;
}

rx::Observable<OptionalText> optionalTexts(const rx::Observable<std::string>& texts)
{
    // Wraps every text, so this never yields an empty optional; that lets plain strings share
    // `bindText`'s optional path.
    return texts.map([](const std::string& text) { return OptionalText(text); });
}

// A one-line label at its natural size, centred on `centreX`.
QRect centred(const ui::Label& label, int centreX, int top, int maxWidth)
{
    const QSize size = label.sizeHint();
    // The width is capped at `maxWidth`, and a negative `maxWidth` gives 0. With centre 160 and
    // hint width 100, x is 110; an odd width of 101 also starts at 110, ending one unit right of
    // centre.
    const int width = std::min(size.width(), std::max(0, maxWidth));
    return QRect(centreX - width / 2, top, width, size.height());
}

const ui::Color& mutedText()
{
    // A function-local static, built on the first call and shared by every card.
    static const ui::Color colour = UIColor::with(UIColor::VT::secondaryText(), UIColor::Alpha::eighty);
    return colour;
}
}  // namespace

EntitlementView::EntitlementView(std::shared_ptr<EntitlementViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setupTopSubviews();
    setupBottomSubviews();
    // Bindings come last, so they attach to labels that already exist. The title, used and pending
    // captions bind their own text as they are created during setup.
    bindToViewModel();
}

void EntitlementView::bindText(const rx::Observable<OptionalText>& texts, ui::Label& label, TextType type,
                               const ui::Color& colour)
{
    // An empty optional clears the label's styled text. The subscription lives in `disposeBag_`
    // and ends with the view.
    texts
        .map([type, colour](const OptionalText& text) -> StyledText {
            return text ? styled(*text, type, colour, ui::TextAlignment::left, false) : std::nullopt;
        })
        .bind(ui::reactive::attributedText(&label))
        .disposed(disposeBag_);
}

ui::Label& EntitlementView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = newLabel("entitlements title", 1);
        // Bound only inside the creation branch, so repeated calls to the accessor never add
        // another binding.
        bindText(optionalTexts(localizedStream(viewModel_->titleKey())), *titleLabel_, TextType::subTitleMedium,
                 UIColor::VT::primaryText());
    }
    return *titleLabel_;
}

ui::ImageView& EntitlementView::infinityImageView()
{
    if (!infinityImageView_) {
        infinityImageView_ = new ui::ImageView;
        infinityImageView_->setAccessibilityIdentifier("infinite image");
        infinityImageView_->setImage(UIImage::VT::infinity());
    }
    return *infinityImageView_;
}

ui::View& EntitlementView::circle()
{
    if (!circle_) {
        circle_ = new ui::View;
        circle_->setAccessibilityIdentifier("remaining circle");
        // The corner radius and the border are set on the layer. The image and count placed below
        // use the circle's own coordinates, not the card's.
        circle_->layer().setCornerRadius(LayoutMetrics::circleRadius);
        circle_->layer().setBorderWidth(LayoutMetrics::circleBorderWidth);
        circle_->layer().setBorderColor(UIColor::with(UIColor::VT::primaryText(), UIColor::Alpha::forty));
        // The count lies above the image.
        circle_->addSubview(&infinityImageView());
        circle_->addSubview(&remainingValueLabel());
    }
    return *circle_;
}

ui::Label& EntitlementView::remainingLabel()
{
    if (!remainingLabel_)
        remainingLabel_ = newLabel("remaining label", 1);
    return *remainingLabel_;
}

ui::Label& EntitlementView::usedLabel()
{
    if (!usedLabel_) {
        usedLabel_ = newLabel("used label", 0);
        usedLabel_->setTextAlignment(ui::TextAlignment::center);
        // The caption wraps as needed; layout gives it the height it asks for at the column width.
        bindText(optionalTexts(localizedStream("entitlements.visits.used")), *usedLabel_, TextType::subTitleRegular,
                 mutedText());
    }
    return *usedLabel_;
}

ui::Label& EntitlementView::pendingLabel()
{
    if (!pendingLabel_) {
        pendingLabel_ = newLabel("pending label", 0);
        pendingLabel_->setTextAlignment(ui::TextAlignment::center);
        bindText(optionalTexts(localizedStream("entitlements.visits.pending")), *pendingLabel_,
                 TextType::subTitleRegular, mutedText());
    }
    return *pendingLabel_;
}

ui::Label& EntitlementView::remainingValueLabel()
{
    if (!remainingValueLabel_)
        remainingValueLabel_ = newLabel("remaining value", 1);
    return *remainingValueLabel_;
}

ui::Label& EntitlementView::usedValueLabel()
{
    if (!usedValueLabel_)
        usedValueLabel_ = newLabel("used value", 1);
    return *usedValueLabel_;
}

ui::Label& EntitlementView::pendingValueLabel()
{
    if (!pendingValueLabel_)
        pendingValueLabel_ = newLabel("pending value", 1);
    return *pendingValueLabel_;
}

ui::Label& EntitlementView::guestVisitsLabel()
{
    if (!guestVisitsLabel_)
        guestVisitsLabel_ = newLabel("guest visits", 1);
    return *guestVisitsLabel_;
}

ui::View& EntitlementView::dividerLine()
{
    if (!dividerLine_) {
        dividerLine_ = makeHairline();
        dividerLine_->setAccessibilityIdentifier("entitlements divider line");
    }
    return *dividerLine_;
}

void EntitlementView::setupTopSubviews()
{
    addSubview(&titleLabel());
    addSubview(&circle());
    addSubview(&remainingLabel());
    addSubview(&guestVisitsLabel());
}

void EntitlementView::setupBottomSubviews()
{
    addSubview(&dividerLine());
    addSubview(&usedLabel());
    addSubview(&pendingLabel());
    addSubview(&usedValueLabel());
    addSubview(&pendingValueLabel());
}

// The top of the guest-visits line; an empty line takes no height.
int EntitlementView::guestVisitsTop(int) const
{
    // Must give the same top as layout. It uses the same hint heights as `placeSubviews`, because
    // titles are placed at their hint height. The width is ignored, and the margins are summed as
    // `double`s and cut once. It reads the stored pointers directly, so the subviews must already
    // be set up.
    return int(LayoutMetrics::topMargin) + titleLabel_->sizeHint().height() +
           int(LayoutMetrics::circleTopMargin + LayoutMetrics::circleWidthHeight +
               LayoutMetrics::remainingLabelTopMargin) +
           remainingLabel_->sizeHint().height() + int(guestVisitsLabelTopConstraint_);
}

int EntitlementView::contentHeight(int width) const
{
    // The bottom columns add nothing to this height. They are placed upward from the bottom edge,
    // so they must fit within the bottom margin below the guest line.
    const bool hasGuestLine = guestVisitsLabel_->attributedText().has_value();
    return guestVisitsTop(width) + (hasGuestLine ? guestVisitsLabel_->sizeHint().height() : 0) +
           int(LayoutMetrics::guestVisitsLabelBottomMargin);
}

void EntitlementView::placeSubviews(int width)
{
    const int centreX = width / 2;
    int top = int(LayoutMetrics::topMargin);
    titleLabel().setGeometry(centred(titleLabel(), centreX, top, width));
    // After `centred`, the title's height equals its hint height, matching what `guestVisitsTop`
    // adds.
    top += titleLabel().height() + int(LayoutMetrics::circleTopMargin);

    const int diameter = int(LayoutMetrics::circleWidthHeight);
    circle().setGeometry(centreX - diameter / 2, top, diameter, diameter);
    const int infinityWidth = int(std::lround(LayoutMetrics::infinityWidth));
    const int infinityHeight = int(LayoutMetrics::infinityHeight);
    // Centred inside the circle. For instance, an 80 diameter with a 30-wide image puts the image
    // at x 25.
    infinityImageView().setGeometry((diameter - infinityWidth) / 2, (diameter - infinityHeight) / 2, infinityWidth,
                                    infinityHeight);
    const QSize count = remainingValueLabel().sizeHint();
    remainingValueLabel().setGeometry((diameter - count.width()) / 2, (diameter - count.height()) / 2, count.width(),
                                      count.height());
    top += diameter + int(LayoutMetrics::remainingLabelTopMargin);

    remainingLabel().setGeometry(centred(remainingLabel(), centreX, top, width));
    // Uses `guestVisitsTop`, so the line lands exactly where `contentHeight` counted it.
    guestVisitsLabel().setGeometry(centred(guestVisitsLabel(), centreX, guestVisitsTop(width), width));

    const int lineHeight = int(LayoutMetrics::dividerLineHeight);
    dividerLine().setGeometry(0, height() - lineHeight, width, lineHeight);
    const int columnWidth = int(width * LayoutMetrics::widthMultiplier);
    const int captionBottom = height() - lineHeight - int(LayoutMetrics::usedPendingLabelsBottomMargin);
    const int usedCentre = int(centreX / LayoutMetrics::usedLabelDivider);
    // Each column centre is derived from half the card's width. For instance, a divider of 2 and a
    // multiplier of 1.5 on a 320-wide card give centres at 80 and 240.
    const int pendingCentre = int(centreX * LayoutMetrics::pendingLabelMultiplier);
    for (auto [caption, value, columnCentre] : {std::tuple{&usedLabel(), &usedValueLabel(), usedCentre},
                                                std::tuple{&pendingLabel(), &pendingValueLabel(), pendingCentre}}) {
        const int captionHeight = caption->heightForWidth(columnWidth);
        // The caption's bottom is fixed, so a caption that wraps to more lines grows upward and
        // pushes its value up with it.
        caption->setGeometry(columnCentre - columnWidth / 2, captionBottom - captionHeight, columnWidth, captionHeight);
        const QSize valueSize = value->sizeHint();
        // Reads `caption->y()`, so the caption must be placed before its value within each pass.
        value->setGeometry(centred(
            *value, columnCentre,
            caption->y() - int(LayoutMetrics::usedPendingValueLabelsBottomMargins) - valueSize.height(), columnWidth));
    }
}

void EntitlementView::bindToViewModel()
{
    bindText(optionalTexts(viewModel_->remainingValue().asObservable()), remainingValueLabel(),
             TextType::headingPrimary, UIColor::VT::primaryText());
    bindText(optionalTexts(viewModel_->remainingTitle().asObservable()), remainingLabel(), TextType::subTitleRegular,
             UIColor::VT::primaryText());
    bindText(optionalTexts(viewModel_->used().asObservable()), usedValueLabel(), TextType::displayLarge, mutedText());
    bindText(optionalTexts(viewModel_->pending().asObservable()), pendingValueLabel(), TextType::displayLarge,
             mutedText());
    // The image is hidden whenever the sign flag is false; the count label in the same circle is
    // not toggled here.
    negated(viewModel_->showInfiniteSign()).drive(ui::reactive::isHidden(&infinityImageView())).disposed(disposeBag_);
    // The gap first, then the line.
    viewModel_->guestVisits()
        .drive(ui::weakly(this,
                          [](EntitlementView& self, const OptionalText& text) {
                              self.guestVisitsLabelTopConstraint_ =
                                  text && !text->empty() ? LayoutMetrics::guestVisitsLabelTopMargin : 0;
                              self.guestVisitsLabel().setAttributedText(text ? styled(*text, TextType::titleRegular,
                                                                                      UIColor::VT::primaryText(),
                                                                                      ui::TextAlignment::left, false)
                                                                             : std::nullopt);
                              // The gap and the line both change the card's height, so a new
                              // measure is requested after both are set.
                              self.contentChanged();
                          }))
        .disposed(disposeBag_);
}

}  // namespace app
