#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewModel.h"

#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Views/View.h"

#include <memory>

namespace app {

// The questions and answers of one category under its title; rows cannot be selected, links in
// answers are live, and the back button is the only way out. Not tracked.
class FAQCategoryItemsViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double separatorHeight = 1;
        static constexpr double tableFooterViewHeight = 32;
        static constexpr double estimatedRowHeight = 150;
    };

    static std::shared_ptr<FAQCategoryItemsViewController>
    make(std::shared_ptr<FAQCategoryItemsViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::TableView& tableView();
    ui::View& separatorView();

private:
    explicit FAQCategoryItemsViewController(std::shared_ptr<FAQCategoryItemsViewModelType> viewModel);
    void setupNavigationBar();
    void bindToViewModel();
    void setupSubviews();

    std::shared_ptr<FAQCategoryItemsViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
    ui::View* separatorView_ = nullptr;
};

}  // namespace app
