#include "App/UI/Diagnostics/DiagnosticsViewModel.h"

namespace app {

// The action keeps the navigator, which keeps the screen only weakly.
DiagnosticsViewModel::DiagnosticsViewModel(std::shared_ptr<DiagnosticsNavigatorType> navigator)
    : closeButtonAction_([navigator](const rx::Unit&) {
          navigator->dismissViewController();
          return rx::Observable<rx::Unit>::empty();
      }),
      navigator_(std::move(navigator))
{
}

}  // namespace app
