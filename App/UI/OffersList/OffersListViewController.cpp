/*
 * Shows the offers list screen: a full-screen table of offer cells under an offers header, bound
 * to the view model once the view loads. The table is made lazily. viewDidLoad sets up the bar,
 * adds the table and its header, then binds. Each layout pass stretches the table over the view
 * and refits the header. Every subscription lives in the controller's dispose bag.
 */
#include "App/UI/OffersList/OffersListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListTable.h"
#include "App/Shared/UI/Helpers/TableRows.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/OffersList/OffersListCell.h"
#include "App/UI/OffersList/OffersListTableHeader.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<OffersListViewController> OffersListViewController::make(
    std::shared_ptr<OffersListViewModelType> viewModel)
{
    // Plain new is needed because the constructor is private, which make_shared cannot reach.
    return std::shared_ptr<OffersListViewController>(new OffersListViewController(std::move(viewModel)));
}

OffersListViewController::OffersListViewController(std::shared_ptr<OffersListViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::offerList), viewModel_(std::move(viewModel))
{
}

ui::TableView& OffersListViewController::tableView()
{
    // Made on the first call, so the bar setup, subview setup and bindings all get the same table,
    // whichever of them asks first.
    if (!tableView_) {
        tableView_ = makeListTable<OffersListCell>({.estimatedRowHeight = estimatedRowHeight,
                                                    .backgroundColor = UIColor::VT::appBackground(),
                                                    .separatorLines = false,
                                                    .accessibilityIdentifier = "OffersListTableView"});
    }
    return *tableView_;
}

void OffersListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    // This order matters. bindToViewModel looks for the header that setupSubviews installs;
    // binding before it would find no header and leave the airport, terminal and heading blank.
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

void OffersListViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    animateNavigationBar(*this, &tableView(), disposeBag_);
}

void OffersListViewController::setupSubviews()
{
    view()->addSubview(&tableView());
    tableView().setTableHeaderView(new OffersListTableHeader);
}

void OffersListViewController::viewDidLayoutSubviews()
{
    BaseViewController::viewDidLayoutSubviews();
    // Layout can run before the table exists; calling tableView() here would create a table that
    // was never added to the view.
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    ui::TableHeaderView::fit(*tableView_);
}

void OffersListViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this))
        viewModel_->navigationTitle().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);

    if (auto* header = dynamic_cast<OffersListTableHeader*>(tableView().tableHeaderView())) {
        // A failed text is empty.
        header->placeView().bind(viewModel_->airportName().asDriverOnErrorJustReturn(std::string()),
                                 viewModel_->terminalName().asDriverOnErrorJustReturn(std::string()));
        viewModel_->offersHeading()
            .asDriverOnErrorJustReturn(std::string())
            .drive(ui::reactive::plainText(&header->offersCategoryLabel()))
            .disposed(disposeBag_);
    }

    // A failed list leaves the rows shown; the view model has the member told.
    bindRows<OffersListCell>(tableView(),
                             viewModel_->offersListCellViewModels().observeOn(rx::MainScheduler::instance()))
        .disposed(disposeBag_);
}

}  // namespace app
