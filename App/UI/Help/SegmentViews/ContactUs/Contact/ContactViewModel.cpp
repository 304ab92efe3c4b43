/*
 * Turns a contact block's number into localization keys for its texts and exposes them, with the
 * alternative number as styled text and tap commands for the telephone and e-mail values. Each key
 * is a fixed prefix followed by the number, and the two description keys are kept only when a
 * translation exists. make builds the object and then wires the tap commands, which read the
 * localized number or address at tap time and pass it to the injected action.
 */
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModel.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "Foundation/Unicode.h"

#include "Rx/Command.h"
#include "Rx/Weakly.h"

#include <optional>
#include <string_view>
#include <utility>

namespace app {

namespace {

struct Keys {
    static constexpr const char* title = "contact.subtitle.";
    static constexpr const char* description = "contact.description.";
    static constexpr const char* phone = "contact.phone.";
    static constexpr const char* alternativePhone = "contact.phone.alt.";
    static constexpr const char* email = "contact.email.";
    static constexpr const char* mail = "contact.mail.";
    static constexpr const char* phoneDescription = "contact.phone.description.";
    static constexpr const char* alternativePhoneDescription = "contact.phone.alt.description.";
};

// For example, key("contact.phone.", 2) gives "contact.phone.2".
std::string key(const char* prefix, int number) { return prefix + std::to_string(number); }

// A key counts as translated when its text is not the key itself.
bool valueForKeyExist(const std::string& key) { return localized(key) != key; }

// The check runs once, at construction, under the language in force then.
std::optional<std::string> translatedKey(std::string key)
{
    if (!valueForKeyExist(key))
        return std::nullopt;
    return key;
}

// Where "[+]\\d+.*" first matches, as a byte offset and length: a plus sign directly followed by
// a digit, then the rest of that line.
std::optional<std::pair<std::size_t, std::size_t>> alternativeNumber(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The loop stops one short of the end so a digit can follow the plus. For "Abroad: +32 2
    // 123\nMon-Fri" the plus is at 8 and the scan stops at the line feed at 17, giving offset 8,
    // length 9.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '+' || !isDigit(text[at + 1]))
            continue;
        std::size_t end = at + 1;
        // With no line end, the match runs to the end of the text.
        while (end < text.size()) {
            const std::string_view rest = text.substr(end);
            // Line ends: LF, CR, NEL, LINE and PARAGRAPH SEPARATOR.
            if (rest[0] == '\n' || rest[0] == '\r' || rest.starts_with("\xC2\x85") || rest.starts_with("\xE2\x80\xA8") ||
                rest.starts_with("\xE2\x80\xA9"))
                break;
            ++end;
        }
        // Only the first match counts; any later plus signs are not looked at.
        return std::pair(at, end - at);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<ContactViewModel> ContactViewModel::make(int with, bool hasAltPhoneNumber,
                                                         std::optional<ContactAction> callAction,
                                                         std::optional<ContactAction> emailAction)
{
    std::shared_ptr<ContactViewModel> viewModel(
        new ContactViewModel(with, hasAltPhoneNumber, std::move(callAction), std::move(emailAction)));
    // The commands capture the object weakly, so they are made only after a shared_ptr owns it.
    viewModel->phoneClickedAction_ =
        viewModel->clickAction(&ContactViewModel::callAction_, &ContactViewModel::phoneKey_);
    viewModel->emailClickedAction_ =
        viewModel->clickAction(&ContactViewModel::emailAction_, &ContactViewModel::emailKey_);
    return viewModel;
}

ContactViewModel::ContactViewModel(int with, bool hasAltPhoneNumber, std::optional<ContactAction> callAction,
                                   std::optional<ContactAction> emailAction)
    : titleKey_(key(Keys::title, with)),
      descriptionKey_(key(Keys::description, with)),
      phoneKey_(key(Keys::phone, with)),
      emailKey_(key(Keys::email, with)),
      mailKey_(key(Keys::mail, with)),
      hasAlternativePhone_(hasAltPhoneNumber),
      alternativeAttributedPhone_(
          hasAltPhoneNumber ? localizedDriver(key(Keys::alternativePhone, with)).map(&highlightedAlternativePhone)
                            : rx::Driver<ui::AttributedString>::empty()),
      alternativePhoneDescriptionKey_(translatedKey(key(Keys::alternativePhoneDescription, with))),
      phoneDescriptionKey_(translatedKey(key(Keys::phoneDescription, with))),
      callAction_(std::move(callAction)),
      emailAction_(std::move(emailAction))
{
}

ui::AttributedString ContactViewModel::highlightedAlternativePhone(const std::string& text)
{
    ui::AttributedString result(text);
    const ui::TextRange whole{0, result.length()};
    if (auto attributes = TextType(TextType::bodyRegular).stylingAttributes())
        result.addAttributes(*attributes, whole);
    // The matched range is underlined in the secondary color after the whole text has been styled
    // as body text.
    const auto match = alternativeNumber(text);
    if (!match)
        return result;
    const std::string_view source(text);
    // The match is in UTF-8 bytes and the attributed string counts UTF-16 units, so both ends are
    // converted. In "Tél: +33 1" the plus is at byte 6 but unit 5.
    const ui::TextRange range{foundation::unicode::utf16Length(source.substr(0, match->first)),
                              foundation::unicode::utf16Length(source.substr(match->first, match->second))};
    ui::TextAttributes highlight;
    highlight.underlineStyle = ui::UnderlineStyle::single;
    highlight.foregroundColor = UIColor::VT::secondary();
    result.addAttributes(highlight, range);
    return result;
}

rx::Action<rx::Unit, rx::Unit> ContactViewModel::clickAction(std::optional<ContactAction> ContactViewModel::*action,
                                                             const std::string ContactViewModel::*key)
{
    // The text is localized at tap time, so it matches what the button shows under the current
    // language; without an injected action, a tap does nothing.
    return rx::command(rx::weakly(this, [action, key](ContactViewModel& self) {
        // The hand-off is the command's business; nothing waits for it.
        if (self.*action)
            (void)(self.*action)->execute(localized(self.*key));
    }));
}

}  // namespace app
