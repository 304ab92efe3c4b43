#include "App/UI/Diagnostics/DiagnosticsViewModel.h"

#include "Rx/Command.h"

namespace app {

// The action keeps the navigator, which keeps the screen only weakly.
DiagnosticsViewModel::DiagnosticsViewModel(std::shared_ptr<DiagnosticsNavigatorType> navigator)
    : closeButtonAction_(rx::command([navigator] { navigator->dismissViewController(); })),
      navigator_(std::move(navigator))
{
}

}  // namespace app
