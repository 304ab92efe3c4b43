#pragma once

#include <optional>
#include <vector>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Domain/UseCase/VisitHistoryItem.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class VisitHistoryUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Observable<std::vector<VisitHistoryItem>> visitHistory() = 0;
    virtual rx::Observable<VisitHistoryItem> visitHistoryItem(const Visit& visit) = 0;
    virtual rx::Completable update() = 0;
};

// The member's visits with the names of their lounge, terminal and airport and the lounge's
// picture.
class VisitHistoryUseCase final : public VisitHistoryUseCaseType {
public:
    enum class ErrorCase { noImageAvailable };
    using Error = ServiceError<ErrorCase>;

    using Providers =
        ProviderComposition<AirportsServiceProviderType, ImageServiceProviderType, VisitHistoryServiceProviderType>;

    explicit VisitHistoryUseCase(const Providers& services);

    // Made on first use and kept. Newest visit first; visits of the same instant by airport
    // name, then lounge name. Each list of visits the service delivers yields its items once
    // every visit has one; each distinct lounge of a list is looked up once, for all its visits.
    // A failure of the visits is passed on: visits that cannot be read are no empty history.
    rx::Observable<std::vector<VisitHistoryItem>> visitHistory() override;
    // Never fails: a name that cannot be fetched has its fallback ("Unknown Lounge", no
    // terminal, an empty airport name).
    rx::Observable<VisitHistoryItem> visitHistoryItem(const Visit& visit) override;
    // The service's request for the latest visits, as it is.
    rx::Completable update() override;

private:
    std::optional<rx::Observable<std::vector<VisitHistoryItem>>> visitHistory_;
    Providers services_;
};

const char* describe(VisitHistoryUseCase::ErrorCase errorCase) noexcept;

}  // namespace domain
