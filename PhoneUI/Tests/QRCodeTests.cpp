/*
 * Checks ui::qrCodeImage by decoding what it draws. Parameterised cases must come back as the same
 * text at exactly the asked pixel size. Further tests check that the image has only black and
 * white pixels, that higher correction draws a finer grid, that bad input gives no image, and that
 * the QR library was loaded by its soname.
 */
#include "PhoneUI/Image/QRCode.h"

#include "Foundation/Testing/LoadedSoname.h"
#include "PhoneUI/Testing/QRDecode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One case: the text to encode, the correction level, and the side in pixels of the square image.
struct RoundTrip {
    std::string text;
    ui::QRErrorCorrection level;
    double dimension;
};

class QRCodeRoundTrip : public testing::TestWithParam<RoundTrip> { };

TEST_P(QRCodeRoundTrip, DecodesToTheSameTextAtTheAskedSize)
{
    const auto& c = GetParam();
    const auto image = ui::qrCodeImage(c.text, c.dimension, c.level);
    ASSERT_TRUE(image.has_value());
    // Both sides must equal the asked dimension converted to int.
    EXPECT_EQ(image->width(), static_cast<int>(c.dimension));
    EXPECT_EQ(image->height(), static_cast<int>(c.dimension));
    EXPECT_EQ(ui::test::decodeQR(*image), c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, QRCodeRoundTrip,
    testing::Values(RoundTrip {"VT7Q-2MXK-91AB", ui::QRErrorCorrection::H, 231},
        RoundTrip {"Z\xC3\xBCrich \xE2\x9C\x88 lounge", ui::QRErrorCorrection::H, 140},
        RoundTrip {std::string(600, 'x'), ui::QRErrorCorrection::M, 400},
        RoundTrip {"12345", ui::QRErrorCorrection::L, 100}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return "Case" + std::to_string(info.index); });

TEST(QRCode, LibqrencodeIsOpenedByItsSonameAsTheDynamicLoaderWould)
{
    // The soname recorded for the loaded library must equal the configured macro, as the dynamic
    // loader would look it up.
    EXPECT_EQ(foundation::testing::loadedSoname(VELTORA_LIBQRENCODE_SONAME), VELTORA_LIBQRENCODE_SONAME);
}

TEST(QRCode, ScalingKeepsPureBlackAndWhiteModules)
{
    const auto image = ui::qrCodeImage("membership 00012345", 231);
    ASSERT_TRUE(image.has_value());
    std::set<int> shades;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            shades.insert(qGray(image->pixel(x, y)));
    // Only 0 and 255 occur, so scaling the modules to 231 pixels blends no edges into grays.
    EXPECT_EQ(shades, (std::set<int> {0, 255}));
}

TEST(QRCode, HigherCorrectionNeedsMoreModulesForTheSameText)
{
    // Same pixel size, so a finer module grid shows as more black/white runs in a row.
    auto runs = [](const QImage& image) {
        int count = 0;
        const int y = image.height() / 2;
        // Counts colour changes between neighbouring pixels along the middle row.
        for (int x = 1; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) != qGray(image.pixel(x - 1, y));
        return count;
    };
    const std::string text(120, 'a');
    const auto low = ui::qrCodeImage(text, 500, ui::QRErrorCorrection::L);
    const auto high = ui::qrCodeImage(text, 500, ui::QRErrorCorrection::H);
    ASSERT_TRUE(low && high);
    // At the same 500 pixels, more modules means narrower ones, and so more changes along the row.
    EXPECT_GT(runs(*high), runs(*low));
}

TEST(QRCode, GivesNothingForEmptyTextTextBeyondCapacityOrNoSize)
{
    // Empty text, 3000 characters over capacity, and sizes of zero or below each give no image.
    EXPECT_FALSE(ui::qrCodeImage("", 200).has_value());
    EXPECT_FALSE(ui::qrCodeImage(std::string(3000, 'x'), 200).has_value());
    EXPECT_FALSE(ui::qrCodeImage("abc", 0).has_value());
    EXPECT_FALSE(ui::qrCodeImage("abc", -5).has_value());
}

} // namespace
