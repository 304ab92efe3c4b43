#pragma once

#include "App/App/BaseViewController.h"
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

    // The header as tall as its content at the table's width; the rows below it.
    void bindToViewModel();
    void setupNavigationBar();
    void setupSubviews();
    void didSelectRow(const ui::IndexPath& indexPath);

    std::shared_ptr<LoungesListViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
};

}  // namespace app
