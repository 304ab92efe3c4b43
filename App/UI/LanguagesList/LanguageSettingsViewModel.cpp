/*
 * Turns the use case's languages into rows for the language settings screen, each with a selection
 * stream and an action that changes to that language. Every lambda holds the view model only
 * through a weak_ptr, so the cached observable and the running changes never keep it alive. A
 * change shows the navigator's activity indicator, asks the use case to change language, and on
 * the main scheduler hides the indicator and completes, or shows an error alert, hides the
 * indicator and fails.
 */
#include "App/UI/LanguagesList/LanguageSettingsViewModel.h"

#include "App/Shared/Extensions/Localized.h"

#include "Rx/Operators/Create.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <algorithm>

namespace app {

std::shared_ptr<LanguageSettingsViewModel> LanguageSettingsViewModel::make(
    std::shared_ptr<domain::LanguageUseCaseType> useCase, std::shared_ptr<LanguageSettingsNavigatorType> navigator,
    rx::SchedulerPtr mainScheduler)
{
    // The private constructor rules out std::make_shared, so the object is made with new; a null
    // scheduler falls back to the main scheduler.
    return std::shared_ptr<LanguageSettingsViewModel>(new LanguageSettingsViewModel(
        std::move(useCase), std::move(navigator), mainScheduler ? std::move(mainScheduler) : rx::MainScheduler::instance()));
}

LanguageSettingsViewModel::LanguageSettingsViewModel(std::shared_ptr<domain::LanguageUseCaseType> useCase,
                                                     std::shared_ptr<LanguageSettingsNavigatorType> navigator,
                                                     rx::SchedulerPtr mainScheduler)
    : title_(Keys::title), tableHeaderViewModel_(std::make_shared<LanguageSettingsTableHeaderViewModel>(title_)),
      languageUseCase_(std::move(useCase)), navigator_(std::move(navigator)), mainScheduler_(std::move(mainScheduler))
{
}

rx::Observable<LanguageSettingCellViewModels> LanguageSettingsViewModel::languageSettingCellViewModels()
{
    if (languageSettingCellViewModels_)
        return *languageSettingCellViewModels_;
    // weak_from_this works here because make always places the object under a shared_ptr.
    std::weak_ptr<LanguageSettingsViewModel> weakSelf = weak_from_this();
    // Cached, so later calls return this same observable.
    languageSettingCellViewModels_ =
        languageUseCase_->languages()
            .map([weakSelf](const std::vector<domain::Language>& languages) {
                // Once the view model is gone, each language still yields a representation, but
                // with an empty name.
                auto self = weakSelf.lock();
                std::vector<LanguageRepresentation> representations;
                representations.reserve(languages.size());
                for (const auto& language : languages)
                    representations.push_back(
                        {language.code(), self ? self->languageUseCase_->languageName(language.code()) : ""});
                // Plain comparison of the names' bytes: capitals before small letters, no locale.
                std::stable_sort(representations.begin(), representations.end(),
                                 [](const auto& a, const auto& b) { return a.name < b.name; });
                return representations;
            })
            .map([weakSelf](const std::vector<LanguageRepresentation>& representations) {
                LanguageSettingCellViewModels rows;
                auto self = weakSelf.lock();
                // Without the view model there are no actions to build, so the list is empty.
                if (!self)
                    return rows;
                rows.reserve(representations.size());
                for (const auto& representation : representations) {
                    const auto code = representation.code;
                    // Each row's stream is true only while the current language has this row's
                    // code.
                    auto isSelected = self->languageUseCase_->currentLanguage().map(
                        [code](const domain::Language& current) { return current.code() == code; });
                    rows.push_back(std::make_shared<LanguageSettingCellViewModel>(
                        representation.name, self->changeLanguageAction(domain::Language(code)), isSelected));
                }
                return rows;
            });
    return *languageSettingCellViewModels_;
}

rx::Observable<bool> LanguageSettingsViewModel::shouldSelect(const domain::Language& language) const
{
    // True for every language except the current one; changeLanguageAction gives it to the action
    // as its first argument.
    return languageUseCase_->currentLanguage().map(
        [language](const domain::Language& current) { return !(current == language); });
}

// The change itself belongs to the list, not to the row that started it: a successful change
// rebuilds every row, and with them the action, before its result is delivered.
rx::Action<rx::Unit, rx::Unit> LanguageSettingsViewModel::changeLanguageAction(const domain::Language& language)
{
    std::weak_ptr<LanguageSettingsViewModel> weakSelf = weak_from_this();
    return rx::Action<rx::Unit, rx::Unit>(shouldSelect(language), [weakSelf, language](const rx::Unit&) {
        return rx::Observable<rx::Unit>::create([weakSelf, language](rx::AnyObserver<rx::Unit> observer) {
            // If the view model is gone, the action completes without starting a change.
            auto self = weakSelf.lock();
            if (!self) {
                observer.onCompleted();
                return rx::Disposable();
            }
            // The indicator is hidden only while a view model still exists to reach the navigator.
            auto hide = [weakSelf] {
                if (auto owner = weakSelf.lock())
                    owner->navigator_->hideActivityIndicator();
            };
            // Shown before the subscription, so the indicator covers the whole change.
            self->navigator_->showActivityIndicator();
            // observeOn puts the completion and the error handling on mainScheduler_, where the
            // navigator is used.
            self->languageUseCase_->changeLanguage(language)
                .observeOn(self->mainScheduler_)
                .subscribe(
                    [hide, observer] {
                        hide();
                        observer.onCompleted();
                    },
                    [weakSelf, hide, observer](std::exception_ptr error) {
                        // The alert comes before the indicator is hidden and before the error
                        // reaches the action.
                        if (auto owner = weakSelf.lock())
                            owner->navigator_->showErrorAlert(localized(Keys::changeErrorMessage));
                        hide();
                        observer.onError(error);
                    })
                .disposed(self->disposeBag_);
            // Disposing the action's observable leaves the running change untouched.
            return rx::Disposable();
        });
    });
}

}  // namespace app
