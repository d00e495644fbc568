#include "TextFixture.h"

using namespace text_fixture;

// Mixed Arabic and Hangul at a few pixels aborted inside Pango's line breaking; at every width
// from none to eight pixels the text lays out, a narrow column below an em.
TEST(NarrowWrap, EveryWidthBelowACharacterLaysOutMixedScripts) {
    const std::string mixed = "\u0645\u0631\u062d\u0628\u0627 \uc548\ub155\u0644\u0627\ud55c\r"
                              "\u0628\u0651\uae00\u200d\u0627 abc";
    SInt32 column = 0;
    {
        Pane em(12);
        em.Set(mixed);
        column = WECountLines(em.we);
    }
    EXPECT_GT(column, 5);
    for (SInt32 width = 0; width <= 8; ++width) {
        Pane pane(width);
        pane.Set(mixed);
        const SInt32 lines = WECountLines(pane.we);
        // No width is no wrapping: the two paragraphs alone.
        EXPECT_EQ(lines, width == 0 ? 2 : column) << width;
        SInt32 start = 0, end = 0;
        WEGetLineRange(lines - 1, &start, &end, pane.we);
        EXPECT_EQ(end, pane.we->Length()) << width;
    }
}
