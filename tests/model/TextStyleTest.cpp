/*
 * Checks text style runs in three forms: a single element, the big-endian scrap held in a handle,
 * and the style object that keeps a list of runs. Helpers build elements and raw scraps, and
 * reduce a result to its start offsets, so a test can tell which runs survived. Writing drops a
 * run that looks like the one before it, and reading skips such runs too. The last test sends a
 * style out to a scrap and back again.
 */
#include "app/Prefs.h"
#include "model/MacStyleHandle.h"
#include "model/TStyle.h"
#include "platform/PColor.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The ascent follows from the height, so the default height of 16 gives the ascent of 12 that the
// byte comparison expects.
StyleElement StyleRun(long start, int font = 3, int size = 12, RGBColor color = {},
                      SInt16 height = 16) {
    ScrpSTElement e;
    e.start = SInt32(start);
    e.font = SInt16(font);
    e.size = SInt16(size);
    e.color = color;
    e.height = height;
    e.ascent = SInt16(height - 4);
    return StyleElement(e);
}

// A scrap with the stated count, then the elements.
std::string Scrap(int count, const std::vector<StyleElement>& runs) {
    // Two bytes of count, then 20 for each element. The count is passed separately so that a scrap
    // can claim more or fewer elements than it holds.
    std::string s(2 + 20 * runs.size(), '\0');
    // A count of -1 is stored as 0xFFFF, which is how the negative case is made.
    toolbox::PutUInt16BE(s.data(), UInt16(count));
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].Element().Write(s.data() + 2 + 20 * i);
    return s;
}

std::vector<StyleElement> Read(const std::string& scrap) {
    StHandleBlock h(NewHandleFrom(scrap));
    return MacStyleHandle(h.Get()).AsStyleVector();
}

std::vector<long> Starts(const std::vector<StyleElement>& runs) {
    std::vector<long> starts;
    for (const auto& r : runs)
        starts.push_back(r.Start());
    return starts;
}

} // namespace

TEST(StyleElement, RoundsSizesAndKeepsFaceBits) {
    StyleElement e;
    // Halves round away from zero, so -2.5 gives -3. The result keeps only 16 bits: 65545 is
    // stored as 9.
    struct Case {
        double size;
        int stored;
    } cases[] = {{11.5, 12}, {-2.5, -3}, {11.49, 11}, {0.5, 1}, {65536.0 + 9, 9}};
    for (const auto& c : cases) {
        e.SetFontSize(c.size);
        EXPECT_EQ(e.FontSize(), c.stored) << c.size;
    }

    ScrpSTElement plain;
    plain.face = 0x40; // a face bit of the platform's own passes through
    StyleElement run(plain);
    run.SetBold(true);
    run.SetUnderline(true);
    EXPECT_TRUE(run.Bold());
    EXPECT_FALSE(run.Italic());
    EXPECT_TRUE(run.Underline());
    run.SetBold(false);
    run.SetItalic(true);
    // Clearing bold removes bit 1 alone. Italic (2), underline (4) and the foreign 0x40 remain,
    // making 0x46.
    EXPECT_EQ(run.Element().face, 0x40 | 2 | 4);

    run.SetColor(PColor(0x1234, 0x5678, 0x9ABC));
    EXPECT_EQ(run.Color(), PColor(0x1234, 0x5678, 0x9ABC));
    // The stored font wraps to 4464.
    run.SetFont(70000); // 16 bits
    EXPECT_EQ(run.Font(), 70000 - 65536);
}

TEST(MacStyleHandle, WritesOnlyRunsThatDifferInStyle) {
    const RGBColor red{0xFF00, 0, 0};
    // Same style but for start, line height and the low byte of a channel.
    const std::vector<StyleElement> same = {StyleRun(0, 3, 12, red, 16),
                                            StyleRun(5, 3, 12, red, 20),
                                            StyleRun(9, 3, 12, {0xFF7F, 0x00FF, 0}, 16)};
    // Colours compare by the high byte of each channel: 0xFF7F matches 0xFF00, and 0x00FF matches
    // 0. All three runs therefore count as one, and the scrap is 2 + 20 bytes.
    StHandleBlock scrap(MacStyleHandle::CreateMacStyleHandle(same));
    EXPECT_EQ(GetHandleSize(scrap.Get()), 22u);
    EXPECT_EQ(MacStyleHandle(scrap.Get()).GetCount(), 1);
    // In order: the count, a four-byte start, height 16, ascent 12, font 3, the face with a byte
    // after it, size 12 and three colour channels. The length is given explicitly because the
    // literal begins with a zero byte, where a plain conversion would stop.
    EXPECT_EQ(HandleToString(scrap.Get()), std::string("\0\x01"
                                                       "\0\0\0\0"
                                                       "\0\x10\0\x0c\0\x03\0\0\0\x0c"
                                                       "\xff\0\0\0\0\0",
                                                       22));

    // Each run is compared with its neighbour: 4 changes the font, 6 the size, 8 nothing, and 9
    // the high byte of red. Only 8 is dropped.
    const std::vector<StyleElement> different = {StyleRun(0), StyleRun(4, 4), StyleRun(6, 4, 14),
                                                 StyleRun(8, 4, 14),
                                                 StyleRun(9, 4, 14, {0x0100, 0, 0})};
    EXPECT_EQ(Starts(MacStyleHandle::RemoveExtraStyles(different)),
              (std::vector<long>{0, 4, 6, 9}));
    EXPECT_TRUE(MacStyleHandle::RemoveExtraStyles({}).empty());

    StyleElement bold = StyleRun(3);
    bold.SetBold(true);
    EXPECT_TRUE(MacStyleHandle::DifferentStyles(StyleRun(0).Element(), bold.Element()));
}

TEST(MacStyleHandle, ReadsWholeElementsUpToItsCount) {
    const std::vector<StyleElement> runs = {StyleRun(0), StyleRun(2, 4), StyleRun(5, 4),
                                            StyleRun(7, 5)};
    // Both the count and the bytes present limit the reading. The cut scrap lacks one byte of its
    // last element, so the run at 7 is lost, and the run at 5 is skipped as a repeat of 2, leaving
    // 0 and 2.
    struct Case {
        const char* name;
        std::string scrap;
        std::vector<long> starts;
    } cases[] = {
        {"all", Scrap(4, runs), {0, 2, 7}}, // the element like the one before it is skipped
        {"count 0", Scrap(0, runs), {}},
        {"count below the elements", Scrap(2, runs), {0, 2}},
        {"count beyond the elements", Scrap(9, runs), {0, 2, 7}},
        {"negative count", Scrap(-1, runs), {}},
        {"a cut element", Scrap(4, runs).substr(0, 2 + 20 * 3 + 19), {0, 2}},
        {"no count", std::string("\x01"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Starts(Read(c.scrap)), c.starts);
    }
    // A null handle reads as a scrap with no runs, and its data size is 0 rather than the two
    // bytes of a count.
    const MacStyleHandle none(nullptr);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetStyleDataSize(), 0);
    EXPECT_TRUE(none.AsStyleVector().empty());
}

TEST(MacStyleHandle, EditsElementsInPlace) {
    const RGBColor black{}, blue{0, 0, 0xFFFF};
    // The count claims 9 but two elements are there; the edits must reach both and stop at the end
    // of the bytes.
    StHandleBlock scrap(
        NewHandleFrom(Scrap(9, {StyleRun(0, 3, 12, black, 16), StyleRun(4, 21, 9, blue, 11)})));
    MacStyleHandle handle(scrap.Get());
    handle.ScaleBy(2);
    handle.TranslateColor(PColor::Black(), PColor(0xFFFF, 0, 0));
    Prefs prefs;
    // Font 21 maps to 300. Font 3 is given no entry, and falls back to 1.
    prefs.GetFontmap().Add(21, "Helvetica", 300);
    handle.TranslateFonts(&prefs);

    // Taken after all three edits, so it shows what they wrote into the handle itself. The
    // elements begin at bytes 2 and 22.
    const std::string bytes = HandleToString(scrap.Get());
    const ScrpSTElement a = ScrpSTElement::Read(bytes.data() + 2);
    const ScrpSTElement b = ScrpSTElement::Read(bytes.data() + 22);
    EXPECT_EQ(a.size, 24);
    EXPECT_EQ(a.height, 32);
    // The ascent scales along with size and height: 16 - 4 = 12, doubled to 24.
    EXPECT_EQ(a.ascent, 24);
    EXPECT_EQ(PColor(a.color), PColor(0xFFFF, 0, 0));
    EXPECT_EQ(a.font, 1); // no entry in the map
    EXPECT_EQ(b.size, 18);
    EXPECT_EQ(b.height, 22);
    EXPECT_EQ(PColor(b.color), PColor(blue));
    EXPECT_EQ(b.font, 300);
    EXPECT_EQ(handle.GetCount(), 9); // the count is left as it was
}

TEST(TStyle, KeepsRunsInTextOrder) {
    TStyle style;
    EXPECT_FALSE(style.HasStyle());
    style.SetStyleElement(0, StyleRun(0));
    // An index equal to the count appends and a lower one replaces. One past that would leave a
    // gap, so the count stays at 1 here.
    style.SetStyleElement(style.GetCount() + 1, StyleRun(50)); // ignored
    style.SetStyleElement(-1, StyleRun(60));                   // ignored
    style.SetStyleElement(style.GetCount(), StyleRun(8, 21));
    style.SetStyleElement(0, StyleRun(0, 22));
    ASSERT_EQ(style.GetCount(), 2);
    EXPECT_TRUE(style.HasStyle());
    EXPECT_EQ(style.GetStyleFont(0), 22);
    EXPECT_EQ(style.GetStyleFont(1), 21);
    // Asking for a font out of range answers 0, whereas asking for the whole style or element
    // throws.
    EXPECT_EQ(style.GetStyleFont(-1), 0);
    EXPECT_EQ(style.GetStyleFont(2), 0);
    EXPECT_EQ(style.GetStyle(1).start, 8);
    EXPECT_THROW(style.GetStyle(2), std::out_of_range);
    EXPECT_THROW(style.GetStyleElement(-1), std::out_of_range);

    const auto copy = style.Clone();
    // The clone holds its own runs: changing the source to font 99 leaves 22 in the copy.
    style.SetStyleElement(0, StyleRun(0, 99));
    EXPECT_EQ(copy->GetStyleFont(0), 22);
}

TEST(TStyle, ScalesSizesOnlyAndRecolours) {
    const RGBColor red{0xFFFF, 0, 0};
    TStyle style({StyleRun(0, 3, 12, red, 16), StyleRun(5, 3, 9, {}, 16)});
    style.ScaleBy(2);
    style.TranslateColor(PColor(red), PColor::Black());
    EXPECT_EQ(style.GetStyle(0).size, 24);
    // Unlike the scrap's ScaleBy, this one leaves the line height at 16.
    EXPECT_EQ(style.GetStyle(0).height, 16);
    EXPECT_EQ(style.GetStyle(1).size, 18);
    EXPECT_EQ(style.GetStyleElement(0).Color(), PColor::Black());

    Prefs prefs;
    prefs.GetFontmap().Add(3, "Geneva", 7);
    style.TranslateFonts(&prefs);
    EXPECT_EQ(style.GetStyleFont(0), 7);
}

TEST(TStyle, RoundTripsThroughTheScrap) {
    const std::unique_ptr<AbstractTextStyle> style = AbstractTextStyle::CreateFor(
        {StyleRun(0), StyleRun(3, 3), StyleRun(6, 21, 18, {0, 0x8000, 0})});
    // The run at 3 has the style of the run at 0, so two of the three are counted: 42 bytes.
    EXPECT_EQ(style->GetStyleDataSize(), 2 + 20 * 2);
    StHandleBlock scrap(style->MakeMacHandle());
    const auto read = AbstractTextStyle::Create();
    read->FromHandle(scrap.Get());
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetStyle(1).start, 6);
    EXPECT_EQ(read->GetStyleElement(1).Color(), PColor(0, 0x8000, 0));
    // Reading a null handle discards the runs read before it.
    read->FromHandle(nullptr);
    EXPECT_FALSE(read->HasStyle());
}
