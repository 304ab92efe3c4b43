// The profile details' view model: its rows and when each is left out, the section flags, the
// card-expiry flag at the month's boundary, the titles and the update-details command.
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ProfileFakes.h"
#include "App/Tests/Support/ProfileNavigatorRecorder.h"
#include "App/UI/ProfileDetail/ProfileDetailViewModel.h"

#include "Domain/Testing/FakeUserProfileUseCase.h"

#include "Foundation/Clock.h"
#include "Foundation/Region.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Traits/Single.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using app::ProfileDetailRow;
using Text = std::optional<std::string>;

class ProfileDetailViewModelTests : public ::testing::Test {
protected:
    template <class T>
    std::optional<T> latest(const rx::Observable<T>& stream)
    {
        // The subscription is disposed at once, so only what the stream gives during subscribe is
        // caught. That is the current value for streams that replay one. An empty result means
        // nothing came.
        std::optional<T> last;
        stream.subscribe([&last](const T& value) { last = value; }).dispose();
        return last;
    }
    // The row's paragraph, "none" when the row is left out, "nothing" when no value came.
    std::string paragraph(const rx::Observable<ProfileDetailRow>& row)
    {
        const auto value = latest(row);
        if (!value)
            return "nothing";
        // The row type is itself optional, so a value can arrive and still be empty, meaning the
        // row is left out.
        if (!*value)
            return "none";
        return (*value)->paragraphText.value_or("<no paragraph>");
    }

    AppTables tables;
    foundation::ScopedRegion region{foundation::Region{"en_GB", "UTC"}};
    std::shared_ptr<FakeProfileUseCase> profileUseCase = std::make_shared<FakeProfileUseCase>();
    std::shared_ptr<FakeWebViewUseCase> webUseCase = std::make_shared<FakeWebViewUseCase>();
    std::shared_ptr<ProfileNavigatorRecorder> navigator = std::make_shared<ProfileNavigatorRecorder>();
    AnalyticsRecorder analytics;
    // Made before any test pushes a profile, so the view model has to follow later values from the
    // fake's subjects.
    std::shared_ptr<app::ProfileDetailViewModel> viewModel =
        app::ProfileDetailViewModel::make(profileUseCase, webUseCase, navigator);
};

struct NameCase {
    std::string title, forename, surname;
    std::string row;
};

TEST_F(ProfileDetailViewModelTests, MemberNameJoinsTheNonEmptyPartsAndNeedsAForenameOrSurname)
{
    // Empty parts are skipped between words, but an empty surname still leaves the trailing space:
    // "Ann ". A title alone, or nothing at all, leaves the row out.
    const std::vector<NameCase> cases{
        {"Ms", "Ann", "Lee", "Ms Ann Lee"},
        {"", "Ann", "Lee", "Ann Lee"},
        {"Dr", "", "Lee", "Dr Lee"},
        {"", "Ann", "", "Ann "},
        {"Ms", "", "", "none"},
        {"", "", "", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + "|" + c.forename + "|" + c.surname);
        ProfileFields fields;
        fields.title = c.title;
        fields.forename = c.forename;
        fields.surname = c.surname;
        // Every case goes to the same view model, so each row is read from the latest profile.
        profileUseCase->profiles.onNext(fields.profile());
        EXPECT_EQ(paragraph(viewModel->memberNameViewModel()), c.row);
    }
}

TEST_F(ProfileDetailViewModelTests, RowsCarryTheirLocalisedTitlesAndTheTextsAsStored)
{
    ProfileFields fields;
    fields.phoneNumber = "";
    // An empty card number with an expiry still forms a card.
    fields.paymentCard = domain::PaymentCard("", "03/22");
    profileUseCase->profiles.onNext(fields.profile());

    EXPECT_EQ(latest(viewModel->emailViewModel())->value().titleText, "Email address");
    EXPECT_EQ(paragraph(viewModel->membershipNumberViewModel()), "4410 0000 0001");
    EXPECT_EQ(paragraph(viewModel->usernameViewModel()), "ann.lee");
    EXPECT_EQ(paragraph(viewModel->emailViewModel()), "ann.lee@example.com");
    EXPECT_EQ(paragraph(viewModel->phoneNumberViewModel()), "none");
    // The row exists, with an empty paragraph, and is not left out.
    EXPECT_EQ(paragraph(viewModel->cardNumberViewModel()), "") << "an empty card number still makes a row";
    EXPECT_EQ(paragraph(viewModel->cardExpiryViewModel()), "03/22");

    fields.paymentCard = domain::PaymentCard("**** **** **** 4242", "08/29");
    profileUseCase->profiles.onNext(fields.profile());
    // The number is shown as stored, with no masking or regrouping by the view model.
    EXPECT_EQ(paragraph(viewModel->cardNumberViewModel()), "**** **** **** 4242") << "shown as stored";
}

TEST_F(ProfileDetailViewModelTests, SignedOutLeavesOutTheProfileRowsButNotTheUserName)
{
    // A missing profile stands for the signed-out member.
    profileUseCase->profiles.onNext(std::nullopt);
    for (const auto& row :
         {viewModel->memberNameViewModel(), viewModel->membershipNumberViewModel(), viewModel->emailViewModel(),
          viewModel->phoneNumberViewModel(), viewModel->cardNumberViewModel(), viewModel->cardExpiryViewModel()})
        EXPECT_EQ(paragraph(row), "none");
    // The user name comes from its own stream, so it stays after the profile is gone.
    EXPECT_EQ(paragraph(viewModel->usernameViewModel()), "ann.lee");
    EXPECT_EQ(latest(viewModel->memberDetailsAvailable()), false);
    EXPECT_EQ(latest(viewModel->paymentCardAvailable()), false);
    EXPECT_EQ(latest(viewModel->isCardExpired()), false);
}

TEST_F(ProfileDetailViewModelTests, SectionFlagsFollowWhatTheProfileHolds)
{
    ProfileFields onlyCard;
    // Every member field is emptied, leaving only the fixture's default payment card.
    onlyCard.title = onlyCard.forename = onlyCard.surname = onlyCard.email = onlyCard.phoneNumber =
        onlyCard.membershipNumber = "";
    // With no user name, only the profile's contents decide the flags.
    profileUseCase->usernames.onNext(std::nullopt);
    profileUseCase->profiles.onNext(onlyCard.profile());
    EXPECT_EQ(latest(viewModel->memberDetailsAvailable()), true) << "a payment card counts as a member detail";
    EXPECT_EQ(latest(viewModel->paymentCardAvailable()), true);

    onlyCard.paymentCard = std::nullopt;
    profileUseCase->profiles.onNext(onlyCard.profile());
    EXPECT_EQ(latest(viewModel->memberDetailsAvailable()), false);
    EXPECT_EQ(latest(viewModel->paymentCardAvailable()), false);
    profileUseCase->usernames.onNext(std::string());
    // A user name counts when present, even if empty, while an absent one does not.
    EXPECT_EQ(latest(viewModel->memberDetailsAvailable()), true) << "an empty user name is present";
    EXPECT_EQ(paragraph(viewModel->usernameViewModel()), "");
}

TEST_F(ProfileDetailViewModelTests, MemberDetailsWaitForBothTheProfileAndTheUserName)
{
    rx::PublishSubject<std::optional<std::string>> usernames;
    auto useCase = std::make_shared<domain::testing::FakeUserProfileUseCase>();
    // This shares the fixture's profile subject, which already holds a profile, while the user
    // names come from a subject that has emitted nothing yet.
    useCase->profiles = profileUseCase->profiles.asObservable();
    useCase->usernames = usernames.asObservable();
    auto late = app::ProfileDetailViewModel::make(useCase, webUseCase, navigator);
    std::vector<bool> values;
    rx::DisposeBag bag;
    late->memberDetailsAvailable().subscribe([&values](bool value) { values.push_back(value); }).disposed(bag);
    // No flag before the first user name, because the flag waits for a value from both streams.
    EXPECT_TRUE(values.empty());
    usernames.onNext(std::string("ann"));
    usernames.onNext(std::nullopt);
    // Both values are true, because the shared profile has member details whatever the user name
    // is.
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
}

TEST_F(ProfileDetailViewModelTests, ThePaymentCardExpiresAtTheStartOfItsMonthsSecondToLastDay)
{
    auto clock = std::make_shared<foundation::TestClock>();
    // The test clock is installed only for this scope, so the view model reads this time for the
    // expiry check.
    foundation::ScopedClock scoped(clock);
    ProfileFields fields;
    fields.paymentCard = domain::PaymentCard("**** 1", "05/25");
    std::vector<bool> expired;
    rx::DisposeBag bag;
    viewModel->isCardExpired().subscribe([&expired](bool value) { expired.push_back(value); }).disposed(bag);
    // One second before 30 May, the second-to-last day of a 31-day month, so "05/25" is not yet
    // expired.
    clock->set(utc(2025, 5, 29, 23, 59, 59));
    profileUseCase->profiles.onNext(fields.profile());
    // At midnight on 30 May the same card counts as expired.
    clock->set(utc(2025, 5, 30));
    profileUseCase->profiles.onNext(fields.profile());
    // An empty expiry and, after it, no card both give false, not true.
    fields.paymentCard = domain::PaymentCard("**** 1", "");
    profileUseCase->profiles.onNext(fields.profile());
    fields.paymentCard = std::nullopt;
    profileUseCase->profiles.onNext(fields.profile());
    // The first value is the subject's profile at subscription (card 08/29).
    EXPECT_EQ(expired, (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(ProfileDetailViewModelTests, TitlesAreLocalisedAndSectionTitlesInCapitals)
{
    EXPECT_EQ(latest(viewModel->profileTitle()), "My profile");
    EXPECT_EQ(latest(viewModel->memberDetailsTitleViewModel()->subtitle()), "MEMBER DETAILS");
    EXPECT_EQ(latest(viewModel->paymentCardTitleViewModel()->subtitle()), "PAYMENT CARD");
    // Repeated calls return the same object, so the title view model is made once and kept.
    EXPECT_EQ(viewModel->memberDetailsTitleViewModel(), viewModel->memberDetailsTitleViewModel());
}

TEST_F(ProfileDetailViewModelTests, UpdateDetailsReportsTheLinkAndOpensTheExpiredCardPage)
{
    auto action = viewModel->updateDetailsAction();
    ASSERT_TRUE(action.has_value());
    (void)action->execute(rx::Unit());
    EXPECT_EQ(navigator->urls, std::vector<std::string>{"https://example.com/expiredCard"});
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=EXPIRED CREDIT CARD LINK"});

    // When the web use case fails, no address arrives: nothing is opened and no link event is
    // reported. The event follows the address, not the tap.
    webUseCase->fails = true;
    (void)viewModel->updateDetailsAction()->execute(rx::Unit());
    EXPECT_EQ(navigator->urls.size(), 1u);
    EXPECT_EQ(analytics.events().size(), 1u);
}

// The link is reported when its address arrives, even once the screen is gone; only the page
// needs the screen.
TEST_F(ProfileDetailViewModelTests, AnAddressArrivingAfterTheScreenWentIsReportedButOpensNothing)
{
    struct LateAddress final : domain::WebViewUseCaseType {
        rx::Single<foundation::URL> url(domain::URLType) override
        {
            // The address comes only when the test pushes it into `address`, so it can arrive
            // after the view model is gone.
            return rx::Single<foundation::URL>::fromTrusted(address.asObservable());
        }
        rx::PublishSubject<foundation::URL> address;
    };
    auto late = std::make_shared<LateAddress>();
    viewModel = app::ProfileDetailViewModel::make(profileUseCase, late, navigator);
    auto action = *viewModel->updateDetailsAction();  // as the button holds it
    rx::DisposeBag bag;
    // The error handler keeps a failure from going unhandled.
    action.execute(rx::Unit()).subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {}).disposed(bag);
    std::weak_ptr<app::ProfileDetailViewModel> gone = viewModel;
    viewModel.reset();
    // The held action copy does not keep the view model alive.
    ASSERT_TRUE(gone.expired());

    // The address arrives and completes after the view model is destroyed.
    late->address.onNext(*foundation::URL::fromString("https://example.com/expiredCard"));
    late->address.onCompleted();
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=EXPIRED CREDIT CARD LINK"});
    EXPECT_TRUE(navigator->urls.empty());
}

}  // namespace
