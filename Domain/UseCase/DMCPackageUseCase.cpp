#include "Domain/UseCase/DMCPackageUseCase.h"

#include "Rx/Traits/Single.h"

namespace domain {

DMCPackageUseCase::DMCPackageUseCase(std::shared_ptr<DMCPackageServiceType> with)
    : dmcPackageService_(std::move(with)) {}

rx::Single<foundation::Data> DMCPackageUseCase::dmcPackage() { return dmcPackageService_->dmcPackage(); }

}  // namespace domain
