/*
 * Checks that app::groupBy buckets elements into a map by key, keeping their order within each
 * bucket, calls the key function once per element, and never calls it for empty input.
 */
#include "App/Shared/Extensions/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SequenceTests, GroupByKeepsOrderWithinEachGroup)
{
    const std::vector<std::string> elements{"a1", "b1", "a2"};
    int calls = 0;
    const auto groups = app::groupBy(elements, [&](const std::string& element) {
        ++calls;
        return element.front();
    });
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at('a'), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(groups.at('b'), (std::vector<std::string>{"b1"}));
}

TEST(SequenceTests, GroupByOfNothingNeverCallsTheKey)
{
    const std::vector<int> none;
    const auto groups = app::groupBy(none, [](int) -> int { throw std::logic_error("called"); });
    EXPECT_TRUE(groups.empty());
}
