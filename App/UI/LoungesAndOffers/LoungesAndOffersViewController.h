#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/Shared/UI/Views/ScrollColumnView.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include <cstddef>
#include <memory>

namespace app {

class HorizontalLoungeListView;
class LoungesAndOffersTitleView;
class OffersCategoriesView;
class SeperatorView;

// The overview of one airport or terminal: its title block, its lounges carousel with a divider
// (when it has lounges), one carousel per offer category and a closing band, in one scrolling
// column laid out once the lounges are counted. The title fades into the bar as it scrolls.
class LoungesAndOffersViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double spacerHeight = 32;
    };

    static std::shared_ptr<LoungesAndOffersViewController> make(std::shared_ptr<LoungesAndOffersViewModelType> viewModel);
    ~LoungesAndOffersViewController() override;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ScrollColumnView& scrollView();

private:
    explicit LoungesAndOffersViewController(std::shared_ptr<LoungesAndOffersViewModelType> viewModel);

    void setupNavigationBar();
    void bindToViewModel();
    void setupSubviews(std::size_t loungesCount);
    void showSections(std::size_t loungesCount);

    ui::StackView& stackView();
    LoungesAndOffersTitleView& terminalTitleView();
    HorizontalLoungeListView& loungesListView();
    OffersCategoriesView& offersCategoryView();
    ui::View& spacerView();

    std::shared_ptr<LoungesAndOffersViewModelType> viewModel_;
    ScrollColumnView* scrollView_ = nullptr;
    LoungesAndOffersTitleView* terminalTitleView_ = nullptr;
    HorizontalLoungeListView* loungesListView_ = nullptr;
    OffersCategoriesView* offersCategoryView_ = nullptr;
    SeperatorView* dividerLineView_;
    ui::View* spacerView_ = nullptr;
};

}  // namespace app
