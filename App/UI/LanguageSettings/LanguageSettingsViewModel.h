#pragma once

#include "App/UI/LanguageSettings/LanguageSettingCellViewModel.h"
#include "App/UI/LanguageSettings/LanguageSettingsNavigator.h"
#include "App/UI/LanguageSettings/LanguageSettingsTableHeaderViewModel.h"

#include "Domain/UseCase/LanguageUseCase.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Schedulers/Scheduler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

using LanguageSettingCellViewModels = std::vector<std::shared_ptr<LanguageSettingCellViewModel>>;

class LanguageSettingsViewModelType {
public:
    virtual ~LanguageSettingsViewModelType() = default;
    // A localisation key.
    virtual const std::string& title() const = 0;
    virtual const std::shared_ptr<LanguageSettingsTableHeaderViewModel>& tableHeaderViewModel() const = 0;
    // The offered languages sorted by name, again after every change of the current language.
    virtual rx::Observable<LanguageSettingCellViewModels> languageSettingCellViewModels() = 0;
};

// Rows of the offered languages, and a change of language behind the activity indicator with an
// alert when it fails.
class LanguageSettingsViewModel final : public LanguageSettingsViewModelType,
                                        public std::enable_shared_from_this<LanguageSettingsViewModel> {
public:
    // A change's result is observed on `mainScheduler` (the main scheduler unless a test gives one).
    static std::shared_ptr<LanguageSettingsViewModel> make(std::shared_ptr<domain::LanguageUseCaseType> useCase,
                                                           std::shared_ptr<LanguageSettingsNavigatorType> navigator,
                                                           rx::SchedulerPtr mainScheduler = nullptr);

    const std::string& title() const override { return title_; }
    const std::shared_ptr<LanguageSettingsTableHeaderViewModel>& tableHeaderViewModel() const override
    {
        return tableHeaderViewModel_;
    }
    // Made on the first read and kept; every list builds new rows and actions.
    rx::Observable<LanguageSettingCellViewModels> languageSettingCellViewModels() override;

    struct Keys {
        static constexpr const char* title = "languages.title";
        static constexpr const char* changeErrorMessage = "languages.change.error.message";
        static constexpr const char* goBackButtonTitle = "languages.go.back.button.title";
    };

private:
    struct LanguageRepresentation {
        std::string code;
        std::string name;
    };

    LanguageSettingsViewModel(std::shared_ptr<domain::LanguageUseCaseType> useCase,
                              std::shared_ptr<LanguageSettingsNavigatorType> navigator, rx::SchedulerPtr mainScheduler);

    rx::Observable<bool> shouldSelect(const domain::Language& language) const;
    rx::Action<rx::Unit, rx::Unit> changeLanguageAction(const domain::Language& language);

    std::optional<rx::Observable<LanguageSettingCellViewModels>> languageSettingCellViewModels_;
    const std::string title_;
    const std::shared_ptr<LanguageSettingsTableHeaderViewModel> tableHeaderViewModel_;
    const std::shared_ptr<domain::LanguageUseCaseType> languageUseCase_;
    const std::shared_ptr<LanguageSettingsNavigatorType> navigator_;
    const rx::SchedulerPtr mainScheduler_;
    // Changes of language run here to their end.
    rx::DisposeBag disposeBag_;
};

}  // namespace app
