#include "Domain/UseCase/UpdateAllocationUseCase.h"

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

UpdateAllocationUseCase::UpdateAllocationUseCase(const Providers& services) : services_(services) {}

rx::Completable UpdateAllocationUseCase::updateAutomatically() {
    auto allocationService = services_.provider<AllocationServiceProviderType>()->allocationService();
    auto signedIn = services_.provider<AuthenticationServiceProviderType>()->authenticationService()->isAuthenticated();

    return rx::Completable::deferred([allocationService, signedIn] {
        // The updates started by this subscription, ended with it.
        const rx::CompositeDisposable updates;
        rx::DoCallbacks<bool> actOnState;
        actOnState.onNext = [allocationService, updates](bool isSignedIn) {
            if (isSignedIn) {
                (void)updates.insert(allocationService->updateAllocation().subscribe([] {}, [](std::exception_ptr) {}));
            } else {
                allocationService->removeAllocation();  // a throw ends the result with it
            }
        };
        actOnState.onDispose = [updates] { updates.dispose(); };
        return convertToCompletable(signedIn.skip(1).do_(std::move(actOnState)));
    });
}

rx::Completable UpdateAllocationUseCase::updateImmediately() {
    auto allocationService = services_.provider<AllocationServiceProviderType>()->allocationService();
    auto signedIn = services_.provider<AuthenticationServiceProviderType>()->authenticationService()->isAuthenticated();

    return convertToCompletable(signedIn.take(1).flatMap([allocationService](bool isSignedIn) {
        if (!isSignedIn) return rx::Observable<rx::Never>::empty();
        return allocationService->updateAllocation().asObservable();
    }));
}

}  // namespace domain
