/*
 * Helpers for the account tests. AccountTexts installs English and German texts as the shared
 * Localize tables for as long as it lives. profile, entitlement and allocation build domain
 * entities with fixed defaults, so each test spells out only what it varies, and Counts groups the
 * three numbers of one entitlement. RecordingAccountNavigator turns each navigation request into
 * one string that tests compare.
 */
#pragma once

#include "App/UI/Account/AccountNavigator.h"

#include "Domain/Entity/Allocation.h"
#include "Domain/Entity/UserProfile.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Foundation/UserDefaults.h"
#include "Localize/Localize.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::testing {

// Texts of the account keys in two languages, installed as the shared tables while it lives.
class AccountTexts {
public:
    // folder_ is declared before tables_, so it is built first and its path is valid when the
    // initializer uses it. Swapping the two fields would hand the tables a directory that does not
    // exist yet.
    AccountTexts()
        : tables_(std::make_shared<localize::Localize>(
              localize::Tables{{"en",
                                {{"account.version", "Version"},
                                 {"account.option.language", "Language"},
                                 {"account.option.termsOfUse", "Terms of use"},
                                 {"account.option.conditionOfUse", "Conditions of use"},
                                 {"account.option.privacy", "Privacy policy"},
                                 {"logout.button", "Log out"},
                                 {"visithistory.button", "Visit history"},
                                 {"profile.title", "Profile"},
                                 {"entitlements.visits.remaining", "Visits remaining"},
                                 {"entitlements.visits.remaining.unlimited", "Unlimited visits"},
                                 {"entitlements.guest.visits", "%@ free guest visits"},
                                 {"entitlements.last.updated", "Last updated"},
                                 {"entitlements.footer.visit.charge", "Charge per visit %@."},
                                 {"entitlements.footer.visit.validity", "Valid until %@."},
                                 {"date.day.ago", "%@ day ago"},
                                 {"date.days.ago", "%@ days ago"},
                                 {"date.hour.ago", "%@ hour ago"},
                                 {"date.hours.ago", "%@ hours ago"},
                                 {"date.minute.ago", "%@ minute ago"},
                                 {"date.minutes.ago", "%@ minutes ago"},
                                 {"date.second.ago", "%@ second ago"},
                                 {"date.seconds.ago", "%@ seconds ago"},
                                 {"date.less.than.second", "just now"}}},
                               {"de",
                                {{"account.version", "Fassung"},
                                 {"account.option.language", "Sprache"},
                                 {"entitlements.visits.remaining", "Verbleibende Besuche"},
                                 {"entitlements.visits.remaining.unlimited", "Unbegrenzt"},
                                 {"entitlements.guest.visits", "%@ Gastbesuche frei"},
                                 {"entitlements.last.updated", "Aktualisiert"},
                                 {"date.minute.ago", "vor %@ Minute"},
                                 {"date.minutes.ago", "vor %@ Minuten"}}}},
              std::make_shared<foundation::UserDefaults>(folder_.path() / "defaults.plist")))
    {
        localize::Localize::setShared(tables_);
    }
    // The destructor clears the shared tables instead of restoring earlier ones. Copying is
    // deleted so only one object installs and removes them.
    ~AccountTexts() { localize::Localize::setShared(nullptr); }
    AccountTexts(const AccountTexts&) = delete;
    AccountTexts& operator=(const AccountTexts&) = delete;

    // Switches the language of the tables already installed; no new tables are made.
    void setLanguage(const std::string& language) { tables_->setCurrentLanguage(language); }

private:
    foundation::testing::TemporaryDirectory folder_;
    std::shared_ptr<localize::Localize> tables_;
};

// The arguments run type, onward billing, title, forename, surname, number; every other profile
// field is fixed. The fourth UserProfile argument "A" is the initial that the name test expects
// never to appear.
inline domain::UserProfile profile(domain::ConsumerType consumerType = domain::ConsumerType::full,
                                   bool hasOnwardBilling = false, std::string title = "Ms",
                                   std::string forename = "Ada", std::string surname = "Lovelace",
                                   std::string membershipNumber = "0012 3456")
{
    return domain::UserProfile(false, "SRC", std::move(title), "A", std::move(forename), std::move(surname),
                               "ada@example.com", "+441234", std::move(membershipNumber), std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt, false, hasOnwardBilling, consumerType);
}

// Aggregate order is used, pending, remaining, so {4, 1, 7} means 4 used, 1 pending and 7
// remaining; any field left out is 0.
struct Counts {
    std::int64_t used = 0;
    std::int64_t pending = 0;
    std::int64_t remaining = 0;
};

inline domain::Entitlement entitlement(Counts counts, domain::VisitCharge charge = {"25.00", "USD", "FIXS"})
{
    // Every entitlement built here gets the same fixed name string.
    return domain::Entitlement(std::move(charge), "entitlement", counts.used, counts.pending, counts.remaining);
}

inline domain::Allocation allocation(Counts member, Counts guest, bool shared = false,
                                     std::string freeGuests = "0",
                                     std::optional<foundation::Date> validTo = std::nullopt,
                                     foundation::Date created = foundation::Date::fromTimeIntervalSince1970(0),
                                     domain::VisitCharge memberCharge = {"25.00", "USD", "FIXS"},
                                     domain::VisitCharge guestCharge = {"30.00", "EUR", "FIXS"})
{
    // Allocation takes the guest entitlement before the member one, while this helper takes member
    // counts first, so the two orders must not be confused. The default creation date is time
    // zero.
    return domain::Allocation(created, shared, std::move(freeGuests), entitlement(guest, std::move(guestCharge)),
                              entitlement(member, std::move(memberCharge)), std::nullopt, validTo);
}

// Records each request as one line.
struct RecordingAccountNavigator final : AccountNavigatorType {
    // start builds no screen; only the requests below matter.
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void navigateToLogin() override { requests.push_back("login"); }
    void navigateToLanguageSettings() override { requests.push_back("languageSettings"); }
    void navigateToVisitHistory() override { requests.push_back("visitHistory"); }
    void navigateToProfileDetails() override { requests.push_back("profileDetails"); }
    void navigateToWebView(const WebViewConfigs& with) override
    {
        // The line reads "webView", the URL, then a space and the screen event's name when there
        // is a screen, then " cutOff" when a cut-off URL is set.
        requests.push_back("webView " + with.url().absoluteString() +
                           (with.screen() ? " " + std::string(ScreenEvent::name(*with.screen())) : "") +
                           (with.cutOffURL() ? " cutOff" : ""));
    }
    std::vector<std::string> requests;
};

}  // namespace app::testing
