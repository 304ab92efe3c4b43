#pragma once

#include <memory>

#include "Domain/Services/MemberDataServices.h"

namespace domain {

class DMCPackageUseCaseType {
public:
    virtual ~DMCPackageUseCaseType() = default;
    virtual rx::Single<foundation::Data> dmcPackage() = 0;
};

// The wallet-pass package of the membership card, asked of the service at every call.
class DMCPackageUseCase : public DMCPackageUseCaseType {
public:
    explicit DMCPackageUseCase(std::shared_ptr<DMCPackageServiceType> with);

    rx::Single<foundation::Data> dmcPackage() override;

private:
    std::shared_ptr<DMCPackageServiceType> dmcPackageService_;
};

}  // namespace domain
