#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/TerminalsList/TerminalsListViewModel.h"

#include "PhoneUI/Lists/TableView.h"

#include <memory>

namespace app {

class TerminalsListTableHeader;

// The terminals of one airport under a header with its name, city and country; the bar's title
// fades in as the list scrolls, and a tap runs the row's action.
class TerminalsListViewController final : public BaseViewController {
public:
    static std::shared_ptr<TerminalsListViewController> make(std::shared_ptr<TerminalsListViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::TableView& tableView();

private:
    explicit TerminalsListViewController(std::shared_ptr<TerminalsListViewModelType> viewModel);

    void bindToViewModel();
    void setupNavigationBar();
    void setupSubviews();

    std::shared_ptr<TerminalsListViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
    TerminalsListTableHeader* header_ = nullptr;
};

}  // namespace app
