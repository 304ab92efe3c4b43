#pragma once

#include <QFont>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Font faces known to the app by face name. A face is only available once its font file has
// been loaded into Qt's font database under that name; unknown names give no font, so a
// missing file can never be hidden by Qt's own family substitution.
class FontRegistry {
public:
    static FontRegistry& shared();

    // Loads `file` and registers its face under `name` with the given weight and slant.
    // False when the file cannot be loaded.
    bool registerFace(const std::string& name, const std::filesystem::path& file, QFont::Weight weight,
                      bool italic);
    void unregisterAll();

    bool isRegistered(std::string_view name) const;
    // `size` is in points, one point being one logical pixel of the phone screen.
    std::optional<QFont> font(std::string_view name, double size) const;

private:
    struct Face {
        QString family;
        QFont::Weight weight;
        bool italic;
    };
    std::map<std::string, Face, std::less<>> faces_;
    std::map<std::filesystem::path, QString> loadedFiles_;  // a file is loaded into Qt once
};

// Where the app's substitute faces are installed (the Debian font packages).
std::vector<std::filesystem::path> defaultFontDirectories();

// Registers every face of the app's two families from the first directory that holds its
// file; returns the names that could not be registered.
std::vector<std::string> registerApplicationFonts(
    const std::vector<std::filesystem::path>& directories = defaultFontDirectories());

}  // namespace app
