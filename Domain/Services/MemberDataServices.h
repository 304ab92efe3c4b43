#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Entity/Allocation.h"
#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/Visit.h"
#include "Domain/Services/ServiceError.h"
#include "Foundation/Data.h"
#include "Rx/Observable.h"  // declares Single and Completable too

namespace domain {

// Streams of current data give their value on subscription and a new one on every change.
// The remove operations throw on failure.

class VisitHistoryServiceType {
public:
    virtual ~VisitHistoryServiceType() = default;
    virtual rx::Observable<std::vector<Visit>> visits() const = 0;
    virtual rx::Completable update() = 0;
    virtual void removeAllVisits() = 0;
};

class VisitHistoryServiceProviderType {
public:
    virtual ~VisitHistoryServiceProviderType() = default;
    virtual std::shared_ptr<VisitHistoryServiceType> visitHistoryService() const = 0;
};

class AllocationServiceType {
public:
    virtual ~AllocationServiceType() = default;
    // Absent while the member has no allocation.
    virtual rx::Observable<std::optional<Allocation>> allocation() const = 0;
    virtual rx::Completable updateAllocation() = 0;
    virtual void removeAllocation() = 0;
};

class AllocationServiceProviderType {
public:
    virtual ~AllocationServiceProviderType() = default;
    virtual std::shared_ptr<AllocationServiceType> allocationService() const = 0;
};

// The store of redemption codes.
class OfferCodeServiceType {
public:
    virtual ~OfferCodeServiceType() = default;
    // The stored code of an offer; fails when none is stored.
    virtual rx::Observable<OfferCode> offerCode(const std::string& offerId) = 0;
    // The next token to spend on a code; fails when none is available.
    virtual rx::Observable<OfferToken> nextOfferToken() = 0;
    // Stores a new code; the store sets its creation date and sync flag.
    virtual rx::Observable<OfferCode> storeOfferCode(const std::string& code, const std::string& offerID,
                                                     const std::string& offerOutletID,
                                                     std::int64_t offerTokenID) = 0;
    virtual void removeAllOfferCodes() = 0;
};

class OfferCodeServiceProviderType {
public:
    virtual ~OfferCodeServiceProviderType() = default;
    virtual std::shared_ptr<OfferCodeServiceType> offerCodeService() const = 0;
};

enum class OfferTokenServiceErrorCase { serviceFailed, updateNotRequired };
const char* describe(OfferTokenServiceErrorCase errorCase) noexcept;
using OfferTokenServiceError = ServiceError<OfferTokenServiceErrorCase>;

// The supply of redemption tokens.
class OfferTokenServiceType {
public:
    virtual ~OfferTokenServiceType() = default;
    virtual rx::Observable<rx::Unit> topupOfferTokens(const std::string& deviceID) = 0;
    // The number of unused tokens.
    virtual rx::Observable<std::int64_t> offerTokenCount() const = 0;
    virtual void removeAllOfferTokens() = 0;
};

class OfferTokenServiceProviderType {
public:
    virtual ~OfferTokenServiceProviderType() = default;
    virtual std::shared_ptr<OfferTokenServiceType> offerTokenService() const = 0;
};

enum class DMCPackageServiceErrorCase { failed, unavailable };
const char* describe(DMCPackageServiceErrorCase errorCase) noexcept;
using DMCPackageServiceError = ServiceError<DMCPackageServiceErrorCase>;

// The wallet pass of the member's digital membership card.
class DMCPackageServiceType {
public:
    virtual ~DMCPackageServiceType() = default;
    virtual rx::Single<foundation::Data> dmcPackage() = 0;
};

class DMCPackageServiceProviderType {
public:
    virtual ~DMCPackageServiceProviderType() = default;
    virtual std::shared_ptr<DMCPackageServiceType> dmcPackageService() const = 0;
};

}  // namespace domain
