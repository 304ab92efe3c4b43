/*
 * Decides whether the stored data is due for an update and runs it. update() first checks the
 * interval since the last successful date and the first-update restriction. It then combines the
 * first sign-in flag and language into UpdateDetails and follows the update service's states until
 * the benefits are computed. Only then is the date recorded. A failed first update becomes
 * failedToImportBundledData, and any other failure yields false.
 */
#include "Domain/UseCase/PeriodicUpdateUseCase.h"

#include "Rx/Rx.h"

namespace domain {

// There is a single message because the enum has a single case.
const char* describe(PeriodicUseCaseErrorCase) noexcept { return "The bundled data could not be stored."; }

namespace {

// Of all the progress states an update reports, only the completed computeBenefits task counts as
// the end of the update.
bool isBenefitsComputed(const UpdateState& state) {
    return state.stateCase() == UpdateState::Case::didComplete && state.task() == UpdateTask::computeBenefits;
}

}  // namespace

PeriodicUpdateUseCase::PeriodicUpdateUseCase(const Providers& services, bool permitFirstUpdateOnly,
                                             foundation::TimeInterval updateTimeInterval)
    : services_(services), permitFirstUpdateOnly_(permitFirstUpdateOnly), updateTimeInterval_(updateTimeInterval) {}

rx::Single<bool> PeriodicUpdateUseCase::update() {
    // With the default interval of 86400 seconds, a success at 09:00 makes every call return false
    // until 09:00 the next day. distantPast makes the first call due.
    const auto dueDate = state_->lastUpdateDate.addingTimeInterval(updateTimeInterval_);
    if (dueDate > foundation::Date::now()) return rx::Single<bool>::just(false);

    // take(1) makes each input a single value, so combineLatest emits once and starts exactly one
    // update.
    auto hasOfferSetId =
        services_.provider<AuthenticationServiceProviderType>()->authenticationService()->hasOfferSetId().take(1);
    auto languageCode = services_.provider<LocalizationServiceProviderType>()
                            ->localizationService()
                            ->currentLanguage()
                            .map([](const Language& language) { return language.code(); })
                            .take(1);
    auto updateService = services_.provider<UpdateServiceProviderType>()->updateService();

    // isFirstUpdate is read at the call, not at subscription, and it also chooses the mode below.
    if (permitFirstUpdateOnly_ && !updateService->isFirstUpdate()) return rx::Single<bool>::just(false);
    const auto mode =
        updateService->isFirstUpdate() ? UpdateMode::persistBundledThenRetrieve : UpdateMode::persistPendingThenRetrieve;

    rx::DoCallbacks<bool> recordSuccess;
    // Only a true result moves the date, so a failure that yields false leaves the next call due.
    // The weak pointer does not keep the state alive.
    recordSuccess.onNext = [weakState = std::weak_ptr(state_)](bool updated) {
        if (!updated) return;
        if (auto state = weakState.lock()) state->lastUpdateDate = foundation::Date::now();
    };

    return rx::combineLatest(std::move(hasOfferSetId), std::move(languageCode),
                             [mode](bool includeUserData, const std::string& code) {
                                 return UpdateDetails(mode, Language(code), includeUserData);
                             })
        .flatMap([updateService](const UpdateDetails& details) { return updateService->update(details); })
        .filter(isBenefitsComputed)
        .take(1)
        .map([](const UpdateState&) { return true; })
        .catchError([mode](std::exception_ptr) {
            // Without the bundled data the app has nothing to show: that failure must be seen.
            if (mode == UpdateMode::persistBundledThenRetrieve) {
                return rx::Observable<bool>::error(std::make_exception_ptr(
                    PeriodicUseCaseError(PeriodicUseCaseErrorCase::failedToImportBundledData)));
            }
            // A failure after the first update reads as false and is not recorded as a success.
            return rx::Observable<bool>::just(false);
        })
        .observeOn(rx::MainScheduler::instance())
        .do_(std::move(recordSuccess))
        .asSingle();
}

}  // namespace domain
