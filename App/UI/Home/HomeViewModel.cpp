#include "App/UI/Home/HomeViewModel.h"

#include "App/Shared/Extensions/Localized.h"

namespace app {

HomeViewModel::HomeViewModel(std::shared_ptr<HomeNavigatorType> navigator,
                             const domain::IsUserAuthenticatedUseCase& isUserAuthenticatedUseCase)
    : logInTitle_(localizedStream("home.access")), navigator_(navigator),
      openSearchAction_([navigator](const rx::Unit&) {
          navigator->navigateToSearch();
          return rx::Observable<rx::Unit>::empty();
      }),
      openLoginAction_([navigator](const rx::Unit&) {
          navigator->navigateToLogin();
          return rx::Observable<rx::Unit>::empty();
      }),
      isFooterHidden_(isUserAuthenticatedUseCase.isAuthenticatedUpdates())
{
}

}  // namespace app
