#pragma once

#include "App/UI/ProfileDetail/ProfileDetailNavigator.h"
#include "App/UI/ProfileDetail/ProfileDetailViewModelType.h"

#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The profile details: the screen and section titles, the rows of the member's details and
// payment card, whether each section has anything to show and whether the card has expired, and
// the command that opens the page for updating an expired card. Every stream is derived anew
// for each subscriber; the view model subscribes to nothing itself.
class ProfileDetailViewModel final : public ProfileDetailViewModelType,
                                     public std::enable_shared_from_this<ProfileDetailViewModel> {
public:
    static std::shared_ptr<ProfileDetailViewModel>
    make(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
         std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
         std::shared_ptr<ProfileDetailNavigatorType> navigator);

    rx::Observable<std::string> profileTitle() const override { return profileTitle_; }
    rx::Observable<bool> isCardExpired() override;
    rx::Observable<bool> memberDetailsAvailable() override;
    rx::Observable<bool> paymentCardAvailable() override;
    std::shared_ptr<ProfileDetailSubtitleViewModel> memberDetailsTitleViewModel() override;
    std::shared_ptr<ProfileDetailSubtitleViewModel> paymentCardTitleViewModel() override;
    rx::Observable<ProfileDetailRow> memberNameViewModel() override;
    rx::Observable<ProfileDetailRow> membershipNumberViewModel() override;
    rx::Observable<ProfileDetailRow> usernameViewModel() override;
    rx::Observable<ProfileDetailRow> emailViewModel() override;
    rx::Observable<ProfileDetailRow> phoneNumberViewModel() override;
    rx::Observable<ProfileDetailRow> cardNumberViewModel() override;
    rx::Observable<ProfileDetailRow> cardExpiryViewModel() override;
    std::optional<rx::Action<rx::Unit, rx::Unit>> updateDetailsAction() override { return updateDetailsAction_; }

    // Title, forename and surname, each non-empty one but the last followed by one space.
    static std::string memberName(const domain::UserProfile& profile);
    static bool memberDetailsAvailable(const domain::UserProfile& profile, const std::optional<std::string>& username);

private:
    ProfileDetailViewModel(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                           std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                           std::shared_ptr<ProfileDetailNavigatorType> navigator);
    void start();
    // A row of the profile: present when `paragraph` gives a text.
    rx::Observable<ProfileDetailRow>
    profileRow(const std::string& titleKey,
               std::function<std::optional<std::string>(const domain::UserProfile&)> paragraph);
    rx::Observable<rx::Unit> openExpiredCardPage();

    const std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase_;
    const std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase_;
    const std::shared_ptr<ProfileDetailNavigatorType> navigator_;
    const rx::Observable<std::string> profileTitle_;

    std::optional<rx::Observable<bool>> memberDetailsAvailable_;
    std::optional<rx::Observable<bool>> paymentCardAvailable_;
    std::optional<rx::Observable<bool>> isCardExpired_;
    std::optional<rx::Observable<ProfileDetailRow>> memberNameViewModel_;
    std::optional<rx::Observable<ProfileDetailRow>> membershipNumberViewModel_;
    std::optional<rx::Observable<ProfileDetailRow>> usernameViewModel_;
    std::optional<rx::Observable<ProfileDetailRow>> emailViewModel_;
    std::optional<rx::Observable<ProfileDetailRow>> phoneNumberViewModel_;
    std::optional<rx::Observable<ProfileDetailRow>> cardNumberViewModel_;
    std::optional<rx::Observable<ProfileDetailRow>> cardExpiryViewModel_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> updateDetailsAction_;
    std::shared_ptr<ProfileDetailSubtitleViewModel> memberDetailsTitleViewModel_;
    std::shared_ptr<ProfileDetailSubtitleViewModel> paymentCardTitleViewModel_;
};

}  // namespace app
