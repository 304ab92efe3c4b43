#pragma once

#include <QFont>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Font faces known to the app by face name. A face gives fonts only once its font file has been
// loaded into Qt's font database; unknown names and files that do not load give no font, so a
// missing face can never be hidden by Qt's own family substitution. A file is loaded the first
// time a font of its face is asked for (reading a face costs a few milliseconds, and launching
// needs one face of fifteen), and not at all when the system's font index lists it already.
// Safe to use from any thread.
class FontRegistry {
public:
    static FontRegistry& shared();

    // Registers the face in `file` under `name` with the given weight and slant. False when
    // `file` is not a regular file.
    bool registerFace(const std::string& name, const std::filesystem::path& file, QFont::Weight weight,
                      bool italic);
    void unregisterAll();

    bool isRegistered(std::string_view name) const;
    // `size` is in points, one point being one logical pixel of the phone screen.
    std::optional<QFont> font(std::string_view name, double size) const;

private:
    struct Face {
        std::filesystem::path file;
        QFont::Weight weight;
        bool italic;
        std::optional<QString> family;  // once asked for; empty when the file does not load
    };
    // The family Qt gave the file, loading it on first use; empty when it does not load.
    QString family(const std::filesystem::path& file) const;

    mutable std::mutex mutex_;
    mutable std::map<std::string, Face, std::less<>> faces_;
    mutable std::map<std::filesystem::path, QString> loadedFiles_;  // a file is loaded into Qt once
};

// Where the app's substitute faces are installed (the Debian font packages).
std::vector<std::filesystem::path> defaultFontDirectories();

// Registers every face of the app's two families from the first directory that holds its
// file; returns the names that could not be registered.
std::vector<std::string> registerApplicationFonts(
    const std::vector<std::filesystem::path>& directories = defaultFontDirectories());

}  // namespace app
