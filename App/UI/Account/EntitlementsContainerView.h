#pragma once

#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/EntitlementsContainerViewModel.h"

#include <memory>

namespace app {

class EntitlementView;
class EntitlementsFooterView;

// The member card, the guest card and the footer, top to bottom, each in its slot while its flag
// says so; the whole view fades in whenever the member card is shown. The cards are made on
// their flag's first value and kept.
class EntitlementsContainerView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double horizontalMargin = 16;
        // How far the member slot rises above the view's top; the block above places the view
        // accordingly, so the member card starts level with the row above it.
        static constexpr double memberEntitlementsTopMargin = 16;
        static constexpr double animationDuration = 0.3;
    };

    // Without a model the view keeps three empty slots.
    explicit EntitlementsContainerView(std::shared_ptr<EntitlementsContainerViewModelType> viewModel);

    // Sets the view's alpha to 0 at once, then fades it to 1.
    static void animate(ui::View& view);

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    ui::View& memberEntitlementsContainer();
    ui::View& guestEntitlementsContainer();
    ui::View& footerContainer();
    ui::View& memberEntitlementsView();
    ui::View& guestEntitlementsView();
    ui::View& footerView();
    void setupSubviews();
    void setupMemberEntitlement(bool show);
    void setupGuestEntitlement(bool show);
    void setupFooter(bool show);
    void setup(ui::View& slot, ui::View& card, bool show);
    void bindToViewModel();

    std::shared_ptr<EntitlementsContainerViewModelType> viewModel_;
    ui::View* memberEntitlementsContainer_ = nullptr;
    ui::View* guestEntitlementsContainer_ = nullptr;
    ui::View* footerContainer_ = nullptr;
    ui::View* memberEntitlementsView_ = nullptr;
    ui::View* guestEntitlementsView_ = nullptr;
    ui::View* footerView_ = nullptr;
};

}  // namespace app
