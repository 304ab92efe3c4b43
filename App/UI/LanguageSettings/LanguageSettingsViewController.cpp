#include "App/UI/LanguageSettings/LanguageSettingsViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/UI/LanguageSettings/LanguageSettingCell.h"
#include "App/UI/LanguageSettings/LanguageSettingsTableHeader.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"

namespace app {

std::shared_ptr<LanguageSettingsViewController> LanguageSettingsViewController::make(
    std::shared_ptr<LanguageSettingsViewModelType> viewModel)
{
    return std::shared_ptr<LanguageSettingsViewController>(new LanguageSettingsViewController(std::move(viewModel)));
}

LanguageSettingsViewController::LanguageSettingsViewController(std::shared_ptr<LanguageSettingsViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::languageSettings), viewModel_(std::move(viewModel))
{
}

void LanguageSettingsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    setupNavigationBar();
    bindToViewModel();
}

ui::TableView& LanguageSettingsViewController::tableView() { return *tableView_; }

void LanguageSettingsViewController::setupSubviews()
{
    tableView_ = new ui::TableView;
    tableView_->setRowHeight(LayoutMetrics::estimatedRowHeight);
    tableView_->setBackgroundColor(UIColor::VT::appBackground());
    tableView_->setAccessibilityIdentifier("LanguageSettingsTableView");
    tableView_->setTableFooterView(new ui::View);
    registerCell<LanguageSettingCell>(*tableView_);
    view()->addSubview(tableView_);
    auto* header = new LanguageSettingsTableHeader;
    header->setViewModel(viewModel_->tableHeaderViewModel());
    tableView_->setTableHeaderView(header);
    viewDidLayoutSubviews();
}

// The custom bar with its back button; the bar fades in as the list scrolls.
void LanguageSettingsViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this, false);
    animateNavigationBar(*this, tableView_, disposeBag_);
}

// The table fills the screen; the header spans it and takes the height its title needs.
void LanguageSettingsViewController::viewDidLayoutSubviews()
{
    if (!tableView_)
        return;
    tableView_->setGeometry(0, 0, view()->width(), view()->height());
    fitTableHeaderView(*tableView_);
}

void LanguageSettingsViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this)) {
        styledDriver(localizedStream(viewModel_->title()), TextType::titleBold, UIColor::VT::primaryText(),
                     ui::TextAlignment::left, false)
            .drive(ui::reactive::attributedText(&content->titleLabel()))
            .disposed(disposeBag_);
    }

    ui::reactive::items<std::shared_ptr<LanguageSettingCellViewModel>>(
        tableView_, viewModel_->languageSettingCellViewModels(),
        [](ui::TableView& table, int row, const std::shared_ptr<LanguageSettingCellViewModel>& viewModel)
            -> ui::TableViewCell* {
            auto& cell = dequeue<LanguageSettingCell>(table, ui::IndexPath{row, 0});
            cell.setViewModel(viewModel);
            return &cell;
        })
        .disposed(disposeBag_);

    // The header's title arrives through the main loop, after the header was first measured; it
    // is measured again for it (and for each language's title).
    localizedDriver(viewModel_->title())
        .drive(weakly(this, [](LanguageSettingsViewController& self, const std::string&) { self.viewDidLayoutSubviews(); }))
        .disposed(disposeBag_);

    ui::reactive::itemSelected(tableView_)
        .subscribe(weakly(this, [](LanguageSettingsViewController& self, const ui::IndexPath& indexPath) {
            self.didSelectRow(indexPath);
        }))
        .disposed(disposeBag_);
}

// The mark of the current language is the cell's; the table's own selection never stays.
void LanguageSettingsViewController::didSelectRow(const ui::IndexPath& indexPath)
{
    tableView().deselectRow(indexPath, true);
    auto* cell = dynamic_cast<LanguageSettingCell*>(tableView().cellForRow(indexPath));
    if (!cell || !cell->viewModel() || !cell->viewModel()->action())
        return;
    // The action runs its work by itself; a refusal (the current language) is nothing to show.
    cell->viewModel()->action()->inputs().onNext(rx::Unit());
}

}  // namespace app
