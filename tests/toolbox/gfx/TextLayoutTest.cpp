#include "toolbox/gfx/TextLayout.h"

#include <gtest/gtest.h>

using toolbox::FontSpec;
using toolbox::TextBlock;

TEST(TextBlocks, LeadingWidensEachGapBetweenLinesOnly) {
    FontSpec font{"DejaVu Sans", 12};
    const double one = TextBlock(font, "a", 0).Height();
    const double two = TextBlock(font, "a\nb", 0).Height();
    font.leading = 10;
    EXPECT_NEAR(TextBlock(font, "a", 0).Height(), one, 0.01);
    EXPECT_NEAR(TextBlock(font, "a\nb", 0).Height(), two + 10, 0.01);
    // Striking through changes no measure.
    font.strike = true;
    EXPECT_NEAR(TextBlock(font, "a\nb", 0).Height(), two + 10, 0.01);
    EXPECT_NEAR(TextBlock(font, "a", 0).LineWidth(0),
                TextBlock(FontSpec{"DejaVu Sans", 12}, "a", 0).LineWidth(0), 0.01);
}
