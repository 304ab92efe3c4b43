/*
 * Turns navigator calls into the home screen's commands and passes the use case's sign-in updates
 * on as the footer flag; each command lambda holds its own shared_ptr to the navigator.
 */
#include "App/UI/Home/HomeViewModel.h"

#include "App/Shared/Extensions/Localized.h"

#include "Rx/Command.h"

namespace app {

HomeViewModel::HomeViewModel(std::shared_ptr<HomeNavigatorType> navigator,
                             const domain::IsUserAuthenticatedUseCase& isUserAuthenticatedUseCase)
    : logInTitle_(localizedStream("home.access")),
      navigator_(navigator),
      openSearchAction_(rx::command([navigator] { navigator->navigateToSearch(); })),
      openLoginAction_(rx::command([navigator] { navigator->navigateToLogin(); })),
      isFooterHidden_(isUserAuthenticatedUseCase.isAuthenticatedUpdates())
{
}

}  // namespace app
