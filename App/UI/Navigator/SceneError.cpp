/*
 * Maps each error case to its alert text; the unavailable case leaves the switch and uses the text
 * after it.
 */
#include "App/UI/Navigator/SceneError.h"

namespace app {

const char* SceneError::what() const noexcept
{
    switch (case_) {
    case Case::offerDetailSceneUnavailable:
        return "Offer Detail Scene Unavailable";
    case Case::offerListSceneUnavailable:
        return "Offers List Scene Unavailable";
    case Case::unavailable:
        break;
    }
    return "Unavailble Scene";
}

}  // namespace app
