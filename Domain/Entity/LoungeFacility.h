/*
 * Defines the lounge facility codes as a RawTextEnum whose Case values and rawValues entries run
 * in the same order, so case n reads as text n.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Domain/Entity/RawTextEnum.h"

namespace domain {

struct LoungeFacilityCases {
    enum Case : std::uint8_t {
        disable, cnn, television, internet, nosmoke, refresh, nodmc, aircon, shower,
        alcohol, newsmag, fltinfo, tel, conf, dmc, fax, wifi
    };
    // Keep this array in step with Case, one entry per case, because rawValue indexes it by case
    // number; for example wifi is case 16 and reads "WIFI".
    static constexpr std::array<std::string_view, 17> rawValues{
        "DISABLE", "CNN",     "TV",      "INTERNT", "NOSMOKE", "REFRESH", "NODMC", "AIRCON", "SHOWER",
        "ALCOHOL", "NEWSMAG", "FLTINFO", "TEL",     "CONF",    "DMC",     "FAX",   "WIFI"};
};

// A facility of a lounge, read from its facility code.
using LoungeFacility = RawTextEnum<LoungeFacilityCases>;

}  // namespace domain
