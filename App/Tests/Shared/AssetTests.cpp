#include "App/Shared/UI/Styles/DataAssets.h"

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
        QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(QString::fromUtf8(name)));
        EXPECT_TRUE(renderer.isValid()) << name;
        EXPECT_FALSE(renderer.defaultSize().isEmpty()) << name;
    }
}

TEST(AssetTests, PlaceholderDataAssetsAreDecodablePictures)
{
    namespace VT = app::NSDataAsset::VT;
    for (const auto* asset : {&VT::loungePlaceholderImageData(), &VT::spaOfferPlaceholderImageData(),
                              &VT::retailOfferPlaceholderImageData(), &VT::diningOfferPlaceholderImageData()}) {
        ASSERT_TRUE(*asset);
        const QImage image = QImage::fromData(asset->value().bytes(), int(asset->value().size()));
        EXPECT_EQ(image.size(), QSize(640, 360));
    }
    // Looked up once: the same bytes object for the rest of the run.
    EXPECT_EQ(&VT::loungePlaceholderImageData(), &VT::loungePlaceholderImageData());
    EXPECT_NE(VT::spaOfferPlaceholderImageData(), VT::diningOfferPlaceholderImageData());
    EXPECT_FALSE(app::NSDataAsset::named("noSuchPlaceholder"));
    EXPECT_FALSE(app::NSDataAsset::named(""));
}
