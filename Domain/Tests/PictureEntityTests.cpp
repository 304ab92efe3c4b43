/*
 * Tests picture entities: lounge images compare their optional address, code and order, while
 * offer images compare only their image and offer ids and parse their address from text.
 */
#include <gtest/gtest.h>

#include "Domain/Entity/Image.h"
#include "Domain/Entity/OfferImage.h"
#include "Domain/Tests/EqualityCase.h"

namespace domain {
namespace {

using test::EqualityCase;
using test::expectEqualities;

const auto address = foundation::URL::fromString("https://cdn.example.com/lounge.jpg");

TEST(PictureEntityTests, LoungePicturesCompareAddressCodeAndOrder) {
    expectEqualities<Image>({
        {"no address, same code and order", Image(std::nullopt, "L1", 1), Image(std::nullopt, "L1", 1), true},
        {"order differs", Image(std::nullopt, "L1", 1), Image(std::nullopt, "L1", 2), false},
        {"address on one only", Image(address, "L1", 1), Image(std::nullopt, "L1", 1), false},
        {"same address", Image(address, "L1", 1), Image(address, "L1", 1), true},
    });
}

TEST(PictureEntityTests, OfferPicturesCompareOfferAndImageIdentifiersOnly) {
    // Address text and priority play no part in offer picture equality.
    expectEqualities<OfferImage>({
        {"address on one only, priority differs", OfferImage("I1", "https://a.example/x.png", "O1", 1),
         OfferImage("I1", "", "O1", 9), true},
        {"offer differs", OfferImage("I1", "", "O1", 1), OfferImage("I1", "", "O2", 1), false},
        {"image differs", OfferImage("I1", "", "O1", 1), OfferImage("I2", "", "O1", 1), false},
    });
}

TEST(PictureEntityTests, OfferPictureAddressIsReadFromItsText) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://cdn.example.com/offer.png", true},
        {"", false},
        {"https://cdn.example.com/my offer.png", false},
    };
    // Text that fails to parse, whether empty or containing a space, leaves url() absent; parsed
    // text must come back exactly as given.
    for (const auto& [text, parses] : cases) {
        SCOPED_TRACE(text);
        const OfferImage picture("I1", text, "O1", 0);
        ASSERT_EQ(picture.url().has_value(), parses);
        if (parses) {
            EXPECT_EQ(picture.url()->absoluteString(), text);
        }
    }
}

}  // namespace
}  // namespace domain
