#pragma once

#include "App/UI/Navigator/Scene.h"

#include <string>

namespace app {

// The scene as one line, its case and what identifies its data, for tests and logs; no member
// data beyond identifiers.
std::string describe(const Scene& scene);
std::string describe(const domain::EitherAirportOrTerminal& place);

}  // namespace app
