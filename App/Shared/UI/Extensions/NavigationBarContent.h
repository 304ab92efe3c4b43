#pragma once

#include "PhoneUI/Controllers/ViewController.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

namespace app {

// The custom navigation-bar view of a pushed screen: a back button at the left, a title centred
// on the whole bar, and a free content area right of the back button.
class NavigationBarContentType {
public:
    virtual ~NavigationBarContentType() = default;
    virtual ui::Button& backButton() = 0;
    virtual ui::Label& titleLabel() = 0;
    virtual ui::View& contentView() = 0;
};

// Installs a fresh content view as the screen's title view and hides the bar's own back button;
// a screen pushed over this one shows the bar's back button without a title. Nothing happens
// outside a navigation stack.
void setupNavigationBar(ui::ViewController& controller, bool isBackButtonHidden = false);

// The screen's content view, when its title view is one.
NavigationBarContentType* navigationBarContent(ui::ViewController& controller);

}  // namespace app
