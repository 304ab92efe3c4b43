#pragma once

#include "Foundation/Data.h"

namespace foundation::detail {

// True when a text of the XML or binary property list `data` holds a NUL character. The
// property-list library aborts on such texts (or cuts them short), so they are looked for in the
// bytes before it reads them. A binary list whose layout is broken is left to the library to refuse.
bool propertyListTextHoldsNul(const Data& data);

} // namespace foundation::detail
