/*
 * Pins down the text helpers: numbers parse only as a whole, formatting ignores the locale, and
 * UTF-8 text is measured in code points.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"

namespace {

using namespace engine::text;

TEST(Text, IntegersParseOnlyWhenTheWholeTextIsOne) {
    struct Case {
        const char* text;
        bool ok;
        // Outer spaces and one sign are accepted, a second sign is not. The last case exceeds a
        // 32-bit int and is refused, not clamped.
        int value;
    } cases[] = {{"12", true, 12},  {" 12 ", true, 12}, {"+7", true, 7},          {"-3", true, -3},
                 {"+-5", false, 0}, {"++5", false, 0},  {"+", false, 0},          {"", false, 0},
                 {"1.5", false, 0}, {"12a", false, 0},  {"99999999999", false, 0}};
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
        // What v holds after a failed parse is left open.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Text, FloatsUseThePointWhateverTheLocale) {
    float f = 0;
    EXPECT_TRUE(TryParseFloat("1.5", f));
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_FALSE(TryParseFloat("1,5", f));
    EXPECT_FALSE(TryParseFloat("+-1.5", f));
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(2.0f), "2");
    EXPECT_EQ(FormatFixed(0.05, 1), "0.1");
    // Rounds to zero and drops the minus sign, so "-0.0" never appears.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
}

TEST(Text, CodePointsAreCountedNotBytes) {
    // The two escaped bytes form one character, so six bytes count as five.
    EXPECT_EQ(CodePointCount("h\xC3\xA9llo"), 5u);
    EXPECT_EQ(CodePointPrefix("h\xC3\xA9llo", 2), "h\xC3\xA9");
    // A count past the end returns the whole text.
    EXPECT_EQ(CodePointPrefix("ab", 5), "ab");
}

}  // namespace
