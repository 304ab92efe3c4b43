/*
 * Checks NumberFormatter's text for finite numbers in two regions, and its empty result for NaN
 * and the infinities.
 */
#include "Foundation/NumberFormatter.h"

#include <gtest/gtest.h>

#include <limits>

using foundation::NumberFormatter;
using foundation::Region;

TEST(NumberFormatterTests, WritesTwoFractionDigitsInTheLocalesOwnSeparators)
{
    const Region london{"en_GB", "Europe/London"};
    const Region berlin{"de_DE", "Europe/Berlin"};
    // 0.125 is exactly halfway in binary and becomes 0.12, so halves are not always rounded up,
    // while 0.135 becomes 0.14. Grouping and decimal separators swap between en_GB and de_DE.
    const struct {
        Region region;
        double value;
        std::string text;
    } cases[] = {
        {london, 12.5, "12.50"},    {london, 1234.5, "1,234.50"}, {london, 0, "0.00"},
        {london, 0.125, "0.12"},    {london, 0.135, "0.14"},      {london, -3, "-3.00"},
        {berlin, 12.5, "12,50"},    {berlin, 1234.5, "1.234,50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter(2, 2, c.region).string(c.value), c.text) << c.region.localeIdentifier << " " << c.value;
}

TEST(NumberFormatterTests, NumbersThatAreNotFiniteGiveNoText)
{
    const NumberFormatter formatter(2, 2, Region{"en_GB", "UTC"});
    // string gives an empty result here rather than text such as nan or inf.
    EXPECT_FALSE(formatter.string(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(formatter.string(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(formatter.string(-std::numeric_limits<double>::infinity()));
}
