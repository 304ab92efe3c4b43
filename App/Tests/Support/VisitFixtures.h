/*
 * Builds visit-history test data and the fakes around it. visit creates a Visit, picture wraps
 * bytes as a one-value image stream, and item pairs a visit with its lounge, terminal, airport and
 * image. VisitTexts installs a shared English and German string table for its lifetime, backed by
 * a defaults file in its own temporary folder, and clears the shared instance when destroyed.
 * FakeVisitHistoryUseCase serves lists a test publishes, per-visit items from a map keyed by
 * reference, and a configurable update, and records each reference asked for.
 */
#pragma once

#include "App/Tests/Support/UtcDate.h"

#include "Domain/Testing/FakeUserProfileUseCase.h"
#include "Domain/UseCase/VisitHistoryUseCase.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Foundation/UserDefaults.h"

#include "Localize/Localize.h"

#include "Rx/Rx.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::testing {

using domain::testing::FakeUserProfileUseCase;

// Visits and their display items, with dates written as UTC calendar fields (`utc`).
inline domain::Visit visit(const std::string& reference, foundation::Date date, std::int64_t visitors = 1,
                           double fee = 0, const std::string& currency = "GBP")
{
    // The end is 3600.0 after the start date, and the fourth argument is "L-" plus the reference,
    // so reference R1 gives L-R1.
    return domain::Visit(reference, date, date + 3600.0, "L-" + reference, visitors, currency, fee);
}

inline rx::Observable<foundation::Data> picture(const std::string& bytes)
{
    // just emits the bytes once and completes, so a subscriber to the image sees exactly one
    // value.
    return rx::Observable<foundation::Data>::just(foundation::Data::fromString(bytes));
}

inline domain::VisitHistoryItem item(const domain::Visit& visit, const std::string& lounge = "Sky Lounge",
                                     std::optional<std::string> terminal = "Terminal 5",
                                     const std::string& airport = "Heathrow",
                                     rx::Observable<foundation::Data> image = picture("jpeg"))
{
    // The default image argument is evaluated on each call, so every item built without one gets
    // its own stream of the bytes "jpeg".
    return domain::VisitHistoryItem(std::move(image), lounge, std::move(terminal), airport, visit);
}

// The texts of the visit history in two languages, installed while the fixture lives.
class VisitTexts {
public:
    // The German table has only three of the seven English keys, which lets a test see what the
    // screen shows for keys missing in the current language.
    VisitTexts()
        : tables_(std::make_shared<localize::Localize>(
              localize::Tables{{"en",
                                {{"visitHistory.title", "Visit history"},
                                 {"visitHistory.note", "Visits can take a few days to appear."},
                                 {"visitHistory.referenceNumber", "Reference number"},
                                 {"visitHistory.visitDate", "Visit date"},
                                 {"visitHistory.processedDate", "Processed date"},
                                 {"visitHistory.numberOfPeople", "Number of people"},
                                 {"visitHistory.totalCost", "Total cost"}}},
                               {"de",
                                {{"visitHistory.title", "Besuche"},
                                 {"visitHistory.note", "Besuche erscheinen nach einigen Tagen."},
                                 {"visitHistory.referenceNumber", "Referenznummer"}}}},
              std::make_shared<foundation::UserDefaults>(folder_.path() / "defaults.plist")))
    {
        // Called in the body, after tables_ has been built, so the shared instance is complete
        // when installed.
        localize::Localize::setShared(tables_);
    }
    // The destructor resets the shared instance to null, not to whatever was installed before this
    // fixture.
    ~VisitTexts() { localize::Localize::setShared(nullptr); }
    // Acts on the shared instance, because tables_ is the object setShared installed.
    void setLanguage(const std::string& language) { tables_->setCurrentLanguage(language); }

private:
    // Declared before tables_, so the folder exists when tables_ is built from its path, and it is
    // destroyed only after tables_.
    foundation::testing::TemporaryDirectory folder_;
    std::shared_ptr<localize::Localize> tables_;
};

// The visit-history use case over subjects and per-visit answers a test sets.
struct FakeVisitHistoryUseCase final : domain::VisitHistoryUseCaseType {
    // A PublishSubject replays nothing, so a list pushed before the screen subscribes is lost;
    // tests push only after subscribing.
    rx::Observable<std::vector<domain::VisitHistoryItem>> visitHistory() override { return lists.asObservable(); }
    rx::Observable<domain::VisitHistoryItem> visitHistoryItem(const domain::Visit& visit) override
    {
        requested.push_back(visit.visitReference());
        // Every call is recorded, repeats included. A reference with no map entry gets an
        // observable that never emits, so its item waits rather than failing.
        return items.count(visit.visitReference()) ? items.at(visit.visitReference())
                                                   : rx::Observable<domain::VisitHistoryItem>::never();
    }
    // Defaults to never(), so an update does not finish unless a test assigns updates.
    rx::Completable update() override { return updates; }

    rx::PublishSubject<std::vector<domain::VisitHistoryItem>> lists;
    std::map<std::string, rx::Observable<domain::VisitHistoryItem>> items;
    std::vector<std::string> requested;
    rx::Completable updates = rx::Completable::never();
};

}  // namespace app::testing
