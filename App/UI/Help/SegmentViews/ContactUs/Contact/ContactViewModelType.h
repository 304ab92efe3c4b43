#pragma once

#include "PhoneUI/Text/AttributedString.h"

#include "Rx/Action.h"
#include "Rx/Traits/SharedSequence.h"
#include "Rx/Unit.h"

#include <optional>
#include <string>

namespace app {

// What a contact block shows: the localisation keys of its texts, which the view follows in
// the current language, and its two tappable values.
class ContactViewModelType {
public:
    virtual ~ContactViewModelType() = default;
    virtual const std::string& titleKey() const = 0;
    virtual const std::string& descriptionKey() const = 0;
    virtual const std::string& phoneKey() const = 0;
    virtual const std::string& emailKey() const = 0;
    virtual const std::string& mailKey() const = 0;
    // The alternative number's text, styled, from its plus sign to the end of that line
    // highlighted; again on every change of language. Ends at once without one.
    virtual rx::Driver<ui::AttributedString> alternativeAttributedPhone() const = 0;
    // Present only when the key had a text of its own at construction.
    virtual const std::optional<std::string>& alternativePhoneDescriptionKey() const = 0;
    virtual const std::optional<std::string>& phoneDescriptionKey() const = 0;
    virtual bool hasAlternativePhone() const = 0;
    // Hand the number or the address, as shown now, to the section's commands.
    virtual rx::Action<rx::Unit, rx::Unit> phoneClickedAction() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> emailClickedAction() const = 0;
};

}  // namespace app
