/*
 * Tests the member, offer-code, token, pass-package, catalogue and durability behaviour of a
 * SQLite-backed `Store`, plus the SHA-1 helper and the libsodium load. Most tests use
 * `RepositoryTest`, which gives each test its own empty store. Tests change it inside
 * `store->write` lambdas and check it inside `store->read` lambdas. `memberRecord` builds one
 * complete member document, and each test edits that document to reach the case it checks. The
 * durability test forks a writer process, kills it partway, and reopens the same file.
 */
#include "External/Report.h"
#include "External/Repository/Catalogue.h"
#include "External/Repository/MemberData.h"
#include "External/Repository/PassPackage.h"
#include "External/Repository/Sha1.h"
#include "External/Source/Import.h"
#include "External/Store/Store.h"
#include "Foundation/Testing/LoadedSoname.h"

#include "SampleSource.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace external {
namespace {

using nlohmann::json;

// Builds a member document that `storeMember` accepts as it stands. `withCard` sets
// `membershipCreationDate` and `dmcBarcode`, or makes both null; `buildPassPackage` refuses a
// profile without them. `remaining` is the largest signed 64-bit value, so a later check can
// confirm it survives storage without losing precision.
json memberRecord(const std::string& username, bool withCard)
{
    return {{"username", username},
            {"passwordHash", "unused"},
            {"profile",
             {{"isDMCAvailable", true}, {"sourceCode", "WEB"}, {"title", "Ms"}, {"initial", "A"},
              {"forename", "Ada"}, {"surname", username}, {"email", "a@example.com"}, {"phoneNumber", ""},
              {"membershipNumber", "4410 0001"},
              {"membershipCreationDate", withCard ? json("2019-03-14T09:30:00Z") : json(nullptr)},
              {"membershipExpiryDate", "2030-03-31T23:59:00Z"},
              {"dmcBarcode", withCard ? json("LP0001") : json(nullptr)},
              {"hasOfferSetId", true}, {"hasOnwardBilling", false}, {"consumerType", "full"}}},
            {"paymentCard", {{"cardNumber", "**** 4242"}, {"cardExpiry", "08/29"}}},
            {"allocation",
             {{"creationDate", "2024-06-01T08:00:00Z"}, {"sharedMemberGuestAllowance", false},
              {"freeGuestsPerExperience", "1"},
              {"memberEntitlement", {{"visitCharge", {{"fee", "27.50"}, {"currency", "GBP"}, {"typeCode", "FIXS"}}},
                                     {"entitlement", "Member"}, {"used", 1}, {"pending", 0},
                                     {"remaining", 9223372036854775807LL}}},
              {"guestEntitlement", {{"visitCharge", {{"fee", "27.50"}, {"currency", "GBP"}, {"typeCode", "FIXS"}}},
                                    {"entitlement", "Guest"}, {"used", 0}, {"pending", 0}, {"remaining", 2}}},
              {"validFromDate", nullptr}, {"validToDate", "2030-03-31T23:59:00Z"}}},
            {"visits", json::array({{{"visitReference", "V1"}, {"visitDate", "2023-05-01T10:00:00Z"},
                                     {"creationDate", "2023-05-02T03:00:00Z"}, {"loungeCode", "LHR01"},
                                     {"totalVisitors", 2}, {"memberChargeCurrency", "GBP"}, {"memberChargeFee", 27.5}}})}};
}

// Members are initialised in declaration order, so `folder` exists before `store` opens a file
// inside it. `now` is a fixed instant, which lets tests compare exact dates such as `now + 5`.
struct RepositoryTest : ::testing::Test {
    testing::TemporaryFolder folder;
    std::shared_ptr<Store> store = Store::open(folder.path() / "store.sqlite");
    foundation::Date now = foundation::Date::fromTimeIntervalSince1970(1.7e9);
};

// Standard SHA-1 test vectors. The million-character input spans many 64-byte blocks, which tests
// the chaining between blocks as well as the final padding.
TEST(Sha1, MatchesPublishedDigests)
{
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(sha1Hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

// A falsy result from `storeMember` means every part of the record was stored. After the second
// member is stored, nothing written for the first may remain: no offer code and no token.
TEST_F(RepositoryTest, StoringAMemberReplacesEverythingOfThePreviousOne)
{
    const auto first = memberRecord("first", true);
    store->write([&](Database& db) {
        EXPECT_FALSE(memberdata::storeMember(db, JsonObject(first, "first"), now));
        memberdata::storeOfferCode(db, "CODE", "F1", "O1", 7, now);
        // A pool holding one unassigned token, with a target of 10, gives the first member one
        // unused token for the replacement to clear.
        memberdata::topUpTokens(db, {{"tokens", {{{"tokenID", 1}, {"deviceID", nullptr}}}}}, "device", 10);
    });
    auto second = memberRecord("second", false);
    // With a null allocation and no visits, any allocation or visit found later can only have come
    // from the first member.
    second["allocation"] = nullptr;
    second["visits"] = json::array();
    store->write(
        [&](Database& db) { EXPECT_FALSE(memberdata::storeMember(db, JsonObject(second, "second"), now + 5)); });

    store->read([&](Database& db) {
        const auto member = memberdata::signedIn(db);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->username, "second");
        EXPECT_EQ(member->signedInAt, now + 5);
        EXPECT_FALSE(member->profile.membershipCreationDate());
        EXPECT_FALSE(memberdata::allocation(db));
        EXPECT_TRUE(memberdata::visits(db).empty());
        EXPECT_FALSE(memberdata::latestOfferCode(db, "F1"));
        EXPECT_EQ(memberdata::unusedTokenCount(db), 0);
    });
}

TEST_F(RepositoryTest, MemberRecordsBecomeEntitiesAndMalformedOnesAreRefused)
{
    const auto record = memberRecord("ada", true);
    store->write([&](Database& db) { EXPECT_FALSE(memberdata::storeMember(db, JsonObject(record, "ada"), now)); });
    store->read([&](Database& db) {
        const auto allocation = memberdata::allocation(db);
        ASSERT_TRUE(allocation);
        EXPECT_EQ(allocation->memberEntitlement().remaining(), 9223372036854775807LL);
        EXPECT_FALSE(allocation->validFromDate());
        ASSERT_EQ(memberdata::visits(db).size(), 1u);
        EXPECT_DOUBLE_EQ(memberdata::visits(db)[0].memberChargeFee(), 27.5);
        EXPECT_EQ(memberdata::signedIn(db)->profile.paymentCard()->cardExpiry(), "08/29");
    });

    // An unknown `consumerType` makes the whole write throw, and the member stored earlier must
    // stay signed in.
    auto bad = memberRecord("bad", true);
    bad["profile"]["consumerType"] = "gold";
    EXPECT_THROW(store->write([&](Database& db) { (void)memberdata::storeMember(db, JsonObject(bad, "bad"), now); }),
                 DataSourceError);
    EXPECT_EQ(store->read([](Database& db) { return memberdata::signedIn(db)->username; }), "ada");

    // A record nested too deeply to copy is refused, whether it signs in or refreshes.
    auto deep = memberRecord("ada", true);
    deep["profile"]["forename"] = "Deep";
    // `overflowingDepth` levels of nested lists under `profile.extra`; each of the three writes
    // below must refuse the record.
    deep["profile"]["extra"] = json::parse(testing::nestedLists(testing::overflowingDepth));
    const JsonObject deepMember(deep, "members.json item 1");
    const std::function<void(Database&)> writes[] = {
        [&](Database& db) { (void)memberdata::storeMember(db, deepMember, now); },
        [&](Database& db) { (void)memberdata::refreshMember(db, deepMember); },
        [&](Database& db) { memberdata::storeAllocation(db, deepMember); },
    };
    // A write that returns counts as a failure. A refusal must name the offending field by its
    // full path, which begins with the name given to `JsonObject`.
    for (const auto& write : writes) {
        try {
            store->write(write);
            ADD_FAILURE() << "stored";
        } catch (const DataSourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("members.json item 1.profile.extra")) << error.what();
        }
    }
    // The forename is still "Ada" rather than "Deep", so none of the refused writes stored the
    // profile.
    EXPECT_EQ(store->read([](Database& db) { return memberdata::signedIn(db)->profile.forename(); }), "Ada");
}

// One bad field keeps the member from signing in no more than it holds back the rest of a refresh.
TEST_F(RepositoryTest, AnAllocationOrVisitsThatCannotBeReadAreLeftOutAndTheRestIsStored)
{
    // Each helper reads in its own `store->read` call, after the write under test has returned.
    const auto storedVisits = [&] { return store->read([](Database& db) { return memberdata::visits(db).size(); }); };
    const auto hasAllocation = [&] {
        return store->read([](Database& db) { return memberdata::allocation(db).has_value(); });
    };

    auto badVisits = memberRecord("ada", true);
    // `visits` is a string instead of a list. The member still signs in with its allocation, no
    // visits are stored, and the result describes the skipped field.
    badVisits["visits"] = "V1";
    const auto signedIn =
        store->write([&](Database& db) { return memberdata::storeMember(db, JsonObject(badVisits, "ada"), now); });
    EXPECT_EQ(describe(signedIn), "ada: field \"visits\" must be a list of objects");
    EXPECT_EQ(store->read([](Database& db) { return memberdata::signedIn(db)->username; }), "ada");
    EXPECT_TRUE(hasAllocation());
    EXPECT_EQ(storedVisits(), 0u);

    store->write([&](Database& db) {
        EXPECT_FALSE(memberdata::storeMember(db, JsonObject(memberRecord("ada", true), "ada"), now));
    });
    auto changed = memberRecord("ada", true);
    changed["profile"]["forename"] = "Augusta";
    // February 30 is not a valid date, so the refreshed allocation cannot be read.
    changed["allocation"]["creationDate"] = "2023-02-30T08:00:00Z";
    // Visits changed so that one has no `loungeCode`, and the list now holds two of them. The test
    // expects the single stored visit to survive.
    changed["visits"][0].erase("loungeCode");
    changed["visits"].push_back(changed["visits"][0]);
    const auto refreshed =
        store->write([&](Database& db) { return memberdata::refreshMember(db, JsonObject(changed, "ada")); });
    // The refresh keeps the new forename but keeps the stored allocation, and it reports only the
    // allocation's path.
    EXPECT_EQ(describe(refreshed), "ada.allocation: field \"creationDate\" must be a date (ISO 8601, UTC)");
    EXPECT_EQ(store->read([](Database& db) { return memberdata::signedIn(db)->profile.forename(); }), "Augusta");
    EXPECT_EQ(store->read([](Database& db) { return memberdata::allocation(db)->creationDate(); }),
              *parseISODate("2024-06-01T08:00:00Z"))
        << "the stored allocation is kept";
    EXPECT_EQ(storedVisits(), 1u) << "the stored visits are kept";
}

TEST(Sodium, IsOpenedByItsSonameAsTheDynamicLoaderWould)
{
    // The library must be loaded under the soname set in the build macro; a path or any other name
    // would not compare equal.
    EXPECT_EQ(foundation::testing::loadedSoname(VELTORA_LIBSODIUM_SONAME), VELTORA_LIBSODIUM_SONAME);
}

// Token 2 belongs to "other", token 3 to "mine", and 1, 4 and 5 to no device.
TEST_F(RepositoryTest, TokensAreDrawnForTheDeviceOnceAndHandedOutOnce)
{
    const json pool = {{"tokens", {{{"tokenID", 1}, {"deviceID", nullptr}},
                                   {{"tokenID", 2}, {"deviceID", "other"}},
                                   {{"tokenID", 3}, {"deviceID", "mine"}},
                                   {{"tokenID", 4}, {"deviceID", nullptr}},
                                   {{"tokenID", 5}, {"deviceID", nullptr}}}}};
    store->write([&](Database& db) {
        // A target of 2 draws tokens 1 and 3, in that order, as the next two `takeToken` calls
        // show. A second top-up finds two unused tokens and draws none.
        EXPECT_EQ(memberdata::topUpTokens(db, pool, "mine", 2), 2);
        EXPECT_EQ(memberdata::topUpTokens(db, pool, "mine", 2), 0) << "already at the target";
        EXPECT_EQ(memberdata::takeToken(db)->tokenID(), 1);
        EXPECT_EQ(memberdata::takeToken(db)->tokenID(), 3);
        // Both drawn tokens have been handed out, so nothing is left to take.
        EXPECT_FALSE(memberdata::takeToken(db));
        memberdata::removeTokens(db);
        // Tokens 4 and 5 are still free, so a target of 10 yields only 2.
        EXPECT_EQ(memberdata::topUpTokens(db, pool, "mine", 10), 2) << "1 and 3 were drawn before; 2 is not ours";
        EXPECT_EQ(memberdata::unusedTokenCount(db), 2);
        EXPECT_EQ(memberdata::takeToken(db)->tokenID(), 4);
    });
}

// `now + 90000` is 25 hours later, so "NEW" is the later of the two codes stored for offer F1.
TEST_F(RepositoryTest, LatestCodeOfAnOfferKeepsItsCreationDate)
{
    store->write([&](Database& db) {
        memberdata::storeOfferCode(db, "OLD", "F1", "O1", 1, now);
        memberdata::storeOfferCode(db, "NEW", "F1", "O1", 2, now + 90000);
        memberdata::storeOfferCode(db, "OTHER", "F2", "O2", 3, now + 10);
        memberdata::markOfferCodesSynced(db);
    });
    const auto code = store->read([](Database& db) { return memberdata::latestOfferCode(db, "F1"); });
    ASSERT_TRUE(code);
    // The expected code carries NEW's own creation date, not OLD's. F2's code does not affect the
    // F1 lookup.
    EXPECT_EQ(*code, domain::OfferCode("NEW", now + 90000, true, "F1", "O1", 2));
}

// Reads one archive entry whole. It returns an empty string when the entry is absent, so
// `json::parse` of a missing manifest throws instead of passing.
std::string entry(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        return {};
    std::string out(stat.size, '\0');
    zip_file_t* file = zip_fopen(archive, name, 0);
    zip_fread(file, out.data(), out.size());
    zip_fclose(file);
    return out;
}

TEST_F(RepositoryTest, PassPackageHoldsTheMemberAndAMatchingManifest)
{
    const json templateJson = testing::sampleDocuments()["passTemplate"];
    const auto record = memberRecord("ada", true);
    const auto profile = memberdata::profileFrom(JsonObject(record, "ada"));
    // Builds the pass from ada's profile, whose membership creation date and barcode are both set.
    const auto package = buildPassPackage(templateJson.dump(), profile);

    zip_error_t error;
    // The `0` tells libzip not to free the buffer, so `package` must outlive the archive, which is
    // closed below.
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    const auto passText = entry(archive, "pass.json");
    const auto manifest = json::parse(entry(archive, "manifest.json"));
    // Both entries are copied into strings before `zip_close`, so nothing below touches the
    // archive.
    zip_close(archive);

    const auto pass = json::parse(passText);
    // The manifest's hash for pass.json must match the exact bytes stored in the archive.
    EXPECT_EQ(manifest["pass.json"], sha1Hex(passText));
    // The serial number is the membership number "4410 0001" with its space removed.
    EXPECT_EQ(pass["serialNumber"], "44100001");
    EXPECT_EQ(pass["barcodes"][0]["message"], "LP0001");
    // Title, forename and surname joined by spaces; the surname here equals the username.
    EXPECT_EQ(pass["generic"]["primaryFields"][0]["value"], "Ms Ada ada");
    // Only the date part of `membershipCreationDate` "2019-03-14T09:30:00Z".
    EXPECT_EQ(pass["generic"]["auxiliaryFields"][0]["value"], "2019-03-14");

    const auto noCard = memberRecord("bob", false);
    EXPECT_THROW(buildPassPackage(templateJson.dump(), memberdata::profileFrom(JsonObject(noCard, "bob"))),
                 std::invalid_argument);
}

// The sample source is read, persisted and benefit-computed inside one transaction before any
// lookup.
TEST_F(RepositoryTest, CatalogueServesStoredPlacesAndOffersInOrder)
{
    testing::writeSource(folder.path() / "source", testing::sampleDocuments());
    const auto incoming = Incoming::read(DataSource(folder.path() / "source"));
    store->write([&](Database& db) {
        Transaction transaction(db);
        persistIncoming(db, incoming);
        computeBenefits(db);
        transaction.commit();
    });
    store->read([](Database& db) {
        EXPECT_TRUE(catalogue::airport(db, "LHR")->hasOfferBenefits());
        // Airport codes are matched case-sensitively.
        EXPECT_FALSE(catalogue::airport(db, "lhr"));
        ASSERT_EQ(catalogue::terminalsAtAirport(db, "LHR").size(), 2u);
        // LHR-T5 is expected first, though both terminals belong to LHR.
        EXPECT_EQ(catalogue::terminalsAtAirport(db, "LHR")[0].code(), "LHR-T5");
        const auto lounge = catalogue::lounge(db, "LHR01");
        ASSERT_TRUE(lounge);
        // The source lists WIFI, TV and BOGUS; the unknown BOGUS is dropped.
        EXPECT_EQ(lounge->facilities(), (std::vector<domain::LoungeFacility>{domain::LoungeFacility::wifi,
                                                                             domain::LoungeFacility::television}));
        const auto images = catalogue::loungeImages(db, "LHR01");
        ASSERT_EQ(images.size(), 2u);
        // An image with a null url is kept, ordered by `sortOrder` ahead of the one with a url.
        EXPECT_FALSE(images[0].url());
        EXPECT_EQ(images[1].url()->absoluteString(), "lounges/a.png");
        EXPECT_EQ(catalogue::loungesInTerminal(db, "LHR-T5").size(), 1u);
        // LHR01 is in LHR-T5 and LHR02 has no terminal, so only one lounge is in the terminal but
        // both are at the airport.
        EXPECT_EQ(catalogue::loungesAtAirport(db, "LHR").size(), 2u);
        // Outlets O1 (in LHR-T5, offer F1) and O2 (no terminal, offer F2) make two offers at LHR;
        // O3 and F3 belong to ZRH.
        EXPECT_EQ(catalogue::offersDataAtAirport(db, "LHR").size(), 2u);
        const auto inTerminal = catalogue::offersDataInTerminal(db, "LHR-T5");
        ASSERT_EQ(inTerminal.size(), 1u);
        EXPECT_EQ(inTerminal[0].offer().category(), domain::OfferCategory::retail);
        EXPECT_EQ(inTerminal[0].offer().policies(), std::vector<std::string>{"One per visit"});
        EXPECT_TRUE(catalogue::offerData(db, "O2", "F2"));
        // O1 is linked only to F1, so the pair (O1, F2) has no data.
        EXPECT_FALSE(catalogue::offerData(db, "O1", "F2"));
        EXPECT_EQ(catalogue::offerImages(db, "F1").size(), 1u);
        catalogue::removeAllOffersData(db);
        EXPECT_TRUE(catalogue::offersDataAtAirport(db, "LHR").empty());
        // Removing offers clears the airport's offer-benefit flag but leaves its lounge-benefit
        // flag set.
        EXPECT_FALSE(catalogue::airport(db, "LHR")->hasOfferBenefits());
        EXPECT_TRUE(catalogue::airport(db, "LHR")->hasLoungeBenefits());
    });
}

// A process killed while it stores codes loses at most the code it was writing.
TEST(StoreDurability, CodesStoredBeforeAKillSurviveIt)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    Store::open(file);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The child writes one code per `write` call, numbered from 0, until it is killed. The parent
    // only counts what the child reported.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child keeps only the write end of the pipe.
        close(pipeEnds[0]);
        auto store = Store::open(file);
        for (std::int64_t i = 0;; ++i) {
            store->write([&](Database& db) {
                memberdata::storeOfferCode(db, "CODE" + std::to_string(i), "F" + std::to_string(i), "O", i,
                                           foundation::Date::fromTimeIntervalSince1970(static_cast<double>(i)));
            });
            // Reported only once the write has returned, that is, committed.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
    }
    // With the parent's write end closed, `read` returns 0 once the child dies, so the loop cannot
    // block forever.
    close(pipeEnds[1]);
    std::int64_t committed = -1, value = 0;
    // The loop stops at 200 reported commits or at end of stream. `committed` stays -1 if nothing
    // arrives, and the assertion below then fails.
    while (committed < 200 && read(pipeEnds[0], &value, sizeof value) == sizeof value)
        committed = value;
    kill(child, SIGKILL);
    // Reaps the killed child before the file is reopened.
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    ASSERT_GE(committed, 200);

    auto store = Store::open(file);
    // A clean reopen is expected: `recoveredFrom` reports nothing.
    EXPECT_FALSE(store->recoveredFrom());
    store->read([&](Database& db) {
        auto check = db.prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.text(0), "ok");
        // Every reported index must be readable. Codes written after the last report may or may
        // not be present, so they are not checked.
        for (std::int64_t i = 0; i <= committed; ++i) {
            const auto code = memberdata::latestOfferCode(db, "F" + std::to_string(i));
            ASSERT_TRUE(code) << i;
            EXPECT_EQ(code->code(), "CODE" + std::to_string(i));
        }
    });
}

} // namespace
} // namespace external
