// An input method's composition stands in the engine's text, marked, until the commit
// replaces it.

#include "toolbox/text/InlineInput.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextUnits.h"

#include <gtest/gtest.h>

using toolbox::text::Engine;
using toolbox::text::InlineInput;

namespace {

std::string Text(const Engine& e) {
    std::string out;
    EXPECT_EQ(e.StreamRange(0, e.Length(), FourCC("utf8"), 0, out), noErr);
    return out;
}

} // namespace

TEST(InlineInput, TheCompositionIsMarkedInPlaceAndTheCommitTakesItsPlace) {
    Engine engine;
    engine.Put(0, 0, "ab", toolbox::text::kEncodingUTF8, 0, {});
    engine.SetSelection(1, 1);
    InlineInput input(engine);
    input.SetComposition("n");
    input.SetComposition("ni\xE2\x80\x99"); // the composition grows in place
    EXPECT_EQ(Text(engine), "ani\xE2\x80\x99"
                            "b");
    EXPECT_EQ(engine.TSMHiliteAt(1), toolbox::text::kHiliteMarked);
    EXPECT_EQ(engine.TSMHiliteAt(3), toolbox::text::kHiliteMarked);
    EXPECT_NE(engine.TSMHiliteAt(4), toolbox::text::kHiliteMarked);

    input.Commit("\xE4\xBD\xA0\xF0\x9F\x92\xA1"); // 你💡
    EXPECT_EQ(Text(engine), "a\xE4\xBD\xA0\xF0\x9F\x92\xA1"
                            "b");
    EXPECT_FALSE(input.Composing());
    EXPECT_NE(engine.TSMHiliteAt(1), toolbox::text::kHiliteMarked);
    SInt32 start = 0, end = 0;
    engine.GetSelection(start, end);
    EXPECT_EQ(start, 4); // after the surrogate pair
    EXPECT_EQ(end, 4);

    std::string around;
    std::size_t caret = 0;
    ASSERT_TRUE(input.Surrounding(around, caret));
    EXPECT_EQ(around, "a\xE4\xBD\xA0\xF0\x9F\x92\xA1"
                      "b");
    EXPECT_EQ(caret, 8u);

    // The emoji is one character to delete; an empty composition takes itself out.
    input.DeleteSurrounding(1, 0);
    EXPECT_EQ(Text(engine), "a\xE4\xBD\xA0"
                            "b");
    input.SetComposition("x");
    input.SetComposition("");
    EXPECT_EQ(Text(engine), "a\xE4\xBD\xA0"
                            "b");
}
