/*
 * Checks that a link style turns the codes 1 to 4 into flag bits, keeps other numbers as they are,
 * and lets each flag be set without disturbing the rest. The bits seen here are 32 for curved, 64
 * for linear and 128 for bold.
 */
#include "model/LinkStyle.h"

#include <gtest/gtest.h>

TEST(LinkStyle, ReadsTheOlderCodesAsTheirFlagsAndKeepsOtherNumbers) {
    struct Case {
        int code;
        unsigned long bits;
        bool linear, curved, bold;
    };
    // Code 3 becomes 64 + 128 = 192, linear and bold, while 5 is no older code and stays 5. 136
    // already holds the bold bit.
    const Case cases[] = {
        {0, 0, false, false, false},    {1, 64, true, false, false}, {2, 32, false, true, false},
        {3, 192, true, false, true},    {4, 160, false, true, true}, {5, 5, false, false, false},
        {136, 136, false, false, true},
    };
    for (const Case& c : cases) {
        const LinkStyle style(c.code);
        const LinkStyle copy(style);
        for (const LinkStyle* s : {&style, &copy}) {
            EXPECT_EQ(s->AsInt(), c.bits) << c.code;
            EXPECT_EQ(s->IsLinear(), c.linear) << c.code;
            EXPECT_EQ(s->IsCurved(), c.curved) << c.code;
            EXPECT_EQ(s->IsBold(), c.bold) << c.code;
            EXPECT_EQ(s->IsNormal(), c.bits == 0) << c.code;
        }
    }
    // The comparison uses the converted bits, so a style made from 3 equals 192 and not 3.
    EXPECT_FALSE(LinkStyle(3) == 3);
    EXPECT_TRUE(LinkStyle(3) == 192);
}

TEST(LinkStyle, FlagsSetAndClearIndependently) {
    LinkStyle style(0);
    style.SetBold(true);
    EXPECT_TRUE(style.IsBold());
    style.SetBold(false);
    EXPECT_TRUE(style.IsNormal());

    style.SetDashed(true);
    style.SetDotted(true);
    // Dashed and dotted can both be on; setting one does not clear the other.
    EXPECT_EQ(style.AsInt(), 24u);
    style.Set(true, LinkStyle::kCurved);
    style.SetLinear(true);
    EXPECT_TRUE(style.IsCurved() && style.IsLinear() && style.IsDotted() && style.IsDashed());
}
