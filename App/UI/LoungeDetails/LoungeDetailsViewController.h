#pragma once

#include "App/Shared/UI/DetailsPage/DetailsPage.h"
#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewModelType.h"

#include <memory>

namespace app {

class LoungeAccessButtonView;
class LoungeAdditionalView;
class LoungeConditionsView;
class LoungeFacilitiesView;
class LoungeImageBrowserView;
class LoungeLocationView;
class LoungeOpeningHoursView;
class LoungeTitleView;

// One lounge, on the details page: its picture, then its name and place, opening hours,
// facilities, location, conditions and additional information in one scrolling column, over the
// access bar. The lounge's name fades into the navigation bar as the picture scrolls away.
class LoungeDetailsViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double horizontalInset = 24;
        static constexpr double scrollViewBottomOffset = 32;
    };

    static std::shared_ptr<LoungeDetailsViewController> make(std::shared_ptr<LoungeDetailsViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ScrollColumnView& scrollView();
    LoungeAccessButtonView& accessButtonView();

private:
    explicit LoungeDetailsViewController(std::shared_ptr<LoungeDetailsViewModelType> viewModel);

    void setupNavigationBar();
    void setupSubviews();
    void updateSubviewsWithUserAuthentication(bool userHasAuthenticated, bool userHasDMC);
    void setupStackView();
    void bindToViewModel();

    ui::StackView& stackView();
    LoungeImageBrowserView& imageView();
    LoungeTitleView& titleView();
    LoungeOpeningHoursView& openingHoursView();
    LoungeFacilitiesView& facilitiesView();
    LoungeLocationView& locationView();
    LoungeConditionsView& conditionsView();
    LoungeAdditionalView& additionalView();

    std::shared_ptr<LoungeDetailsViewModelType> viewModel_;
    DetailsPage page_{LayoutMetrics::horizontalInset, LayoutMetrics::scrollViewBottomOffset};
    LoungeAccessButtonView* accessButtonView_ = nullptr;
    LoungeImageBrowserView* imageView_ = nullptr;
    LoungeTitleView* titleView_ = nullptr;
    LoungeOpeningHoursView* openingHoursView_ = nullptr;
    LoungeFacilitiesView* facilitiesView_ = nullptr;
    LoungeLocationView* locationView_ = nullptr;
    LoungeConditionsView* conditionsView_ = nullptr;
    LoungeAdditionalView* additionalView_ = nullptr;
};

}  // namespace app
