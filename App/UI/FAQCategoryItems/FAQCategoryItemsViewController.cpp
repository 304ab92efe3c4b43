/*
 * Lays out one category's questions: a list of question cells filling the view, a one-high
 * separator over its top edge, and the title in the navigation bar. viewDidLoad sets the white
 * background and the bar, adds both subviews, then binds the title and the rows. The lazy
 * accessors make each view once, so layout and binding find the same views that were added. Rows
 * are bound with noTap, and the list gets an empty footer for space after the last answer.
 */
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Helpers/ListTable.h"
#include "App/Shared/UI/Helpers/TableRows.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/UI/FAQCategoryItems/FAQItemCell.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"

namespace app {

std::shared_ptr<FAQCategoryItemsViewController>
FAQCategoryItemsViewController::make(std::shared_ptr<FAQCategoryItemsViewModelType> viewModel)
{
    return std::shared_ptr<FAQCategoryItemsViewController>(new FAQCategoryItemsViewController(std::move(viewModel)));
}

FAQCategoryItemsViewController::FAQCategoryItemsViewController(std::shared_ptr<FAQCategoryItemsViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
}

void FAQCategoryItemsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

ui::TableView& FAQCategoryItemsViewController::tableView()
{
    if (!tableView_) {
        // Rows start from the 150 estimate, and no lines are drawn between rows.
        tableView_ = makeListTable<FAQItemCell>({.estimatedRowHeight = LayoutMetrics::estimatedRowHeight,
                                                 .backgroundColor = ui::Color::white(),
                                                 .separatorLines = false});
        tableView_->setAccessibleName(QStringLiteral("FAQCategoryItemsList"));
        auto* footer = new ui::View;
        // Only its height counts: 32 of empty space below the last row.
        footer->resize(0, int(LayoutMetrics::tableFooterViewHeight));
        tableView_->setTableFooterView(footer);
    }
    return *tableView_;
}

ui::View& FAQCategoryItemsViewController::separatorView()
{
    if (!separatorView_) {
        separatorView_ = new ui::View;
        separatorView_->setAccessibleName(QStringLiteral("NavigationSeparatorBar"));
        separatorView_->setBackgroundColor(UIColor::VT::divider());
    }
    return *separatorView_;
}

void FAQCategoryItemsViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
}

void FAQCategoryItemsViewController::setupSubviews()
{
    view()->addSubview(&tableView());
    view()->addSubview(&separatorView());
}

void FAQCategoryItemsViewController::viewDidLayoutSubviews()
{
    // Until both views exist there is nothing to place.
    if (!tableView_ || !separatorView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    // Same origin as the table, and added after it, so the strip lies over the top of the first
    // row.
    separatorView_->setGeometry(0, 0, view()->width(), int(LayoutMetrics::separatorHeight));
}

void FAQCategoryItemsViewController::bindToViewModel()
{
    // A title that is a key shows its text and follows the language; any other shows as it is.
    if (auto* content = navigationBarContent(*this)) {
        styledDriver(localizedStream(viewModel_->title()), TextType::titleBold, UIColor::VT::primaryText(),
                     ui::TextAlignment::left, false)
            .drive(ui::reactive::attributedText(&content->titleLabel()))
            .disposed(disposeBag_);
    }

    // tableView_ is dereferenced directly; this relies on setupSubviews having made it, which
    // viewDidLoad does first.
    bindRows<FAQItemCell>(*tableView_, viewModel_->items(), noTap).disposed(disposeBag_);
}

}  // namespace app
