#pragma once

#include "App/UI/LoungeDetails/LoungeBottomView/LoungeBottomViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"

#include <memory>

namespace app {

// The white bar under the lounge's page with one button: sign in, or show the member's card.
// Both buttons run the same command; the model decides where it leads.
class LoungeAccessButtonView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double verticalMargin = 8;
        static constexpr double horizontalMargin = 24;
        static constexpr double buttonHeight = 40;
        static constexpr double shadowRadius = 4;
        static constexpr double shadowOpacity = 0.24;
    };

    explicit LoungeAccessButtonView(std::shared_ptr<LoungeBottomViewModelType> viewModel);

    // Binds both buttons to the command; called once by the owner.
    void bindToViewModel();
    // Shows the button that fits the member's state.
    void updateWithUserAuthentication(bool userHasAuthenticated, bool userHasDMC);

    ui::Button& loginOrDMCButton();
    ui::Button& viewYourCardButton();

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    void setupSubviews();

    std::shared_ptr<LoungeBottomViewModelType> viewModel_;
    ui::Button* loginOrDMCButton_ = nullptr;
    ui::Button* viewYourCardButton_ = nullptr;
};

}  // namespace app
