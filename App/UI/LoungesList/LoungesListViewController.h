#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/LoungesList/LoungesListViewModelType.h"

#include "PhoneUI/Lists/TableView.h"

#include <memory>

namespace app {

// Every lounge of one airport or terminal under a header with the place's names and the counted
// heading; the header scrolls with the rows, the bar's title fades in as they scroll, and a tap
// runs the row's command.
class LoungesListViewController final : public BaseViewController {
public:
    static std::shared_ptr<LoungesListViewController> make(std::shared_ptr<LoungesListViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::TableView& tableView();

private:
    explicit LoungesListViewController(std::shared_ptr<LoungesListViewModelType> viewModel);

    void bindToViewModel();
    void setupNavigationBar();
    void setupSubviews();

    std::shared_ptr<LoungesListViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
};

}  // namespace app
