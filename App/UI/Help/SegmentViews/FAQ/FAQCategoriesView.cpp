#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesView.h"

#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCell.h"

#include "PhoneUI/Reactive/ListBindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Traits/SharedSequence.h"

#include <algorithm>

namespace app {

FAQCategoriesView::FAQCategoriesView(std::shared_ptr<FAQCategoriesViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent), viewModel_(std::move(viewModel))
{
    setupViews();
    bindToViewModel();
}

void FAQCategoriesView::setupViews()
{
    tableView_ = new ui::TableView;
    tableView_->setEstimatedRowHeight(LayoutMetrics::estimatedRowHeight);
    tableView_->setSeparatorColor(UIColor::with(UIColor::VT::dividerLineColor(), UIColor::Alpha::twenty));
    tableView_->setAccessibilityIdentifier("FAQCategoriesListTableView");
    // No separators below the last row.
    tableView_->setTableFooterView(new ui::View);
    registerCell<FAQCategoryCell>(*tableView_);
    addSubview(tableView_);
    tableView_->pinEdgesToSuperview();
}

void FAQCategoriesView::bindToViewModel()
{
    if (const auto& categories = viewModel_->faqCategories()) {
        ui::reactive::items<std::shared_ptr<FAQCategoryCellViewModelType>>(
            tableView_, *categories,
            [](ui::TableView& table, int row, const std::shared_ptr<FAQCategoryCellViewModelType>& viewModel)
                -> ui::TableViewCell* {
                auto& cell = dequeue<FAQCategoryCell>(table, ui::IndexPath{row, 0});
                cell.setSeparatorInset({0, LayoutMetrics::separatorMargin, 0, 0});
                cell.setViewModel(viewModel);
                return &cell;
            })
            .disposed(disposeBag_);
    }

    viewModel_->errorMessage()
        .asDriverOnErrorJustReturn(std::nullopt)
        .drive(ui::weakly(
            this, [](FAQCategoriesView& self, const std::optional<std::string>& message) { self.showError(message); }))
        .disposed(disposeBag_);

    auto open = viewModel_->categoryItems().inputs();
    ui::reactive::itemSelected(tableView_)
        .subscribe(ui::weakly(tableView_,
                              [open](ui::TableView& table, const ui::IndexPath& indexPath) {
                                  table.deselectRow(indexPath, true);
                                  if (auto* cell = dynamic_cast<FAQCategoryCell*>(table.cellForRow(indexPath));
                                      cell && cell->viewModel())
                                      open.onNext(cell->viewModel());
                              }))
        .disposed(disposeBag_);
}

// The message is fixed in its view, so another message takes another view.
void FAQCategoriesView::showError(const std::optional<std::string>& message)
{
    if (errorView_) {
        errorView_->removeFromSuperview();
        errorView_ = nullptr;
    }
    if (!message)
        return;
    errorView_ = new ErrorView(std::make_shared<ErrorViewModel>(errorImageName, *message));
    errorView_->setAccessibilityIdentifier("FAQErrorView");
    addSubview(errorView_);
    errorView_->show();
    layoutSubviews();
}

void FAQCategoriesView::layoutSubviews()
{
    if (!errorView_)
        return;
    const int errorWidth = std::max(0, width() - 2 * int(LayoutMetrics::errorSideMargin));
    const int errorHeight = errorView_->heightForWidth(errorWidth);
    errorView_->setGeometry(int(LayoutMetrics::errorSideMargin), std::max(0, (height() - errorHeight) / 2), errorWidth,
                            errorHeight);
}

}  // namespace app
