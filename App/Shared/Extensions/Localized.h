#pragma once

#include "Rx/Observable.h"
#include "Rx/Traits/SharedSequence.h"

#include <string>

namespace app {

// The key's text in the current language; the key itself when no table has it.
std::string localized(const std::string& key);
// The key's text again on every value of the helper's current-language stream, looked up when
// the value arrives.
rx::Observable<std::string> localizedStream(const std::string& key);
// The same on the main thread; a failure becomes one empty text and the end.
rx::Driver<std::string> localizedDriver(const std::string& key);

// Each text in upper case (no locale); failures pass on unchanged.
rx::Observable<std::string> uppercased(const rx::Observable<std::string>& source);
// The same on the main thread; a failure becomes one empty text and the end.
rx::Driver<std::string> uppercasedDriver(const rx::Observable<std::string>& source);

}  // namespace app
