#include "App/UI/LanguageSettings/LanguageSettingsViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Helpers/TableRows.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/UI/LanguageSettings/LanguageSettingCell.h"
#include "App/UI/LanguageSettings/LanguageSettingsTableHeader.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Reactive/Bindings.h"

namespace app {

std::shared_ptr<LanguageSettingsViewController>
LanguageSettingsViewController::make(std::shared_ptr<LanguageSettingsViewModelType> viewModel)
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

ui::TableView& LanguageSettingsViewController::tableView()
{
    return *tableView_;
}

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
    ui::TableHeaderView::fit(*tableView_);
}

void LanguageSettingsViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this)) {
        styledDriver(localizedStream(viewModel_->title()), TextType::titleBold, UIColor::VT::primaryText(),
                     ui::TextAlignment::left, false)
            .drive(ui::reactive::attributedText(&content->titleLabel()))
            .disposed(disposeBag_);
    }

    // The mark of the current language is the cell's; the table's own selection never stays. The
    // action runs its work by itself; a refusal (the current language) is nothing to show.
    bindRows<LanguageSettingCell>(*tableView_, viewModel_->languageSettingCellViewModels(),
                                  [](const std::shared_ptr<LanguageSettingCellViewModel>& row) {
                                      if (row->action())
                                          row->action()->inputs().onNext(rx::Unit());
                                  })
        .disposed(disposeBag_);
}

}  // namespace app
