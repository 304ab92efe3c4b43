/*
 * Maps face names to font files and hands out QFonts for them. registerApplicationFonts looks for
 * each face's file in the given directories and records it with registerFace, which only checks
 * that the file exists. The first font request for a face resolves its family through family,
 * which tries the system font index and otherwise loads the file into QFontDatabase. The result is
 * cached on the face, and for each file in loadedFiles_. mutex_ guards both maps, and family runs
 * only from font, under that lock.
 */
#include "App/Shared/UI/Styles/FontRegistry.h"

#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Text/SystemFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace app {

FontRegistry& FontRegistry::shared()
{
    static FontRegistry registry;
    return registry;
}

bool FontRegistry::registerFace(const std::string& name, const std::filesystem::path& file, QFont::Weight weight,
                                bool italic)
{
    std::error_code error;
    // The error_code overload keeps a filesystem failure from throwing; the failure just counts as
    // not a file.
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::lock_guard lock(mutex_);
    // Registering a name again replaces its file and drops any family it had resolved, so the next
    // font request resolves the new file.
    faces_.insert_or_assign(name, Face{file, weight, italic, std::nullopt});
    return true;
}

void FontRegistry::unregisterAll()
{
    std::lock_guard lock(mutex_);
    faces_.clear();
}

bool FontRegistry::isRegistered(std::string_view name) const
{
    std::lock_guard lock(mutex_);
    return faces_.find(name) != faces_.end();
}

QString FontRegistry::family(const std::filesystem::path& file) const
{
    auto loaded = loadedFiles_.find(file);
    if (loaded == loadedFiles_.end()) {
        if (auto family = ui::systemFontFamily(file))
            return loadedFiles_.emplace(file, *family).first->second;
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
        // A negative id means Qt could not load the file; then, or with an empty family list, an
        // empty family is stored and remembered, so the file is not tried again.
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        loaded = loadedFiles_.emplace(file, families.isEmpty() ? QString() : families.front()).first;
    }
    return loaded->second;
}

std::optional<QFont> FontRegistry::font(std::string_view name, double size) const
{
    // This also rejects NaN, which compares false with 0.
    if (!(size > 0))
        return std::nullopt;
    std::unique_lock lock(mutex_);
    const auto it = faces_.find(name);
    if (it == faces_.end())
        return std::nullopt;
    Face& face = it->second;
    // family may load a font file while the lock is held, so the first request for each face is
    // the slow one.
    if (!face.family)
        face.family = family(face.file);
    const QString family = *face.family;
    const QFont::Weight weight = face.weight;
    const bool italic = face.italic;
    lock.unlock();
    if (family.isEmpty())
        return std::nullopt;
    // A size of 13.4 gives 13 pixels, and 0.3 gives 1, the lowest pixel size allowed.
    QFont font(family);
    font.setWeight(weight);
    font.setItalic(italic);
    // Phone points are logical pixels; a point size would grow with the screen's DPI.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setKerning(true);
    return font;
}

std::vector<std::filesystem::path> defaultFontDirectories()
{
    return {"/usr/share/fonts/opentype/inter", "/usr/share/fonts/truetype/liberation2"};
}

namespace {
struct FaceFile {
    std::string_view file;
    QFont::Weight weight;
    bool italic;
};

FaceFile interFile(ProbaPro face)
{
    switch (face) {
    case ProbaPro::bold: return {"Inter-Bold.otf", QFont::Bold, false};
    case ProbaPro::boldItalic: return {"Inter-BoldItalic.otf", QFont::Bold, true};
    case ProbaPro::extraLight: return {"Inter-ExtraLight.otf", QFont::ExtraLight, false};
    case ProbaPro::extraLightItalic: return {"Inter-ExtraLightItalic.otf", QFont::ExtraLight, true};
    case ProbaPro::italic: return {"Inter-Italic.otf", QFont::Normal, true};
    case ProbaPro::light: return {"Inter-Light.otf", QFont::Light, false};
    case ProbaPro::lightItalic: return {"Inter-LightItalic.otf", QFont::Light, true};
    case ProbaPro::medium: return {"Inter-Medium.otf", QFont::Medium, false};
    case ProbaPro::mediumItalic: return {"Inter-MediumItalic.otf", QFont::Medium, true};
    case ProbaPro::regular: return {"Inter-Regular.otf", QFont::Normal, false};
    case ProbaPro::semiBold: return {"Inter-SemiBold.otf", QFont::DemiBold, false};
    case ProbaPro::semiBoldItalic: return {"Inter-SemiBoldItalic.otf", QFont::DemiBold, true};
    case ProbaPro::thin: return {"Inter-Thin.otf", QFont::Thin, false};
    case ProbaPro::thinItalic: return {"Inter-ThinItalic.otf", QFont::Thin, true};
    }
    // Only a value outside the listed faces gets here; it falls back to the regular file.
    return {"Inter-Regular.otf", QFont::Normal, false};
}

bool registerFromDirectories(const std::string& name, const FaceFile& face,
                             const std::vector<std::filesystem::path>& directories)
{
    for (const auto& directory : directories) {
        // The first directory that holds the file as a regular file wins; later directories are
        // not checked for that face.
        if (FontRegistry::shared().registerFace(name, directory / face.file, face.weight, face.italic))
            return true;
    }
    return false;
}
}  // namespace

std::vector<std::string> registerApplicationFonts(const std::vector<std::filesystem::path>& directories)
{
    std::vector<std::string> missing;
    for (ProbaPro::Value face : ProbaPro::allCases) {
        const std::string name(ProbaPro(face).rawValue());
        if (!registerFromDirectories(name, interFile(face), directories))
            missing.push_back(name);
    }
    const std::string code(CourierNew(CourierNew::bold).rawValue());
    if (!registerFromDirectories(code, {"LiberationMono-Bold.ttf", QFont::Bold, false}, directories))
        missing.push_back(code);
    return missing;
}

}  // namespace app
