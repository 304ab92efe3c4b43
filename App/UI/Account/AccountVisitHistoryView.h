#pragma once

#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/AccountListOptionView.h"
#include "App/UI/Account/AccountVisitHistoryViewModel.h"
#include "App/UI/Account/EntitlementsContainerView.h"

#include <memory>

namespace app {

// The row to the visit history with the entitlements under it, which members billed onward do
// not see; a hairline along the bottom.
class AccountVisitHistoryView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double topBottomMargin = 16;
        static constexpr double separatorHeight = 1;
    };

    explicit AccountVisitHistoryView(std::shared_ptr<AccountVisitHistoryViewModelType> viewModel);

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    AccountListOptionView& optionView();
    ui::View& lineSeparatorView();
    EntitlementsContainerView& entitlementsContainerView();
    void setupSubviews();
    void bindToViewModel();
    // Where the container starts below the row: the stack's spacing, less the rise of the
    // container's member slot, which starts level with the row's bottom.
    static int containerGap();

    std::shared_ptr<AccountVisitHistoryViewModelType> viewModel_;
    AccountListOptionView* optionView_ = nullptr;
    ui::View* lineSeparatorView_ = nullptr;
    EntitlementsContainerView* entitlementsContainerView_ = nullptr;
};

}  // namespace app
