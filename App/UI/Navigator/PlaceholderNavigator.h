#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include <string>

namespace app {

// The plain screen of a destination whose own screen is not in the app yet: it names the
// destination, and closes itself when it was presented.
class PlaceholderNavigator final : public ScreenNavigatorType {
public:
    enum class Shown { pushed, presented };

    PlaceholderNavigator(std::string sceneName, Shown shown);

    std::shared_ptr<ui::ViewController> start() override;

private:
    std::string sceneName_;
    Shown shown_;
};

}  // namespace app
