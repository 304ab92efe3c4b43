#pragma once

namespace app {

// What the access bar shows for the member's sign-in state: signed out, the sign-in button;
// signed in with a digital card, the card button; signed in without one, no bar at all.
struct LoungeAccessState {
    bool barHidden;
    bool loginOrDMCButtonHidden;
    bool viewYourCardButtonHidden;

    friend bool operator==(const LoungeAccessState&, const LoungeAccessState&) = default;
};

constexpr LoungeAccessState loungeAccessState(bool userHasAuthenticated, bool userHasDMC)
{
    return LoungeAccessState{.barHidden = userHasAuthenticated && !userHasDMC,
                             .loginOrDMCButtonHidden = userHasAuthenticated,
                             .viewYourCardButtonHidden = !(userHasAuthenticated && userHasDMC)};
}

}  // namespace app
