/*
 * Builds the footer under the entitlement cards: the last-updated line with a refresh icon to its
 * left, a container for the visit-charge line, and the pending-visits note, stacked in that order.
 * The last-updated and charge texts come from the model, styled as secondary subtitles. The
 * model's showInfo flag moves the charge label into its container or back out to this view,
 * hidden, then asks for a new layout. Both contentHeight and placeSubviews measure the container
 * through containerHeight, so the two always agree, and an empty container adds no height.
 */
#include "App/UI/Account/EntitlementsFooterView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>

namespace app {

namespace {
using OptionalText = std::optional<std::string>;

// Each label wraps without a line limit, so its height comes from heightForWidth at the width it
// is given.
ui::Label* newLabel(const char* identifier)
{
    auto* label = new ui::Label;
    label->setAccessibilityIdentifier(identifier);
    label->setNumberOfLines(0);
    return label;
}

// Absent text stays absent rather than being styled as an empty string.
StyledText footerStyled(const OptionalText& text)
{
    return text ? styled(*text, TextType::subTitleRegular, UIColor::VT::secondaryText()) : std::nullopt;
}
}  // namespace

EntitlementsFooterView::EntitlementsFooterView(std::shared_ptr<EntitlementsFooterViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setupSubviews();
    bindToViewModel();
}

ui::Label& EntitlementsFooterView::lastUpdatedLabel()
{
    if (!lastUpdatedLabel_)
        lastUpdatedLabel_ = newLabel("last updated label");
    return *lastUpdatedLabel_;
}

ui::ImageView& EntitlementsFooterView::lastUpdatedImageView()
{
    if (!lastUpdatedImageView_) {
        lastUpdatedImageView_ = new ui::ImageView;
        lastUpdatedImageView_->setAccessibilityIdentifier("last updated image");
        lastUpdatedImageView_->setImage(UIImage::VT::refresh());
    }
    return *lastUpdatedImageView_;
}

ui::Label& EntitlementsFooterView::visitChargeLabel()
{
    // Ours from the start, hidden until the info line shows.
    if (!visitChargeLabel_) {
        visitChargeLabel_ = newLabel("visit charge label");
        // The label is parented to this view rather than to the container, so it exists and can be
        // bound before showInfo asks to show it. containerHeight tells the two parents apart.
        visitChargeLabel_->setParent(this);
        visitChargeLabel_->hide();
    }
    return *visitChargeLabel_;
}

// The note does not depend on the model; it binds its own text when it is made.
ui::Label& EntitlementsFooterView::pendingLabel()
{
    if (!pendingLabel_) {
        pendingLabel_ = newLabel("pending text");
        // This is bound once, when the label is made; the constructor reaches this accessor
        // through setupSubviews.
        styledDriver(localizedStream("entitlements.footer.pending.visits.text"), TextType::subTitleRegular,
                     UIColor::VT::secondaryText())
            .drive(ui::reactive::attributedText(pendingLabel_))
            .disposed(disposeBag_);
    }
    return *pendingLabel_;
}

ui::View& EntitlementsFooterView::visitChargeTextContainer()
{
    if (!visitChargeTextContainer_)
        visitChargeTextContainer_ = new ui::View;
    return *visitChargeTextContainer_;
}

void EntitlementsFooterView::setupSubviews()
{
    addSubview(&lastUpdatedLabel());
    addSubview(&lastUpdatedImageView());
    addSubview(&visitChargeTextContainer());
    addSubview(&pendingLabel());
}

int EntitlementsFooterView::labelWidth(int width) const
{
    // This is the text column right of the icon. For example, a width of 343 gives 343 − 24 = 319,
    // clamped at 0.
    return std::max(0, width - int(LayoutMetrics::lastUpdatedLabelLeftMargin));
}

// Empty while the info line is hidden; otherwise 24 above the line.
int EntitlementsFooterView::containerHeight(int width) const
{
    // The line counts as shown only while the label's parent is the container, so the height
    // follows setupVisitChargeText's reparenting. For example, a 40-high line gives 24 + 40 = 64.
    if (!visitChargeLabel_ || visitChargeLabel_->parentWidget() != visitChargeTextContainer_)
        return 0;
    return int(LayoutMetrics::visitChargeContainerTopMargin) + visitChargeLabel_->heightForWidth(width);
}

int EntitlementsFooterView::contentHeight(int width) const
{
    // The label pointers are read directly because the method is const; setupSubviews created them
    // in the constructor. The last-updated line is measured at the narrower label width, and the
    // other rows at the full width, matching placeSubviews.
    return int(LayoutMetrics::topMargin) + lastUpdatedLabel_->heightForWidth(labelWidth(width)) +
           containerHeight(width) + int(LayoutMetrics::pendingVisitsTopBottomMargin) +
           pendingLabel_->heightForWidth(width) + int(LayoutMetrics::bottomMargin);
}

void EntitlementsFooterView::placeSubviews(int width)
{
    const int left = int(LayoutMetrics::lastUpdatedLabelLeftMargin);
    int top = int(LayoutMetrics::topMargin);
    const int lastUpdatedHeight = lastUpdatedLabel().heightForWidth(labelWidth(width));
    lastUpdatedLabel().setGeometry(left, top, labelWidth(width), lastUpdatedHeight);
    // The icon sits left of the line, centred on all of it.
    const int icon = int(LayoutMetrics::lastUpdatedImageViewWidthHeight);
    // For example, left 24, margin 8 and icon 16 put the icon at x 0, and a 20-high line gives it
    // a top of top + 2.
    lastUpdatedImageView().setGeometry(left - int(LayoutMetrics::lastUpdatedImageViewRightMargin) - icon,
                                       top + (lastUpdatedHeight - icon) / 2, icon, icon);
    top += lastUpdatedHeight;
    const int container = containerHeight(width);
    // The container is placed even when empty, with height 0, so the note below starts straight
    // after the last-updated line plus its margin.
    visitChargeTextContainer().setGeometry(0, top, width, container);
    if (container > 0) {
        const int chargeTop = int(LayoutMetrics::visitChargeContainerTopMargin);
        // The label fills the container below the 24 top margin, which is exactly its own measured
        // height.
        visitChargeLabel().setGeometry(0, chargeTop, width, container - chargeTop);
    }
    top += container + int(LayoutMetrics::pendingVisitsTopBottomMargin);
    pendingLabel().setGeometry(0, top, width, pendingLabel().heightForWidth(width));
}

void EntitlementsFooterView::setupVisitChargeText(bool show)
{
    if (show) {
        visitChargeTextContainer().addSubview(&visitChargeLabel());
        visitChargeLabel().show();
    } else if (visitChargeLabel_ && visitChargeLabel_->parentWidget() == visitChargeTextContainer_) {
        // Kept for the next time the line shows.
        visitChargeLabel_->hide();
        visitChargeLabel_->setParent(this);
    }
    // This runs in both branches, so the parent re-measures after every flag value, even an
    // unchanged one.
    contentChanged();
}

void EntitlementsFooterView::bindToViewModel()
{
    if (!viewModel_)
        return;
    // The lines fall back to an empty text on a stream error. The flag falls back to false, which
    // hides the charge line.
    viewModel_->lastUpdatedText()
        .asDriverOnErrorJustReturn(std::string())
        .map(&footerStyled)
        .drive(ui::reactive::attributedText(&lastUpdatedLabel()))
        .disposed(disposeBag_);
    viewModel_->showInfo()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this, [](EntitlementsFooterView& self, bool show) { self.setupVisitChargeText(show); }))
        .disposed(disposeBag_);
    // The charge text is bound whether or not the line is shown, so it is already current when the
    // flag turns true.
    viewModel_->info()
        .asDriverOnErrorJustReturn(std::string())
        .map(&footerStyled)
        .drive(ui::reactive::attributedText(&visitChargeLabel()))
        .disposed(disposeBag_);
}

}  // namespace app
