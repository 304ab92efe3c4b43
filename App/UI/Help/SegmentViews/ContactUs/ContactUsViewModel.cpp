/*
 * Stores both commands first, since they are declared before the blocks, then builds blocks 1 to 3
 * from the stored copies. Block 1 has no alternative number; blocks 2 and 3 have one.
 */
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsViewModel.h"

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModel.h"

namespace app {

ContactUsViewModel::ContactUsViewModel(std::optional<ContactAction> callAction,
                                       std::optional<ContactAction> emailAction)
    : callAction_(std::move(callAction)),
      emailAction_(std::move(emailAction)),
      contact1ViewModel_(ContactViewModel::make(1, false, callAction_, emailAction_)),
      contact2ViewModel_(ContactViewModel::make(2, true, callAction_, emailAction_)),
      contact3ViewModel_(ContactViewModel::make(3, true, callAction_, emailAction_))
{
}

}  // namespace app
