// Property-list bytes as they come from a resource or the user defaults file.
#include "Foundation/Data.h"
#include "Foundation/PropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto result = foundation::PropertyList::fromData(foundation::Data(data, size));
    (void)result;
    return 0;
}
