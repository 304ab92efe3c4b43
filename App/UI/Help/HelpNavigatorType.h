#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/Navigator/Tab.h"

#include "Domain/Entity/Language.h"

#include "Rx/Observable.h"

#include <string>

namespace app {

// How the help family's view models reach the help tab's navigator, and through it the rest of
// the app and the desktop. None of the hand-offs reports back: one that cannot be made ends
// silently.
class HelpNavigatorType : public ScreenNavigatorType {
public:
    // The application navigator's selected-tab stream, unchanged.
    virtual rx::Observable<Tab> selectedTab() = 0;
    // Hands one recipient to the mail program, when there is one.
    virtual void sendEmail(const std::string& to) = 0;
    // Hands the number, ordinary spaces removed, to the telephone handler, when there is one.
    virtual void call(const std::string& number) = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
    // Opens the category's questions.
    virtual void navigate(const domain::FAQCategory& to) = 0;
};

}  // namespace app
