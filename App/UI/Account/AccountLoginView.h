#pragma once

#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/AccountLoginViewModel.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// What the account screen shows while nobody is signed in: a silhouette, a message and the
// button that opens sign-in.
class AccountLoginView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double contentLeftRightMargin = 40;
        static constexpr double topMargin = 42;
        static constexpr double bottomMargin = 40;
        static constexpr double imageDimension = 44;
        static constexpr double imageBottomMargin = 26;
        static constexpr double loginMessageBottomMargin = 20;
        static constexpr double buttonHeight = 40;
        static constexpr double buttonLeftRightMargin = 24;
    };

    // Without a model, or without an action, the button runs nothing.
    explicit AccountLoginView(std::shared_ptr<AccountLoginViewModelType> viewModel);

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    ui::Button& loginButton();
    ui::Label& loginMessageLabel();
    ui::ImageView& loginImageView();
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<AccountLoginViewModelType> viewModel_;
    ui::Button* loginButton_ = nullptr;
    ui::Label* loginMessageLabel_ = nullptr;
    ui::ImageView* loginImageView_ = nullptr;
};

}  // namespace app
