/*
 * Checks where a pane puts its text: the point of an offset, the offset under a point, the range
 * of a line and the height of lines. Each test fills a pane of fixed width and compares answers
 * with one another, with an unstyled pane or with sums, so most expectations don't rest on the
 * font's measures. The last test also edits the text and widens the destination, where every query
 * has to answer for the new state.
 */
#include "TextFixture.h"

#include <cmath>

using namespace text_fixture;
using namespace toolbox;
using toolbox::text::TextUnits;

namespace {

// Holds one unit pair (the emoji lies beyond the first Unicode plane), a paragraph long enough to
// wrap, an empty paragraph between two CRs, and a last paragraph with no CR after it.
const char* const kProse =
    "The quick brown fox jumps over the lazy dog, then naps in the sun "
    "beside a quiet \xF0\x9F\x98\x80 river.\rA second paragraph\r\rafter an empty one.";

} // namespace

TEST(TextLayout, PointsAndOffsetsRoundTripEverywhere) {
    Pane pane(150);
    pane.Set(kProse);
    const SInt32 length = pane.we->Length();
    ASSERT_GT(WECountLines(pane.we), 5); // the first paragraph wraps
    SInt32 wraps = 0;
    // Runs up to and including the length, since the place after the last unit is a caret position
    // too.
    for (SInt32 o = 0; o <= length; ++o) {
        if (o > 0 && TextUnits::IsLowSurrogate(pane.we->Model().Text()[std::size_t(o)]))
            continue; // inside a pair
        const LongPt p = pane.Point(o);
        EXPECT_EQ(pane.Offset(p), o) << "offset " << o;
        SInt32 line = WEOffsetToLine(o, pane.we), start = 0, end = 0;
        WEGetLineRange(line, &start, &end, pane.we);
        // A line start that doesn't follow a CR (13) can come only from wrapping. Testing `o > 0`
        // first keeps `o - 1` from going below zero.
        if (o == start && o > 0 && pane.we->Model().Text()[std::size_t(o - 1)] != 13) {
            // A wrap: the following side starts the next line, the preceding side ends the
            // line before, on the same row as the unit before it.
            ++wraps;
            EXPECT_EQ(p.h, 0);
            EXPECT_LT(pane.Point(o, -50).v, p.v);
            EXPECT_EQ(pane.Point(o, -50).v, pane.Point(o - 1).v);
        }
    }
    // Shows that the checks inside the branch above really ran.
    EXPECT_GE(wraps, 3);
    // Above the text is its start, below it its end.
    EXPECT_EQ(pane.Offset(LongPt{-5, 40}), 0);
    // LongPt takes v before h, so this point is five below the bottom at the left edge.
    EXPECT_EQ(pane.Offset(LongPt{pane.Dest().bottom + 5, 0}), length);
    // The empty paragraph has a line of its own.
    const SInt32 empty = SInt32(pane.we->Model().Text().find(u"\r\r")) + 1;
    // `find` gives the first CR; one further is the second CR, the empty paragraph's own unit, and
    // one further again starts the last paragraph.
    EXPECT_EQ(WEOffsetToLine(empty, pane.we) + 1, WEOffsetToLine(empty + 1, pane.we));
}

TEST(TextLayout, ParagraphFormatsPlaceLines) {
    const std::string kLong = "Words enough to wrap onto a second line at this width surely.";
    Pane plain(200);
    plain.Set(kLong);
    // The unstyled height and first line end are the yardsticks for the cases that capture them.
    const SInt16 natural = plain.LineHeight(0);
    SInt32 plainFirstEnd = 0, ignored = 0;
    WEGetLineRange(0, &ignored, &plainFirstEnd, plain.we);

    struct Case {
        const char* name;
        std::vector<std::pair<OSType, std::string>> ruler;
        std::string text;
        std::function<void(Pane&)> check;
    };
    // Measures are 16.16 fixed point: `36 << 16` is 36, and `1 << 15` is a half, which as line
    // spacing makes 1.5 times the natural height.
    const std::vector<Case> cases = {
        {"left indent",
         {{FourCC("lein"), Fixed(36 << 16)}},
         kLong,
         [](Pane& p) {
             EXPECT_EQ(p.Point(0).h, 36);
             SInt32 s = 0, e = 0;
             WEGetLineRange(1, &s, &e, p.we);
             EXPECT_EQ(p.Point(s).h, 36);
         }},
        {"hanging first line",
         {{FourCC("lein"), Fixed(36 << 16)}, {FourCC("fidt"), Fixed(-18 << 16)}},
         kLong,
         [](Pane& p) {
             // The first line's indent adds to the left one: 36 - 18 = 18. Later lines keep 36.
             EXPECT_EQ(p.Point(0).h, 18);
             SInt32 s = 0, e = 0;
             WEGetLineRange(1, &s, &e, p.we);
             EXPECT_EQ(p.Point(s).h, 36);
         }},
        {"right indent",
         {{FourCC("riin"), Fixed(18 << 16)}},
         kLong,
         [&](Pane& p) {
             SInt32 s = 0, e = 0, eNegative = 0;
             WEGetLineRange(0, &s, &e, p.we);
             EXPECT_LT(e, plainFirstEnd + 1);
             EXPECT_LE(p.Point(e - 1).h, 200 - 18);
             // A negative right indent breaks the line where the positive one of the same size
             // did.
             p.Ruler({{FourCC("riin"), Fixed(-18 << 16)}});
             WEGetLineRange(0, &s, &eNegative, p.we);
             EXPECT_EQ(eNegative, e);
         }},
        {"line spacing",
         {{FourCC("ledg"), Fixed(1 << 15)}},
         kLong,
         [&](Pane& p) { EXPECT_NEAR(p.LineHeight(0), natural * 1.5, 1); }},
        {"space before",
         {{FourCC("spbe"), Fixed(8 << 16)}},
         "one\rtwo",
         [&](Pane& p) {
             // The space counts into the height of its line, even on the first paragraph. Offset 4
             // is the start of "two", whose point is the top of the second line.
             EXPECT_EQ(p.LineHeight(0), natural + 8);
             EXPECT_EQ(p.Point(4).v, natural + 8);
             EXPECT_EQ(p.LineHeight(4), natural + 8);
         }},
        {"tab stop", {}, "a\tb", [](Pane& p) { EXPECT_EQ(p.Point(2).h, 36); }},
        {"explicit tab stop",
         {{FourCC("tabs"),
           [] {
               // A count of four bytes, then records of twelve: position, alignment and a third
               // code. There is room for twenty, but the count of 1 makes the first the one in
               // use.
               std::string t(4 + 20 * 12, '\0');
               PutUInt32BE(t.data(), 1);
               PutUInt32BE(t.data() + 4, UInt32(100 << 16));
               PutUInt32BE(t.data() + 8, FourCC("left"));
               PutUInt32BE(t.data() + 12, FourCC("NONE"));
               return t;
           }()}},
         "a\tb\tc",
         [](Pane& p) {
             EXPECT_EQ(p.Point(2).h, 100);
             EXPECT_EQ(p.Point(4).h, 136); // every 36 points past the last stop
         }},
        {"centred",
         {{FourCC("pjst"), Fixed(SInt32(FourCC("cent")))}},
         "abc",
         [](Pane& p) { EXPECT_NEAR((p.Point(0).h + p.Point(3).h) / 2.0, 100, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pane pane(200);
        pane.Set(c.text);
        if (!c.ruler.empty())
            pane.Ruler(c.ruler);
        c.check(pane);
    }
}

TEST(TextLayout, DestinationIsAsTallAsItsLines) {
    Pane pane(150);
    pane.Set(kProse);
    auto sum = [&] {
        SInt32 total = 0;
        for (SInt32 i = 0; i < WECountLines(pane.we); ++i)
            total += WEGetHeight(i, i, pane.we);
        return total;
    };
    const LongRect before = pane.Dest();
    EXPECT_EQ(before.bottom - before.top, sum());
    EXPECT_EQ(WEGetHeight(0, WECountLines(pane.we) - 1, pane.we), sum());
    const SInt32 lines = WECountLines(pane.we);
    ASSERT_EQ(pane.we->Put(pane.we->Length(), pane.we->Length(), "\rmore",
                           toolbox::text::kEncodingUTF8, 0, {}),
              noErr);
    EXPECT_EQ(WECountLines(pane.we), lines + 1);
    EXPECT_EQ(pane.Dest().bottom - pane.Dest().top, sum());
    EXPECT_GT(pane.Dest().bottom, before.bottom);
    // Laid out lazily: with recalculation inhibited a query still sees the edit.
    WEFeatureFlag(toolbox::text::weFInhibitRecal, 1, pane.we);
    // The CR gives "x" a paragraph, and so a line, of its own.
    ASSERT_EQ(pane.we->Put(0, 0, "x\r", toolbox::text::kEncodingUTF8, 0, {}), noErr);
    EXPECT_EQ(WECountLines(pane.we), lines + 2);
    // A wider destination rewraps everything.
    LongRect wide = pane.Dest();
    wide.right = 2000;
    WESetDestRect(&wide, pane.we);
    // One line per paragraph: "x", the long one, "A second paragraph", the empty one, "after an
    // empty one." and "more".
    EXPECT_EQ(WECountLines(pane.we), 6);
}
