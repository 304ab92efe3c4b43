#pragma once

#include <optional>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/UseCaseType.h"

namespace domain {

class FetchAllocationUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Observable<std::optional<Allocation>> allocation() const = 0;
};

// The member's allocation as the allocation service keeps it.
class FetchAllocationUseCase final : public FetchAllocationUseCaseType {
public:
    using Providers = ProviderComposition<AllocationServiceProviderType>;

    explicit FetchAllocationUseCase(const Providers& services) : services_(services) {}

    rx::Observable<std::optional<Allocation>> allocation() const override {
        return services_.provider<AllocationServiceProviderType>()->allocationService()->allocation();
    }

private:
    Providers services_;
};

}  // namespace domain
