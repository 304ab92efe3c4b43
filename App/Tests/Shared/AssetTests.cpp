/*
 * Tests that the images, generated codes, placeholder data and text tables the app relies on are
 * present and usable. Each named image must both parse as an SVG from the Qt resources and load
 * through UIImage with a non-empty size. Tinted accessors must be template versions of the
 * same-sized plain image. QR codes must render at the asked size, deterministically, and fail past
 * capacity. Placeholder data assets must decode to 640×360 pictures and be looked up once, and the
 * English table must translate the toolkit's keys.
 */
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Shared/UI/Styles/Images.h"

#include "App/Tests/Support/AppTables.h"

#include <QFile>
#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>

namespace {
// Every image asset name the app's screens ask for.
const char* const imageAssets[] = {
    "arrow", "chevronBack", "chevronForward", "search", "home", "myCard", "profile", "help", "close", "show",
    "hide", "check", "loungePlaceholder", "qrCodeBackground", "vtLogoOfferCode", "vtLogoDMC", "addToWallet",
    "dmcFlip", "veltora", "expiredDMCQR", "user", "infinity", "refresh", "year", "yearFirst", "timeline",
    "homeBackgroundImage", "veltoraLogo", "internet",
    // Facility icons: "fac_" and the facility's case name.
    "fac_disable", "fac_cnn", "fac_television", "fac_internet", "fac_nosmoke", "fac_refresh", "fac_nodmc",
    "fac_aircon", "fac_shower", "fac_alcohol", "fac_newsmag", "fac_fltinfo", "fac_tel", "fac_conf", "fac_dmc",
    "fac_fax", "fac_wifi"};
}  // namespace

TEST(AssetTests, EveryImageTheAppNamesIsADrawablePicture)
{
    for (const char* name : imageAssets) {
        // Checks the raw resource file independently of UIImage, so a file that exists but doesn't
        // parse is caught separately from a failed lookup.
        QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(QString::fromUtf8(name)));
        EXPECT_TRUE(renderer.isValid()) << name;
        const auto image = app::UIImage::named(name);
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(image->size().isEmpty()) << name;
    }
    // An unknown name and an empty name both give an empty optional rather than a blank image.
    EXPECT_FALSE(app::UIImage::named("noSuchIcon"));
    EXPECT_FALSE(app::UIImage::named(""));
}

TEST(AssetTests, TintedEntriesAreTemplatesOfTheirSource)
{
    namespace VT = app::UIImage::VT;
    // The accessors return references to stored optionals, so pointers are kept, letting later
    // checks compare objects and addresses.
    const std::pair<const std::optional<ui::Image>*, const std::optional<ui::Image>*> pairs[] = {
        {&VT::arrow(), &VT::tintedArrow()},
        {&VT::chevronBack(), &VT::tintedChevronBack()},
        {&VT::chevronForward(), &VT::tintedChevronForward()},
        {&VT::search(), &VT::tintedSearch()},
    };
    for (const auto& [plain, tinted] : pairs) {
        ASSERT_TRUE(*plain && *tinted);
        EXPECT_FALSE((*plain)->isTemplate());
        EXPECT_TRUE((*tinted)->isTemplate());
        EXPECT_EQ((*tinted)->size(), (*plain)->size());
    }
    // The same address on two calls shows homeTab is built once and cached.
    EXPECT_EQ(&VT::homeTab(), &VT::homeTab());
    EXPECT_EQ(VT::homeTab()->size(), QSizeF(28, 28));
}

TEST(AssetTests, QRCodesHaveTheRequestedSizeWhateverTheText)
{
    // A 4-character text and a 400-character one both come out 200×200. The image size is
    // independent of how many modules the symbol needs.
    for (const std::string& text : {std::string("A7K2"), std::string(400, 'x')}) {
        const auto image = app::UIImage::qrCode(text, 200);
        ASSERT_TRUE(image) << text.size();
        EXPECT_EQ(image->size(), QSizeF(200, 200));
    }
    const auto first = app::UIImage::qrCode("VT-0042-3317", 120);
    const auto second = app::UIImage::qrCode("VT-0042-3317", 120);
    ASSERT_TRUE(first && second);
    // Same text and size must give pixel-identical images.
    EXPECT_EQ(first->toQImage(), second->toQImage());
    EXPECT_FALSE(app::UIImage::qrCode(std::string(8000, 'x'), 200));  // beyond a symbol's capacity
}

TEST(AssetTests, PlaceholderDataAssetsAreDecodablePictures)
{
    namespace VT = app::NSDataAsset::VT;
    for (const auto* asset : {&VT::loungePlaceholderImageData(), &VT::spaOfferPlaceholderImageData(),
                              &VT::retailOfferPlaceholderImageData(), &VT::diningOfferPlaceholderImageData()}) {
        ASSERT_TRUE(*asset);
        // The format is detected from the bytes themselves, so any decodable image data passes.
        const QImage image = QImage::fromData(asset->value().bytes(), int(asset->value().size()));
        EXPECT_EQ(image.size(), QSize(640, 360));
    }
    // Looked up once: the same bytes object for the rest of the run.
    EXPECT_EQ(&VT::loungePlaceholderImageData(), &VT::loungePlaceholderImageData());
    // The spa and dining placeholders must be different data, not one shared asset.
    EXPECT_NE(VT::spaOfferPlaceholderImageData(), VT::diningOfferPlaceholderImageData());
    EXPECT_FALSE(app::NSDataAsset::named("noSuchPlaceholder"));
    EXPECT_FALSE(app::NSDataAsset::named(""));
}

TEST(AssetTests, EnglishTableHasEveryToolkitKey)
{
    app::testing::AppTables tables;
    for (const char* key : {"SearchTextFieldPlaceholder", "loungesAndOffers.viewAll", "datasync.initial.alert.title",
                            "datasync.initial.alert.message"}) {
        const std::string text = tables.localize().localized(key, "en");
        // A result equal to the key is treated as a missing translation.
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
    }
}
