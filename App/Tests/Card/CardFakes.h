#pragma once

#include "App/Tests/Support/ProfileFakes.h"
#include "App/UI/Card/CardNavigator.h"

#include "Domain/Services/LoginUseCase.h"
#include "Domain/UseCase/DMCPackageUseCase.h"

#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Traits/Single.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Fakes of the use cases and the navigator the card screen stands on; the profile's are shared
// with the profile details.
namespace app::testing {

struct FakeLoginUseCase final : domain::LoginUseCaseType {
    rx::Observable<bool> isUserLoggedIn() const override { return signedIn.asObservable(); }
    rx::Observable<domain::UserProfile> login(const std::string&, const std::string&) override
    {
        return rx::Observable<domain::UserProfile>::never();
    }
    void logout() override {}

    rx::BehaviorSubject<bool> signedIn{true};
};

struct FakePackageUseCase final : domain::DMCPackageUseCaseType {
    rx::Single<foundation::Data> dmcPackage() override { return package(); }
    std::function<rx::Single<foundation::Data>()> package = [] {
        return rx::Observable<foundation::Data>::never().asSingle();
    };
};

// Records every call as a line: "close", "show", "hide", "open https://...", "open none",
// "addPass", "alert <message>".
struct RecordingCardNavigator final : CardNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void closeDMC() override { calls.push_back("close"); }
    void navigateToAddPass(std::shared_ptr<const MembershipPass> pass) override
    {
        passes.push_back(pass);
        calls.push_back("addPass");
    }
    void showActivityIndicator() override { calls.push_back("show"); }
    void hideActivityIndicator() override { calls.push_back("hide"); }
    void openURL(const std::optional<foundation::URL>& url) override
    {
        calls.push_back("open " + (url ? url->absoluteString() : std::string("none")));
    }
    void showErrorAlert(const std::string& message) override { calls.push_back("alert " + message); }

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<const MembershipPass>> passes;
};

}  // namespace app::testing
