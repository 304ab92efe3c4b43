/*
 * Damages a store file on purpose for tests: damageTable finds a table's root page and the page
 * size through SQLite, closes that connection, then writes 16 bytes of 0xff at the start of that
 * page.
 */
#include "External/Testing/StoreDamage.h"

#include "External/Store/Database.h"

#include <fstream>
#include <stdexcept>

namespace external::testing {

void overwrite(const std::filesystem::path& file, std::int64_t offset)
{
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(offset);
    const std::string garbage(16, '\xff');
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

void damageTable(const std::filesystem::path& file, const std::string& table)
{
    std::int64_t root = 0;
    std::int64_t pageSize = 0;
    {
        Database db(file);
        auto statement = db.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?1");
        statement.bind(1, table);
        if (!statement.step())
            throw std::invalid_argument("no table " + table);
        root = statement.integer(0);
        auto size = db.prepare("PRAGMA page_size");
        size.step();
        pageSize = size.integer(0);
    }
    // Pages are numbered from 1: root page 3 with 4096-byte pages starts at byte 8192.
    overwrite(file, (root - 1) * pageSize);
}

}  // namespace external::testing
