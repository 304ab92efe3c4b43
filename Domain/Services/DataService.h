#pragma once

#include <memory>

#include "Foundation/Data.h"
#include "Foundation/URL.h"
#include "Rx/Observable.h"

namespace domain {

// The bytes of a picture at an address.
class DataServiceType {
public:
    virtual ~DataServiceType() = default;
    virtual rx::Observable<foundation::Data> data(const foundation::URL& url) = 0;
};

class ImageServiceProviderType {
public:
    virtual ~ImageServiceProviderType() = default;
    virtual std::shared_ptr<DataServiceType> imageService() const = 0;
};

}  // namespace domain
