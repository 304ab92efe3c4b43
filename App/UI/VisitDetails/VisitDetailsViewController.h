#pragma once

#include "App/Shared/UI/DetailsPage/DetailsPage.h"
#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/Shared/UI/Views/LoungeImageBrowserView.h"
#include "App/Shared/UI/Views/LoungeTitleView.h"
#include "App/Shared/UI/Views/ScrollColumnView.h"
#include "App/UI/VisitDetails/VisitDetailsViewModel.h"

#include "PhoneUI/Views/StackView.h"

#include <memory>

namespace app {

// One past visit: the lounge's picture, name and place, then its reference, dates, people and
// (for members not billed onward) its cost. The bar's title fades in once the picture has
// scrolled away.
class VisitDetailsViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double horizontalBorder = 24;
        static constexpr double verticalSpacingSmall = 16;
        static constexpr double verticalSpacingLarge = 32;
    };

    // The bar's title and shadow fade in as on the details pages, from 8 points above the picture's bottom.
    static constexpr double navigationBarFadeStart =
        DetailsPage::navigationBarFadeStart(LoungeImageBrowserView::height);

    static std::shared_ptr<VisitDetailsViewController> make(std::shared_ptr<VisitDetailsViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ScrollColumnView& scrollView() const { return *scrollView_; }
    TitledParagraphView& totalCostView() const { return *totalCostView_; }

private:
    explicit VisitDetailsViewController(std::shared_ptr<VisitDetailsViewModelType> viewModel);

    void setupNavigationBar();
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<VisitDetailsViewModelType> viewModel_;
    ScrollColumnView* scrollView_;
    ui::StackView* stackView_;
    LoungeImageBrowserView* imageBrowserView_;
    LoungeTitleView* titleView_;
    TitledParagraphView* referenceNumberView_;
    TitledParagraphView* visitDateView_;
    TitledParagraphView* processedDateView_;
    TitledParagraphView* numberOfPeopleView_;
    TitledParagraphView* totalCostView_;
};

}  // namespace app
