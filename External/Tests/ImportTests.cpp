#include "External/Repository/Catalogue.h"
#include "External/Source/Import.h"
#include "External/Store/Store.h"

#include "SampleSource.h"

#include <gtest/gtest.h>

namespace external {
namespace {

using nlohmann::json;

std::int64_t count(Store& store, const char* sql)
{
    return store.read([&](Database& db) {
        auto statement = db.prepare(sql);
        statement.step();
        return statement.integer(0);
    });
}

void importFrom(Store& store, const std::filesystem::path& root)
{
    const auto incoming = Incoming::read(DataSource(root));
    store.write([&](Database& db) {
        Transaction transaction(db);
        persistIncoming(db, incoming);
        computeBenefits(db);
        transaction.commit();
    });
}

struct ImportTest : ::testing::Test {
    testing::TemporaryFolder folder;
    std::shared_ptr<Store> store = Store::open(folder.path() / "store.sqlite");
};

TEST_F(ImportTest, StoresEveryDocumentAndComputesTheAirportFlags)
{
    testing::writeSource(folder.path() / "source", testing::sampleDocuments());
    importFrom(*store, folder.path() / "source");

    EXPECT_EQ(count(*store, "SELECT count(*) FROM airports"), 3);
    EXPECT_EQ(count(*store, "SELECT count(*) FROM lounges"), 2);
    EXPECT_EQ(count(*store, "SELECT count(*) FROM lounge_images WHERE lounge_code = 'LHR01'"), 2);
    EXPECT_EQ(count(*store, "SELECT count(*) FROM web_pages"), 9);
    EXPECT_EQ(count(*store, "SELECT has_lounge_benefits * 10 + has_offer_benefits FROM airports WHERE code = 'LHR'"), 11);
    // ZRH's only offer is of the unknown category, which is never shown.
    EXPECT_EQ(count(*store, "SELECT has_lounge_benefits * 10 + has_offer_benefits FROM airports WHERE code = 'ZRH'"), 0);
    EXPECT_EQ(store->meta("dataVersion"), "1");
}

TEST_F(ImportTest, AFaultyDataSourceFailsAndLeavesThePreviousDataWhole)
{
    testing::writeSource(folder.path() / "good", testing::sampleDocuments());
    importFrom(*store, folder.path() / "good");

    const auto sample = testing::sampleDocuments();
    auto longName = sample.at("airports");
    longName[1]["name"] = std::string(maximumTextBytes + 1, 'x');
    auto hugeNumber = sample.at("lounges");
    hugeNumber[0]["images"][0]["sortOrder"] = 9223372036854775808ULL;
    auto negativeTime = sample.at("offers");
    negativeTime[0]["endDate"] = "2024-06-01T-1:-5:-9Z";
    auto commonYearLeapDay = sample.at("offers");
    commonYearLeapDay[0]["startDate"] = "2023-02-29T00:00:00Z";
    auto longDate = sample.at("offers");
    longDate[0]["endDate"] = "2030-12-31T23:59:00." + std::string(maximumTextBytes, '0') + "Z";
    auto placeholderCode = sample.at("languages");
    placeholderCode[1]["code"] = "de{language}";
    const struct {
        const char* name;
        const char* document;
        json content; // null: the document is left out
        const char* mentioned;
    } cases[] = {
        {"long text", "airports", longName, "airports.json item 2: field \"name\""},
        {"number beyond 64 signed bits", "lounges", hugeNumber, "lounges.json item 1.images item 1: field \"sortOrder\""},
        {"negative time of day", "offers", negativeTime, "offers.json item 1: field \"endDate\""},
        {"29 February of a common year", "offers", commonYearLeapDay, "offers.json item 1: field \"startDate\""},
        {"date text beyond the text bound", "offers", longDate, "offers.json item 1: field \"endDate\" is longer"},
        {"not a language code", "languages", placeholderCode, "languages.json item 2: field \"code\""},
        {"missing document", "terminals", nullptr, "terminals.json"},
        {"wrong type", "lounges", json::array({{{"code", 7}}}), "\"code\""},
        {"bad date", "offers", json::array({{{"offerId", "F"}, {"offerTitle", "t"}, {"offerDescription", "d"},
                                             {"policies", json::array()}, {"type", "1"},
                                             {"redemptionInstructions", json::array()}, {"lastUnpublishedDate", ""},
                                             {"discountPercent", 0}, {"category", "Spa"}, {"startDate", "yesterday"},
                                             {"endDate", "2030-01-01T00:00:00Z"}, {"isPublished", true}}}),
         "startDate"},
        {"later format", "manifest", {{"format", 2}, {"name", "x"}, {"dataVersion", "9"}}, "format"},
        {"no languages", "languages", json::array(), "languages.json"},
        {"page missing", "webPages", json::object(), "privacyPolicy"},
    };
    for (const auto& c : cases) {
        auto documents = testing::sampleDocuments();
        documents["airports"].push_back({{"code", "NEW"}, {"name", "New"}, {"city", "New"}, {"country", "New"}});
        if (c.content.is_null())
            documents.erase(c.document);
        else
            documents[c.document] = c.content;
        const auto root = folder.path() / c.name;
        testing::writeSource(root, documents);
        try {
            importFrom(*store, root);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const DataSourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentioned), std::string::npos) << c.name << ": " << error.what();
        }
        EXPECT_EQ(count(*store, "SELECT count(*) FROM airports"), 3) << c.name;
        EXPECT_EQ(count(*store, "SELECT count(*) FROM lounges"), 2) << c.name;
    }
    testing::writeText(folder.path() / "broken" / "lounges.json", "{\"not\": json");
    EXPECT_THROW(Incoming::read(DataSource(folder.path() / "broken")), DataSourceError);
}

TEST_F(ImportTest, PendingDataSurvivesUntilPersisted)
{
    testing::writeSource(folder.path() / "source", testing::sampleDocuments());
    const auto incoming = Incoming::read(DataSource(folder.path() / "source"));
    store->write([&](Database& db) { incoming.savePending(db); });

    auto reopened = Store::open(folder.path() / "store.sqlite");
    const auto pending = reopened->write([](Database& db) { return Incoming::loadPending(db); });
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->documents, incoming.documents);
    EXPECT_EQ(pending->sourceRoot, incoming.sourceRoot);
    EXPECT_EQ(pending->digest, incoming.digest);
    reopened->write([](Database& db) { Incoming::clearPending(db); });
    EXPECT_FALSE(reopened->write([](Database& db) { return Incoming::loadPending(db); }));
}

// The digest tells sources apart by content and place, whatever their manifest says.
TEST_F(ImportTest, TheDigestFollowsTheDocumentsAndTheirFolder)
{
    auto documents = testing::sampleDocuments();
    testing::writeSource(folder.path() / "a", documents);
    testing::writeSource(folder.path() / "copy", documents);
    documents["offers"][0]["offerTitle"] = "Changed, the data version kept";
    testing::writeSource(folder.path() / "b", documents);
    const auto digest = [&](const char* name) { return Incoming::fetch(DataSource(folder.path() / name)).digest; };

    EXPECT_EQ(digest("a"), digest("a"));
    EXPECT_EQ(digest("a"), Incoming::read(DataSource(folder.path() / "a")).digest);
    EXPECT_NE(digest("a"), digest("b"));
    EXPECT_NE(digest("a"), digest("copy")) << "pictures are served from the folder the data came from";

    importFrom(*store, folder.path() / "a");
    EXPECT_EQ(store->read([](Database& db) { return importedDigest(db); }), digest("a"));
}

// Offers removed on sign-out wait aside for the next update; a new import replaces them.
TEST_F(ImportTest, RemovedOffersComeBackOnceAndANewImportDropsThem)
{
    testing::writeSource(folder.path() / "source", testing::sampleDocuments());
    importFrom(*store, folder.path() / "source");
    const auto offerFlags = "SELECT sum(has_offer_benefits) FROM airports";
    const auto offerRows = "SELECT (SELECT count(*) FROM offers) + (SELECT count(*) FROM outlets) + "
                           "(SELECT count(*) FROM outlet_offers) + (SELECT count(*) FROM offer_images) + "
                           "(SELECT count(*) FROM offer_sets) + (SELECT count(*) FROM offer_set_offers)";
    // What the reads of offers see: offers at the airport, the one offer by itself, its pictures.
    const auto shown = [&] {
        return store->read([](Database& db) {
            return catalogue::offersDataAtAirport(db, "LHR").size() + catalogue::offerData(db, "O1", "F1").has_value() +
                   catalogue::offerImages(db, "F1").size();
        });
    };
    const auto imported = count(*store, offerRows);
    ASSERT_EQ(imported, 12);
    ASSERT_EQ(shown(), 4u);
    ASSERT_EQ(count(*store, offerFlags), 1);

    // Removed twice, as a sign-out and the launch after it both do; hidden, not rewritten.
    store->write([](Database& db) { catalogue::removeAllOffersData(db); });
    store->write([](Database& db) { catalogue::removeAllOffersData(db); });
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(count(*store, offerFlags), 0);
    EXPECT_EQ(count(*store, offerRows), imported);
    EXPECT_TRUE(store->write([](Database& db) { return catalogue::restoreRemovedOffers(db); }));
    EXPECT_EQ(shown(), 4u);
    EXPECT_EQ(count(*store, offerFlags), 1);
    EXPECT_FALSE(store->write([](Database& db) { return catalogue::restoreRemovedOffers(db); }));
    EXPECT_EQ(shown(), 4u);

    store->write([](Database& db) { catalogue::removeAllOffersData(db); });
    auto documents = testing::sampleDocuments();
    documents["offerSets"].push_back({{"offerSetId", "S2"}, {"isActive", true}, {"name", "Silver"}});
    testing::writeSource(folder.path() / "later", documents);
    importFrom(*store, folder.path() / "later");
    EXPECT_FALSE(store->write([](Database& db) { return catalogue::restoreRemovedOffers(db); }));
    EXPECT_EQ(count(*store, offerRows), imported + 1);
    EXPECT_EQ(shown(), 4u);
}

TEST_F(ImportTest, AirportSearchFoldsTheTermTakesItLiterallyAndFollowsCommits)
{
    testing::writeSource(folder.path() / "source", testing::sampleDocuments());
    importFrom(*store, folder.path() / "source");
    catalogue::AirportSearch search;
    auto matches = [&](const std::string& term) {
        return store->read([&](Database& db) {
            std::string codes;
            for (const auto& airport : search.matching(db, term))
                codes += airport.code() + " ";
            return codes;
        });
    };
    EXPECT_EQ(matches(""), "LHR ZRH X_% ") << "stored order";
    EXPECT_EQ(matches("zur"), "ZRH ");
    EXPECT_EQ(matches("ZÜR"), "ZRH ");
    EXPECT_EQ(matches("lhr"), "LHR ");
    EXPECT_EQ(matches("%"), "X_% ");
    EXPECT_EQ(matches("r_S"), "X_% ");
    // As wildcards, "_" would match the "d" of "london" and "%" anything in between.
    EXPECT_EQ(matches("n_o"), "");
    EXPECT_EQ(matches("lo%on"), "");

    // Airports kept from an earlier search give way to what the writer commits, even for a term
    // that extends the last one.
    EXPECT_EQ(matches("ga"), "");
    store->write([](Database& db) {
        db.prepare("UPDATE airports SET search_text = 'gatwick' WHERE code = 'LHR'").run();
        db.prepare("DELETE FROM airports WHERE code = 'ZRH'").run();
    });
    EXPECT_EQ(matches("gat"), "LHR ");
    EXPECT_EQ(matches("gatwick"), "LHR ");
    EXPECT_EQ(matches("zur"), "");
    EXPECT_EQ(count(*store, "SELECT count(*) FROM airports"), 2);
}

// Typed one after another, terms that extend, shorten or replace the last one find what a search
// that never saw a term before finds.
TEST_F(ImportTest, AirportSearchNarrowingAnExtendedTermFindsWhatAFreshSearchFinds)
{
    testing::writeSource(folder.path() / "source", testing::sampleDocuments());
    importFrom(*store, folder.path() / "source");
    const auto codes = [&](catalogue::AirportSearch& search, const std::string& term) {
        return store->read([&](Database& db) {
            std::string out;
            for (const auto& airport : search.matching(db, term))
                out += airport.code() + " ";
            return out;
        });
    };
    const std::vector<std::vector<std::string>> sessions = {
        {"l", "lo", "lon", "lond", "london", "londonx"},
        {"london", "lon", "l", ""},
        {"z", "zu", "zü", "ZÜR", "zur", "r", "rs"},
        {"", "x", "x_", "x_%", "", "n"},
    };
    for (const auto& session : sessions) {
        catalogue::AirportSearch typing;
        for (const auto& term : session) {
            catalogue::AirportSearch fresh;
            EXPECT_EQ(codes(typing, term), codes(fresh, term)) << term;
        }
    }
}

} // namespace
} // namespace external
