#pragma once

// Damage done to a store file on purpose, for tests of what reading it does.

#include <cstdint>
#include <filesystem>
#include <string>

namespace external::testing {

// Writes 16 bytes of garbage at `offset` of `file`.
void overwrite(const std::filesystem::path& file, std::int64_t offset);
// Overwrites the first bytes of the root page of `table` in the store `file`, which must be
// closed (its log folded in).
void damageTable(const std::filesystem::path& file, const std::string& table);

}  // namespace external::testing
