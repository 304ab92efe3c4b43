#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/VisitHistory/VisitHistoryViewModel.h"

#include "PhoneUI/Lists/TableView.h"

#include <memory>

namespace app {

class VisitHistoryHeaderView;

// The member's visits on a timeline, a section per year under the title and note; refreshed on
// every appearance, and a tapped visit opens its details.
class VisitHistoryViewController final : public BaseViewController, public ui::TableViewDelegate {
public:
    struct LayoutMetrics {
        static constexpr double rowHeight = 134;
    };

    static std::shared_ptr<VisitHistoryViewController> make(std::shared_ptr<VisitHistoryViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    ui::TableView& tableView();

    // A new year header each time, the first one shorter.
    ui::View* viewForHeader(ui::TableView& tableView, int section) override;
    double heightForHeader(ui::TableView& tableView, int section) override;

private:
    explicit VisitHistoryViewController(std::shared_ptr<VisitHistoryViewModelType> viewModel);

    void setupNavigationBar();
    void setupSubviews();
    void bindToViewModel();
    // The header takes the height its texts need at the table's width.

    std::shared_ptr<VisitHistoryViewModelType> viewModel_;
    // The sections the table shows, for their headers and for taps.
    VisitHistorySections sections_;
    ui::TableView* tableView_ = nullptr;
    VisitHistoryHeaderView* tableHeaderView_ = nullptr;
};

}  // namespace app
