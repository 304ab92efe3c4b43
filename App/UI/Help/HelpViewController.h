#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/Help/HelpViewModel.h"

#include "PhoneUI/Views/SegmentedControl.h"
#include "PhoneUI/Views/View.h"

#include <memory>

namespace app {

class ContactUsView;
class FAQCategoriesView;

// The help tab's root: a header with the two-segment control over the content of the segment
// shown. The segments are tracked as screens by the view model; the controller itself is not.
class HelpViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double headerViewHeight = 72;
        static constexpr double headerViewLeftRightMargin = 24;
        static constexpr double separatorHeight = 1;
    };

    static std::shared_ptr<HelpViewController> make(std::shared_ptr<HelpViewModelType> viewModel);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    ui::SegmentedControl& segmentedControl();
    ui::View& headerView();
    ui::View& contentView();
    FAQCategoriesView& faqView();
    ContactUsView& contactUsView();

private:
    explicit HelpViewController(std::shared_ptr<HelpViewModelType> viewModel);
    void setupSubviews();
    void bindToViewModel();
    // Shows the segment's view in the content area, over the other one.
    void switchView(HelpSegment segment);

    std::shared_ptr<HelpViewModelType> viewModel_;
    ui::SegmentedControl* segmentedControl_ = nullptr;
    ui::View* headerView_ = nullptr;
    ui::View* headerSeparator_ = nullptr;
    ui::View* contentView_ = nullptr;
    FAQCategoriesView* faqView_ = nullptr;
    ContactUsView* contactUsView_ = nullptr;
};

}  // namespace app
