#pragma once

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactType.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModelType.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// One numbered contact block. Every text is a localisation key of the block's number; which
// description texts exist is decided once, in the language current at construction. Taps reach
// the commands through a weak reference, so keep the model in a shared_ptr.
class ContactViewModel final : public ContactViewModelType,
                               public ContactType,
                               public std::enable_shared_from_this<ContactViewModel> {
public:
    explicit ContactViewModel(int with, bool hasAltPhoneNumber = false);

    const std::string& titleKey() const override { return titleKey_; }
    const std::string& descriptionKey() const override { return descriptionKey_; }
    const std::string& phoneKey() const override { return phoneKey_; }
    const std::string& emailKey() const override { return emailKey_; }
    const std::string& mailKey() const override { return mailKey_; }
    rx::Driver<ui::AttributedString> alternativeAttributedPhone() const override { return alternativeAttributedPhone_; }
    const std::optional<std::string>& alternativePhoneDescriptionKey() const override
    {
        return alternativePhoneDescriptionKey_;
    }
    const std::optional<std::string>& phoneDescriptionKey() const override { return phoneDescriptionKey_; }
    bool hasAlternativePhone() const override { return hasAlternativePhone_; }
    rx::Action<rx::Unit, rx::Unit> phoneClickedAction() const override;
    rx::Action<rx::Unit, rx::Unit> emailClickedAction() const override;

    const std::optional<ContactAction>& callAction() const override { return callAction_; }
    void setCallAction(std::optional<ContactAction> action) override { callAction_ = std::move(action); }
    const std::optional<ContactAction>& emailAction() const override { return emailAction_; }
    void setEmailAction(std::optional<ContactAction> action) override { emailAction_ = std::move(action); }

    // The text styled as body text, with a single underline and the secondary colour from the
    // first plus sign directly followed by a digit to the end of that line.
    static ui::AttributedString highlightedAlternativePhone(const std::string& text);

private:
    // Runs `action`, if set, with the key's text in the current language.
    rx::Action<rx::Unit, rx::Unit> clickAction(std::optional<ContactAction> ContactViewModel::*action,
                                               const std::string ContactViewModel::*key) const;

    std::string titleKey_;
    std::string descriptionKey_;
    std::string phoneKey_;
    std::string emailKey_;
    std::string mailKey_;
    bool hasAlternativePhone_;
    rx::Driver<ui::AttributedString> alternativeAttributedPhone_;
    std::optional<std::string> alternativePhoneDescriptionKey_;
    std::optional<std::string> phoneDescriptionKey_;
    std::optional<ContactAction> callAction_;
    std::optional<ContactAction> emailAction_;
    mutable std::optional<rx::Action<rx::Unit, rx::Unit>> phoneClickedAction_;
    mutable std::optional<rx::Action<rx::Unit, rx::Unit>> emailClickedAction_;
};

}  // namespace app
