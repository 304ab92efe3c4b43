#pragma once

// A small data source written into a temporary folder, for tests.

#include "Foundation/Testing/TemporaryDirectory.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace external::testing {

using TemporaryFolder = foundation::testing::TemporaryDirectory;

// The documents of a small, valid data source: three airports (one with lounges and offers,
// one with an unknown-category offer only, one with nothing), two members.
std::map<std::string, nlohmann::json> sampleDocuments();

// Writes `documents` (name -> content) and a picture folder with lounges/a.png into `root`.
void writeSource(const std::filesystem::path& root, const std::map<std::string, nlohmann::json>& documents);

void writeText(const std::filesystem::path& file, const std::string& text);

// Nesting that overflows the stack of anything that recurses into it.
inline constexpr std::size_t overflowingDepth = 200000;

// The JSON text of `levels` empty lists, each inside the one before: "[[[]]]".
std::string nestedLists(std::size_t levels);

} // namespace external::testing
