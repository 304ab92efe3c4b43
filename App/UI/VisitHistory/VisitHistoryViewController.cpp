#include "App/UI/VisitHistory/VisitHistoryViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/VisitHistory/VisitHistoryCell.h"
#include "App/UI/VisitHistory/VisitHistoryHeaderView.h"
#include "App/UI/VisitHistory/VisitHistorySectionHeaderView.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Operators/Do.h"
#include "Rx/Operators/Map.h"

namespace app {

namespace {

using Row = VisitHistoryCellViewModel;
using Section = ui::reactive::AnimatableSection<Row>;

std::vector<Section> animatable(const VisitHistorySections& sections)
{
    std::vector<Section> result;
    result.reserve(sections.size());
    for (const auto& section : sections)
        result.push_back(Section{section.identity(), section.items()});
    return result;
}

}  // namespace

std::shared_ptr<VisitHistoryViewController> VisitHistoryViewController::make(
    std::shared_ptr<VisitHistoryViewModelType> viewModel)
{
    return std::shared_ptr<VisitHistoryViewController>(new VisitHistoryViewController(std::move(viewModel)));
}

VisitHistoryViewController::VisitHistoryViewController(std::shared_ptr<VisitHistoryViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::visitHistoryList), viewModel_(std::move(viewModel))
{
}

void VisitHistoryViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

ui::TableView& VisitHistoryViewController::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView;
        tableView_->setBackgroundColor(UIColor::VT::appBackground());
        tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::none);
        tableView_->setAccessibilityIdentifier("visitHistoryTableView");
        registerCell<VisitHistoryCell>(*tableView_);
        tableView_->setRowHeight(LayoutMetrics::rowHeight);
        tableHeaderView_ = new VisitHistoryHeaderView(viewModel_);
        tableView_->setTableHeaderView(tableHeaderView_);
        // The table asks this screen for its year headers while both live.
        tableView_->setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), this));
    }
    return *tableView_;
}

void VisitHistoryViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    if (auto* content = navigationBarContent(*this)) {
        viewModel_->title()
            .asDriverOnErrorJustReturn(std::string())
            .drive(ui::reactive::plainText(&content->titleLabel()))
            .disposed(disposeBag_);
    }
    animateNavigationBar(*this, &tableView(), disposeBag_);
}

void VisitHistoryViewController::setupSubviews()
{
    view()->addSubview(&tableView());
}

void VisitHistoryViewController::viewDidLayoutSubviews()
{
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    ui::TableHeaderView::fit(*tableView_);
}

void VisitHistoryViewController::bindToViewModel()
{
    // The sections are kept before the table asks for their headers.
    auto sections = viewModel_->sectionViewModels()
                        .do_({.onNext = weakly(this, [](VisitHistoryViewController& self,
                                                        const VisitHistorySections& latest) { self.sections_ = latest; })})
                        .map(animatable);
    auto details = viewModel_->navigateToDetails().inputs();
    ui::reactive::animatedSections<Row>(
        &tableView(), sections, [](const Row& row) { return row.identity(); },
        [](ui::TableView& table, const ui::IndexPath& indexPath, const Row& row) -> ui::TableViewCell* {
            return &dequeue<VisitHistoryCell>(table, indexPath).configured(row);
        },
        std::equal_to<Row>(),
        [details](const Row& row) { details.onNext(std::make_shared<VisitHistoryCellViewModel>(row)); })
        .disposed(disposeBag_);
}

void VisitHistoryViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // A failed refresh leaves the list as it is, without a word.
    viewModel_->requestLatestVisitHistory().subscribe([] {}, [](std::exception_ptr) {}).disposed(disposeBag_);
}

ui::View* VisitHistoryViewController::viewForHeader(ui::TableView&, int section)
{
    if (section < 0 || section >= static_cast<int>(sections_.size()))
        return nullptr;
    return new VisitHistorySectionHeaderView(sections_[static_cast<std::size_t>(section)], section == 0);
}

double VisitHistoryViewController::heightForHeader(ui::TableView&, int section)
{
    return VisitHistorySectionHeaderView::height(section == 0);
}

}  // namespace app
