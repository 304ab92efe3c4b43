#pragma once

#include "App/Tests/Support/UtcDate.h"

#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Traits/Single.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The signed-in member's profile and the web pages, as the card and the profile details read them.
namespace app::testing {

// A test overrides any field before calling profile(). The optional dates, barcode and payment
// card can be set to std::nullopt to build a profile without them.
struct ProfileFields {
    std::string title = "Ms";
    std::string forename = "Ann";
    std::string surname = "Lee";
    std::string email = "ann.lee@example.com";
    std::string phoneNumber = "+44 20 7946 0000";
    std::string membershipNumber = "4410 0000 0001";
    std::optional<foundation::Date> membershipCreationDate = utc(2019, 3, 5, 12);
    std::optional<foundation::Date> membershipExpiryDate = utc(2030, 3, 31, 23, 59);
    std::optional<std::string> dmcBarcode = std::string("LP-0001");
    std::optional<domain::PaymentCard> paymentCard = domain::PaymentCard("**** **** **** 4242", "08/29");

    domain::UserProfile profile() const
    {
        // The literal arguments are fixed, so every profile built here shares them; only the
        // fields above vary between tests.
        return domain::UserProfile(true, "WEB", title, "A", forename, surname, email, phoneNumber, membershipNumber,
                                   membershipCreationDate, membershipExpiryDate, dmcBarcode, paymentCard, false, false,
                                   domain::ConsumerType::full);
    }
};

struct FakeProfileUseCase final : domain::UserProfileUseCaseType {
    rx::Observable<std::optional<domain::UserProfile>> profile() const override
    {
        // Without a scheduler, the subject's current value reaches a new subscriber during
        // subscribe. With one, observeOn moves that delivery, and each later push, onto the
        // scheduler.
        return deliverOn ? profiles.asObservable().observeOn(deliverOn) : profiles.asObservable();
    }
    rx::Observable<std::optional<std::string>> username() const override { return usernames.asObservable(); }
    // never() neither emits nor completes, so anything waiting on this flag keeps waiting.
    rx::Observable<bool> userHasDMC() const override { return rx::Observable<bool>::never(); }

    // Seeded with the default fields' profile, so a subscriber gets one at once; a test can push
    // std::nullopt for no profile.
    rx::BehaviorSubject<std::optional<domain::UserProfile>> profiles{ProfileFields().profile()};
    rx::BehaviorSubject<std::optional<std::string>> usernames{std::string("ann.lee")};
    // When set, each subscriber gets the profile only once this scheduler runs, as from a busy main loop.
    rx::SchedulerPtr deliverOn;
};

// Answers every page with https://example.com/<page>, or fails when `fails` is set.
struct FakeWebViewUseCase final : domain::WebViewUseCaseType {
    rx::Single<foundation::URL> url(domain::URLType type) override
    {
        // Recorded before the failure check, so requests that fail are listed too.
        asked.push_back(type);
        if (fails)
            return rx::Single<foundation::URL>::error(std::make_exception_ptr(std::runtime_error("no page")));
        return rx::Single<foundation::URL>::just(
            *foundation::URL::fromString(std::string("https://example.com/") + domain::pageName(type)));
    }
    // Every requested type in call order, duplicates included.
    std::vector<domain::URLType> asked;
    bool fails = false;
};

}  // namespace app::testing
