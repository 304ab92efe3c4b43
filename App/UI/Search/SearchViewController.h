#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/Shared/UI/Views/SearchTextFieldView.h"
#include "App/UI/Search/SearchViewModel.h"

#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Schedulers/Scheduler.h"

#include <memory>
#include <string>

namespace app {

// The airport search: a field in the navigation bar, the ranked results under it and a message
// when nothing matches. Typing is searched after a pause; a chosen row opens its airport.
class SearchViewController final : public BaseViewController {
public:
    struct Constants {
        static constexpr double debounceInterval = 0.3;
    };
    struct LayoutMetrics {
        static constexpr double searchFieldWidth = 160;
        static constexpr double searchFieldRightInset = 24;
        static constexpr double errorLabelTop = 40;
        static constexpr double errorLabelHorizontalMargin = 32;
        static constexpr double errorFontSize = 18;
        static constexpr double estimatedRowHeight = 72;
    };

    // `scheduler` times the typing pause; the main scheduler when none is given.
    static std::shared_ptr<SearchViewController> make(std::shared_ptr<SearchViewModelType> viewModel,
                                                      rx::SchedulerPtr scheduler = nullptr);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    SearchTextFieldView& searchTextFieldView();
    ui::Label& errorLabel();
    ui::TableView& tableView();

private:
    SearchViewController(std::shared_ptr<SearchViewModelType> viewModel, rx::SchedulerPtr scheduler);

    void setupNavigationBar();
    void setupSubviews();
    void bindToViewModel();
    void bindTableViewDisplay();
    void bindToTableViewResultCells();
    void bindToViews();
    void showKeyboard(bool show);
    void scrollToTopOfTableView();
    // Which of the table and the message show for a list that arrived.
    void display(bool isEmpty);
    void didSelect(const SearchResult& result);

    SearchTextFieldView* searchTextFieldView_ = nullptr;
    ui::Label* errorLabel_ = nullptr;
    ui::TableView* tableView_ = nullptr;
    std::shared_ptr<SearchViewModelType> viewModel_;
    rx::SchedulerPtr scheduler_;
};

}  // namespace app
