#pragma once

#include "App/UI/Home/HomeNavigator.h"

#include "Domain/Services/SignedInStateUseCases.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <memory>
#include <string>

namespace app {

// What the search box needs.
class HomeSearchViewModelType {
public:
    virtual ~HomeSearchViewModelType() = default;
    virtual rx::Action<rx::Unit, rx::Unit> openSearchAction() const = 0;
};

// What the sign-in footer needs.
class HomeFooterViewModelType {
public:
    virtual ~HomeFooterViewModelType() = default;
    virtual rx::Action<rx::Unit, rx::Unit> openLoginAction() const = 0;
    // The sign-in button's title, again on every change of language.
    virtual rx::Observable<std::string> logInTitle() const = 0;
};

class HomeViewModelType : public HomeFooterViewModelType, public HomeSearchViewModelType {
public:
    // True while a member is signed in; one value for every sign-in state reported.
    virtual rx::Observable<bool> isFooterHidden() const = 0;
};

// Everything is made at construction; the view model subscribes to nothing itself.
class HomeViewModel final : public HomeViewModelType {
public:
    HomeViewModel(std::shared_ptr<HomeNavigatorType> navigator,
                  const domain::IsUserAuthenticatedUseCase& isUserAuthenticatedUseCase);

    rx::Action<rx::Unit, rx::Unit> openLoginAction() const override { return openLoginAction_; }
    rx::Action<rx::Unit, rx::Unit> openSearchAction() const override { return openSearchAction_; }
    rx::Observable<bool> isFooterHidden() const override { return isFooterHidden_; }
    rx::Observable<std::string> logInTitle() const override { return logInTitle_; }

private:
    rx::Observable<std::string> logInTitle_;
    std::shared_ptr<HomeNavigatorType> navigator_;
    rx::Action<rx::Unit, rx::Unit> openSearchAction_;
    rx::Action<rx::Unit, rx::Unit> openLoginAction_;
    rx::Observable<bool> isFooterHidden_;
};

}  // namespace app
