#include "App/UI/TerminalsList/TerminalsListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/TerminalsList/TerminalsListCell.h"
#include "App/UI/TerminalsList/TerminalsListTableHeader.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Traits/SharedSequence.h"

namespace app {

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
    tableView_ = new ui::TableView;
    tableView_->setEstimatedRowHeight(TerminalsListCell::estimatedRowHeight);
    tableView_->setBackgroundColor(UIColor::VT::appBackground());
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::none);
    tableView_->setAccessibilityIdentifier("TerminalsListTableView");
    registerCell<TerminalsListCell>(*tableView_);
    header_ = new TerminalsListTableHeader;
    tableView_->setTableHeaderView(header_);
    view()->addSubview(tableView_);
    viewDidLayoutSubviews();
}

void TerminalsListViewController::viewDidLayoutSubviews()
{
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    fitTableHeaderView(*tableView_);
}

void TerminalsListViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this))
        viewModel_->title().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);

    // The header takes the height its texts need once they are set.
    const auto relayout = weakly(this, [](TerminalsListViewController& self, const auto&) { self.viewDidLayoutSubviews(); });
    for (auto* text : {&viewModel_->airportName(), &viewModel_->cityAndCountryName()}) {
        auto* label = text == &viewModel_->airportName() ? &header_->airportLabel() : &header_->cityAndCountryLabel();
        text->asDriver().drive(ui::reactive::plainText(label)).disposed(disposeBag_);
        text->asDriver().drive(relayout).disposed(disposeBag_);
    }

    ui::reactive::items<std::shared_ptr<TerminalsListCellViewModelType>>(
        tableView_, viewModel_->terminalsListCellViewModels(),
        [](ui::TableView& table, int row, const std::shared_ptr<TerminalsListCellViewModelType>& viewModel)
            -> ui::TableViewCell* {
            auto& cell = dequeue<TerminalsListCell>(table, ui::IndexPath{row, 0});
            cell.setViewModel(viewModel);
            return &cell;
        })
        .disposed(disposeBag_);

    ui::reactive::itemSelected(tableView_)
        .subscribe(weakly(this, [](TerminalsListViewController& self, const ui::IndexPath& indexPath) {
            self.didSelectRow(indexPath);
        }))
        .disposed(disposeBag_);
}

void TerminalsListViewController::didSelectRow(const ui::IndexPath& indexPath)
{
    tableView().deselectRow(indexPath, true);
    auto* cell = dynamic_cast<TerminalsListCell*>(tableView().cellForRow(indexPath));
    if (!cell || !cell->viewModel())
        return;
    // What the action leads to is the navigator's; nothing waits for it.
    (void)cell->viewModel()->action().execute(rx::Unit());
}

}  // namespace app
