#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Image.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/Terminal.h"
#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Foundation/Data.h"

namespace domain {

class FetchLoungeDetailsUseCaseType : public UseCaseType {
public:
    virtual rx::Observable<Lounge> lounge() const = 0;
    virtual rx::Observable<Airport> airport() const = 0;
    // Absent when the lounge belongs to no terminal.
    virtual rx::Observable<std::optional<Terminal>> terminal() const = 0;
    virtual rx::Observable<std::vector<Image>> loungeImages() const = 0;
    // One value per sign-in state.
    virtual rx::Observable<bool> isUserAuthenticated() const = 0;
    // One value per sign-in state: true while the signed-in member holds a digital card.
    virtual rx::Observable<bool> userHasDMC() const = 0;
    // The bytes of the first listed picture that has an address.
    virtual rx::Observable<foundation::Data> dataForPrimaryImage() const = 0;
};

// Everything the lounge screen shows. Every request is made once, at construction.
class FetchLoungeDetailsUseCase final : public FetchLoungeDetailsUseCaseType {
public:
    enum class ErrorCase { noImageAvailable };
    friend const char* describe(ErrorCase) noexcept { return "The lounge has no picture."; }
    using Error = ServiceError<ErrorCase>;

    using Services =
        ProviderComposition<AirportsServiceProviderType, AuthenticationServiceProviderType, ImageServiceProviderType>;

    // Of `lounge` only its code, airport code and terminal code are read.
    FetchLoungeDetailsUseCase(const Lounge& lounge, const Services& services);

    rx::Observable<Lounge> lounge() const override { return lounge_; }
    rx::Observable<Airport> airport() const override { return airport_; }
    rx::Observable<std::optional<Terminal>> terminal() const override { return terminal_; }
    rx::Observable<std::vector<Image>> loungeImages() const override { return loungeImages_; }
    rx::Observable<bool> isUserAuthenticated() const override { return isUserAuthenticated_; }
    rx::Observable<bool> userHasDMC() const override { return userHasDMC_; }
    rx::Observable<foundation::Data> dataForPrimaryImage() const override;

private:
    FetchLoungeDetailsUseCase(const Lounge& lounge, const std::shared_ptr<AirportsServiceType>& airports,
                              const std::shared_ptr<AuthenticationServiceType>& authentication,
                              const Services& services);

    rx::Observable<Lounge> lounge_;
    rx::Observable<std::vector<Image>> loungeImages_;
    rx::Observable<Airport> airport_;
    rx::Observable<std::optional<Terminal>> terminal_;
    rx::Observable<bool> isUserAuthenticated_;
    rx::Observable<bool> userHasDMC_;
    std::shared_ptr<DataServiceType> imageService_;
};

}  // namespace domain
