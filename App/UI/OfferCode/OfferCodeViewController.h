#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/OfferCode/OfferCodeViewModel.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ScrollView.h"

#include <memory>

namespace app {

class OfferCodeView;

// The redemption code, presented on its own over the offer details: the code view in a vertical
// scroll view under a close button that stays in place.
class OfferCodeViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double closeButtonTopMargin = 4;
        static constexpr double closeButtonLeftMargin = 8;
        static constexpr double closeButtonWidthHeight = 40;
        static constexpr double scrollViewTopMargin = 48;
    };

    static std::shared_ptr<OfferCodeViewController> make(std::shared_ptr<OfferCodeViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::Button& closeButton();
    ui::ScrollView& scrollView();
    OfferCodeView& offerCodeView();

private:
    explicit OfferCodeViewController(std::shared_ptr<OfferCodeViewModelType> viewModel);
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<OfferCodeViewModelType> viewModel_;
    ui::Button* closeButton_ = nullptr;
    ui::ScrollView* scrollView_ = nullptr;
    OfferCodeView* offerCodeView_ = nullptr;
};

}  // namespace app
