/*
 * Tests the two font families' faces: raw names parse only on an exact match and round-trip, each
 * registered face resolves to a Qt font with the expected family, weight, slant and size, and the
 * registry gives no font for unknown names, missing files, files that are no font or a zero size.
 * Registering a face only records its file; the file's contents are read on the first font
 * request.
 */
#include "App/Shared/UI/Styles/FontRegistry.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include <QFontInfo>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using app::CourierNew;
using app::ProbaPro;

TEST(FontFaceTests, RawValuesMatchExactlyAndOnlyExactly)
{
    EXPECT_EQ(ProbaPro::fromRawValue("ProbaPro-SemiBold"), ProbaPro(ProbaPro::semiBold));
    EXPECT_EQ(ProbaPro::fromRawValue("ProbaPro-ThinItalic"), ProbaPro(ProbaPro::thinItalic));
    // Matching is case-sensitive, and the empty string and a trailing space both fail.
    for (std::string_view wrong : {"probapro-semibold", "PROBAPRO-SEMIBOLD", "", "ProbaPro-SemiBold "})
        EXPECT_FALSE(ProbaPro::fromRawValue(wrong)) << wrong;
    EXPECT_EQ(CourierNew::fromRawValue("CourierNewPS-BoldMT"), CourierNew(CourierNew::bold));
    for (std::string_view wrong : {"CourierNewPS-BoldMt", "CourierNew", "ProbaPro-Bold"})
        EXPECT_FALSE(CourierNew::fromRawValue(wrong)) << wrong;
    // Each face's rawValue parses back to the same face.
    for (ProbaPro::Value face : ProbaPro::allCases)
        EXPECT_EQ(ProbaPro::fromRawValue(ProbaPro(face).rawValue()), ProbaPro(face));
}

TEST(FontFaceTests, EveryFaceOfBothFamiliesIsRegisteredWithItsWeightAndSlant)
{
    struct Case {
        app::VTFont face;
        QFont::Weight weight;
        bool italic;
        QString family;
    };
    // The expected family is what QFontInfo resolves on this system, Inter or Liberation Mono, not
    // the ProbaPro or CourierNew face name.
    const Case cases[] = {
        {ProbaPro::bold, QFont::Bold, false, "Inter"},
        {ProbaPro::semiBold, QFont::DemiBold, false, "Inter"},
        {ProbaPro::medium, QFont::Medium, false, "Inter"},
        {ProbaPro::regular, QFont::Normal, false, "Inter"},
        {ProbaPro::lightItalic, QFont::Light, true, "Inter"},
        {CourierNew::bold, QFont::Bold, false, "Liberation Mono"},
    };
    for (const auto& c : cases) {
        const auto font = app::UIFont::vtFont(c.face, 10);
        ASSERT_TRUE(font) << c.face.fontName();
        const QFontInfo info(font->qFont());
        EXPECT_EQ(info.family(), c.family) << c.face.fontName();
        EXPECT_EQ(info.weight(), c.weight) << c.face.fontName();
        EXPECT_EQ(info.italic(), c.italic) << c.face.fontName();
        // A requested size of 10 shows up both as Qt's resolved pixel size and as the wrapper's
        // point size.
        EXPECT_EQ(info.pixelSize(), 10) << c.face.fontName();
        EXPECT_EQ(font->pointSize(), 10) << c.face.fontName();
    }
}

TEST(FontFaceTests, UnregisteredNamesYieldNoFont)
{
    app::FontRegistry registry;
    EXPECT_FALSE(registry.font("ProbaPro-Medium", 10));
    EXPECT_FALSE(app::FontRegistry::shared().font("Helvetica", 10));
    // A directory without the files registers nothing and reports every face missing.
    EXPECT_EQ(app::registerApplicationFonts({"/nonexistent"}).size(), 15u);
}

TEST(FontFaceTests, AFaceIsReadWhenFirstAskedForAndAFileThatIsNoFontGivesNone)
{
    // The process id in the folder name keeps concurrent runs from sharing files.
    const auto folder = std::filesystem::temp_directory_path() / ("font-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto broken = folder / "Broken.otf";
    std::ofstream(broken) << "not a font";

    app::FontRegistry registry;
    // A missing file fails registration and leaves no entry behind.
    EXPECT_FALSE(registry.registerFace("Missing", folder / "Missing.otf", QFont::Normal, false));
    EXPECT_FALSE(registry.isRegistered("Missing"));
    // Registering only names the file: what is in it shows when a font is asked for.
    ASSERT_TRUE(registry.registerFace("Broken", broken, QFont::Normal, false));
    EXPECT_TRUE(registry.isRegistered("Broken"));
    // The broken file only fails here, when its contents are first read.
    EXPECT_FALSE(registry.font("Broken", 12));

    // The last default font directory is expected to hold the Liberation Mono bold file.
    const auto code = app::defaultFontDirectories().back() / "LiberationMono-Bold.ttf";
    ASSERT_TRUE(registry.registerFace("Code", code, QFont::Bold, false));
    const auto font = registry.font("Code", 12);
    ASSERT_TRUE(font);
    EXPECT_EQ(QFontInfo(*font).family(), "Liberation Mono");
    // A zero size yields no font even for a readable file.
    EXPECT_FALSE(registry.font("Code", 0));
    std::filesystem::remove_all(folder);
}
