#pragma once

#include <QString>

#include <filesystem>
#include <optional>

namespace ui {

// The family under which the system's font index lists the first face of `file`, when the index
// lists that very file (same path). Qt's font database already holds every indexed face, so
// such a file can be used by its family without being read again: reading a face takes about
// as long as drawing a screen. Empty for files the index does not know.
std::optional<QString> systemFontFamily(const std::filesystem::path& file);

} // namespace ui
