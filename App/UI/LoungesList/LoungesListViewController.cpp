/*
 * Controller for the lounge list screen. make builds it through the private constructor.
 * viewDidLoad then sets up, in order, the background, the navigation bar, the table with its
 * header, and the bindings. The table is built lazily and uses LoungesListCell rows;
 * viewDidLayoutSubviews keeps it filling the view and refits the header. The bindings drive the
 * bar title, the header's place names and the rows from the view model, and disposeBag_ holds
 * their subscriptions.
 */
#include "App/UI/LoungesList/LoungesListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListTable.h"
#include "App/Shared/UI/Helpers/TableRows.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/LoungesList/LoungesListCell.h"
#include "App/UI/LoungesList/LoungesListTableHeader.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<LoungesListViewController> LoungesListViewController::make(
    std::shared_ptr<LoungesListViewModelType> viewModel)
{
    return std::shared_ptr<LoungesListViewController>(new LoungesListViewController(std::move(viewModel)));
}

LoungesListViewController::LoungesListViewController(std::shared_ptr<LoungesListViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::loungeList), viewModel_(std::move(viewModel))
{
}

void LoungesListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    // The bar animation tracks the table's scrolling, so this step already creates the table
    // through tableView().
    setupNavigationBar();
    setupSubviews();
    // Binding comes last because it looks up the header and bar content installed by the earlier
    // steps.
    bindToViewModel();
}

ui::TableView& LoungesListViewController::tableView()
{
    if (!tableView_) {
        tableView_ = makeListTable<LoungesListCell>({.estimatedRowHeight = LoungesListCell::estimatedRowHeight,
                                                     .backgroundColor = UIColor::VT::appBackground(),
                                                     .separatorLines = false,
                                                     .accessibilityIdentifier = "LoungesListTableView"});
    }
    return *tableView_;
}

void LoungesListViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    animateNavigationBar(*this, &tableView(), disposeBag_);
}

void LoungesListViewController::setupSubviews()
{
    view()->addSubview(&tableView());
    tableView().setTableHeaderView(new LoungesListTableHeader(viewModel_));
    // Called directly so the table and its header get their size before the first layout pass.
    viewDidLayoutSubviews();
}

void LoungesListViewController::viewDidLayoutSubviews()
{
    // Layout can run before viewDidLoad has built the table; in that case there is nothing to
    // size.
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    // The header is refitted after every resize of the table.
    ui::TableHeaderView::fit(*tableView_);
}

void LoungesListViewController::bindToViewModel()
{
    // If the controller has no bar content, no title is bound.
    if (auto* content = navigationBarContent(*this))
        viewModel_->title().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);
    // The cast fails only if another header has replaced this one; the place names then stay
    // unbound.
    if (auto* header = dynamic_cast<LoungesListTableHeader*>(tableView().tableHeaderView()))
        header->placeView().bind(viewModel_->airportName().asDriver(), viewModel_->terminalName().asDriver());
    bindRows<LoungesListCell>(tableView(), viewModel_->loungeListCellViewModels()).disposed(disposeBag_);
}

}  // namespace app
