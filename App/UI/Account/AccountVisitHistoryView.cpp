/*
 * Lays out the visit-history block as a self-sizing view. The option row sits below a top margin,
 * the entitlements container below it, and a hairline along the bottom edge. Each subview is made
 * on first access through its accessor. The constructor adds all three before binding, so later
 * code may use the stored pointers directly. The view model's entitlements flag drives whether the
 * container is hidden, which in turn decides whether its height counts.
 */
#include "App/UI/Account/AccountVisitHistoryView.h"

#include "App/Shared/Extensions/StreamHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/Hairline.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <algorithm>

namespace app {

AccountVisitHistoryView::AccountVisitHistoryView(std::shared_ptr<AccountVisitHistoryViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(ui::Color::white());
    // Must run before anything calls `contentHeight`, which reads `optionView_` and
    // `entitlementsContainerView_` without going through the accessors.
    setupSubviews();
    bindToViewModel();
}

AccountListOptionView& AccountVisitHistoryView::optionView()
{
    if (!optionView_)
        optionView_ = new AccountListOptionView(viewModel_->optionViewModel());
    return *optionView_;
}

ui::View& AccountVisitHistoryView::lineSeparatorView()
{
    if (!lineSeparatorView_) {
        lineSeparatorView_ = makeHairline();
    }
    return *lineSeparatorView_;
}

EntitlementsContainerView& AccountVisitHistoryView::entitlementsContainerView()
{
    if (!entitlementsContainerView_)
        entitlementsContainerView_ = new EntitlementsContainerView(viewModel_->entitlementsViewModel());
    return *entitlementsContainerView_;
}

void AccountVisitHistoryView::setupSubviews()
{
    addSubview(&optionView());
    addSubview(&entitlementsContainerView());
    addSubview(&lineSeparatorView());
}

int AccountVisitHistoryView::containerGap()
{
    // Both margins are `double`s and the difference is cut to `int` once. A negative result would
    // pull the container up over the row.
    return int(LayoutMetrics::topBottomMargin - EntitlementsContainerView::LayoutMetrics::memberEntitlementsTopMargin);
}

int AccountVisitHistoryView::contentHeight(int width) const
{
    // For example, a 44-high row with the container hidden gives 2×16 + 44 = 76. The hairline adds
    // nothing, as it lies inside the bottom margin.
    int height = int(2 * LayoutMetrics::topBottomMargin) + optionView_->heightForWidth(width);
    if (!entitlementsContainerView_->isHidden())
        height += containerGap() + entitlementsContainerView_->heightForWidth(width);
    return height;
}

void AccountVisitHistoryView::placeSubviews(int width)
{
    const int top = int(LayoutMetrics::topBottomMargin);
    const int rowHeight = optionView().heightForWidth(width);
    optionView().setGeometry(0, top, width, rowHeight);
    // The container is placed even while hidden, so it already has a frame when it shows again.
    entitlementsContainerView().setGeometry(0, top + rowHeight + containerGap(), width,
                                            entitlementsContainerView().heightForWidth(width));
    const int lineHeight = int(LayoutMetrics::separatorHeight);
    // Placed from the view's own height, so it always hugs the bottom edge, whatever the content
    // above measures.
    lineSeparatorView().setGeometry(0, height() - lineHeight, width, lineHeight);
}

// Shown or hidden at once, without animation; a hidden container takes no room.
void AccountVisitHistoryView::bindToViewModel()
{
    negated(viewModel_->entitlementsViewModel()->showEntitlements())
        .drive(ui::reactive::isHidden(&entitlementsContainerView()))
        .disposed(disposeBag_);
}

}  // namespace app
