#include "toolbox/gfx/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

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

// A wrap width below one character aborted inside Pango's line breaking for some mixes of
// scripts; every width lays out, narrower than an em as a column an em wide.
TEST(TextBlocks, WidthsNarrowerThanACharacterLayOutAsAColumn) {
    const FontSpec font{"DejaVu Sans", 12};
    const std::string mixed = "\u0645\u0631\u062d\u0628\u0627 \uc548\ub155 \u0644\u0627\ud55c "
                              "abc \u0628\u0651\uae00\u200d\u0627";
    const int column = TextBlock(font, mixed, 12).LineCount();
    EXPECT_GT(column, 5);
    for (int width = 0; width <= 8; ++width) {
        const TextBlock block(font, mixed, width);
        EXPECT_EQ(block.LineCount(), width == 0 ? 1 : column) << width;
        EXPECT_GT(block.Height(), 0) << width;
    }
    EXPECT_EQ(toolbox::TextLayout::WrapWidth(4, 12), 12 * 1024);
    EXPECT_EQ(toolbox::TextLayout::WrapWidth(0.25, 0), 1024);
    EXPECT_EQ(toolbox::TextLayout::WrapWidth(300, 12), 300 * 1024);
}

// A block asked for again with the same font, text and width is the one laid out before;
// anything that changes the layout makes another, and a very long text is never kept.
TEST(TextBlocks, SharedBlocksAreTheSameLayoutForTheSameTextFontAndWidth) {
    FontSpec font;
    font.size = 12;
    const auto first = TextBlock::Shared(font, "a shared title", 80);
    EXPECT_EQ(TextBlock::Shared(font, "a shared title", 80), first);
    EXPECT_NE(TextBlock::Shared(font, "a shared title", 40), first);
    EXPECT_NE(TextBlock::Shared(font, "another title", 80), first);
    FontSpec bold = font;
    bold.weight = 700;
    EXPECT_NE(TextBlock::Shared(bold, "a shared title", 80), first);
    FontSpec spaced = font;
    spaced.leading = 3;
    EXPECT_NE(TextBlock::Shared(spaced, "a shared title", 80), first);
    // The shared block lays out as one made afresh.
    const TextBlock fresh(font, "a shared title", 80);
    EXPECT_EQ(first->LineCount(), fresh.LineCount());
    EXPECT_EQ(first->LineWidth(0), fresh.LineWidth(0));
    const std::string longText(20000, 'x');
    EXPECT_NE(TextBlock::Shared(font, longText, 0), TextBlock::Shared(font, longText, 0));
}
