#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace domain::test {

// One row of an equality table: two values and whether they must compare equal.
template <typename T>
struct EqualityCase {
    std::string name;
    T a;
    T b;
    bool equal;
};

template <typename T>
void expectEqualities(const std::vector<EqualityCase<T>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

// "é" precomposed and as "e" followed by a combining acute accent.
inline const std::string precomposedE = "\xC3\xA9";
inline const std::string decomposedE = "e\xCC\x81";

}  // namespace domain::test
