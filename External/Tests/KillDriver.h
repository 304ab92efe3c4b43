#pragma once

// What the kill tests and the driver they kill agree on. The driver works in one folder: the
// data sources `a` and `b` (the same members, places and offers under different names) and the
// store `store.sqlite`.

namespace external::killtest {

constexpr const char* password = "correct horse";
constexpr const char* deviceID = "device-1";

// The driver's tasks: `prepare` runs to its end; the others loop until the driver is killed.
//   prepare  imports `a`, signs in "ada" and redeems the offer codes keptCodes names
//   import   updates from `a` and `b` in turn, as launches do, with a sign-out's removal of the
//            offers now and then
//   signin   signs in "ada" and "bob" in turn and redeems a code "<member>-<n>" after each
//   redeem   draws an offer token and stores a code "R-<n>" with it, topping up when none is left
//   verify   runs the updates of a launch and of a sign-in to their end, then prints
//            "offers <count at LHR>"
// Each loop prints "ready" once it starts, and "code <code>" once a code is stored (committed).
constexpr int keptCodes = 3;

} // namespace external::killtest
