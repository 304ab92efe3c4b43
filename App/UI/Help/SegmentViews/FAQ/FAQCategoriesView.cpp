/*
 * Shows the question categories in a table filling the view, and lays an error view over its
 * centre while the view model reports a message. Rows are bound once, and only if the view model
 * has a category stream; a tapped row's model goes into the view model's open action. Messages
 * arrive through a driver that holds the view weakly, and each one replaces the previous error
 * view.
 */
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesView.h"

#include "App/Shared/UI/Helpers/ListTable.h"
#include "App/Shared/UI/Helpers/TableRows.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCell.h"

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
    tableView_ = makeListTable<FAQCategoryCell>({.estimatedRowHeight = LayoutMetrics::estimatedRowHeight,
                                                 .separatorColor = UIColor::VT::divider(),
                                                 .accessibilityIdentifier = "FAQCategoriesListTableView"});
    // No separators below the last row.
    tableView_->setTableFooterView(new ui::View);
    addSubview(tableView_);
    tableView_->pinEdgesToSuperview();
}

void FAQCategoriesView::bindToViewModel()
{
    // Without a category stream the table stays empty, but error messages are still followed.
    if (const auto& categories = viewModel_->faqCategories()) {
        auto open = viewModel_->categoryItems().inputs();
        bindRows<FAQCategoryCell>(
            *tableView_, *categories,
            [open](const std::shared_ptr<FAQCategoryCellViewModelType>& category) { open.onNext(category); })
            .disposed(disposeBag_);
    }

    // An error in the message stream becomes no message, so the error view is removed.
    viewModel_->errorMessage()
        .asDriverOnErrorJustReturn(std::nullopt)
        .drive(ui::weakly(
            this, [](FAQCategoriesView& self, const std::optional<std::string>& message) { self.showError(message); }))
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
    // Places the new error view at once instead of waiting for the next layout pass.
    layoutSubviews();
}

void FAQCategoriesView::layoutSubviews()
{
    if (!errorView_)
        return;
    // Example: a 300-wide view gives a 252-wide error view, centred vertically; its top is clamped
    // at 0 when it is taller than the view.
    const int errorWidth = std::max(0, width() - 2 * int(LayoutMetrics::errorSideMargin));
    const int errorHeight = errorView_->heightForWidth(errorWidth);
    errorView_->setGeometry(int(LayoutMetrics::errorSideMargin), std::max(0, (height() - errorHeight) / 2), errorWidth,
                            errorHeight);
}

}  // namespace app
