#include "App/UI/Help/SegmentViews/ContactUs/ContactUsViewModel.h"

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModel.h"

#include <array>

namespace app {

ContactUsViewModel::ContactUsViewModel()
    : contact1ViewModel_(std::make_shared<ContactViewModel>(1)),
      contact2ViewModel_(std::make_shared<ContactViewModel>(2, true)),
      contact3ViewModel_(std::make_shared<ContactViewModel>(3, true))
{
}

void ContactUsViewModel::setCallAction(std::optional<ContactAction> action)
{
    callAction_ = std::move(action);
    forward(callAction_, &ContactType::setCallAction);
}

void ContactUsViewModel::setEmailAction(std::optional<ContactAction> action)
{
    emailAction_ = std::move(action);
    forward(emailAction_, &ContactType::setEmailAction);
}

void ContactUsViewModel::forward(const std::optional<ContactAction>& action,
                                 void (ContactType::*set)(std::optional<ContactAction>))
{
    const std::array<ContactType*, 3> contacts{dynamic_cast<ContactType*>(contact1ViewModel_.get()),
                                               dynamic_cast<ContactType*>(contact2ViewModel_.get()),
                                               dynamic_cast<ContactType*>(contact3ViewModel_.get())};
    for (auto* contact : contacts) {
        if (!contact)
            return;
    }
    for (auto* contact : contacts)
        (contact->*set)(action);
}

}  // namespace app
