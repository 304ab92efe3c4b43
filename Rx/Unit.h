#pragma once

namespace rx {

// The element of a stream whose elements carry no data and only mark that something happened.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

// The element type of a stream that never delivers an element (completion-only results).
struct Never {
    friend constexpr bool operator==(Never, Never) { return true; }
};

}  // namespace rx
