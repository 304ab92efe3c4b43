#pragma once

#include <concepts>
#include <memory>
#include <tuple>

#include "Domain/Services/AirportsService.h"
#include "Domain/Services/AuthenticationService.h"
#include "Domain/Services/DataService.h"
#include "Domain/Services/LanguageServices.h"
#include "Domain/Services/MemberDataServices.h"
#include "Domain/Services/OffersService.h"
#include "Domain/Services/UpdateService.h"

namespace domain {

// The one services object of the application: it provides every service. Each provider property
// returns the same shared service on every read.
class AllServiceProviders : public AirportsServiceProviderType,
                            public AllocationServiceProviderType,
                            public AuthenticationServiceProviderType,
                            public DMCPackageServiceProviderType,
                            public FAQServiceProviderType,
                            public ImageServiceProviderType,
                            public LocalizationServiceProviderType,
                            public LocalizedURLServiceProviderType,
                            public OfferCodeServiceProviderType,
                            public OfferTokenServiceProviderType,
                            public OffersServiceProviderType,
                            public UpdateServiceProviderType,
                            public VisitHistoryServiceProviderType {};

// One object that is at once every provider of `Providers`: what a use case that needs several
// services is built from. Made from any object that adopts them all (the services object
// included), or from a wider composition; it shares ownership of that object.
template <typename... Providers>
class ProviderComposition {
public:
    template <typename Object>
        requires(std::derived_from<Object, Providers> && ...)
    ProviderComposition(std::shared_ptr<Object> object)
        : providers_(std::shared_ptr<Providers>(object, static_cast<Providers*>(object.get()))...) {}

    template <typename... Wider>
        requires(sizeof...(Wider) != sizeof...(Providers) || !(std::same_as<Wider, Providers> && ...))
    ProviderComposition(const ProviderComposition<Wider...>& wider)
        : providers_(wider.template provider<Providers>()...) {}

    template <typename Provider>
    const std::shared_ptr<Provider>& provider() const { return std::get<std::shared_ptr<Provider>>(providers_); }

private:
    std::tuple<std::shared_ptr<Providers>...> providers_;
};

}  // namespace domain
