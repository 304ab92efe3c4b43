/*
 * Tests for opening, recovering and writing the store. `writeStoreWithMember` builds a full store
 * that several tests then damage on disk. `column` and `isCorruption` read it back and sort out
 * the errors. `FullDisk` swaps SQLite's write calls for one that always reports a full disk, and
 * `openAtOnce` forks processes that open one file at the same moment. Each test makes its own
 * `TemporaryFolder`, so no state passes between tests other than the process umask and SQLite's
 * system calls, which the tests put back.
 */
#include "External/Store/Schema.h"
#include "External/Store/Store.h"
#include "External/Testing/StoreDamage.h"

#include "SampleSource.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace external {
namespace {

// A store with reference data over many pages and a signed-in member with an offer code.
void writeStoreWithMember(const std::filesystem::path& file)
{
    auto store = Store::open(file);
    store->write([](Database& db) {
        // One transaction holds the 2000 airport rows, the member rows and the meta values, so the
        // file holds either all of them or none.
        Transaction transaction(db);
        auto airport = db.prepare("INSERT INTO airports (code, name, city, country, search_text, position) "
                                  "VALUES (?1, ?2, 'City', 'Country', '', ?3)");
        // 2000 rows with 80-character names spread airports over many pages, so `damageTable` has
        // data pages to hit that are not the table's first.
        for (int i = 0; i < 2000; ++i)
            airport.bind(1, "A" + std::to_string(i)).bind(2, std::string(80, 'n')).bind(3, i).run();
        // Tokens 7 and 8 are both drawn: 7 is the token behind `CODE-1` and 8 is an unused offer
        // token. Every damage case expects both drawn rows to survive.
        db.exec("INSERT INTO member (id, username, signed_in_at, profile) VALUES (1, 'ada', 1.7e9, '{}');"
                "INSERT INTO allocation (id, content) VALUES (1, '{}');"
                "INSERT INTO offer_codes (code, creation_date, is_synced, offer_id, offer_outlet_id, offer_token_id) "
                "VALUES ('CODE-1', 1.7e9, 0, 'O1', 'OUT1', 7);"
                "INSERT INTO offer_tokens (token_id, device_id, has_been_used) VALUES (8, 'd', 0);"
                "INSERT INTO drawn_tokens (token_id) VALUES (7), (8);");
        // `firstUpdateDone` is set here so the rebuild test can check that recovery clears it.
        // `username` shows up in the salvaged list under that name.
        Store::setMeta(db, "username", "ada");
        Store::setMeta(db, "firstUpdateDone", "1");
        transaction.commit();
    });
}

// Reads the first column of every row of `sql` as text, in step order, through one read call; no
// rows gives an empty vector.
std::vector<std::string> column(Store& store, const std::string& sql)
{
    return store.read([&](Database& db) {
        std::vector<std::string> values;
        auto statement = db.prepare(sql);
        while (statement.step())
            values.push_back(statement.text(0));
        return values;
    });
}

// True only when `work` throws a `StoreError` that calls itself corruption. Finishing without an
// error, or a `StoreError` of another kind, gives false, and other exception types are not caught
// here.
bool isCorruption(const std::function<void()>& work)
{
    try {
        work();
    } catch (const StoreError& error) {
        return error.isCorruption();
    }
    return false;
}

// Makes every write of SQLite fail as it does on a full disk, through its own test hooks.
class FullDisk {
public:
    // A null name asks SQLite for its default VFS, the one `Store::open` uses unless it picks
    // another.
    FullDisk() : vfs_(sqlite3_vfs_find(nullptr))
    {
        for (const char* call : {"write", "pwrite", "pwrite64"})
            vfs_->xSetSystemCall(vfs_, call, reinterpret_cast<sqlite3_syscall_ptr>(&full));
    }
    // A null name puts every overridden system call back to its default. The calls are restored
    // before any store opened alongside is closed, because `FullDisk` is destroyed first.
    ~FullDisk() { vfs_->xSetSystemCall(vfs_, nullptr, nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // SQLite turns a failed write with errno `ENOSPC` into its disk-full error, which the store is
    // expected to report in words.
    static ssize_t full(int, const void*, size_t, off_t)
    {
        errno = ENOSPC;
        return -1;
    }
    sqlite3_vfs* vfs_;
};

TEST(StoreOpening, CreatesTheSchemaOnceAndKeepsDataAcrossOpenings)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "nested" / "store.sqlite";
    {
        auto store = Store::open(file);
        // The folder `nested` does not exist yet, so opening has to create it, and a file opened
        // for the first time is not a recovery.
        EXPECT_FALSE(store->recoveredFrom());
        store->write([](Database& db) { Store::setMeta(db, "key", "value"); });
        store->read([](Database& db) { EXPECT_EQ(db.userVersion(), currentSchemaVersion()); });
    }
    // A second opening keeps the value written before, and a key never set reads as `nullopt`, not
    // as an empty string.
    auto store = Store::open(file);
    EXPECT_EQ(store->meta("key"), "value");
    EXPECT_EQ(store->meta("absent"), std::nullopt);
}

TEST(StoreOpening, MovesADamagedFileAsideAndStartsEmpty)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    // 8192 bytes of `x` have no SQLite header, so opening fails at once rather than on a later
    // read.
    testing::writeText(file, std::string(8192, 'x'));

    auto store = Store::open(file);
    ASSERT_TRUE(store->recoveredFrom());
    EXPECT_TRUE(std::filesystem::exists(*store->recoveredFrom()));
    // The file moved aside is the damaged one, byte for byte: its size is still 8192.
    EXPECT_EQ(std::filesystem::file_size(*store->recoveredFrom()), 8192u);
    store->write([](Database& db) { Store::setMeta(db, "works", "yes"); });
    EXPECT_EQ(store->meta("works"), "yes");
}

TEST(StoreOpening, DamagedDataPagesAreRebuiltAtTheNextOpeningKeepingWhatPassesTheCheck)
{
    const struct {
        const char* damaged;
        std::vector<std::string> kept;
    } cases[] = {
        {"airports", {"member", "allocation", "visits", "offer_codes", "offer_tokens", "drawn_tokens", "username"}},
        {"offer_codes", {"member", "allocation", "visits", "offer_tokens", "drawn_tokens", "username"}},
        {"member", {"drawn_tokens", "username"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        testing::TemporaryFolder folder;
        const auto file = folder.path() / "store.sqlite";
        writeStoreWithMember(file);
        testing::damageTable(file, c.damaged);
        {
            // The schema is whole, so the damage shows only when the table is read.
            auto store = Store::open(file);
            EXPECT_FALSE(store->recoveredFrom());
            // The first opening raises a corruption error only when the damaged table is read. The
            // test expects the following opening to notice the file and rebuild it.
            EXPECT_TRUE(isCorruption([&] { column(*store, std::string("SELECT * FROM ") + c.damaged); }));
        }
        auto store = Store::open(file);
        ASSERT_TRUE(store->recoveredFrom());
        EXPECT_TRUE(std::filesystem::exists(*store->recoveredFrom()));
        // The names come back in this order: tables first, then the `username` meta value.
        EXPECT_EQ(store->salvaged().kept, c.kept);
        // The reference data starts over, so the flag that marks the first update as done must be
        // gone.
        EXPECT_EQ(store->meta("firstUpdateDone"), std::nullopt) << "the next update imports the data again";
        EXPECT_TRUE(column(*store, "SELECT code FROM airports").empty());
        // `CODE-1` survives only when the damage is outside `offer_codes` and `member`, that is,
        // in the `airports` case.
        const bool keptCodes = std::ranges::find(c.kept, "offer_codes") != c.kept.end();
        EXPECT_EQ(column(*store, "SELECT code FROM offer_codes"),
                  keptCodes ? std::vector<std::string>{"CODE-1"} : std::vector<std::string>{});
        EXPECT_EQ(column(*store, "SELECT token_id FROM drawn_tokens").size(), 2u);
        // No check marker is left beside the file after the rebuild, so a third opening would not
        // rebuild again.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "store.sqlite.needs-check"));
    }
}

TEST(StoreOpening, KeepsNothingFromAStoreWhoseTablesCannotBeFound)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    writeStoreWithMember(file);
    testing::overwrite(file, 100); // the list of tables, right after the file's header
    auto store = Store::open(file);
    ASSERT_TRUE(store->recoveredFrom());
    // With the table list overwritten no table can be found, so the kept list is empty and the
    // lost text says so.
    EXPECT_TRUE(store->salvaged().kept.empty());
    EXPECT_NE(store->salvaged().lost.find("nothing was kept"), std::string::npos) << store->salvaged().lost;
}

TEST(StoreOpening, SaysTheDiskIsFull)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    writeStoreWithMember(file);
    {
        // The store is opened before the disk fills, so only the 100000-byte write below meets the
        // failing calls.
        auto store = Store::open(file);
        const FullDisk full;
        try {
            store->write([](Database& db) { Store::setMeta(db, "key", std::string(100000, 'v')); });
            ADD_FAILURE() << "the write went through";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos) << error.what();
        }
    }
    // This `FullDisk` lives until the end of the test, so the opening below fails too, with the
    // same words.
    const FullDisk full;
    try {
        Store::open(file);
        ADD_FAILURE() << "the store opened";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos) << error.what();
    }
}

TEST(StoreOpening, FolderAndFilesAreTheUsersOnlyWhateverTheUmask)
{
    // Mask 0 would leave new files open to everyone and 022 to reading by others; under both, the
    // store must end up with files at 0600 and the folder at 0700.
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        testing::TemporaryFolder folder;
        // `umask` returns the mask it replaces; the old one is put back after each round so later
        // tests see the usual mask.
        const auto previous = ::umask(mask);
        {
            auto store = Store::open(folder.path() / "data" / "store.sqlite");
            store->write([](Database& db) { Store::setMeta(db, "key", "value"); });
            // The `-wal` and `-shm` files exist only because the store runs in write-ahead log
            // mode and has just written.
            for (const char* name : {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"})
                EXPECT_EQ(std::filesystem::status(folder.path() / "data" / name).permissions(),
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                    << name;
            EXPECT_EQ(std::filesystem::status(folder.path() / "data").permissions(), std::filesystem::perms::owner_all);
        }
        ::umask(previous);
    }
}

TEST(StoreOpening, RefusesAStoreFromANewerBuildWithoutTouchingIt)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    {
        Database db(file);
        // A user version one above the current schema stands for a file written by a newer build.
        db.setUserVersion(currentSchemaVersion() + 1);
    }
    EXPECT_THROW(Store::open(file), StoreError);
    // After the refusal the version is unchanged, so the file was neither migrated nor moved
    // aside.
    EXPECT_EQ(Database(file).userVersion(), currentSchemaVersion() + 1);
}

// Opens the store at `file` in each of `copies` processes started at the same moment, as copies of
// the app launched together; what each one's opening threw, empty where it went through.
std::vector<std::string> openAtOnce(const std::filesystem::path& file, int copies)
{
    // All children block on reading one byte from this pipe, and the parent writes every byte at
    // once, so the openings start together.
    int start[2];
    EXPECT_EQ(::pipe(start), 0);
    std::vector<std::pair<pid_t, int>> children;
    for (int copy = 0; copy < copies; ++copy) {
        int result[2];
        // Each child writes its error text to a pipe of its own and exits with `_exit`, so the
        // forked copy of the test process runs no exit handlers.
        EXPECT_EQ(::pipe(result), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            ::close(result[0]);
            char go;
            std::string failure;
            // If the start pipe closes without a byte, the child skips opening and reports an
            // empty failure.
            if (::read(start[0], &go, 1) == 1) {
                try {
                    auto store = Store::open(file);
                    store->write([](Database& db) { Store::setMeta(db, "opened", "yes"); });
                } catch (const std::exception& error) {
                    failure = error.what();
                }
            }
            (void)!::write(result[1], failure.data(), failure.size());
            ::_exit(0);
        }
        ::close(result[1]);
        // The parent closed its copy of the write end, so reading the result pipe ends when the
        // child exits.
        children.emplace_back(child, result[0]);
    }
    ::close(start[0]);
    const std::string go(static_cast<std::size_t>(copies), 'g');
    EXPECT_EQ(::write(start[1], go.data(), go.size()), copies);
    ::close(start[1]);
    std::vector<std::string> failures;
    for (const auto& [child, result] : children) {
        std::string failure;
        char buffer[256];
        // The loop reads until end of file, since an error text longer than 256 bytes arrives in
        // pieces.
        for (ssize_t n; (n = ::read(result, buffer, sizeof buffer)) > 0;)
            failure.append(buffer, static_cast<std::size_t>(n));
        ::close(result);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that did not exit normally with status 0 is reported as a crash, whatever it
        // wrote before.
        failures.push_back(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? failure : "the copy crashed");
    }
    return failures;
}

// Copies of the app started at once on a fresh home: each waits for the others to make the store
// and goes on with it, rather than making it again or stopping on a locked file.
TEST(StoreOpening, CopiesOpeningOneNewStoreAtOnceAllGoOn)
{
    testing::TemporaryFolder folder;
    // Six rounds, each on a new file in its own folder, give the race between the two copies
    // several chances to show.
    for (int round = 0; round < 6; ++round) {
        const auto file = folder.path() / std::to_string(round) / "store.sqlite";
        for (const auto& failure : openAtOnce(file, 2))
            ASSERT_EQ(failure, "") << "round " << round;
        auto store = Store::open(file);
        store->read([](Database& db) { EXPECT_EQ(db.userVersion(), currentSchemaVersion()); });
        EXPECT_EQ(store->meta("opened"), "yes");
    }
}

// Switching a new store to the write-ahead log needs the file alone, and SQLite refuses it at once,
// without waiting, while another connection writes the file in its first journal mode: as another
// copy does while it switches the same new store.
TEST(StoreOpening, SwitchingANewStoreToTheLogWaitsForAnotherCopyWritingIt)
{
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "store.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // `BEGIN IMMEDIATE` takes the write lock on a file still in the rollback journal mode, which
    // blocks the switch to the log.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; CREATE TABLE other (value)", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread finish([other] {
        // After 300 ms the other connection commits; the opening must wait through that delay
        // rather than fail at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    std::string failure;
    try {
        Store::open(file)->write([](Database& db) { Store::setMeta(db, "opened", "yes"); });
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The thread must finish its commit before the connection it uses is closed.
    finish.join();
    sqlite3_close(other);
    EXPECT_EQ(failure, "");
}

TEST(StoreWrites, ReaderSeesTheOldDataUntilTheWriterCommits)
{
    testing::TemporaryFolder folder;
    auto store = Store::open(folder.path() / "store.sqlite");
    store->write([](Database& db) { Store::setMeta(db, "version", "old"); });
    store->write([&](Database& db) {
        Transaction transaction(db);
        Store::setMeta(db, "version", "new");
        // Inside the uncommitted transaction, `meta` is expected to return the old value, so it
        // does not read through this write's connection.
        EXPECT_EQ(store->meta("version"), "old");
        transaction.commit();
    });
    EXPECT_EQ(store->meta("version"), "new");
}

} // namespace
} // namespace external
