/*
 * Builds the rows of the language settings screen and the change of language behind each one. The
 * use case's languages become representations sorted by their display names, and each
 * representation becomes a row view model with a stream telling whether it is the current language
 * and an action that changes to it. The list observable is built on the first call and cached in
 * languageSettingCellViewModels_. Running an action shows the navigator's activity indicator
 * around the use case's change, shows an error alert when the change fails, and keeps the
 * subscription in disposeBag_ so the change runs to its end.
 */
#include "App/UI/LanguageSettings/LanguageSettingsViewModel.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/ShowingActivityIndicator.h"

#include "Rx/Operators/Create.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Weakly.h"

#include <algorithm>

namespace app {

std::shared_ptr<LanguageSettingsViewModel>
LanguageSettingsViewModel::make(std::shared_ptr<domain::LanguageUseCaseType> useCase,
                                std::shared_ptr<LanguageSettingsNavigatorType> navigator,
                                rx::SchedulerPtr mainScheduler)
{
    // The constructor is private, so std::make_shared cannot reach it and the object is made with
    // new; a null scheduler falls back to the main scheduler.
    return std::shared_ptr<LanguageSettingsViewModel>(
        new LanguageSettingsViewModel(std::move(useCase), std::move(navigator),
                                      mainScheduler ? std::move(mainScheduler) : rx::MainScheduler::instance()));
}

// The header view model is made from title_, which works because title_ is declared before
// tableHeaderViewModel_ and is therefore initialised first; reordering those members would hand
// the header an unset string.
LanguageSettingsViewModel::LanguageSettingsViewModel(std::shared_ptr<domain::LanguageUseCaseType> useCase,
                                                     std::shared_ptr<LanguageSettingsNavigatorType> navigator,
                                                     rx::SchedulerPtr mainScheduler)
    : title_(Keys::title),
      tableHeaderViewModel_(std::make_shared<LanguageSettingsTableHeaderViewModel>(title_)),
      languageUseCase_(std::move(useCase)),
      navigator_(std::move(navigator)),
      mainScheduler_(std::move(mainScheduler))
{
}

rx::Observable<LanguageSettingCellViewModels> LanguageSettingsViewModel::languageSettingCellViewModels()
{
    if (languageSettingCellViewModels_)
        return *languageSettingCellViewModels_;
    // Later calls return this same observable, so the mapping below is set up once per view model.
    languageSettingCellViewModels_ =
        languageUseCase_->languages()
            .map(rx::weakly(this,
                            [](LanguageSettingsViewModel& self, const std::vector<domain::Language>& languages) {
                                // The stable sort keeps languages whose names are equal in the
                                // order the use case gave them; for example, "Español", "English"
                                // and "Deutsch" come out as "Deutsch", "English", "Español",
                                // because 'n' sorts before 's'.
                                std::vector<LanguageRepresentation> representations;
                                representations.reserve(languages.size());
                                for (const auto& language : languages)
                                    representations.push_back(
                                        {language.code(), self.languageUseCase_->languageName(language.code())});
                                // Plain comparison of the names' bytes: capitals before small letters, no locale.
                                std::stable_sort(representations.begin(), representations.end(),
                                                 [](const auto& a, const auto& b) { return a.name < b.name; });
                                return representations;
                            }))
            .map(rx::weakly(
                this, [](LanguageSettingsViewModel& self, const std::vector<LanguageRepresentation>& representations) {
                    LanguageSettingCellViewModels rows;
                    rows.reserve(representations.size());
                    for (const auto& representation : representations) {
                        // The code is copied out so the selection lambda owns it, after the
                        // representation it came from is gone.
                        const auto code = representation.code;
                        // Each row gets its own stream, true only while the current language has
                        // this row's code.
                        auto isSelected = self.languageUseCase_->currentLanguage().map(
                            [code](const domain::Language& current) { return current.code() == code; });
                        rows.push_back(std::make_shared<LanguageSettingCellViewModel>(
                            representation.name, self.changeLanguageAction(domain::Language(code)), isSelected));
                    }
                    return rows;
                }));
    return *languageSettingCellViewModels_;
}

// True for every language except the current one; changeLanguageAction passes it as the action's
// first argument, alongside the change itself.
rx::Observable<bool> LanguageSettingsViewModel::shouldSelect(const domain::Language& language) const
{
    return languageUseCase_->currentLanguage().map(
        [language](const domain::Language& current) { return !(current == language); });
}

// The change itself belongs to the list, not to the row that started it: a successful change
// rebuilds every row, and with them the action, before its result is delivered.
rx::Action<rx::Unit, rx::Unit> LanguageSettingsViewModel::changeLanguageAction(const domain::Language& language)
{
    // Whether the change started: not once the view model is gone.
    auto change =
        rx::weakly(this, [language](LanguageSettingsViewModel& self, const rx::AnyObserver<rx::Unit>& observer) {
            // Only a failed change shows the alert; a completed one does nothing extra here.
            auto failed = rx::weakly(&self, [](LanguageSettingsViewModel& self, std::exception_ptr) {
                self.navigator_->showErrorAlert(localized(Keys::changeErrorMessage));
            });
            // Results are delivered on mainScheduler_, so the alert, the indicator and the row's
            // observer are reached on that scheduler.
            auto changing =
                self.languageUseCase_->changeLanguage(language).observeOn(self.mainScheduler_).asObservable();
            // Like the alert, the indicator is left alone once the view model is gone.
            showingActivityIndicator(
                changing.do_({.onError = std::move(failed)}),
                rx::weakly(&self, [](LanguageSettingsViewModel& self) { self.navigator_->showActivityIndicator(); }),
                rx::weakly(&self, [](LanguageSettingsViewModel& self) { self.navigator_->hideActivityIndicator(); }))
                .asCompletable()
                .subscribe([observer] { observer.onCompleted(); },
                           [observer](std::exception_ptr error) { observer.onError(error); })
                .disposed(self.disposeBag_);
            // Reports that the change started; the observer is left for the subscription above to
            // complete or fail.
            return true;
        });
    return rx::Action<rx::Unit, rx::Unit>(shouldSelect(language), [change](const rx::Unit&) {
        // When change reports that it did not start, the observable completes at once with no
        // value, so the action ends instead of waiting.
        return rx::Observable<rx::Unit>::create([change](rx::AnyObserver<rx::Unit> observer) {
            if (!change(observer))
                observer.onCompleted();
            // The empty disposable means disposing the action's observable does not stop the
            // change, which is held by disposeBag_.
            return rx::Disposable();
        });
    });
}

}  // namespace app
