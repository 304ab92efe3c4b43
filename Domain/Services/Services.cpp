/*
 * Gives the page names and error texts that the service types use, together with shared parts of
 * the authentication and update types. These are two flag streams taken from the authentication
 * state, and the construction, equality and description of update details and errors. Each
 * describe function maps every case to a fixed sentence. A value outside the enumeration gets the
 * generic failure text.
 */
#include "Domain/Services/AuthenticationService.h"
#include "Domain/Services/LanguageServices.h"
#include "Domain/Services/MemberDataServices.h"
#include "Domain/Services/UpdateService.h"
#include "Rx/Rx.h"

namespace domain {

const char* pageName(URLType type) noexcept {
    switch (type) {
        case URLType::privacyPolicy: return "privacyPolicy";
        case URLType::termsOfUse: return "termsOfUse";
        case URLType::conditionOfUse: return "conditionOfUse";
        case URLType::join: return "join";
        // The enumerator has a trailing underscore because register is a C++ keyword. The name it
        // gives has none.
        case URLType::register_: return "register";
        case URLType::forgotLoginDetials: return "forgotLoginDetials";
        case URLType::expiredDMC: return "expiredDMC";
        case URLType::expiredCard: return "expiredCard";
        case URLType::dashboard: return "dashboard";
    }
    // Reached only for a value that is none of the listed cases, such as a cast integer. Such a
    // value gets an empty name.
    return "";
}

const char* describe(AuthenticationServiceErrorCase errorCase) noexcept {
    switch (errorCase) {
        case AuthenticationServiceErrorCase::invalidCredentials: return "The user name or password was not accepted.";
        case AuthenticationServiceErrorCase::serviceFailed: return "Signing in failed.";
        case AuthenticationServiceErrorCase::serviceUnavailable: return "The sign-in service is unavailable.";
    }
    // Falls back on the same text as serviceFailed.
    return "Signing in failed.";
}

const char* describe(OfferTokenServiceErrorCase errorCase) noexcept {
    switch (errorCase) {
        case OfferTokenServiceErrorCase::serviceFailed: return "Offer tokens could not be topped up.";
        case OfferTokenServiceErrorCase::updateNotRequired: return "Enough offer tokens are held already.";
    }
    return "Offer tokens could not be topped up.";
}

const char* describe(DMCPackageServiceErrorCase errorCase) noexcept {
    switch (errorCase) {
        case DMCPackageServiceErrorCase::failed: return "The membership card pass could not be made.";
        case DMCPackageServiceErrorCase::unavailable: return "The membership card pass is unavailable.";
    }
    return "The membership card pass could not be made.";
}

const char* describe(FAQServiceErrorCase errorCase) noexcept {
    switch (errorCase) {
        case FAQServiceErrorCase::serviceFailed: return "Questions and answers could not be fetched.";
    }
    return "Questions and answers could not be fetched.";
}

rx::Observable<bool> AuthenticationServiceType::isAuthenticated() const {
    // Only the authenticated case gives true, and every other case gives false. map filters
    // nothing, so repeated values pass through.
    return authenticationStateUpdates().map([](const AuthenticationState& state) {
        return state.stateCase() == AuthenticationState::Case::authenticated;
    });
}

rx::Observable<bool> AuthenticationServiceType::hasOfferSetId() const {
    return authenticationStateUpdates().map([](const AuthenticationState& state) {
        // A state that carries no profile gives false.
        const auto profile = state.userProfile();
        return profile && profile->hasOfferSetId();
    });
}

UpdateDetails::UpdateDetails(UpdateMode mode, Language language, bool includeUserData)
    : mode_(mode), language_(std::move(language)), includeUserData_(includeUserData) {}

bool operator==(const UpdateDetails& a, const UpdateDetails& b) {
    // Details are equal only when the mode, the language and the user-data flag all match.
    return a.mode_ == b.mode_ && a.language_ == b.language_ && a.includeUserData_ == b.includeUserData_;
}

const char* UpdateError::what() const noexcept {
    // Only cancelled gets its own text. Every other case reads as a plain failure.
    return case_ == Case::cancelled ? "The data update was cancelled." : "The data update failed.";
}

}  // namespace domain
