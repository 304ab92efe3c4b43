#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewModel.h"

#include "PhoneUI/Lists/TableView.h"

#include <memory>

namespace app {

// The offered languages under a large title; a tap on a row changes the application's
// language, and every text here follows the change in place.
class LanguageSettingsViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        // Every row's height, whatever its content.
        static constexpr double estimatedRowHeight = 54;
    };

    static std::shared_ptr<LanguageSettingsViewController>
    make(std::shared_ptr<LanguageSettingsViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::TableView& tableView();

private:
    explicit LanguageSettingsViewController(std::shared_ptr<LanguageSettingsViewModelType> viewModel);

    void setupNavigationBar();
    void setupSubviews();
    void bindToViewModel();

    ui::TableView* tableView_ = nullptr;
    std::shared_ptr<LanguageSettingsViewModelType> viewModel_;
};

}  // namespace app
