/*
 * Wraps a SQLite connection, its prepared statements and its transactions, and turns every failed
 * result code into a StoreError. Database opens or creates the file, then sets write-ahead
 * logging, synchronous NORMAL and foreign keys. Statement prepares against the connection's
 * handle, binds values, steps through rows and reads columns. Transaction begins IMMEDIATE, or
 * opens a savepoint when a transaction is already running, and rolls back in its destructor unless
 * commit() succeeded. ReadTransaction holds a deferred transaction for the length of a scope. All
 * errors pass through failWith, which reports an I/O error caused by ENOSPC as a full disk.
 */
#include "External/Store/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace external {

namespace {

// SQLite reports a full disk met while growing the shared-memory or log file as an I/O error;
// the member should read that the disk is full.
[[noreturn]] void failWith(sqlite3* db, int code, const std::string& message)
{
    // Extended codes are enabled when the connection opens, so the low byte is taken for the
    // primary code: SQLITE_IOERR_WRITE gives SQLITE_IOERR.
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL || (db && primary == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC))
        throw StoreError(SQLITE_FULL, "the disk is full");
    throw StoreError(code, message);
}

[[noreturn]] void fail(sqlite3* db, int code)
{
    // Without a connection there is no per-connection message, so the generic text for the code is
    // used.
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    failWith(db, code, message ? message : "unknown SQLite error");
}

void check(sqlite3* db, int code)
{
    if (code != SQLITE_OK)
        fail(db, code);
}

// How long a statement waits for another connection, in this process or another, to let go.
constexpr std::chrono::milliseconds busyTimeout{5000};

// Switching a new file to the log needs it alone, and SQLite refuses at once, without the busy
// timeout, while another connection writes it in its first journal mode: as another copy of the
// app opening the same new store does while it switches it. So this waits for that, as long.
void switchToWriteAheadLog(Database& db)
{
    // The deadline is fixed once; a busy refusal is retried every 5 ms until it passes, and any
    // other error is rethrown at once.
    const auto deadline = std::chrono::steady_clock::now() + busyTimeout;
    for (;;) {
        try {
            db.exec("PRAGMA journal_mode = WAL");
            return;
        } catch (const StoreError& error) {
            if (error.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

StoreError::StoreError(int code, const std::string& message)
    : std::runtime_error("store: " + message), code_(code & 0xff)
{
}

bool StoreError::isCorruption() const
{
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

bool StoreError::isConstraintViolation() const
{
    return code_ == SQLITE_CONSTRAINT;
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db)
{
    // The length is passed, so the string_view need not end in a null byte.
    check(db_, sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end as soon as bind returns.
    check(db_, sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value)
{
    check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    check(db_, sqlite3_bind_double(stmt_, index, value));
    return *this;
}

Statement& Statement::bindNull(int index)
{
    check(db_, sqlite3_bind_null(stmt_, index));
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Reset before throwing, so the statement can be stepped again after a failure.
    sqlite3_reset(stmt_);
    fail(db_, code);
}

void Statement::run()
{
    // Drains any rows, then reset() clears the bindings so the statement can be run again with new
    // ones.
    while (step()) {
    }
    reset();
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string Statement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // NULL reads as an empty string. The length comes from sqlite3_column_bytes, called after the
    // text, so embedded zero bytes are kept.
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file)
{
    const int code = sqlite3_open_v2(file.c_str(), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK) {
        // A failed open can still give back a handle, which must be closed. fail() always throws,
        // so the catch closes the handle and rethrows.
        try {
            fail(db_, code);
        } catch (...) {
            sqlite3_close(db_);
            throw;
        }
    }
    sqlite3_extended_result_codes(db_, 1);
    try {
        // Set before the log switch, so statements from then on wait up to five seconds on a busy
        // file.
        sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
        switchToWriteAheadLog(*this);
        exec("PRAGMA synchronous = NORMAL");
        exec("PRAGMA foreign_keys = ON");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database()
{
    sqlite3_close(db_);
}

void Database::exec(const char* sql)
{
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        failWith(db_, code, text);
    }
}

int Database::userVersion()
{
    Statement statement(db_, "PRAGMA user_version");
    // Gives 0 if no row comes back.
    return statement.step() ? static_cast<int>(statement.integer(0)) : 0;
}

void Database::setUserVersion(int version)
{
    // PRAGMA takes no parameters; the value is our own integer, never outside text.
    exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

Transaction::Transaction(Database& db) : db_(db), nested_(sqlite3_get_autocommit(db.handle()) == 0)
{
    db_.exec(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (done_)
        return;
    // The savepoint is rolled back and then released, so the outer transaction continues without
    // its changes. Errors are ignored because a destructor must not throw.
    if (nested_)
        sqlite3_exec(db_.handle(), "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
    else
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    db_.exec(nested_ ? "RELEASE nested" : "COMMIT");
    // Set only after COMMIT succeeds; if it throws, the destructor still rolls back.
    done_ = true;
}

ReadTransaction::ReadTransaction(Database& db) : db_(db)
{
    db_.exec("BEGIN DEFERRED");
}

ReadTransaction::~ReadTransaction()
{
    // Nothing was written, so committing just ends the read.
    sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace external
