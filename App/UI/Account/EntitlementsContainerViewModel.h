#pragma once

#include "App/UI/Account/EntitlementViewModel.h"
#include "App/UI/Account/EntitlementsFooterViewModel.h"

#include "Domain/UseCase/FetchAllocationUseCase.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Observable.h"
#include "Rx/Traits/SharedSequence.h"

#include <memory>
#include <optional>

namespace app {

// Which parts of the entitlements block show, and the models of its cards and footer.
class EntitlementsContainerViewModelType {
public:
    virtual ~EntitlementsContainerViewModelType() = default;
    // False for a member billed onward; nothing while nobody is signed in.
    virtual rx::Driver<bool> showEntitlements() const = 0;
    virtual rx::Observable<bool> showMemberEntitlement() const = 0;
    virtual rx::Observable<bool> showGuestEntitlement() const = 0;
    virtual rx::Observable<bool> showEntitlementsFooter() const = 0;
    virtual std::shared_ptr<EntitlementViewModelType> memberEntitlementViewModel() const = 0;
    virtual std::shared_ptr<EntitlementViewModelType> guestEntitlementViewModel() const = 0;
    virtual std::shared_ptr<EntitlementsFooterViewModelType> entitlementsFooterViewModel() const = 0;
};

// Only composes streams; nothing runs until a view subscribes. Each subscriber runs its own
// subscription to the allocation.
class EntitlementsContainerViewModel final : public EntitlementsContainerViewModelType {
public:
    EntitlementsContainerViewModel(std::shared_ptr<domain::FetchAllocationUseCaseType> fetchAllocationUseCase,
                                   const std::shared_ptr<domain::UserProfileUseCaseType>& userProfileUseCase,
                                   rx::SchedulerPtr footerScheduler = nullptr);

    rx::Driver<bool> showEntitlements() const override { return showEntitlements_; }
    rx::Observable<bool> showMemberEntitlement() const override { return showMemberEntitlement_; }
    rx::Observable<bool> showGuestEntitlement() const override { return showGuestEntitlement_; }
    rx::Observable<bool> showEntitlementsFooter() const override { return showEntitlementsFooter_; }
    std::shared_ptr<EntitlementViewModelType> memberEntitlementViewModel() const override { return memberEntitlementViewModel_; }
    std::shared_ptr<EntitlementViewModelType> guestEntitlementViewModel() const override { return guestEntitlementViewModel_; }
    std::shared_ptr<EntitlementsFooterViewModelType> entitlementsFooterViewModel() const override
    {
        return entitlementsFooterViewModel_;
    }

    // Whether the guest card shows for one value of the allocation: some guest count above 0,
    // and the guests not sharing the member's allowance.
    static bool showsGuestEntitlement(const std::optional<domain::Allocation>& allocation);

private:
    std::shared_ptr<domain::FetchAllocationUseCaseType> fetchAllocationUseCase_;
    // Read once: every allocation-derived output maps this one stream.
    rx::Observable<std::optional<domain::Allocation>> allocation_;
    rx::Driver<bool> showEntitlements_;
    rx::Observable<bool> showMemberEntitlement_;
    rx::Observable<bool> showGuestEntitlement_;
    rx::Observable<bool> showEntitlementsFooter_;
    std::shared_ptr<EntitlementViewModelType> memberEntitlementViewModel_;
    std::shared_ptr<EntitlementViewModelType> guestEntitlementViewModel_;
    std::shared_ptr<EntitlementsFooterViewModelType> entitlementsFooterViewModel_;
};

}  // namespace app
