/*
 * Lays out the entitlements block as three stacked slots (member card, guest card and footer),
 * each inset by the horizontal margin on both sides. The constructor adds the empty slots first
 * and then subscribes to the model's three visibility flags. Each flag value moves the matching
 * card into its slot or out of it and asks for a new layout. Slots and cards are created by their
 * accessors on first use and then reused. A slot's height is its card's height, so hiding a card
 * closes its gap.
 */
#include "App/UI/Account/EntitlementsContainerView.h"

#include "App/UI/Account/EntitlementView.h"
#include "App/UI/Account/EntitlementsFooterView.h"

#include "PhoneUI/Animation/ViewAnimations.h"
#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>

namespace app {

namespace {
// A slot is as tall as the card in it, and takes no room when empty.
class EntitlementsSlot final : public SelfSizingView {
protected:
    int contentHeight(int width) const override
    {
        const auto cards = subviews();
        return cards.empty() ? 0 : cards.front()->heightForWidth(width);
    }
    void placeSubviews(int width) override
    {
        // Cards are stretched to the slot's full width and its current height, which the parent
        // set from contentHeight, rather than being measured again here.
        for (ui::View* card : subviews())
            card->setGeometry(0, 0, width, height());
    }
};
}  // namespace

EntitlementsContainerView::EntitlementsContainerView(std::shared_ptr<EntitlementsContainerViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    // Slots must exist before binding, since the flag handlers add cards into them, and
    // contentHeight reads the slot pointers directly instead of going through the accessors.
    setupSubviews();
    bindToViewModel();
}

void EntitlementsContainerView::animate(ui::View& view)
{
    view.setAlpha(0);
    ui::animateAlpha(view, 1, LayoutMetrics::animationDuration);
}

ui::View& EntitlementsContainerView::memberEntitlementsContainer()
{
    if (!memberEntitlementsContainer_)
        memberEntitlementsContainer_ = new EntitlementsSlot;
    return *memberEntitlementsContainer_;
}

ui::View& EntitlementsContainerView::guestEntitlementsContainer()
{
    if (!guestEntitlementsContainer_)
        guestEntitlementsContainer_ = new EntitlementsSlot;
    return *guestEntitlementsContainer_;
}

ui::View& EntitlementsContainerView::footerContainer()
{
    if (!footerContainer_)
        footerContainer_ = new EntitlementsSlot;
    return *footerContainer_;
}

// This dereferences viewModel_, so it is reached only from the flag handlers, which are bound only
// when a model exists.
ui::View& EntitlementsContainerView::memberEntitlementsView()
{
    if (!memberEntitlementsView_) {
        memberEntitlementsView_ = new EntitlementView(viewModel_->memberEntitlementViewModel());
        memberEntitlementsView_->setAccessibilityIdentifier("member entitlements");
    }
    return *memberEntitlementsView_;
}

ui::View& EntitlementsContainerView::guestEntitlementsView()
{
    if (!guestEntitlementsView_) {
        guestEntitlementsView_ = new EntitlementView(viewModel_->guestEntitlementViewModel());
        guestEntitlementsView_->setAccessibilityIdentifier("guest entitlements");
    }
    return *guestEntitlementsView_;
}

ui::View& EntitlementsContainerView::footerView()
{
    if (!footerView_) {
        footerView_ = new EntitlementsFooterView(viewModel_->entitlementsFooterViewModel());
        footerView_->setAccessibilityIdentifier("entitlements footer");
    }
    return *footerView_;
}

void EntitlementsContainerView::setupSubviews()
{
    addSubview(&memberEntitlementsContainer());
    addSubview(&guestEntitlementsContainer());
    addSubview(&footerContainer());
}

int EntitlementsContainerView::contentHeight(int width) const
{
    // Slots are measured at the inset width. For example, a width of 375 gives 375 − 32 = 343, and
    // widths below 32 clamp to 0. The raw pointers are used because this method is const.
    const int slotWidth = std::max(0, width - int(2 * LayoutMetrics::horizontalMargin));
    return memberEntitlementsContainer_->heightForWidth(slotWidth) +
           guestEntitlementsContainer_->heightForWidth(slotWidth) + footerContainer_->heightForWidth(slotWidth);
}

void EntitlementsContainerView::placeSubviews(int width)
{
    const int left = int(LayoutMetrics::horizontalMargin);
    const int slotWidth = std::max(0, width - 2 * left);
    int top = 0;
    // Slots stack with no gaps, and a hidden card's slot measures 0, so later slots move up. For
    // example, heights 200, 0 and 120 give tops 0, 200 and 200.
    for (ui::View* slot : {&memberEntitlementsContainer(), &guestEntitlementsContainer(), &footerContainer()}) {
        const int height = slot->heightForWidth(slotWidth);
        slot->setGeometry(left, top, slotWidth, height);
        top += height;
    }
}

// A card taken out of its slot stays with the view, hidden, for the next time its flag is true.
void EntitlementsContainerView::setup(ui::View& slot, ui::View& card, bool show)
{
    // Showing reparents the card into the slot. Hiding reparents it to this view, hidden, so it
    // stays alive while the slot measures empty.
    if (show) {
        slot.addSubview(&card);
        card.show();
    } else {
        card.hide();
        card.setParent(this);
    }
    // The slot re-measures first, so this view's own contentChanged, called by the setup methods
    // right after, reads the slot's new height.
    if (auto* sized = dynamic_cast<SelfSizingView*>(&slot))
        sized->contentChanged();
}

void EntitlementsContainerView::setupMemberEntitlement(bool show)
{
    setup(memberEntitlementsContainer(), memberEntitlementsView(), show);
    contentChanged();
}

void EntitlementsContainerView::setupGuestEntitlement(bool show)
{
    setup(guestEntitlementsContainer(), guestEntitlementsView(), show);
    contentChanged();
}

void EntitlementsContainerView::setupFooter(bool show)
{
    setup(footerContainer(), footerView(), show);
    contentChanged();
}

void EntitlementsContainerView::bindToViewModel()
{
    if (!viewModel_)
        return;
    // An error on a flag stream becomes false, which hides that card; each subscription is stored
    // in disposeBag_.
    viewModel_->showMemberEntitlement()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this,
                          [](EntitlementsContainerView& self, bool show) {
                              // The fade starts first, so the card appears inside the fading view.
                              if (show)
                                  animate(self);
                              self.setupMemberEntitlement(show);
                          }))
        .disposed(disposeBag_);
    // Only the member flag starts the fade; guest and footer changes appear without one.
    viewModel_->showGuestEntitlement()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this, [](EntitlementsContainerView& self, bool show) { self.setupGuestEntitlement(show); }))
        .disposed(disposeBag_);
    viewModel_->showEntitlementsFooter()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this, [](EntitlementsContainerView& self, bool show) { self.setupFooter(show); }))
        .disposed(disposeBag_);
}

}  // namespace app
