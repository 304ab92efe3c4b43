/*
 * Drives a ServicesProvider end to end over a temporary folder that holds a bundled source, a
 * "latest" source and the SQLite store, then checks what its services deliver through updates,
 * sign-in, sign-out, session expiry, recovery from damage and language choice. The fixture writes
 * both sources and builds providers that share the folder, store file, test scheduler and test
 * clock, so a second provider in one test acts as a later launch over the same store. Each service
 * call returns a stream that record() subscribes to at once. Work queued on the test scheduler
 * runs only when work->start() is called, so a record must be taken before start() to catch what
 * that work delivers. Some tests reach past the services into the store tables or the source
 * folder to stage damage, swaps and older store layouts, and the last test checks how data and
 * cache folders are chosen from environment variables.
 */
#include "Domain/UseCase/OnFirstRunUseCase.h"
#include "External/Repository/PasswordHash.h"
#include "External/ServicesProvider.h"
#include "External/Source/Import.h"
#include "External/Store/Database.h"
#include "External/Testing/StoreDamage.h"
#include "Foundation/Unicode.h"

#include "Rx/Rx.h"
#include "Rx/Schedulers/ManualMainLoop.h"
#include "Rx/Testing/TestScheduler.h"
#include "SampleSource.h"
#include "StandardError.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace external {
namespace {

using domain::AuthenticationState;
using domain::UpdateMode;
using domain::UpdateState;
using domain::UpdateTask;
using nlohmann::json;

// One password serves both the fixture member's stored hash and every successful sign-in, so the
// refused cases only need to vary it.
constexpr const char* password = "correct horse";

// Returns libsodium's text form of an Argon2 hash made with the given passes and memory in bytes.
// The text carries those limits, which lets the sign-in tests plant hashes of a chosen cost in the
// member record. EXPECT_EQ is used rather than ASSERT_EQ because gtest's fatal assertions need a
// function that returns void.
std::string hashed(const std::string& secret, unsigned long long passes, std::size_t memory)
{
    // The buffer holds the nul-terminated hash text, and the return converts it up to that nul.
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init returns 0 on the first call and 1 when the library is already initialised, and
    // both are fine; only a negative result means it cannot be used.
    EXPECT_EQ(sodium_init() >= 0, true);
    EXPECT_EQ(crypto_pwhash_str(hash, secret.data(), secret.size(), passes, memory), 0);
    return hash;
}

std::string cheapHash(const std::string& secret)
{
    // Tests use libsodium's smallest limits; the hash text carries them, so verification is cheap too.
    return hashed(secret, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}

// Builds one entry of the members document with the given user name and hash. It has a full
// profile, no offer set, payment card or allocation, and exactly one visit, which is why signed-in
// tests expect a visit count of one. Tests spoil fields of this shape to see how a bad record is
// handled.
json member(const std::string& username, const std::string& hash)
{
    return {{"username", username},
            {"passwordHash", hash},
            {"offerSetId", nullptr},
            {"profile",
             {{"isDMCAvailable", true}, {"sourceCode", "WEB"}, {"title", "Ms"}, {"initial", "A"},
              {"forename", "Ada"}, {"surname", "Byron"}, {"email", "ada@example.com"}, {"phoneNumber", ""},
              {"membershipNumber", "4410 0001"}, {"membershipCreationDate", "2019-03-14T09:30:00Z"},
              {"membershipExpiryDate", "2030-03-31T23:59:00Z"}, {"dmcBarcode", "LP0001"},
              {"hasOfferSetId", true}, {"hasOnwardBilling", false}, {"consumerType", "full"}}},
            {"paymentCard", nullptr},
            {"allocation", nullptr},
            {"visits", json::array({{{"visitReference", "V1"}, {"visitDate", "2023-05-01T10:00:00Z"},
                                     {"creationDate", "2023-05-02T03:00:00Z"}, {"loungeCode", "LHR01"},
                                     {"totalVisitors", 1}, {"memberChargeCurrency", "GBP"}, {"memberChargeFee", 0.0}}})}};
}

// What a stream delivered; the subscription ends with the record, so the handlers never
// outlive what they write to.
template <class T>
struct Recorded {
    // Every value in delivery order; tests read back() for the latest state of a stream that stays
    // open.
    std::vector<T> values;
    // Set when the stream fails and null otherwise, which failedWith and authenticationErrorOf
    // both read as no match.
    std::exception_ptr error;
    bool completed = false;
    // Disposed by the destructor, so no handler runs after the record is freed.
    rx::Disposable subscription;
    ~Recorded() { subscription.dispose(); }
};

// Subscribes to the stream's observable at once and returns the record that fills as values
// arrive. The handlers capture a raw pointer rather than the shared pointer, so they do not keep
// the record alive; the destructor disposes the subscription, so the pointer is not used after the
// record is gone. A stream that answers on subscription fills the record before record() returns.
// One whose work sits on the test scheduler fills it only when work->start() runs.
template <class Stream>
auto record(const Stream& stream)
{
    using T = typename decltype(stream.asObservable())::Element;
    auto recorded = std::make_shared<Recorded<T>>();
    auto* target = recorded.get();
    recorded->subscription = stream.asObservable().subscribe(
        [target](const T& value) { target->values.push_back(value); },
        [target](std::exception_ptr error) { target->error = error; }, [target] { target->completed = true; });
    return recorded;
}

// True when any state in the list has both the given case and task, wherever it came in the
// sequence; order and repeats do not matter.
bool reported(const std::vector<UpdateState>& states, UpdateState::Case stateCase, UpdateTask task)
{
    return std::any_of(states.begin(), states.end(),
                       [&](const UpdateState& s) { return s.stateCase() == stateCase && s.task() == task; });
}

// Rethrows the stored error to test its type. The result is true only for an E or a type derived
// from it; a null error skips the rethrow and gives false, as does any other type.
template <class E>
bool failedWith(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Gives the case of an AuthenticationServiceError, or nullopt for no error or any other type.
// Comparing against nullopt in the sign-in tests therefore means the login succeeded.
std::optional<domain::AuthenticationServiceErrorCase> authenticationErrorOf(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const domain::AuthenticationServiceError& e) {
        return e.errorCase();
    } catch (...) {
    }
    return std::nullopt;
}

// The fixture writes the bundled and latest sources once per test. It hands out providers
// configured over them, all sharing its test scheduler, test clock, preferences and localization.
class ServicesProviderTest : public ::testing::Test {
protected:
    // Both sources are written here, before any provider exists, so the first update of a test
    // already finds them.
    ServicesProviderTest()
    {
        // The bundled source is the sample documents as they are.
        auto bundled = testing::sampleDocuments();
        testing::writeSource(folder.path() / "bundled", bundled);
        // The latest source starts as the same documents and differs in three ways: the first
        // airport's name, the members and the offer tokens. Tests tell which import is stored by
        // reading that airport, looked up as LHR: it carries either the bundled sample name or the
        // "(latest)" one.
        latest = testing::sampleDocuments();
        latest["airports"][0]["name"] = "London Heathrow (latest)";
        // One member whose hash uses the minimal cost, so sign-ins stay fast in every test.
        latest["members"] = json::array({member("ada", cheapHash(password))});
        json tokens = json::array();
        // Twenty-five tokens numbered 500 to 524, each with a null deviceID. The top-up tests
        // expect a count of 20 after one top-up, and 500 is the token they store codes against.
        for (int i = 0; i < 25; ++i)
            tokens.push_back({{"tokenID", 500 + i}, {"deviceID", nullptr}});
        latest["offerTokens"] = {{"tokens", tokens}};
        writeLatest();
        // This preferences file differs from the one the unreadable-preferences test empties,
        // which is why that test gives its use case its own UserDefaults.
        defaults = std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.json");
        // Two languages with empty tables; the language test expects availableLanguages() to
        // report both.
        localize = std::make_shared<localize::Localize>(localize::Tables{{"en", {}}, {"de", {}}}, defaults);
    }

    // Rewrites the whole latest folder from the map. Tests change latest and call this to publish
    // the change, and reset latest to a saved copy to undo it.
    void writeLatest() { testing::writeSource(folder.path() / "latest", latest); }

    // Builds a provider over the fixture's folder. The store path, scheduler, clock and localize
    // object are the same for every provider of a test, so destroying one and calling this again
    // simulates a relaunch over the same data. An empty apiHost becomes a file URL for the latest
    // folder; tests pass another host to point at a symlinked or absent source. The session
    // lifetime of 3600 seconds is what the session tests advance the clocks by, and "device-1" is
    // the device ID the token tests top up for.
    std::unique_ptr<ServicesProvider> makeProvider(std::string apiHost = {})
    {
        ServicesOptions options;
        options.storeFile = folder.path() / "data" / "store.sqlite";
        options.bundledData = folder.path() / "bundled";
        options.sessionLifetime = 3600;
        options.workScheduler = work;
        options.localize = localize;
        options.clock = clock;
        if (apiHost.empty())
            apiHost = "file://" + (folder.path() / "latest").string();
        return std::make_unique<ServicesProvider>(std::optional<std::string>("device-1"), "OFFERS", apiHost, "key",
                                                  "https://example.com/", "https://join.example.com",
                                                  "Analytics", options);
    }

    // Runs an update to its end and returns what it reported.
    std::shared_ptr<Recorded<UpdateState>> update(ServicesProvider& services, UpdateMode mode)
    {
        // The record is taken before start(), so every state the queued update reports is caught.
        auto states = record(services.updateService()->update(domain::UpdateDetails(mode, domain::Language("en"), true)));
        work->start();
        return states;
    }

    // Signs the fixture member in through both steps. login's result arrives only after the
    // scheduler runs, while finishTransaction is expected to complete without it. A failed ASSERT
    // here returns from this helper only, but gtest still marks the test as failed.
    void signIn(ServicesProvider& services)
    {
        auto login = record(services.authenticationService()->login("ada", password));
        work->start();
        ASSERT_EQ(login->values.size(), 1u);
        auto finish = record(services.authenticationService()->finishTransaction());
        ASSERT_TRUE(finish->completed);
    }

    testing::TemporaryFolder folder;
    std::map<std::string, json> latest;
    // Work handed to this scheduler waits until start() runs it.
    std::shared_ptr<rx::TestScheduler> work = std::make_shared<rx::TestScheduler>();
    // The test clock starts at 1.7e9 seconds after 1970 and moves only when a test calls set or
    // advance. Sessions, code creation dates and the fingerprint settling time all read it.
    std::shared_ptr<foundation::TestClock> clock =
        std::make_shared<foundation::TestClock>(foundation::Date::fromTimeIntervalSince1970(1.7e9));
    std::shared_ptr<foundation::UserDefaults> defaults;
    std::shared_ptr<localize::Localize> localize;
};

// Each case breaks one argument and expects a ConfigurationError whose text contains the name
// given in the case. The first case shows that an https api host is refused. The later cases use
// "/data" as api host, so a plain path passes that check.
TEST_F(ServicesProviderTest, RefusesAnUnusableConfigurationNamingTheProblem)
{
    ServicesOptions options;
    // Only the store file is set; the other options keep their defaults.
    options.storeFile = folder.path() / "store.sqlite";
    const struct {
        const char* apiHost;
        const char* baseURL;
        const char* registrationURL;
        const char* named;
    } cases[] = {
        {"https://api.example.com", "https://a.example", "https://b.example", "https"},
        {"", "https://a.example", "https://b.example", "apiHost"},
        {"/data", "http://a.example", "https://b.example", "baseURL"},
        {"/data", "https://a.example", "not an address", "registrationURL"},
    };
    for (const auto& c : cases) {
        try {
            // A temporary that is built and destroyed at once; reaching the next line means the
            // constructor accepted the case. An exception of any other type escapes the loop and
            // ends the test as an error.
            ServicesProvider(std::nullopt, "", c.apiHost, "", c.baseURL, c.registrationURL, "", options);
            ADD_FAILURE() << c.named << " accepted";
        } catch (const ConfigurationError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

// Pointer equality shows that each service is created once per provider. A user name set through
// one read is seen through the next, and setting nullopt clears it.
TEST_F(ServicesProviderTest, EveryReadOfAProviderGivesTheSameSharedService)
{
    auto services = makeProvider();
    EXPECT_EQ(services->airportsService(), services->airportsService());
    EXPECT_EQ(services->updateService(), services->updateService());
    services->authenticationService()->setUsername("someone");
    EXPECT_EQ(services->authenticationService()->username(), "someone");
    services->authenticationService()->setUsername(std::nullopt);
    EXPECT_EQ(services->authenticationService()->username(), std::nullopt);
}

// A fresh store reports a first update, and an airport lookup fails with NotFoundError before
// anything is stored. persistBundledThenRetrieve stores the bundled documents and fetches the
// latest ones without storing them. The airport and search streams opened in between stay
// subscribed, so the later periodic update shows as a second delivery on each.
TEST_F(ServicesProviderTest, FirstUpdateStoresTheBundledDataAndLaterUpdatesReachOpenStreams)
{
    auto services = makeProvider();
    EXPECT_TRUE(services->updateService()->isFirstUpdate());
    auto airport = record(services->airportsService()->airport("LHR"));
    EXPECT_TRUE(failedWith<NotFoundError>(airport->error)) << "nothing is stored before the first update";

    auto states = update(*services, UpdateMode::persistBundledThenRetrieve);
    ASSERT_TRUE(states->completed);
    EXPECT_FALSE(services->updateService()->isFirstUpdate());
    const bool reportedBenefits = std::any_of(states->values.begin(), states->values.end(), [](const UpdateState& s) {
        return s.stateCase() == UpdateState::Case::didComplete && s.task() == UpdateTask::computeBenefits;
    });
    EXPECT_TRUE(reportedBenefits);

    // Reassigning the record disposes the earlier, failed subscription.
    airport = record(services->airportsService()->airport("LHR"));
    ASSERT_EQ(airport->values.size(), 1u);
    EXPECT_EQ(airport->values[0].name(), "London Heathrow Airport") << "the bundled name; latest is only pending";

    // A lower-case prefix finds the stored airport; the second argument is false throughout these
    // searches.
    const auto search = record(services->airportsService()->airports("lond", false));
    ASSERT_EQ(search->values.size(), 1u);
    ASSERT_EQ(search->values[0].size(), 1u);
    EXPECT_EQ(search->values[0][0].name(), "London Heathrow Airport");

    // The retrieved data waits as pending and is stored by the next periodic update.
    ASSERT_TRUE(update(*services, UpdateMode::persistPendingThenRetrieve)->completed);
    // Exactly two values, the bundled name and then the stored latest one, showing that the
    // retrieve step of the first update stored nothing.
    ASSERT_EQ(airport->values.size(), 2u);
    EXPECT_EQ(airport->values[1].name(), "London Heathrow (latest)");
    // The benefits computed after storing mark the airport as having lounge benefits.
    EXPECT_TRUE(airport->values[1].hasLoungeBenefits());
    ASSERT_EQ(search->values.size(), 2u);
    ASSERT_EQ(search->values[1].size(), 1u);
    EXPECT_EQ(search->values[1][0].name(), "London Heathrow (latest)");

    // A search with an accented letter is expected to find ZRH.
    const auto diacritics = record(services->airportsService()->airports("zür", false));
    ASSERT_EQ(diacritics->values.size(), 1u);
    ASSERT_EQ(diacritics->values[0].size(), 1u);
    EXPECT_EQ(diacritics->values[0][0].code(), "ZRH");
}

// Two requests made before the scheduler runs share one update, so both complete and report the
// same number of states. The details' last argument is false here, unlike in update().
TEST_F(ServicesProviderTest, ASecondRequestJoinsTheRunningUpdate)
{
    auto services = makeProvider();
    const domain::UpdateDetails details(UpdateMode::retrieveLatestThenPersist, domain::Language("en"), false);
    auto first = record(services->updateService()->update(details));
    auto second = record(services->updateService()->update(details));
    work->start();
    ASSERT_TRUE(first->completed);
    ASSERT_TRUE(second->completed);
    EXPECT_EQ(first->values.size(), second->values.size());
    EXPECT_EQ(work->clock(), 1) << "one update ran";
    // Once it has ended, a new request starts a new update.
    auto third = record(services->updateService()->update(details));
    // The third request comes after the first update ended, so it queues new work and cannot
    // complete until the scheduler runs again.
    EXPECT_FALSE(third->completed);
    work->start();
    EXPECT_TRUE(third->completed);
}

// A source that fails to import, for whatever reason, is reported and leaves the last import
// standing: the update goes on with it, and so does a sign-in, with the offers a sign-out set aside.
TEST_F(ServicesProviderTest, AFaultyDataSourceIsReportedAndTheLastImportStands)
{
    auto services = makeProvider();
    auto auth = services->authenticationService();
    // The first import stores the latest source, so the lounge and offer streams opened next start
    // from good values: two lounges, and two offers at LHR.
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    // An Airport built from the code alone, with empty text fields and both flags false, is enough
    // to look up its lounges.
    auto lounges = record(services->airportsService()->lounges(domain::Airport("LHR", "", "", "", false, false)));
    ASSERT_EQ(lounges->values.back().size(), 2u);
    auto offers = record(services->offersService()->offersDataAtAirport("LHR"));

    // A field of the wrong type or a code given twice shows while storing; a document that is not
    // JSON, or nests too deeply, while reading.
    const auto good = latest;
    // Writes raw text over one document of the latest folder, for damage that a JSON value cannot
    // express.
    const auto damage = [&](const char* document, const std::string& text) {
        testing::writeText(folder.path() / "latest" / (std::string(document) + ".json"), text);
    };
    // The airports text is kept whole so the truncated case can cut it at half its length.
    const auto airports = good.at("airports").dump();
    const struct {
        const char* what;
        std::function<void()> damage;
        // The task the update is expected to report as failed: requestLatest for damage found
        // while reading, persistIncoming for damage found while storing.
        UpdateTask failedTask;
    } faults[] = {
        {"nested too deeply",
         [&] {
             // A valid manifest opening followed by lists nested past overflowingDepth, so the
             // document fails on its depth and not on its syntax.
             damage("manifest", R"({"format": 1, "name": "n", "dataVersion": "2", "x": )" +
                                    testing::nestedLists(testing::overflowingDepth) + "}");
         },
         UpdateTask::requestLatest},
        {"wrong type",
         [&] {
             // A plain string in place of the first lounge's facilities, which reads as JSON and
             // fails only when stored.
             latest["lounges"][0]["facilities"] = "WIFI";
             writeLatest();
         },
         UpdateTask::persistIncoming},
        {"not JSON", [&] { damage("offers", "[{"); }, UpdateTask::requestLatest},
        {"truncated", [&] { damage("airports", airports.substr(0, airports.size() / 2)); }, UpdateTask::requestLatest},
        {"duplicate code",
         [&] {
             // A copy of the first airport is appended, so its code appears twice in the document.
             latest["airports"].push_back(good.at("airports")[0]);
             writeLatest();
         },
         UpdateTask::persistIncoming},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Data retrieved before, kept for the next periodic update, outlasts the fault.
        const auto pendingName = std::string("London Heathrow, before ") + fault.what;
        latest = good;
        latest["airports"][0]["name"] = pendingName;
        writeLatest();
        // This periodic update stores whatever the previous round left pending, then fetches this
        // name and keeps it pending.
        ASSERT_TRUE(update(*services, UpdateMode::persistPendingThenRetrieve)->completed);
        fault.damage();
        // Removing the offers as a sign-out would makes the open offers stream deliver an empty
        // list.
        services->offersService()->removeAllOffersData();
        ASSERT_TRUE(offers->values.back().empty());

        // The sign-in comes before the update, so the update, whose retrieval fails, is expected
        // to restore the offers from the last import.
        auto login = record(auth->login("ada", password));
        work->start();
        ASSERT_EQ(login->values.size(), 1u);
        // The failure shows as a reported state; the stream itself completes without error.
        auto states = update(*services, UpdateMode::retrieveLatestThenPersist);
        EXPECT_TRUE(states->completed);
        EXPECT_FALSE(states->error);
        EXPECT_TRUE(reported(states->values, UpdateState::Case::didFail, fault.failedTask))
            << "the failure is reported";
        EXPECT_TRUE(reported(states->values, UpdateState::Case::didComplete, UpdateTask::computeBenefits));
        EXPECT_EQ(offers->values.back().size(), 2u) << "the offers set aside come back from the last import";
        EXPECT_TRUE(record(auth->finishTransaction())->completed);
        EXPECT_EQ(auth->authenticationState().stateCase(), AuthenticationState::Case::authenticated);
        // Each round signs out, so the next one begins signed out.
        auth->logout();

        // The pending data is stored; the faulty data, kept as pending in its turn where it reads,
        // fails as it is stored by the next periodic update.
        for (int run = 0; run < 2; ++run) {
            // The first run stores the pending name. The second run has nothing new pending for a
            // reading fault, or fails while storing the damaged data for a storing fault, so the
            // pending name stays stored through both.
            auto periodic = update(*services, UpdateMode::persistPendingThenRetrieve);
            EXPECT_TRUE(periodic->completed);
            EXPECT_TRUE(reported(periodic->values, UpdateState::Case::didComplete, UpdateTask::computeBenefits));
            EXPECT_EQ(record(services->airportsService()->airport("LHR"))->values.at(0).name(), pendingName);
        }
        // The lounge stream opened before the loop still holds two lounges after every fault.
        EXPECT_EQ(lounges->values.back().size(), 2u);
        EXPECT_EQ(record(services->airportsService()->lounge("LHR02"))->values.size(), 1u);
    }
}

// As a conditional request: an unchanged source is not stored again, across launches too, and a
// changed one is, by its content whatever its data version says.
TEST_F(ServicesProviderTest, AnUnchangedSourceIsNotImportedAgainAndAChangedOneIs)
{
    {
        // Scoped so this provider is destroyed and the next one opens the same store, as on a
        // second launch.
        auto services = makeProvider();
        ASSERT_TRUE(update(*services, UpdateMode::persistBundledThenRetrieve)->completed);
        // Stores the latest documents that the first update left pending.
        ASSERT_TRUE(update(*services, UpdateMode::persistPendingThenRetrieve)->completed);
    }
    auto services = makeProvider();
    // The reopened store delivers the stored name at once, before any update.
    auto airport = record(services->airportsService()->airport("LHR"));
    ASSERT_EQ(airport->values.size(), 1u);
    EXPECT_EQ(airport->values[0].name(), "London Heathrow (latest)");
    // Three updates in both modes over an unchanged source; a new delivery on the open stream
    // would mean something was stored again.
    for (auto mode : {UpdateMode::persistPendingThenRetrieve, UpdateMode::retrieveLatestThenPersist,
                      UpdateMode::persistPendingThenRetrieve})
        ASSERT_TRUE(update(*services, mode)->completed);
    EXPECT_EQ(airport->values.size(), 1u) << "nothing was stored, so nothing was delivered again";

    latest["airports"][0]["name"] = "London Heathrow (changed)";
    writeLatest();
    // The first periodic update after the change retrieves it and keeps it pending; the second
    // stores it.
    ASSERT_TRUE(update(*services, UpdateMode::persistPendingThenRetrieve)->completed);
    EXPECT_EQ(airport->values.size(), 1u) << "retrieved, and kept for the next periodic update";
    ASSERT_TRUE(update(*services, UpdateMode::persistPendingThenRetrieve)->completed);
    ASSERT_EQ(airport->values.size(), 2u);
    EXPECT_EQ(airport->values[1].name(), "London Heathrow (changed)");

    latest["airports"][0]["name"] = "London Heathrow (again)";
    writeLatest();
    // This mode retrieves first, so it stores the change within the same update.
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    ASSERT_EQ(airport->values.size(), 3u);
    EXPECT_EQ(airport->values[2].name(), "London Heathrow (again)");
}

// The stamps of the source's documents (file, size, times) vouch for the digest they were read
// with, so an unchanged source is not read at all; a source written moments ago is not vouched for,
// as a write within the same tick of the file system's clock would not show.
TEST_F(ServicesProviderTest, ASourceIsReadAgainOnlyWhenItsDocumentsStampsChanged)
{
    const auto storeFile = folder.path() / "data" / "store.sqlite";
    // Reads the fingerprint row the store keeps for the source; the test takes a false step() to
    // mean nothing is remembered.
    const auto remembered = [&] {
        return Database(storeFile).prepare("SELECT value FROM meta WHERE key = 'sourceFingerprint'").step();
    };
    // As if the stamps had not moved: what a change within one tick of the clock would leave.
    const auto vouchForTheSourceAsItIsNow = [&] {
        // Overwrites the remembered fingerprint with one taken from the source as it now stands,
        // so the next update finds the stamps unchanged although the content differs.
        Database(storeFile)
            .prepare("UPDATE meta SET value = ?1 WHERE key = 'sourceFingerprint'")
            .bind(1, Incoming::fingerprint(DataSource(folder.path() / "latest")).text)
            .run();
    };
    const auto airportName = [&](ServicesProvider& services) {
        return record(services.airportsService()->airport("LHR"))->values.at(0).name();
    };
    // The real time just after the fixture wrote the latest documents; setting the test clock to
    // it makes their times look fresh.
    const auto writtenAt = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

    // On the test clock the documents were written within the settling time, so their stamps are
    // not remembered.
    clock->set(foundation::Date::fromTimeIntervalSince1970(writtenAt));
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    EXPECT_FALSE(remembered()) << "documents written just now are not vouched for by their stamps";

    // One second past the settling time, the same stamps are old enough to be remembered.
    clock->advance(Incoming::Fingerprint::settlingTime + 1);
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    ASSERT_TRUE(remembered());
    latest["airports"][0]["name"] = "London Heathrow (unseen)";
    writeLatest();
    vouchForTheSourceAsItIsNow();
    // Both modes find unchanged stamps and skip reading, so the new name never reaches the store.
    for (auto mode : {UpdateMode::retrieveLatestThenPersist, UpdateMode::persistPendingThenRetrieve})
        ASSERT_TRUE(update(*services, mode)->completed);
    EXPECT_EQ(airportName(*services), "London Heathrow (latest)") << "the source was read despite its stamps";

    // Stamps that changed have the source read, and imported when its content changed.
    clock->advance(Incoming::Fingerprint::settlingTime + 1);
    // The clock has moved on again, so the documents written now are old enough on it to be
    // vouched for. Their size and times differ from the vouched stamps, so the source is read.
    latest["airports"][0]["name"] = "London Heathrow (changed)";
    writeLatest();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    EXPECT_EQ(airportName(*services), "London Heathrow (changed)");
}

// A source whose folder is swapped for another complete version while an update reads it: what
// that read saw is neither imported (a mix of both versions) nor remembered with the stamps taken
// before it, which would have every later update tell the first version unchanged unread.
TEST_F(ServicesProviderTest, ASourceSwappedWhileItIsReadIsNeitherImportedAsAMixNorRememberedAsRead)
{
    const auto storeFile = folder.path() / "data" / "store.sqlite";
    // Two complete versions that differ in one airport name and one lounge name, so a stored mix
    // shows as letters that disagree.
    for (const char* version : {"A", "B"}) {
        auto documents = latest;
        documents["airports"][0]["name"] = std::string("Heathrow ") + version;
        documents["lounges"][0]["name"] = std::string("Aurora ") + version;
        testing::writeSource(folder.path() / version, documents);
    }
    // The source is a link, swapped at once to the other version as a deployment would.
    const auto source = folder.path() / "current";
    // Makes a new link and renames it over the old one. Rename replaces the target in one step, so
    // a reader finds the link to one version or the other, never none.
    const auto pointSourceAt = [&](const char* version) {
        const auto next = folder.path() / "next";
        std::filesystem::create_directory_symlink(folder.path() / version, next);
        std::filesystem::rename(next, source);
    };
    // Reads the stored names straight from the store tables, or "<nothing>" when either row is
    // missing.
    const auto stored = [&] {
        Database db(storeFile);
        auto airport = db.prepare("SELECT name FROM airports WHERE code = 'LHR'");
        auto lounge = db.prepare("SELECT name FROM lounges WHERE code = 'LHR01'");
        if (!airport.step() || !lounge.step())
            return std::string("<nothing>");
        return airport.text(0) + ", " + lounge.text(0);
    };
    // Passes a hook to Incoming's test setter and clears it on destruction, so the hook cannot
    // outlive the lambdas and flags it captures. The lambdas below expect the name of the document
    // just read.
    struct SwapHook {
        std::function<void(std::string_view)> hook;
        SwapHook(std::function<void(std::string_view)> swap) : hook(std::move(swap))
        {
            Incoming::setAfterDocumentReadForTesting(hook);
        }
        ~SwapHook() { Incoming::setAfterDocumentReadForTesting({}); }
    };
    // Old enough for their stamps to vouch for what was read.
    clock->set(foundation::Date::fromTimeIntervalSince1970(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() +
        Incoming::Fingerprint::settlingTime + 1));
    pointSourceAt("A");
    // The provider reads the source through the link, not through either version's folder.
    auto services = makeProvider("file://" + source.string());

    // Swapped once, between the airports and the lounges.
    {
        bool swapped = false;
        SwapHook swap([&](std::string_view document) {
            // The flag limits the swap to the first read of airports, so any read after it sees
            // only version B.
            if (document == "airports" && !swapped) {
                swapped = true;
                pointSourceAt("B");
            }
        });
        auto states = update(*services, UpdateMode::retrieveLatestThenPersist);
        ASSERT_TRUE(states->completed);
        ASSERT_TRUE(swapped);
    }
    EXPECT_EQ(stored(), "Heathrow B, Aurora B") << "the version in place once the read settled";
    pointSourceAt("A");
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    EXPECT_EQ(stored(), "Heathrow A, Aurora A") << "swapped back, the source is read again";

    // A source that changes during every read is not imported; the last import stands and the
    // next update tries again.
    pointSourceAt("B");
    {
        SwapHook swap([&](std::string_view document) {
            // Flips the link on every read of airports, so no read of the whole source sees a
            // single version.
            if (document == "airports")
                pointSourceAt(std::filesystem::read_symlink(source).filename() == "A" ? "B" : "A");
        });
        auto states = update(*services, UpdateMode::retrieveLatestThenPersist);
        EXPECT_TRUE(states->completed);
        // requestLatest is reported as failed, yet the update completes and the stored names stay
        // as they were.
        EXPECT_TRUE(reported(states->values, UpdateState::Case::didFail, UpdateTask::requestLatest));
        EXPECT_EQ(stored(), "Heathrow A, Aurora A");
    }
    // With the hook gone, each version is imported in turn, so the failed reads left no remembered
    // stamps that would hide either one.
    pointSourceAt("B");
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    EXPECT_EQ(stored(), "Heathrow B, Aurora B");
    pointSourceAt("A");
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    EXPECT_EQ(stored(), "Heathrow A, Aurora A");
}

TEST_F(ServicesProviderTest, OffersRemovedOnSignOutComeBackWithTheNextUpdate)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    auto offers = record(services->offersService()->offersDataAtAirport("LHR"));
    ASSERT_EQ(offers->values.back().size(), 2u);

    // F1 has one image in the latest source; its stream stays open across the removals.
    auto images = record(services->offersService()->offerImages("F1"));
    // An offer counts as found when looking it up delivers no error.
    const auto offerFound = [&] {
        return !record(services->offersService()->offerData(domain::OutletOffer("O1", "F1", true)))->error;
    };
    // Each removal is followed by an update in one of the two modes, and both modes are expected
    // to bring the offers back.
    for (auto mode : {UpdateMode::persistPendingThenRetrieve, UpdateMode::retrieveLatestThenPersist}) {
        services->offersService()->removeAllOffersData();
        EXPECT_TRUE(offers->values.back().empty());
        EXPECT_TRUE(images->values.back().empty());
        EXPECT_FALSE(offerFound());
        // Removing offers also clears the airport's offer-benefits flag, and the update sets it
        // again.
        EXPECT_FALSE(record(services->airportsService()->airport("LHR"))->values.at(0).hasOfferBenefits());
        ASSERT_TRUE(update(*services, mode)->completed);
        EXPECT_EQ(offers->values.back().size(), 2u);
        EXPECT_EQ(images->values.back().size(), 1u);
        EXPECT_TRUE(offerFound());
        EXPECT_TRUE(record(services->airportsService()->airport("LHR"))->values.at(0).hasOfferBenefits());
    }
}

// A store that set offers aside in copies of their tables (schema 2) keeps them hidden after the
// upgrade, and the next update brings them back.
TEST_F(ServicesProviderTest, OffersSetAsideByAnEarlierVersionStayHiddenUntilTheNextUpdate)
{
    const auto storeFile = folder.path() / "data" / "store.sqlite";
    {
        // Creates and fills a current store, then closes it by ending the scope.
        auto services = makeProvider();
        ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    }
    {
        // Rewrites the store into the older layout: each offer table is copied into a removed_
        // table and emptied, the mark is put in meta, the benefits flag is cleared and the schema
        // version is set to 2.
        Database db(storeFile);
        for (const char* table :
             {"outlets", "offers", "outlet_offers", "offer_images", "offer_sets", "offer_set_offers"})
            db.exec(
                (std::string("CREATE TABLE removed_") + table + " AS SELECT * FROM " + table + "; DELETE FROM " + table)
                    .c_str());
        db.exec("INSERT INTO meta (key, value) VALUES ('offersRemoved', '1'); "
                "UPDATE airports SET has_offer_benefits = 0; PRAGMA user_version = 2");
    }
    // Opening the store with a new provider upgrades it, and the offers stay empty until the
    // update.
    auto services = makeProvider();
    auto offers = record(services->offersService()->offersDataAtAirport("LHR"));
    EXPECT_TRUE(offers->values.back().empty());
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    EXPECT_EQ(offers->values.back().size(), 2u);
    EXPECT_TRUE(record(services->airportsService()->airport("LHR"))->values.at(0).hasOfferBenefits());
}

// As a cached response: while the source cannot be read, the update after a sign-in restores the
// offers removed at sign-out from the last import, here the bundled one, which a run killed
// before it could keep anything retrieved leaves as the only import.
TEST_F(ServicesProviderTest, WhileTheSourceCannotBeReadTheLastImportStandsInForIt)
{
    // With one document gone, the latest source cannot be read.
    std::filesystem::remove(folder.path() / "latest" / "lounges.json");
    auto services = makeProvider();
    auto first = update(*services, UpdateMode::retrieveLatestThenPersist);
    // With nothing stored yet, the stream itself fails with an UpdateError instead of reporting
    // the failure as a state.
    EXPECT_TRUE(failedWith<domain::UpdateError>(first->error)) << "nothing imported yet stands in for the source";

    // The bundled documents are stored even though the retrieval inside this update fails again.
    ASSERT_TRUE(update(*services, UpdateMode::persistBundledThenRetrieve)->completed);
    // A new provider, as on a later launch that kept nothing retrieved.
    services = makeProvider();
    services->offersService()->removeAllOffersData();
    auto offers = record(services->offersService()->offersDataAtAirport("LHR"));
    ASSERT_TRUE(offers->values.back().empty());

    auto login = record(services->authenticationService()->login("ada", password));
    work->start();
    ASSERT_EQ(login->values.size(), 1u);
    // The update after sign-in completes without error and restores the offers from the bundled
    // import.
    auto states = update(*services, UpdateMode::retrieveLatestThenPersist);
    EXPECT_TRUE(states->completed);
    EXPECT_FALSE(states->error);
    EXPECT_EQ(offers->values.back().size(), 2u);
    EXPECT_TRUE(record(services->authenticationService()->finishTransaction())->completed);
    // The bundled name shows that nothing from the latest source was stored.
    EXPECT_EQ(record(services->airportsService()->airport("LHR"))->values.at(0).name(), "London Heathrow Airport");

    // So does a source that reads but holds what it should not.
    testing::writeText(folder.path() / "latest" / "lounges.json", "[{");
    EXPECT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
}

TEST_F(ServicesProviderTest, ADeepMemberRecordFailsTheRefreshAndKeepsTheMembersData)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    signIn(*services);
    auto visits = record(services->visitHistoryService()->visits());
    ASSERT_EQ(visits->values.back().size(), 1u);

    // A copy of the member with no visits; if this record were stored, the visit count would drop
    // to zero.
    auto changed = member("ada", cheapHash(password));
    changed["visits"] = json::array();
    auto text = json::array({changed}).dump();
    // nlohmann's dump() writes without spaces, so the profile key and its opening brace can be
    // found exactly as written here.
    const std::string profile = R"("profile":{)";
    // Inserts a key whose value nests past overflowingDepth right after that brace, with a comma
    // before the next key, so the text stays valid JSON apart from its depth.
    text.insert(text.find(profile) + profile.size(), R"("extra":)" + testing::nestedLists(testing::overflowingDepth) + ",");
    testing::writeText(folder.path() / "latest" / "members.json", text);

    auto states = update(*services, UpdateMode::retrieveLatestThenPersist);
    EXPECT_TRUE(states->completed);
    // The depth shows while reading, so requestLatest is reported as failed and the stored visits
    // and the session are untouched.
    EXPECT_TRUE(reported(states->values, UpdateState::Case::didFail, UpdateTask::requestLatest));
    EXPECT_EQ(visits->values.back().size(), 1u);
    EXPECT_EQ(services->authenticationService()->authenticationState().stateCase(),
              AuthenticationState::Case::authenticated);
}

// One bad field in the signed-in member's own record holds back neither the reference data nor the
// member's next sign-in; the member's stored data is kept.
TEST_F(ServicesProviderTest, ABadFieldInTheMembersRecordHoldsBackNeitherTheDataNorTheNextSignIn)
{
    auto services = makeProvider();
    auto auth = services->authenticationService();
    // Saved so each round starts from the undamaged source.
    const auto good = latest;
    const struct {
        const char* what;
        // Each fault spoils one field of the member record: a visit date on a day its month does
        // not have, a visit without its lounge code, or visits given as a string.
        std::function<void(json&)> spoil;
    } faults[] = {
        {"impossible visit date", [](json& m) { m["visits"][0]["visitDate"] = "2023-02-30T10:00:00Z"; }},
        {"missing lounge code", [](json& m) { m["visits"][0].erase("loungeCode"); }},
        {"visits not a list", [](json& m) { m["visits"] = "V1"; }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        latest = good;
        writeLatest();
        // Each round first stores good data and signs in, so the stored visits hold one entry
        // before the spoiling.
        ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
        signIn(*services);
        auto visits = record(services->visitHistoryService()->visits());
        ASSERT_EQ(visits->values.back().size(), 1u);

        // Only the member record is spoiled. The airport name changes as well, so the check below
        // can see reference data arriving in the same update.
        fault.spoil(latest["members"][0]);
        latest["airports"][0]["name"] = std::string("London Heathrow, ") + fault.what;
        writeLatest();
        auto states = update(*services, UpdateMode::retrieveLatestThenPersist);
        EXPECT_TRUE(states->completed);
        // The member record's failure is reported under requestLatest, while the reference data
        // from the same retrieval is stored.
        EXPECT_TRUE(reported(states->values, UpdateState::Case::didFail, UpdateTask::requestLatest));
        EXPECT_EQ(record(services->airportsService()->airport("LHR"))->values.at(0).name(),
                  std::string("London Heathrow, ") + fault.what)
            << "the reference data arrived";
        EXPECT_EQ(visits->values.back().size(), 1u) << "the stored visits are kept";
        EXPECT_EQ(auth->authenticationState().stateCase(), AuthenticationState::Case::authenticated);

        // A fresh sign-in over the spoiled record still finishes, and the visits stream opened
        // above is then expected to deliver an empty list.
        auth->logout();
        auto login = record(auth->login("ada", password));
        work->start();
        ASSERT_EQ(login->values.size(), 1u);
        EXPECT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
        EXPECT_TRUE(record(auth->finishTransaction())->completed);
        EXPECT_EQ(auth->authenticationState().stateCase(), AuthenticationState::Case::authenticated);
        EXPECT_TRUE(visits->values.back().empty()) << "visits that cannot be read are left out";
        auth->logout();
    }
}

// The error texts quote documents; what is not UTF-8 in them is escaped on standard error.
TEST_F(ServicesProviderTest, AReportOnStandardErrorShowsADocumentsBadBytesEscaped)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    // Two bytes that are not valid UTF-8, inside a JSON string in the offers document.
    testing::writeText(folder.path() / "latest" / "offers.json", "[{\"offerId\": \"\xff\xfe\"}]");
    // Captures standard error while in scope; the update's own outcome is not checked.
    testing::CapturedStandardError captured;
    update(*services, UpdateMode::retrieveLatestThenPersist);
    const auto text = captured.text();
    EXPECT_NE(text.find("offers.json"), std::string::npos) << text;
    // The escaped form is printable text: a backslash, an x and two upper-case hex digits.
    EXPECT_NE(text.find("\\xFF"), std::string::npos) << text;
    EXPECT_TRUE(foundation::unicode::isValidUtf8(text)) << text;
}

// A code holding the placeholder, as a stored preference may, is put in once.
TEST_F(ServicesProviderTest, ALanguageCodeIsPutIntoAPageAddressOnceWhateverItHolds)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    // Set directly, without going through supportedLanguage. The lookup below runs in a child
    // process that SIGALRM ends after 10 seconds, and the child exits with 0 only if no address is
    // delivered and the stream fails. std::_Exit leaves the child without running the fixture's
    // destructors.
    services->localizationService()->setCurrentLanguage(domain::Language("de{language}"));
    // Put in again and again, the code would grow the address without end: the child process
    // running the lookup is stopped after a while rather than waited for.
    EXPECT_EXIT(
        {
            ::alarm(10);
            const auto url = record(services->localizedURLService()->url(domain::URLType::join));
            std::_Exit(url->values.empty() && url->error ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ServicesProviderTest, SignInAcceptsOnlyTheRightCredentialsAndFinishesInTwoSteps)
{
    auto services = makeProvider();
    auto auth = services->authenticationService();
    // The state stream delivers the current state on subscription, before any work runs.
    auto states = record(auth->authenticationStateUpdates());
    ASSERT_EQ(states->values.size(), 1u);
    EXPECT_EQ(states->values[0], AuthenticationState::inauthenticated());

    // All three refusals give invalidCredentials, whether the password is wrong, the user is
    // unknown or the password is empty, so the answer does not tell which part was wrong.
    const struct {
        const char* username;
        const char* password;
        domain::AuthenticationServiceErrorCase expected;
    } refused[] = {
        {"ada", "wrong horse", domain::AuthenticationServiceErrorCase::invalidCredentials},
        {"nobody", password, domain::AuthenticationServiceErrorCase::invalidCredentials},
        {"ada", "", domain::AuthenticationServiceErrorCase::invalidCredentials},
    };
    for (const auto& c : refused) {
        auto login = record(auth->login(c.username, c.password));
        work->start();
        EXPECT_EQ(authenticationErrorOf(login->error), c.expected) << c.username << "/" << c.password;
        try {
            std::rethrow_exception(login->error);
        } catch (const std::exception& error) {
            // An empty password is skipped, because an empty string is found at position 0 in any
            // text.
            if (*c.password) {
                // The error text must not contain the password that was tried.
                EXPECT_EQ(std::string(error.what()).find(c.password), std::string::npos);
            }
        }
    }

    auto login = record(auth->login("ada", password));
    work->start();
    // The login delivers one profile, yet the state stays signed out until finishTransaction.
    ASSERT_EQ(login->values.size(), 1u);
    EXPECT_EQ(login->values[0].forename(), "Ada");
    EXPECT_EQ(auth->authenticationState(), AuthenticationState::inauthenticated()) << "not before finishTransaction";
    // The user name is already recorded at login.
    EXPECT_EQ(auth->username(), "ada");

    auto finish = record(auth->finishTransaction());
    EXPECT_TRUE(finish->completed);
    EXPECT_EQ(auth->authenticationState().stateCase(), AuthenticationState::Case::authenticated);
    // The state stream gained exactly one value, the authenticated one.
    EXPECT_EQ(states->values.size(), 2u);
    // The member's one visit is readable once the sign-in is finished.
    EXPECT_EQ(record(services->visitHistoryService()->visits())->values.back().size(), 1u);

    auto again = record(auth->finishTransaction());
    EXPECT_EQ(authenticationErrorOf(again->error), domain::AuthenticationServiceErrorCase::serviceFailed)
        << "a finished sign-in cannot be finished twice";
}

TEST_F(ServicesProviderTest, SignInRunsOnlyHashesWithinTheHashingToolsCost)
{
    // Each case plants a hash in the source and signs in with a fresh provider. The first case
    // sits exactly at the tool's passes and memory limits and is accepted. The next two go one
    // pass over the limit at minimal memory, and 1024 bytes over the limit at minimal passes,
    // which in Argon2's KiB figure is one unit more.
    const struct {
        std::string hash;
        // nullopt means the login is expected to deliver one value. The hand-written Argon2id
        // strings, with two lanes, a version other than 19, a memory figure with a leading zero,
        // or a pass count of 2^32-1, are each expected to fail with serviceFailed.
        std::optional<domain::AuthenticationServiceErrorCase> expected;
    } cases[] = {
        {hashed(password, passwordHashPasses, passwordHashMemory), std::nullopt},
        {hashed(password, passwordHashPasses + 1, crypto_pwhash_MEMLIMIT_MIN),
         domain::AuthenticationServiceErrorCase::serviceFailed},
        {hashed(password, crypto_pwhash_OPSLIMIT_MIN, passwordHashMemory + 1024),
         domain::AuthenticationServiceErrorCase::serviceFailed},
        {"$argon2id$v=19$m=8,t=1,p=2$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaA",
         domain::AuthenticationServiceErrorCase::serviceFailed},
        {"$argon2id$v=16$m=8,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaA",
         domain::AuthenticationServiceErrorCase::serviceFailed},
        {"$argon2id$v=19$m=08,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaA",
         domain::AuthenticationServiceErrorCase::serviceFailed},
        // Hours of work: refused before any of it is done.
        {"$argon2id$v=19$m=8,t=4294967295,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaA",
         domain::AuthenticationServiceErrorCase::serviceFailed},
    };
    for (const auto& c : cases) {
        latest["members"] = json::array({member("ada", c.hash)});
        writeLatest();
        // Each case builds its own provider over the rewritten members document.
        auto services = makeProvider();
        auto login = record(services->authenticationService()->login("ada", password));
        work->start();
        EXPECT_EQ(authenticationErrorOf(login->error), c.expected) << c.hash;
        EXPECT_EQ(login->values.size(), c.expected ? 0u : 1u) << c.hash;
    }
}

TEST_F(ServicesProviderTest, SignInReportsAnUnreadableDataSourceAsUnavailable)
{
    // A plain path to a folder that does not exist, not a file URL. Signing in is expected to
    // report serviceUnavailable rather than invalidCredentials.
    auto services = makeProvider((folder.path() / "absent").string());
    auto login = record(services->authenticationService()->login("ada", password));
    work->start();
    EXPECT_EQ(authenticationErrorOf(login->error), domain::AuthenticationServiceErrorCase::serviceUnavailable);
}

TEST_F(ServicesProviderTest, AnAbandonedSignInLeavesTheMemberSignedOut)
{
    auto services = makeProvider();
    auto auth = services->authenticationService();
    auto login = record(auth->login("ada", password));
    work->start();
    ASSERT_EQ(login->values.size(), 1u);
    // Signing out between the two steps drops the pending sign-in: the state stays signed out, and
    // finishing then fails with an authentication error.
    auth->logout();
    EXPECT_EQ(auth->authenticationState(), AuthenticationState::inauthenticated());
    EXPECT_TRUE(authenticationErrorOf(record(auth->finishTransaction())->error));
}

TEST_F(ServicesProviderTest, SignOutRemovesEveryPieceOfTheMembersData)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    signIn(*services);
    auto tokens = record(services->offerTokenService()->offerTokenCount());
    // Tops up for the provider's own device ID; the count stream opened above shows 20 once the
    // work has run.
    auto topUp = record(services->offerTokenService()->topupOfferTokens("device-1"));
    work->start();
    ASSERT_TRUE(topUp->completed);
    ASSERT_EQ(tokens->values.back(), 20);
    // Stores a code against token 500, the first of the fixture's tokens.
    record(services->offerCodeService()->storeOfferCode("CODE", "F1", "O1", 500));
    auto visits = record(services->visitHistoryService()->visits());
    // The signed-in member has a DMC package to deliver.
    auto dmc = record(services->dmcPackageService()->dmcPackage());
    ASSERT_EQ(dmc->values.size(), 1u);

    // Signing out is expected to clear the visits, tokens, stored codes, allocation and DMC
    // package at once, without running the scheduler.
    services->authenticationService()->logout();
    EXPECT_TRUE(visits->values.back().empty());
    EXPECT_EQ(tokens->values.back(), 0);
    EXPECT_TRUE(failedWith<NotFoundError>(record(services->offerCodeService()->offerCode("F1"))->error));
    EXPECT_FALSE(record(services->allocationService()->allocation())->values.back());
    EXPECT_TRUE(failedWith<domain::DMCPackageServiceError>(record(services->dmcPackageService()->dmcPackage())->error));
    EXPECT_EQ(services->authenticationService()->username(), "ada") << "the user name is kept for the next sign-in";

    // With nothing left to remove the count is not delivered again.
    const auto delivered = tokens->values.size();
    services->offerTokenService()->removeAllOfferTokens();
    EXPECT_EQ(tokens->values.size(), delivered);
}

// Preferences that cannot be read lose the first-run mark and the chosen language with the rest;
// over the store the member filled, the launch after takes the device's language again, and
// nothing of the member's goes.
TEST_F(ServicesProviderTest, UnreadablePreferencesKeepTheMemberSignedInWithEveryCodeVisitAndToken)
{
    // The token count after the top-up, carried from the first launch to check that it survives
    // the unreadable preferences.
    std::int64_t tokens = 0;
    {
        auto services = makeProvider();
        ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
        signIn(*services);
        auto topUp = record(services->offerTokenService()->topupOfferTokens("device-1"));
        work->start();
        ASSERT_TRUE(topUp->completed);
        record(services->offerCodeService()->storeOfferCode("CODE", "F1", "O1", 500));
        tokens = record(services->offerTokenService()->offerTokenCount())->values.back();
    }
    // Empty preferences cannot be parsed; the first-run use case is expected to move them aside to
    // a .corrupt file.
    const auto preferences = folder.path() / "UserDefaults.plist";
    testing::writeText(preferences, "");

    // A shared pointer, because the first-run use case takes the provider that way.
    std::shared_ptr<ServicesProvider> services = makeProvider();
    {
        // A device that prefers German, for this launch only.
        std::vector<std::pair<const char*, std::optional<std::string>>> saved;
        // Saves both variables, with whether they were set, then sets them to German, so the
        // device's language reads as German only during prepareSystemForUse.
        for (const char* name : {"LC_ALL", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::setenv(name, "de_DE.UTF-8", 1);
        }
        // The first run reads the unreadable preferences and, having lost the chosen language, is
        // expected to take the device's while the member's stored data stays.
        domain::OnFirstRunUseCase(services, std::make_shared<foundation::UserDefaults>(preferences))
            .prepareSystemForUse();
        // Restores each variable and unsets those that were not set before, so later tests see the
        // environment they started with.
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "UserDefaults.plist.corrupt"));
    // localize is the fixture's object and is shared with the provider, so the language chosen at
    // first run shows here.
    EXPECT_EQ(localize->currentLanguage(), "de") << "the device's, as on a first run";
    EXPECT_EQ(services->authenticationService()->authenticationState().stateCase(),
              AuthenticationState::Case::authenticated);
    EXPECT_EQ(services->authenticationService()->username(), "ada");
    const auto code = record(services->offerCodeService()->offerCode("F1"));
    ASSERT_FALSE(code->error);
    EXPECT_EQ(code->values.back().code(), "CODE");
    EXPECT_EQ(record(services->visitHistoryService()->visits())->values.back().size(), 1u);
    EXPECT_EQ(record(services->offerTokenService()->offerTokenCount())->values.back(), tokens);
    EXPECT_GT(tokens, 0);
}

TEST_F(ServicesProviderTest, TheSessionExpiresAfterItsLifetimeAlsoAcrossRuns)
{
    {
        // First launch: sign in, then move both the wall clock and the main loop by the full
        // lifetime of 3600 seconds.
        auto services = makeProvider();
        signIn(*services);
        auto states = record(services->authenticationService()->authenticationStateUpdates());
        // The wall clock reaches the session's end.
        clock->advance(3600);
        rx::MainScheduler::loop()->postAfter(0, [] {});
        // The main loop is a ManualMainLoop in these tests; advancing it by 3600 seconds lets the
        // session timer fire and report expiry.
        std::static_pointer_cast<rx::ManualMainLoop>(rx::MainScheduler::loop())->advanceBy(3600);
        EXPECT_EQ(states->values.back(), AuthenticationState::sessionExpired());
    }
    // Second launch over the same store: the expired state is read back without any timer firing.
    auto services = makeProvider();
    EXPECT_EQ(services->authenticationService()->authenticationState(), AuthenticationState::sessionExpired());
}

// The session timer runs on the main loop's monotonic time; the wall clock decides the end.
TEST_F(ServicesProviderTest, TheSessionEndsByTheWallClockWhateverTheTimerSays)
{
    const auto loop = std::static_pointer_cast<rx::ManualMainLoop>(rx::MainScheduler::loop());
    {
        SCOPED_TRACE("an hour asleep: the timer has not moved, the state read on waking ends the session");
        auto services = makeProvider();
        signIn(*services);
        auto states = record(services->authenticationService()->authenticationStateUpdates());
        clock->advance(3600);
        // Reading the state checks the wall clock itself, so it reports expiry before the timer
        // has fired; runPending then delivers the same state to the stream.
        EXPECT_EQ(services->authenticationService()->authenticationState(), AuthenticationState::sessionExpired());
        loop->runPending();
        EXPECT_EQ(states->values.back(), AuthenticationState::sessionExpired());
    }
    {
        SCOPED_TRACE("the wall clock put back half an hour: the timer fires early and the session runs on");
        auto services = makeProvider();
        signIn(*services);
        auto states = record(services->authenticationService()->authenticationStateUpdates());
        // The wall clock is at 1800 of 3600 seconds while the loop moves the full 3600. The timer
        // fires, the wall clock still shows half the lifetime left, and the session stays.
        clock->advance(1800);
        loop->advanceBy(3600);
        EXPECT_EQ(services->authenticationService()->authenticationState().stateCase(),
                  AuthenticationState::Case::authenticated);
        // Both clocks move the remaining 1800 seconds, so both reach the end.
        clock->advance(1800);
        loop->advanceBy(1800);
        loop->runPending();
        EXPECT_EQ(states->values.back(), AuthenticationState::sessionExpired()) << "the timer was set again";
    }
    {
        SCOPED_TRACE("asleep past the end with the window untouched: the session ends within a minute of waking");
        auto services = makeProvider();
        signIn(*services);
        auto states = record(services->authenticationService()->authenticationStateUpdates());
        // 600 seconds pass on both clocks. The wall clock then jumps a further 3600 to 4200, past
        // the end, while the loop moves only 60, and expiry is expected by then.
        clock->advance(600);
        loop->advanceBy(600);
        clock->advance(3600);
        loop->advanceBy(60);
        EXPECT_EQ(states->values.back(), AuthenticationState::sessionExpired());
    }
}

TEST_F(ServicesProviderTest, TokensAreHandedOutOnceAndCodesKeepTheirCreationDate)
{
    auto services = makeProvider();
    signIn(*services);
    auto topUp = record(services->offerTokenService()->topupOfferTokens("device-1"));
    work->start();
    ASSERT_TRUE(topUp->completed);
    auto codes = services->offerCodeService();
    // Each request takes a different token off the count: 20 after the top-up, 18 after two.
    const auto first = record(codes->nextOfferToken())->values.at(0);
    const auto second = record(codes->nextOfferToken())->values.at(0);
    EXPECT_NE(first.tokenID(), second.tokenID());
    EXPECT_EQ(record(services->offerTokenService()->offerTokenCount())->values.back(), 18);

    // The code is stored against the first token taken, and its creation date is the test clock's
    // current time.
    const auto stored = record(codes->storeOfferCode("ABC", "F1", "O1", first.tokenID()))->values.at(0);
    EXPECT_EQ(stored.creationDate(), clock->now());
    // After 100 seconds the stored code reads back unchanged, creation date included.
    clock->advance(100);
    EXPECT_EQ(record(codes->offerCode("F1"))->values.at(0), stored);
}

TEST_F(ServicesProviderTest, PicturesComeOnlyFromThePictureFolder)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    auto images = services->imageService();
    // A relative path inside the picture folder is served, and the sample picture is five bytes
    // long.
    const auto served = record(images->data(*foundation::URL::fromString("lounges/a.png")));
    ASSERT_EQ(served->values.size(), 1u);
    EXPECT_EQ(served->values[0].size(), 5u);
    // A parent-folder step, the same step percent-encoded, absolute paths and URLs with a scheme
    // must each fail the stream.
    for (const char* refused : {"../latest/airports.json", "lounges/%2E%2E/%2E%2E/airports.json", "/etc/passwd",
                                "https://example.com/a.png", "file:///etc/passwd"})
        EXPECT_TRUE(record(images->data(*foundation::URL::fromString(refused)))->error) << refused;
}

TEST_F(ServicesProviderTest, LanguagesQuestionsAndWebPagesFollowTheCurrentLanguage)
{
    auto services = makeProvider();
    ASSERT_TRUE(update(*services, UpdateMode::retrieveLatestThenPersist)->completed);
    auto languages = services->localizationService();
    EXPECT_EQ(languages->availableLanguages().size(), 2u);
    // The first preferred language with a match wins. French has none, and a regional code matches
    // its base language, so de-CH gives de.
    EXPECT_EQ(languages->supportedLanguage({"fr-FR", "de-CH", "en"}), domain::Language("de"));
    // With no match, the answer falls back to en.
    EXPECT_EQ(languages->supportedLanguage({"ja"}), domain::Language("en"));
    // A language is named in its own language.
    EXPECT_EQ(languages->languageName("de"), "Deutsch");

    // The current-language stream delivers the current value first, then each change.
    auto current = record(languages->currentLanguage());
    languages->setCurrentLanguage(domain::Language("de"));
    ASSERT_EQ(current->values.size(), 2u);
    EXPECT_EQ(current->values[1], domain::Language("de"));

    const auto join = record(services->localizedURLService()->url(domain::URLType::join));
    ASSERT_EQ(join->values.size(), 1u);
    // Join pages are built on the registration address and privacy pages on the base address, each
    // with the language code and then the page type in the path.
    EXPECT_EQ(join->values[0].absoluteString(), "https://join.example.com/de/join");
    EXPECT_EQ(record(services->localizedURLService()->url(domain::URLType::privacyPolicy))->values.at(0).absoluteString(),
              "https://example.com/de/privacyPolicy");

    auto faq = services->faqService();
    auto categories = record(faq->faqCategories());
    // The source has no German questions, so the default language's are stored, giving one
    // category whose GEN code holds one item.
    auto updated = record(faq->updateFAQs(domain::Language("de")));
    work->start();
    EXPECT_TRUE(updated->completed) << "no German questions: the default language's are stored";
    ASSERT_EQ(categories->values.back().size(), 1u);
    EXPECT_EQ(record(faq->faqItems("GEN"))->values.back().size(), 1u);
    // Removing the questions empties the open categories stream.
    faq->removeAllFAQs();
    EXPECT_TRUE(categories->values.back().empty());
    // A language code that holds a path step is refused with a FAQServiceError.
    auto refused = record(faq->updateFAQs(domain::Language("../members")));
    work->start();
    EXPECT_TRUE(failedWith<domain::FAQServiceError>(refused->error));
}

TEST_F(ServicesProviderTest, ADamagedStoreIsMovedAsideAndRebuiltFromTheBundledData)
{
    // 4096 bytes of '#' in place of the store, which is not an SQLite file at all.
    testing::writeText(folder.path() / "data" / "store.sqlite", std::string(4096, '#'));
    auto services = makeProvider();
    // The provider reports a recovery and starts over an empty store that needs a first update.
    ASSERT_TRUE(services->storeRecoveredFrom());
    EXPECT_TRUE(services->updateService()->isFirstUpdate());
    ASSERT_TRUE(update(*services, UpdateMode::persistBundledThenRetrieve)->completed);
    EXPECT_EQ(record(services->airportsService()->airport("ZRH"))->values.size(), 1u);
}

TEST_F(ServicesProviderTest, DamagedDataPagesAreRebuiltAtTheNextStartKeepingTheMembersData)
{
    {
        auto services = makeProvider();
        ASSERT_TRUE(update(*services, UpdateMode::persistBundledThenRetrieve)->completed);
        signIn(*services);
        // A stored offer code that must survive the rebuild.
        record(services->offerCodeService()->storeOfferCode("CODE", "F1", "O1", 500));
    }
    // Damages the pages of the airports table only.
    testing::damageTable(folder.path() / "data" / "store.sqlite", "airports");
    {
        auto services = makeProvider();
        EXPECT_FALSE(services->storeRecoveredFrom()) << "the damage shows only when the pages are read";
        // The update reads the damaged pages and does not complete.
        EXPECT_FALSE(update(*services, UpdateMode::persistPendingThenRetrieve)->completed);
    }
    auto services = makeProvider();
    // At the next start the provider reports a recovery. The signed-in member and the stored code
    // are kept, and the store needs a first update again.
    ASSERT_TRUE(services->storeRecoveredFrom());
    EXPECT_EQ(services->authenticationService()->authenticationState().stateCase(),
              AuthenticationState::Case::authenticated);
    EXPECT_EQ(record(services->offerCodeService()->offerCode("F1"))->values.at(0).code(), "CODE");
    ASSERT_TRUE(services->updateService()->isFirstUpdate());
    ASSERT_TRUE(update(*services, UpdateMode::persistBundledThenRetrieve)->completed);
    EXPECT_EQ(record(services->airportsService()->airport("LHR"))->values.size(), 1u);
}

TEST_F(ServicesProviderTest, AStoredProfileThatCannotBeReadSignsTheMemberOutAtStart)
{
    // Four profiles that cannot be read: cut-off JSON, a list, a number in place of the profile
    // object, and an empty profile object.
    for (const char* damaged : {"{\"profile\": {\"forename\": ", "[]", "{\"profile\": 1}", "{\"profile\": {}}"}) {
        SCOPED_TRACE(damaged);
        {
            auto services = makeProvider();
            signIn(*services);
        }
        // Overwrites the stored profile after the first launch signed in, so the next launch
        // starts over the damaged value.
        Database(folder.path() / "data" / "store.sqlite").prepare("UPDATE member SET profile = ?1").bind(1, damaged).run();

        auto services = makeProvider();
        // At start the member is treated as expired, and the visits and allocation are empty.
        EXPECT_EQ(services->authenticationService()->authenticationState(), AuthenticationState::sessionExpired())
            << "the app asks the member to sign in again";
        EXPECT_TRUE(record(services->visitHistoryService()->visits())->values.back().empty());
        EXPECT_FALSE(record(services->allocationService()->allocation())->values.back());
        // Signing out resets the state, so the next round can sign in afresh.
        services->authenticationService()->logout();
    }
    auto services = makeProvider();
    // After the damaged rounds, a new launch is signed out and a normal sign-in still works.
    EXPECT_EQ(services->authenticationService()->authenticationState(), AuthenticationState::inauthenticated());
    signIn(*services);
    EXPECT_EQ(services->authenticationService()->authenticationState().stateCase(),
              AuthenticationState::Case::authenticated);
}

TEST(DirectoryURL, ARelativeXDGFolderIsIgnored)
{
    // Saves a variable together with whether it was set, so the loop at the end can either restore
    // or unset it.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto data = saved("XDG_DATA_HOME");
    const auto cache = saved("XDG_CACHE_HOME");
    // Also saved, and unset below, so the checks run without it.
    const auto dataDir = saved("VELTORA_DATA_DIR");
    const auto home = saved("HOME");
    ::unsetenv("VELTORA_DATA_DIR");
    ::setenv("HOME", "/home/member", 1);
    ::setenv("XDG_DATA_HOME", "relative/share", 1);
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
    // Both relative values are ignored, and the folders fall back to HOME's .local/share and
    // .cache.
    EXPECT_EQ(directoryURL(SearchPathDirectory::documents).path(), "/home/member/.local/share/veltora");
    EXPECT_EQ(directoryURL(SearchPathDirectory::caches).path(), "/home/member/.cache/veltora");
    ::setenv("XDG_DATA_HOME", "/srv/share", 1);
    // An absolute XDG_DATA_HOME is used as given.
    EXPECT_EQ(directoryURL(SearchPathDirectory::documents).path(), "/srv/share/veltora");

    // The checks above use EXPECT rather than ASSERT, so a failed check still reaches this
    // restore.
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_CACHE_HOME", cache},
                                      std::pair{"VELTORA_DATA_DIR", dataDir}, std::pair{"HOME", home}}) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
}

} // namespace
} // namespace external
