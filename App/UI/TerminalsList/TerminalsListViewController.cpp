/*
 * Shows one airport's terminals. viewDidLoad builds the table and header, hooks the bar animation
 * to the table's scrolling, then binds the title, header texts and rows. viewDidLayoutSubviews
 * sizes the table to the whole view and refits the header. The order matters: the bindings need
 * the table and header that setupSubviews creates, and the animation needs the table.
 */
#include "App/UI/TerminalsList/TerminalsListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListTable.h"
#include "App/Shared/UI/Helpers/TableRows.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/TerminalsList/TerminalsListCell.h"
#include "App/UI/TerminalsList/TerminalsListTableHeader.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Traits/SharedSequence.h"

namespace app {

// Construction goes only through make, so the screen is always owned by a shared_ptr, which the
// navigator then keeps weakly.
std::shared_ptr<TerminalsListViewController> TerminalsListViewController::make(
    std::shared_ptr<TerminalsListViewModelType> viewModel)
{
    return std::shared_ptr<TerminalsListViewController>(new TerminalsListViewController(std::move(viewModel)));
}

TerminalsListViewController::TerminalsListViewController(std::shared_ptr<TerminalsListViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::terminalList), viewModel_(std::move(viewModel))
{
}

void TerminalsListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    setupNavigationBar();
    bindToViewModel();
}

ui::TableView& TerminalsListViewController::tableView() { return *tableView_; }

void TerminalsListViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    animateNavigationBar(*this, &tableView(), disposeBag_);
}

void TerminalsListViewController::setupSubviews()
{
    tableView_ = makeListTable<TerminalsListCell>({.estimatedRowHeight = TerminalsListCell::estimatedRowHeight,
                                                   .backgroundColor = UIColor::VT::appBackground(),
                                                   .separatorLines = false,
                                                   .accessibilityIdentifier = "TerminalsListTableView"});
    header_ = new TerminalsListTableHeader;
    tableView_->setTableHeaderView(header_);
    view()->addSubview(tableView_);
    // This is called directly so that the table has the view's size and the header is fitted
    // before the first layout pass.
    viewDidLayoutSubviews();
}

void TerminalsListViewController::viewDidLayoutSubviews()
{
    // Layout can arrive before viewDidLoad has made the table; there is nothing to place then.
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    ui::TableHeaderView::fit(*tableView_);
}

void TerminalsListViewController::bindToViewModel()
{
    // Without navigation bar content only the title binding is skipped; the header and rows still
    // bind.
    if (auto* content = navigationBarContent(*this))
        viewModel_->title().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);

    header_->placeView().bind(viewModel_->airportName().asDriver(), viewModel_->cityAndCountryName().asDriver());
    // Subscribing here starts the terminals and benefits fetch; the dispose bag ends it together
    // with the screen.
    bindRows<TerminalsListCell>(*tableView_, viewModel_->terminalsListCellViewModels()).disposed(disposeBag_);
}

}  // namespace app
