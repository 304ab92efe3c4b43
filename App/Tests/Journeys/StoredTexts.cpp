/*
 * Opens the SQLite file read-only, reads the table names from sqlite_master, then selects every
 * row of each table and keeps only its text and blob columns, each prefixed with the table's name.
 * The two helpers wrap raw handles in unique_ptr with sqlite3_close and sqlite3_finalize as
 * deleters, so every early return releases them. A table that cannot be prepared adds a "cannot
 * read" line and the scan goes on to the next table.
 */
#include "App/Tests/Journeys/StoredTexts.h"

#include <sqlite3.h>

#include <memory>

namespace app::testing {

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A failed prepare leaves the pointer null, so the Statement tests false and callers skip it.
Statement prepare(sqlite3* database, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    return Statement(statement, &sqlite3_finalize);
}

// Doubles each embedded quote so the name is read as one identifier: a"b becomes "a""b".
std::string quotedName(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::vector<std::string> storedTexts(const std::filesystem::path& file)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the status check because sqlite3_open_v2 can hand back a handle on failure, and
    // that handle still needs closing.
    Database database(opened, &sqlite3_close);
    if (status != SQLITE_OK)
        return {"cannot open " + file.string()};
    std::vector<std::string> tables;
    // When the table list cannot be prepared, tables stays empty and the result is empty rather
    // than an error line.
    if (auto list = prepare(database.get(), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
        while (sqlite3_step(list.get()) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0)));
    }
    std::vector<std::string> texts;
    for (const auto& table : tables) {
        auto rows = prepare(database.get(), "SELECT * FROM " + quotedName(table));
        if (!rows) {
            texts.push_back("cannot read " + table);
            continue;
        }
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows.get()); ++column) {
                const int type = sqlite3_column_type(rows.get(), column);
                // Integer, real and NULL columns are skipped.
                if (type != SQLITE_TEXT && type != SQLITE_BLOB)
                    continue;
                // The length comes from sqlite3_column_bytes, so zero bytes inside a blob are
                // kept; an empty value can give a null pointer, read as "".
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), column));
                texts.push_back(table + ": " + std::string(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(rows.get(), column))));
            }
        }
    }
    return texts;
}

}  // namespace app::testing
