#include "App/UI/TerminalsList/TerminalsListViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/LayoutView.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/TerminalsList/TerminalsListCell.h"
#include "App/UI/TerminalsList/TerminalsListTableHeader.h"

#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Traits/SharedSequence.h"

#include <QPointer>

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

// The subscriptions end before the views they touch.
TerminalsListViewController::~TerminalsListViewController() { disposeBag_ = rx::DisposeBag(); }

void TerminalsListViewController::loadView()
{
    auto* view = new LayoutView;
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    view->layout = [weakSelf] {
        if (auto self = std::static_pointer_cast<TerminalsListViewController>(weakSelf.lock()))
            self->viewDidLayoutSubviews();
    };
    setView(view);
}

void TerminalsListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

ui::TableView& TerminalsListViewController::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView;
        tableView_->setEstimatedRowHeight(TerminalsListCell::estimatedRowHeight);
        tableView_->setBackgroundColor(UIColor::VT::appBackground());
        tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::none);
        registerCell<TerminalsListCell>(*tableView_);
        tableView_->setAccessibilityIdentifier("TerminalsListTableView");
    }
    return *tableView_;
}

void TerminalsListViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    animateNavigationBar(*this, &tableView(), disposeBag_);
}

void TerminalsListViewController::setupSubviews()
{
    view()->addSubview(&tableView());
    tableView().setTableHeaderView(new TerminalsListTableHeader);
    viewDidLayoutSubviews();
}

void TerminalsListViewController::viewDidLayoutSubviews()
{
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    layoutTableHeaderView(*tableView_);
}

// The table places rows under the header's height, which it reads when it lays its rows out
// anew: a header that grew or shrank asks for that.
void TerminalsListViewController::layoutTableHeaderView(ui::TableView& table)
{
    auto* header = table.tableHeaderView();
    if (!header)
        return;
    const int height = header->heightForWidth(table.width());
    if (height == header->height() && header->width() == table.width())
        return;
    header->resize(table.width(), height);
    table.reloadData();
}

void TerminalsListViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this)) {
        QPointer<ui::Label> titleLabel(&content->titleLabel());
        viewModel_->title()
            .asDriver()
            .drive([titleLabel](const std::string& title) {
                if (titleLabel)
                    titleLabel->setText(title);
            })
            .disposed(disposeBag_);
    }

    if (auto* header = dynamic_cast<TerminalsListTableHeader*>(tableView().tableHeaderView())) {
        std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
        auto bindText = [this, weakSelf](rx::Variable<std::string>& text, ui::Label& label) {
            QPointer<ui::Label> guarded(&label);
            text.asDriver()
                .drive([weakSelf, guarded](const std::string& value) {
                    auto self = std::static_pointer_cast<TerminalsListViewController>(weakSelf.lock());
                    if (!guarded)
                        return;
                    guarded->setText(value);
                    if (self)
                        self->viewDidLayoutSubviews();
                })
                .disposed(disposeBag_);
        };
        bindText(viewModel_->airportName(), header->airportLabel());
        bindText(viewModel_->cityAndCountryName(), header->cityAndCountryLabel());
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

    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    ui::reactive::itemSelected(tableView_)
        .subscribe([weakSelf](const ui::IndexPath& indexPath) {
            if (auto self = std::static_pointer_cast<TerminalsListViewController>(weakSelf.lock()))
                self->didSelectRow(indexPath);
        })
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
