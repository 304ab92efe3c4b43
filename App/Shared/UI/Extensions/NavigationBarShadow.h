#pragma once

#include "PhoneUI/Views/NavigationBar.h"

#include "Rx/Binder.h"

namespace app {

// Replaces the bar's hairline with a soft layer shadow one physical pixel down, invisible until
// its strength is set.
void setupShadow(ui::NavigationBar& bar);

// The shadow's strength, 0 to 1 (not clamped), kept in the layer's shadow opacity as a share of
// its maximum 0.24.
double shadowAlpha(const ui::NavigationBar& bar);
void setShadowAlpha(ui::NavigationBar& bar, double alpha);
// Writes each value while the bar lives.
rx::Binder<double> shadowAlphaBinder(ui::NavigationBar* bar);

}  // namespace app
