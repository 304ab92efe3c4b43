#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/OffersList/OffersListViewModel.h"

#include "PhoneUI/Lists/TableView.h"

#include <memory>

namespace app {

// The offers of one category under a header with the airport, the terminal and the counted
// heading; the bar's title fades in as the list scrolls, and a tap opens the row's offer.
class OffersListViewController final : public BaseViewController {
public:
    static constexpr double estimatedRowHeight = 108;

    static std::shared_ptr<OffersListViewController> make(std::shared_ptr<OffersListViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    explicit OffersListViewController(std::shared_ptr<OffersListViewModelType> viewModel);

    ui::TableView& tableView();
    void bindToViewModel();
    void setupNavigationBar();
    void setupSubviews();

    std::shared_ptr<OffersListViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
};

}  // namespace app
