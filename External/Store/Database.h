#pragma once

// A thin layer over one SQLite connection: statements are always prepared and their values
// always bound, never spliced into the SQL text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace external {

// A failure of the store; `code` is SQLite's primary result code.
class StoreError : public std::runtime_error {
public:
    StoreError(int code, const std::string& message);
    int code() const { return code_; }
    // The file is not a database, or its content is damaged.
    bool isCorruption() const;
    // A value broke a rule of the schema (a second row with the same key): the fault of the data
    // written, not of the store.
    bool isConstraintViolation() const;

private:
    int code_;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in SQL's ?1.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    Statement& bindNull(int index);
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value)
    {
        return value ? bind(index, *value) : bindNull(index);
    }

    // Runs one step: true while a row is available.
    bool step();
    // Runs a statement that returns no rows, then resets it for reuse.
    void run();
    void reset();

    std::string text(int column) const;
    std::optional<std::string> optionalText(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    // Opens (creating when missing) the database file with the write-ahead log. Texts that
    // ATTACH names may be "file:" addresses, so that another file can be opened read-only.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL text without parameters (schema, pragmas); never for values from outside.
    void exec(const char* sql);
    Statement prepare(std::string_view sql) { return Statement(db_, sql); }

    int userVersion();
    void setUserVersion(int version);

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// Begins a write transaction (a savepoint inside one already open); rolls back unless commit()
// was called.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool nested_;
    bool done_ = false;
};

// Holds one read snapshot, so that several queries see the same data.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database& db_;
};

} // namespace external
