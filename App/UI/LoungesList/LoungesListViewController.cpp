#include "App/UI/LoungesList/LoungesListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/LoungesList/LoungesListCell.h"
#include "App/UI/LoungesList/LoungesListTableHeader.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"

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
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

ui::TableView& LoungesListViewController::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView;
        tableView_->setEstimatedRowHeight(LoungesListCell::estimatedRowHeight);
        tableView_->setBackgroundColor(UIColor::VT::appBackground());
        tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::none);
        tableView_->setAccessibilityIdentifier("LoungesListTableView");
        registerCell<LoungesListCell>(*tableView_);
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
    viewDidLayoutSubviews();
}

void LoungesListViewController::viewDidLayoutSubviews()
{
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    fitTableHeaderView(*tableView_);
}

void LoungesListViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this))
        viewModel_->title().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);
    if (auto* header = dynamic_cast<LoungesListTableHeader*>(tableView().tableHeaderView())) {
        // A name that needs more lines makes the header taller.
        const auto relayout = weakly(this, [](LoungesListViewController& self, const std::string&) {
            self.viewDidLayoutSubviews();
        });
        viewModel_->airportName().asDriver().drive(ui::reactive::plainText(&header->airportLabel())).disposed(disposeBag_);
        viewModel_->terminalName().asDriver().drive(ui::reactive::plainText(&header->terminalLabel())).disposed(disposeBag_);
        viewModel_->airportName().asDriver().drive(relayout).disposed(disposeBag_);
    }
    ui::reactive::items<std::shared_ptr<LoungeListCellViewModelType>>(
        &tableView(), viewModel_->loungeListCellViewModels(),
        [](ui::TableView& table, int row, const std::shared_ptr<LoungeListCellViewModelType>& viewModel)
            -> ui::TableViewCell* {
            auto& cell = dequeue<LoungesListCell>(table, ui::IndexPath{row, 0});
            cell.setViewModel(viewModel);
            return &cell;
        })
        .disposed(disposeBag_);
    ui::reactive::itemSelected(&tableView())
        .subscribe(weakly(this, [](LoungesListViewController& self, const ui::IndexPath& indexPath) {
            self.didSelectRow(indexPath);
        }))
        .disposed(disposeBag_);
}

void LoungesListViewController::didSelectRow(const ui::IndexPath& indexPath)
{
    tableView().deselectRow(indexPath, true);
    auto* cell = dynamic_cast<LoungesListCell*>(tableView().cellForRow(indexPath));
    if (!cell || !cell->viewModel())
        return;
    // Where the command leads is the navigator's; nothing waits for it.
    (void)cell->viewModel()->action().execute(rx::Unit());
}

}  // namespace app
