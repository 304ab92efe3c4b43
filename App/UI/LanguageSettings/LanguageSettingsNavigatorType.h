#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include <string>

namespace app {

// The language list's way to the error alert and the full-screen activity indicator.
class LanguageSettingsNavigatorType : public ScreenNavigatorType {
public:
    // `message` is already localised.
    virtual void showErrorAlert(const std::string& message) = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

}  // namespace app
