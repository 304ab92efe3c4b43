#pragma once

namespace app {

// The side of the membership card on show.
enum class DMCMode { basic, detail };

constexpr DMCMode switchMode(DMCMode mode) { return mode == DMCMode::basic ? DMCMode::detail : DMCMode::basic; }

}  // namespace app
