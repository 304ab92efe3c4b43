#pragma once

#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/AccountListOptionGestureDelegate.h"
#include "App/UI/Account/AccountListOptionViewModel.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// A row of the account screen: a one-line title, an arrow a row may hide, and a hairline along
// its bottom. Releasing a press inside it runs its action; there is no pressed look.
class AccountListOptionView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double leftRightMargin = 24;
        static constexpr double labelTopBottomMargin = 16;
        static constexpr double imageTopBottomMargin = 15;
        static constexpr double imageDimension = 24;
        static constexpr double separatorInset = 24;
        static constexpr double separatorHeight = 1;
    };

    explicit AccountListOptionView(std::shared_ptr<AccountListOptionViewModelType> viewModel);

    bool isSeparatorVisible() const;
    void setSeparatorVisible(bool visible);

    const std::shared_ptr<AccountListOptionViewModelType>& viewModel() const { return viewModel_; }

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    ui::Label& titleLabel();
    ui::ImageView& arrowImageView();
    ui::View& lineSeparatorView();
    void setupSubviews();
    void bindToViewModel();
    void pressChanged();

    std::shared_ptr<AccountListOptionViewModelType> viewModel_;
    ui::Label* titleLabel_ = nullptr;
    ui::ImageView* arrowImageView_ = nullptr;
    ui::View* lineSeparatorView_ = nullptr;
    AccountListOptionGestureDelegate tapDelegate_;
    AccountListOptionPressRecognizer* tapGesture_ = nullptr;
};

}  // namespace app
