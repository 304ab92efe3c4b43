// A membership pass package as the data services hand it over: never trusted.
#include "PhoneUI/Wallet/Pass.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<ui::PassError> error;
    const auto pass = ui::Pass::fromData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    (void)pass;
    return 0;
}
