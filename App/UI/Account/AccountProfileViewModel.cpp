/*
 * Turns the member's profile stream into display text for the account screen and builds the row
 * that leads to the profile details. Both text streams map each profile to its name or membership
 * number, and a missing profile to nullopt. The name is cut free of blanks at both ends by the
 * helpers in the anonymous namespace, which work on UTF-8 bytes.
 */
#include "App/UI/Account/AccountProfileViewModel.h"

#include "App/Shared/Extensions/Localized.h"

#include "Rx/Operators/Map.h"

#include <string_view>

namespace app {

namespace {
// The length of the space separator (Unicode Zs) or tab that `text` starts with, else 0.
std::size_t leadingBlank(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text[0] == ' ' || text[0] == '\t')
        return 1;
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) == 0xA0)  // U+00A0
        return 2;
    if (text.size() < 3)
        return 0;
    // Decodes a three-byte UTF-8 sequence: for bytes E2 80 89 this gives 0x2000 | 0 | 9 = 0x2009,
    // which falls in the 0x2000 to 0x200A range, so 3 is returned.
    const unsigned codePoint = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    if ((byte(0) & 0xF0u) != 0xE0u)
        return 0;
    const bool space = codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x202F ||
                       codePoint == 0x205F || codePoint == 0x3000;
    return space ? 3 : 0;
}

// The same at the end of `text`.
std::size_t trailingBlank(std::string_view text)
{
    // Tries suffixes of 1, 2 and 3 bytes and accepts one only when the whole suffix is a single
    // blank, so a trailing C2 A0 matches at length 2.
    for (std::size_t length : {1u, 2u, 3u}) {
        if (text.size() >= length && leadingBlank(text.substr(text.size() - length)) == length)
            return length;
    }
    return 0;
}

std::string trimmed(std::string_view text)
{
    // Loops so that a run of blanks is removed, one character per pass.
    while (const auto length = leadingBlank(text))
        text.remove_prefix(length);
    while (const auto length = trailingBlank(text))
        text.remove_suffix(length);
    return std::string(text);
}
}  // namespace

AccountProfileViewModel::AccountProfileViewModel(std::shared_ptr<domain::UserProfileUseCaseType> useCase,
                                                 AccountOptionAction action)
    : optionViewModel_(std::make_shared<AccountListOptionViewModel>(localizedDriver("profile.title"), std::move(action))),
      profileUseCase_(std::move(useCase))
{
}

rx::Observable<std::optional<std::string>> AccountProfileViewModel::membershipNumber()
{
    if (!membershipNumber_) {
        membershipNumber_ = profileUseCase_->profile().map(
            [](const std::optional<domain::UserProfile>& profile) -> std::optional<std::string> {
                if (!profile)
                    return std::nullopt;
                return profile->membershipNumber();
            });
    }
    return *membershipNumber_;
}

rx::Observable<std::optional<std::string>> AccountProfileViewModel::memberName()
{
    if (!memberName_) {
        memberName_ = profileUseCase_->profile().map(
            [](const std::optional<domain::UserProfile>& profile) -> std::optional<std::string> {
                if (!profile)
                    return std::nullopt;
                return memberName(*profile);
            });
    }
    return *memberName_;
}

std::string AccountProfileViewModel::memberName(const domain::UserProfile& profile)
{
    // Empty parts still add their spaces: an empty title with forename F and surname S gives " F
    // S", which is trimmed to "F S".
    return trimmed(profile.title() + " " + profile.forename() + " " + profile.surname());
}

}  // namespace app
