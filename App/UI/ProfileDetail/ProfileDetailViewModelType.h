/*
 * Declares the interface the profile details controller reads. Besides the banner and title
 * interfaces it inherits, it offers three flag streams that choose the sections, the two shared
 * heading models and one row stream for each detail. Row streams may emit many times, while the
 * controller takes only the first set of flags.
 */
#pragma once

#include "App/Shared/UI/Views/TitledParagraphView.h"
#include "App/UI/ProfileDetail/ProfileDetailCardExpiredViewModelType.h"
#include "App/UI/ProfileDetail/ProfileDetailSubtitleViewModel.h"
#include "App/UI/ProfileDetail/ProfileTitleViewModelType.h"

#include <memory>
#include <optional>

namespace app {

// One row of the profile details: none leaves the row out.
using ProfileDetailRow = std::optional<TitledParagraphViewModel>;

class ProfileDetailViewModelType : public ProfileDetailCardExpiredViewModelType, public ProfileTitleViewModelType {
public:
    // The controller reads this stream twice: once combined for the sections, and once on each
    // appearance for analytics.
    virtual rx::Observable<bool> isCardExpired() = 0;
    virtual rx::Observable<bool> memberDetailsAvailable() = 0;
    virtual rx::Observable<bool> paymentCardAvailable() = 0;
    virtual std::shared_ptr<ProfileDetailSubtitleViewModel> memberDetailsTitleViewModel() = 0;
    virtual std::shared_ptr<ProfileDetailSubtitleViewModel> paymentCardTitleViewModel() = 0;
    // The controller shows each emission in the row's fixed place, replacing the previous one.
    virtual rx::Observable<ProfileDetailRow> memberNameViewModel() = 0;
    virtual rx::Observable<ProfileDetailRow> membershipNumberViewModel() = 0;
    virtual rx::Observable<ProfileDetailRow> usernameViewModel() = 0;
    virtual rx::Observable<ProfileDetailRow> emailViewModel() = 0;
    virtual rx::Observable<ProfileDetailRow> phoneNumberViewModel() = 0;
    virtual rx::Observable<ProfileDetailRow> cardNumberViewModel() = 0;
    virtual rx::Observable<ProfileDetailRow> cardExpiryViewModel() = 0;
};

}  // namespace app
