#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"

#include "PhoneUI/Views/Button.h"

#include <QPointer>


namespace app {

// A white screen with a close button in its top right corner. What the button does is the
// subclass's to bind.
class ClosableViewController : public BaseViewController {
public:
    using BaseViewController::BaseViewController;
    ~ClosableViewController() override;

    ui::Button& closeButton();
    // Takes the button in place of the one made on first use.
    void setCloseButton(ui::Button* button);

    void viewDidLoad() override;

private:
    class CloseButtonPlacer;

    struct Constants {
        static constexpr double closeButtonHeight = 56;
        static constexpr double closeButtonMarginWidth = 0;
        static constexpr double closeButtonMarginHeight = 0;
    };

    QPointer<ui::Button> closeButton_;
    CloseButtonPlacer* placer_ = nullptr;  // owned by the view
};

}  // namespace app
