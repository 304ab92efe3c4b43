#include "External/Store/Schema.h"
#include "External/Store/Store.h"

#include "SampleSource.h"

#include <gtest/gtest.h>

namespace external {
namespace {

TEST(StoreOpening, CreatesTheSchemaOnceAndKeepsDataAcrossOpenings)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "nested" / "store.sqlite";
    {
        auto store = Store::open(file);
        EXPECT_FALSE(store->recoveredFrom());
        store->write([](Database& db) { Store::setMeta(db, "key", "value"); });
        store->read([](Database& db) { EXPECT_EQ(db.userVersion(), currentSchemaVersion()); });
    }
    auto store = Store::open(file);
    EXPECT_EQ(store->meta("key"), "value");
    EXPECT_EQ(store->meta("absent"), std::nullopt);
}

TEST(StoreOpening, MovesADamagedFileAsideAndStartsEmpty)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    testing::writeText(file, std::string(8192, 'x'));

    auto store = Store::open(file);
    ASSERT_TRUE(store->recoveredFrom());
    EXPECT_TRUE(std::filesystem::exists(*store->recoveredFrom()));
    EXPECT_EQ(std::filesystem::file_size(*store->recoveredFrom()), 8192u);
    store->write([](Database& db) { Store::setMeta(db, "works", "yes"); });
    EXPECT_EQ(store->meta("works"), "yes");
}

TEST(StoreOpening, RefusesAStoreFromANewerBuildWithoutTouchingIt)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    {
        Database db(file);
        db.setUserVersion(currentSchemaVersion() + 1);
    }
    EXPECT_THROW(Store::open(file), StoreError);
    EXPECT_EQ(Database(file).userVersion(), currentSchemaVersion() + 1);
}

TEST(StoreWrites, ReaderSeesTheOldDataUntilTheWriterCommits)
{
    testing::TemporaryFolder folder;
    auto store = Store::open(folder.path() / "store.sqlite");
    store->write([](Database& db) { Store::setMeta(db, "version", "old"); });
    store->write([&](Database& db) {
        Transaction transaction(db);
        Store::setMeta(db, "version", "new");
        EXPECT_EQ(store->meta("version"), "old");
        transaction.commit();
    });
    EXPECT_EQ(store->meta("version"), "new");
}

} // namespace
} // namespace external
