#pragma once

#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/AccountListOptionView.h"
#include "App/UI/Account/AccountProfileViewModel.h"

#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The signed-in member at the top of the account screen: the row to the profile details, the
// name in large type, the membership number under its caption, and a hairline at the bottom.
class AccountProfileView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double titleMarginTop = 24;
        static constexpr double memberNameMarginTop = 8;
        static constexpr double membershipNumberTitleMarginTop = 8;
        static constexpr double membershipNumberMarginTop = 4;
        static constexpr double leftRightMargin = 24;
        static constexpr double marginBottom = 24;
        static constexpr double separatorHeight = 1;
    };

    explicit AccountProfileView(std::shared_ptr<AccountProfileViewModelType> viewModel);

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    ui::Label& memberNameLabel();
    ui::Label& membershipTitleLabel();
    ui::Label& membershipNumberLabel();
    AccountListOptionView& optionView();
    ui::View& lineSeparatorView();
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<AccountProfileViewModelType> viewModel_;
    ui::Label* memberNameLabel_ = nullptr;
    ui::Label* membershipTitleLabel_ = nullptr;
    ui::Label* membershipNumberLabel_ = nullptr;
    AccountListOptionView* optionView_ = nullptr;
    ui::View* lineSeparatorView_ = nullptr;
};

}  // namespace app
