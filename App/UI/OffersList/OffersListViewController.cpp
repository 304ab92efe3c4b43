#include "App/UI/OffersList/OffersListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/OffersList/OffersListCell.h"
#include "App/UI/OffersList/OffersListTableHeader.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/SharedSequence.h"

#include <utility>

namespace app {

std::shared_ptr<OffersListViewController> OffersListViewController::make(
    std::shared_ptr<OffersListViewModelType> viewModel)
{
    return std::shared_ptr<OffersListViewController>(new OffersListViewController(std::move(viewModel)));
}

OffersListViewController::OffersListViewController(std::shared_ptr<OffersListViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::offerList), viewModel_(std::move(viewModel))
{
}

ui::TableView& OffersListViewController::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView;
        tableView_->setEstimatedRowHeight(estimatedRowHeight);
        tableView_->setBackgroundColor(UIColor::VT::appBackground());
        tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::none);
        tableView_->setAccessibilityIdentifier("OffersListTableView");
        registerCell<OffersListCell>(*tableView_);
    }
    return *tableView_;
}

void OffersListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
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
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    fitTableHeaderView(*tableView_);
}

void OffersListViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this))
        viewModel_->navigationTitle().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);

    if (auto* header = dynamic_cast<OffersListTableHeader*>(tableView().tableHeaderView())) {
        // The header takes the height its texts need once they are set; a failed text is empty.
        const auto relayout =
            weakly(this, [](OffersListViewController& self, const std::string&) { self.viewDidLayoutSubviews(); });
        const std::pair<rx::Observable<std::string>, ui::Label*> texts[] = {
            {viewModel_->airportName(), &header->airportLabel()},
            {viewModel_->terminalName(), &header->terminalLabel()},
            {viewModel_->offersHeading(), &header->offersCategoryLabel()},
        };
        for (const auto& [text, label] : texts) {
            const auto driver = text.asDriverOnErrorJustReturn(std::string());
            driver.drive(ui::reactive::plainText(label)).disposed(disposeBag_);
            driver.drive(relayout).disposed(disposeBag_);
        }
    }

    // A failed list leaves the rows shown; the view model has the member told.
    ui::reactive::items<std::shared_ptr<OffersListCellViewModelType>>(
        tableView_, viewModel_->offersListCellViewModels().observeOn(rx::MainScheduler::instance()),
        [](ui::TableView& table, int row,
           const std::shared_ptr<OffersListCellViewModelType>& viewModel) -> ui::TableViewCell* {
            auto& cell = dequeue<OffersListCell>(table, ui::IndexPath{row, 0});
            cell.setViewModel(viewModel);
            return &cell;
        })
        .disposed(disposeBag_);

    ui::reactive::itemSelected(tableView_)
        .subscribe(weakly(this, [](OffersListViewController& self, const ui::IndexPath& indexPath) {
            self.didSelectRow(indexPath);
        }))
        .disposed(disposeBag_);
}

void OffersListViewController::didSelectRow(const ui::IndexPath& indexPath)
{
    tableView().deselectRow(indexPath, true);
    auto* cell = dynamic_cast<OffersListCell*>(tableView().cellForRow(indexPath));
    if (!cell || !cell->viewModel())
        return;
    // What the action leads to is the navigator's; nothing waits for it.
    (void)cell->viewModel()->action().execute(rx::Unit());
}

}  // namespace app
