#pragma once

#include <array>
#include <optional>

namespace app {

// The tabs of the main screen. The raw value is the tab's place in the tab bar while all four
// are shown; the tab bar controller alone converts between tabs and places.
enum class Tab { home = 0, card = 1, help = 2, account = 3 };

inline constexpr std::array<Tab, 4> allTabs = {Tab::home, Tab::card, Tab::help, Tab::account};

constexpr int rawValue(Tab tab) { return static_cast<int>(tab); }
constexpr std::optional<Tab> tabFromRawValue(int raw)
{
    return raw >= 0 && raw <= 3 ? std::optional<Tab>(static_cast<Tab>(raw)) : std::nullopt;
}

}  // namespace app
