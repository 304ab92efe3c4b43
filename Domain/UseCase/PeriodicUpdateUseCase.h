#pragma once

#include <memory>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"
#include "Foundation/Date.h"
#include "Rx/Traits/Single.h"

namespace domain {

enum class PeriodicUseCaseErrorCase { failedToImportBundledData };
const char* describe(PeriodicUseCaseErrorCase errorCase) noexcept;
using PeriodicUseCaseError = ServiceError<PeriodicUseCaseErrorCase>;

class PeriodicUpdateUseCaseType {
public:
    virtual ~PeriodicUpdateUseCaseType() = default;
    // True once an update has computed the benefits; false when none was due or permitted, or
    // when a later update failed.
    virtual rx::Single<bool> update() = 0;
};

// Updates the stored data at most once per interval. The first update of the data services
// stores the bundled data; its failure is the only one reported, as failedToImportBundledData.
class PeriodicUpdateUseCase final : public PeriodicUpdateUseCaseType {
    struct Default {
        static constexpr foundation::TimeInterval updateTimeInterval = 86400.0;
    };

public:
    using Providers = ProviderComposition<AuthenticationServiceProviderType, LocalizationServiceProviderType,
                                          UpdateServiceProviderType>;

    explicit PeriodicUpdateUseCase(const Providers& services, bool permitFirstUpdateOnly = false,
                                   foundation::TimeInterval updateTimeInterval = Default::updateTimeInterval);

    // Whether an update is due and permitted is decided now, by the current clock; the sign-in
    // and language inputs are read when the result is subscribed to. The result arrives on the
    // main thread.
    rx::Single<bool> update() override;

private:
    // Only the date of the last successful update; the pipeline holds it weakly.
    struct State {
        foundation::Date lastUpdateDate = foundation::Date::distantPast();
    };

    Providers services_;
    bool permitFirstUpdateOnly_;
    foundation::TimeInterval updateTimeInterval_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace domain
