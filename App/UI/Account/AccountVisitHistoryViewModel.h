/*
 * Holds the pair of models behind the visit-history block. The concrete class stores the row model
 * it is given and builds the entitlements model itself from the allocation and profile use cases
 * plus an optional scheduler. Both getters return the same stored pointers on every call, so every
 * caller shares the same instances.
 */
#pragma once

#include "App/UI/Account/AccountListOptionViewModel.h"
#include "App/UI/Account/EntitlementsContainerViewModel.h"

#include <memory>

namespace app {

// The row to the visit history and the entitlements under it.
class AccountVisitHistoryViewModelType {
public:
    virtual ~AccountVisitHistoryViewModelType() = default;
    // Returns the row model passed in, not a copy.
    virtual std::shared_ptr<AccountListOptionViewModelType> optionViewModel() const = 0;
    virtual std::shared_ptr<EntitlementsContainerViewModelType> entitlementsViewModel() const = 0;
};

// A copy shares the entitlements model.
class AccountVisitHistoryViewModel final : public AccountVisitHistoryViewModelType {
public:
    // `userAllocationUseCase` is the member's profile use case.
    AccountVisitHistoryViewModel(std::shared_ptr<AccountListOptionViewModelType> optionViewModel,
                                 std::shared_ptr<domain::FetchAllocationUseCaseType> fetchAllocationUseCase,
                                 const std::shared_ptr<domain::UserProfileUseCaseType>& userAllocationUseCase,
                                 rx::SchedulerPtr footerScheduler = nullptr)
        : optionViewModel_(std::move(optionViewModel)),
          entitlementsViewModel_(std::make_shared<EntitlementsContainerViewModel>(
              std::move(fetchAllocationUseCase), userAllocationUseCase, std::move(footerScheduler)))
    {
    }

    std::shared_ptr<AccountListOptionViewModelType> optionViewModel() const override { return optionViewModel_; }
    std::shared_ptr<EntitlementsContainerViewModelType> entitlementsViewModel() const override
    {
        // Always the instance made in the constructor.
        return entitlementsViewModel_;
    }

private:
    // Both members are `const`, so the class can be copied but not assigned.
    const std::shared_ptr<AccountListOptionViewModelType> optionViewModel_;
    const std::shared_ptr<EntitlementsContainerViewModelType> entitlementsViewModel_;
};

}  // namespace app
