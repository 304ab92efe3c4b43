/*
 * Derives every stream of the profile details screen from the user-profile use case's profile and
 * username streams. Each getter builds its stream on its first call and caches it in an optional
 * member, so later calls return the same Observable; the mapping work runs separately for each
 * subscriber. Each row maps a profile to an optional titled paragraph, and a missing profile or
 * missing text yields none. make constructs the object and then calls start, which creates the
 * update action; that action fetches the expired-card address, reports it and asks the navigator
 * to open it.
 */
#include "App/UI/ProfileDetail/ProfileDetailViewModel.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Shared/Extensions/DateHelpers.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Map.h"
#include "Rx/Traits/Single.h"
#include "Rx/Weakly.h"

namespace app {

using Profile = std::optional<domain::UserProfile>;
using Username = std::optional<std::string>;

std::shared_ptr<ProfileDetailViewModel>
ProfileDetailViewModel::make(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                             std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                             std::shared_ptr<ProfileDetailNavigatorType> navigator)
{
    // start runs only after the shared_ptr owns the object, which enable_shared_from_this needs
    // before a reference to this can be handed out.
    std::shared_ptr<ProfileDetailViewModel> viewModel(
        new ProfileDetailViewModel(std::move(userProfileUseCase), std::move(webViewUseCase), std::move(navigator)));
    viewModel->start();
    return viewModel;
}

void ProfileDetailViewModel::start()
{
    // Each execution of the action calls openExpiredCardPage, reaching the view model through
    // rx::weakly rather than a strong capture.
    updateDetailsAction_.emplace(
        rx::weakly(this, [](ProfileDetailViewModel& self, const rx::Unit&) { return self.openExpiredCardPage(); }));
}

ProfileDetailViewModel::ProfileDetailViewModel(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                                               std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                                               std::shared_ptr<ProfileDetailNavigatorType> navigator)
    : userProfileUseCase_(std::move(userProfileUseCase)),
      webViewUseCase_(std::move(webViewUseCase)),
      navigator_(std::move(navigator)),
      profileTitle_(localizedStream("profileDetail.profile.title"))
{
}

// Example: "Mr", "Sam" and "Cole" give "Mr Sam Cole". "Mr", an empty forename and "Cole" give "Mr
// Cole". A forename with an empty surname keeps its trailing space: "Sam ".
std::string ProfileDetailViewModel::memberName(const domain::UserProfile& profile)
{
    std::string name;
    if (!profile.title().empty())
        name += profile.title() + " ";
    if (!profile.forename().empty())
        name += profile.forename() + " ";
    return name + profile.surname();
}

bool ProfileDetailViewModel::memberDetailsAvailable(const domain::UserProfile& profile, const Username& username)
{
    // A payment card on its own counts as member details, as does a username that is present but
    // empty. The title and the card expiry are not checked.
    return !profile.forename().empty() || !profile.surname().empty() || !profile.membershipNumber().empty() ||
           username.has_value() || !profile.email().empty() || !profile.phoneNumber().empty() ||
           profile.paymentCard().has_value();
}

rx::Observable<bool> ProfileDetailViewModel::memberDetailsAvailable()
{
    if (!memberDetailsAvailable_) {
        // Emits only after both the profile and the username have emitted once. A missing profile
        // gives false whatever the username is.
        memberDetailsAvailable_ =
            rx::combineLatest(userProfileUseCase_->profile(), userProfileUseCase_->username())
                .map(rx::weakly(this, [](ProfileDetailViewModel&, const std::tuple<Profile, Username>& latest) {
                    const auto& [profile, username] = latest;
                    return profile && memberDetailsAvailable(*profile, username);
                }));
    }
    return *memberDetailsAvailable_;
}

rx::Observable<bool> ProfileDetailViewModel::paymentCardAvailable()
{
    if (!paymentCardAvailable_) {
        paymentCardAvailable_ =
            userProfileUseCase_->profile().map(rx::weakly(this, [](ProfileDetailViewModel&, const Profile& profile) {
                return profile && profile->paymentCard().has_value();
            }));
    }
    return *paymentCardAvailable_;
}

// The card-expiry rule of the toolkit, at the moment each profile arrives.
rx::Observable<bool> ProfileDetailViewModel::isCardExpired()
{
    if (!isCardExpired_) {
        isCardExpired_ = userProfileUseCase_->profile().map([](const Profile& profile) {
            // A missing profile or a missing card gives false, so the expired-card banner can only
            // appear when a card is present.
            return profile && profile->paymentCard() && app::isCardExpired(profile->paymentCard()->cardExpiry());
        });
    }
    return *isCardExpired_;
}

// Each section heading in the language of its first read, in capitals.
std::shared_ptr<ProfileDetailSubtitleViewModel> ProfileDetailViewModel::memberDetailsTitleViewModel()
{
    // The model is built once and cached, so every caller shares the same heading model and its
    // text is localized only once.
    if (!memberDetailsTitleViewModel_)
        memberDetailsTitleViewModel_ = std::make_shared<ProfileDetailSubtitleViewModel>(
            uppercased(localized("profileDetail.memberDetails.title")));
    return memberDetailsTitleViewModel_;
}

std::shared_ptr<ProfileDetailSubtitleViewModel> ProfileDetailViewModel::paymentCardTitleViewModel()
{
    if (!paymentCardTitleViewModel_)
        paymentCardTitleViewModel_ =
            std::make_shared<ProfileDetailSubtitleViewModel>(uppercased(localized("profileDetail.paymentCard.title")));
    return paymentCardTitleViewModel_;
}

rx::Observable<ProfileDetailRow>
ProfileDetailViewModel::profileRow(const std::string& titleKey,
                                   std::function<std::optional<std::string>(const domain::UserProfile&)> paragraph)
{
    // The title key and the paragraph function are captured by value, so the stream does not
    // depend on the caller's arguments. The title is localized again for every profile that
    // arrives.
    return userProfileUseCase_->profile().map([titleKey, paragraph](const Profile& profile) -> ProfileDetailRow {
        if (!profile)
            return std::nullopt;
        auto text = paragraph(*profile);
        if (!text)
            return std::nullopt;
        return TitledParagraphViewModel(localized(titleKey), std::move(text));
    });
}

namespace {
std::optional<std::string> nonEmpty(const std::string& text)
{
    // An empty field gives none, which hides its row: "" hides the row, while "x" makes one.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}
}  // namespace

rx::Observable<ProfileDetailRow> ProfileDetailViewModel::memberNameViewModel()
{
    if (!memberNameViewModel_)
        memberNameViewModel_ = profileRow("profileDetail.memberName.title",
                                          [](const domain::UserProfile& profile) -> std::optional<std::string> {
                                              // When both the forename and the surname are empty
                                              // the row is left out, even if a title is set.
                                              if (profile.forename().empty() && profile.surname().empty())
                                                  return std::nullopt;
                                              return memberName(profile);
                                          });
    return *memberNameViewModel_;
}

rx::Observable<ProfileDetailRow> ProfileDetailViewModel::membershipNumberViewModel()
{
    if (!membershipNumberViewModel_)
        membershipNumberViewModel_ =
            profileRow("profileDetail.membershipNumber.title",
                       [](const domain::UserProfile& p) { return nonEmpty(p.membershipNumber()); });
    return *membershipNumberViewModel_;
}

// An empty user name still makes a row.
rx::Observable<ProfileDetailRow> ProfileDetailViewModel::usernameViewModel()
{
    if (!usernameViewModel_)
        usernameViewModel_ = userProfileUseCase_->username().map([](const Username& username) -> ProfileDetailRow {
            if (!username)
                return std::nullopt;
            return TitledParagraphViewModel(localized("profileDetail.username.title"), *username);
        });
    return *usernameViewModel_;
}

rx::Observable<ProfileDetailRow> ProfileDetailViewModel::emailViewModel()
{
    if (!emailViewModel_)
        emailViewModel_ =
            profileRow("profileDetail.email.title", [](const domain::UserProfile& p) { return nonEmpty(p.email()); });
    return *emailViewModel_;
}

rx::Observable<ProfileDetailRow> ProfileDetailViewModel::phoneNumberViewModel()
{
    if (!phoneNumberViewModel_)
        phoneNumberViewModel_ = profileRow("profileDetail.phoneNumber.title",
                                           [](const domain::UserProfile& p) { return nonEmpty(p.phoneNumber()); });
    return *phoneNumberViewModel_;
}

// The card's texts exactly as stored (the data holds the number masked).
rx::Observable<ProfileDetailRow> ProfileDetailViewModel::cardNumberViewModel()
{
    if (!cardNumberViewModel_)
        cardNumberViewModel_ = profileRow("profileDetail.cardNumber.title",
                                          [](const domain::UserProfile& p) -> std::optional<std::string> {
                                              // Only a missing card hides the row. An empty card
                                              // number still makes a row, because its text is not
                                              // checked for emptiness.
                                              if (!p.paymentCard())
                                                  return std::nullopt;
                                              return p.paymentCard()->cardNumber();
                                          });
    return *cardNumberViewModel_;
}

rx::Observable<ProfileDetailRow> ProfileDetailViewModel::cardExpiryViewModel()
{
    if (!cardExpiryViewModel_)
        cardExpiryViewModel_ = profileRow("profileDetail.cardExpiry.title",
                                          [](const domain::UserProfile& p) -> std::optional<std::string> {
                                              if (!p.paymentCard())
                                                  return std::nullopt;
                                              return p.paymentCard()->cardExpiry();
                                          });
    return *cardExpiryViewModel_;
}

// The link is reported as its screen once the address arrives, then the page opens if the screen
// is still there; a failed address reports and opens nothing.
rx::Observable<rx::Unit> ProfileDetailViewModel::openExpiredCardPage()
{
    auto open = rx::weakly(
        this, [](ProfileDetailViewModel& self, const foundation::URL& url) { self.navigator_->navigateToURL(url); });
    // The address is converted to an Observable so that do_ and map can be chained on it.
    return webViewUseCase_->url(domain::URLType::expiredCard)
        .asObservable()
        .do_({.onNext =
                  [open](const foundation::URL& url) {
                      // If screenWith yields no screen, nothing is reported, but the page still
                      // opens.
                      if (const auto screen = ScreenEvent::screenWith(domain::URLType::expiredCard))
                          trackInAnalytics(ScreenEvent(*screen));
                      open(url);
                  }})
        .map([](const foundation::URL&) { return rx::Unit(); });
}

}  // namespace app
