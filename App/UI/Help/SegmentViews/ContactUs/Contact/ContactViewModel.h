#pragma once

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactType.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModelType.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// One numbered contact block. Every text is a localisation key of the block's number; which
// description texts exist is decided once, in the language current at construction. A tap hands
// the text shown to the block's command, while the block lives.
class ContactViewModel final : public ContactViewModelType,
                               public ContactType,
                               public std::enable_shared_from_this<ContactViewModel> {
public:
    static std::shared_ptr<ContactViewModel> make(int with, bool hasAltPhoneNumber = false,
                                                  std::optional<ContactAction> callAction = std::nullopt,
                                                  std::optional<ContactAction> emailAction = std::nullopt);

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
    rx::Action<rx::Unit, rx::Unit> phoneClickedAction() const override { return *phoneClickedAction_; }
    rx::Action<rx::Unit, rx::Unit> emailClickedAction() const override { return *emailClickedAction_; }

    const std::optional<ContactAction>& callAction() const override { return callAction_; }
    const std::optional<ContactAction>& emailAction() const override { return emailAction_; }

    // The text styled as body text, with a single underline and the secondary colour from the
    // first plus sign directly followed by a digit to the end of that line.
    static ui::AttributedString highlightedAlternativePhone(const std::string& text);

private:
    ContactViewModel(int with, bool hasAltPhoneNumber, std::optional<ContactAction> callAction,
                     std::optional<ContactAction> emailAction);
    // Runs `action`, if any, with the key's text in the current language.
    rx::Action<rx::Unit, rx::Unit> clickAction(std::optional<ContactAction> ContactViewModel::*action,
                                               const std::string ContactViewModel::*key);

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
    std::optional<rx::Action<rx::Unit, rx::Unit>> phoneClickedAction_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> emailClickedAction_;
};

}  // namespace app
