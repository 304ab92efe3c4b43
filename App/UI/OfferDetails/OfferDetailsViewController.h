#pragma once

#include "App/Shared/UI/DetailsPage/DetailsPage.h"
#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/OfferDetails/OfferDetailsSections.h"
#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include <memory>
#include <vector>

namespace app {

class OfferClosestGateView;
class OfferDescriptionView;
class OfferHeaderView;
class OfferImageBrowserView;
class OfferLocationView;
class OfferOpenHoursView;
class OfferPolicyView;
class OfferRedeemButton;

// One offer at one outlet, on the details page: the brand picture, then the header and the
// sections that have something to show, scrolling above the redeem footer. The bar's title fades
// in as the picture scrolls out of sight.
class OfferDetailsViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double contentMarginOffset = 24;
        static constexpr double scrollViewBottomOffset = 32;
    };

    static std::shared_ptr<OfferDetailsViewController> make(std::shared_ptr<OfferDetailsViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The scroll offset from which the title fades in: half the fade before the bottom of the
    // picture.
    static double navigationBarFadeStart();

    ScrollColumnView& scrollView();
    ui::StackView& stackView();
    OfferImageBrowserView& imageView();
    OfferHeaderView& headerView();
    OfferOpenHoursView& openHoursView();
    OfferClosestGateView& closestGateView();
    OfferDescriptionView& descriptionView();
    OfferLocationView& locationView();
    OfferPolicyView& policyView();
    OfferRedeemButton& redeemButton();

private:
    explicit OfferDetailsViewController(std::shared_ptr<OfferDetailsViewModelType> viewModel);

    void setupNavigationBar();
    void setupSubviews();
    // Puts the views in the column, in the list's order, in place of those shown before.
    void setupStackViewContent(const std::vector<OfferDetailsSection>& sections);
    void bindToViewModel();
    ui::View& sectionView(OfferDetailsSection section);

    std::shared_ptr<OfferDetailsViewModelType> viewModel_;
    DetailsPage page_{LayoutMetrics::contentMarginOffset, LayoutMetrics::scrollViewBottomOffset};
    OfferImageBrowserView* imageView_ = nullptr;
    OfferHeaderView* headerView_ = nullptr;
    OfferOpenHoursView* openHoursView_ = nullptr;
    OfferClosestGateView* closestGateView_ = nullptr;
    OfferDescriptionView* descriptionView_ = nullptr;
    OfferLocationView* locationView_ = nullptr;
    OfferPolicyView* policyView_ = nullptr;
    OfferRedeemButton* redeemButton_ = nullptr;
};

}  // namespace app
