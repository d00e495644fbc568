/*
 * Exercises the text facade in two settings. RecordingText replaces the primitives and records
 * what the style, ruler and feature calls pass down, so attribute lists can be compared byte for
 * byte without an engine. EngineText adopts a real instance for text conversion, copying,
 * alignment, caret colour and print sessions. Between the two, a bare facade with no instance
 * checks that engine calls raise an assertion error.
 */
#include "text/WText.h"

#include "platform/PColor.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<OSType, std::string>>;

// The facade's composites over its own primitives, recorded: no engine instance at all.
class RecordingText : public WText {
public:
    // One entry for each SetAttributes call, matched by index with the entry in ranges; an empty
    // list is recorded too.
    std::vector<Attributes> applied;
    std::vector<std::pair<SInt32, SInt32>> ranges;
    std::map<OSType, char> typingStyle; // what the null style reads
    std::map<SInt16, SInt16> features;
    std::vector<std::pair<SInt16, SInt16>> featureCalls;
    int changes = 0;

    // A fixed selection of 3 to 7, so composites that work on the selection must show exactly this
    // range in ranges.
    void GetTextSelection(SInt32& start, SInt32& end) override {
        start = 3;
        end = 7;
    }
    // Stands in for reading the typing style: the offset must be -2 and the value a single byte. A
    // tag that was not set up reads as 0.
    OSErr GetOneAttribute(SInt32 offset, OSType tag, void* value, std::size_t size) override {
        EXPECT_EQ(offset, -2);
        EXPECT_EQ(size, 1u);
        *static_cast<char*>(value) = typingStyle[tag];
        return noErr;
    }
    // Copies each value by its stated size, so the record stays valid after the caller's buffers
    // are gone.
    OSErr SetAttributes(SInt32 start, SInt32 end, UInt32 count, const OSType* tags,
                        const void* const* values, const std::size_t* sizes) override {
        Attributes list;
        for (UInt32 i = 0; i < count; ++i)
            list.emplace_back(tags[i], std::string(static_cast<const char*>(values[i]), sizes[i]));
        applied.push_back(list);
        ranges.emplace_back(start, end);
        // Reports the change from here, so a count of 1 in the tests also shows that the composite
        // above added no second report.
        UserChangedText();
        return noErr;
    }
    // Returns the setting from before the call. Actions 0 and 1 store a new one, any other action
    // just reads; a feature not seen before starts at 0.
    SInt16 FeatureFlag(SInt16 feature, SInt16 action) override {
        featureCalls.emplace_back(feature, action);
        const SInt16 was = features[feature];
        if (action == 0 || action == 1)
            features[feature] = action;
        return was;
    }
    void UserChangedText() override { ++changes; }
};

// Attribute values are compared as big-endian bytes whatever the host's order: 21 becomes 00 15.
std::string BE16(UInt16 v) {
    std::string b(2, '\0');
    toolbox::PutUInt16BE(b.data(), v);
    return b;
}

// Sizes and ruler fields are 16.16 fixed point, so 14 points is 14 << 16, or the bytes 00 0E 00
// 00.
std::string BE32(UInt32 v) {
    std::string b(4, '\0');
    toolbox::PutUInt32BE(b.data(), v);
    return b;
}

std::string Byte(char c) { return std::string(1, c); }

// Every field is distinct and nonzero, so a value stored under the wrong tag shows up. Face 1 | 4
// | 8 is bold, underline and outline, without italic.
const TextStyle kStyle{21, 1 | 4 | 8, 14, RGBColor{0x1111, 0x2222, 0x3333}};

} // namespace

// The mode bits choose fields: 1 font, 2 face, 4 size, 8 colour. The list keeps the order font,
// size, colour, face whatever bits are set, and a mode that selects nothing still makes one call
// with an empty list.
TEST(WText, SetStyleBuildsOneListByModeBits) {
    const std::string colour = BE16(0x1111) + BE16(0x2222) + BE16(0x3333);
    struct Case {
        SInt16 mode;
        Attributes expected;
    };
    const Case cases[] = {
        {0, {}},
        {1, {{FourCC("font"), BE16(21)}}},
        {4, {{FourCC("ptsz"), BE32(14u << 16)}}},
        {8, {{FourCC("colr"), colour}}},
        // Face bits 0 and 2 set, 1 clear; bit 3 (outline) is not one the engine takes.
        {2, {{FourCC("bold"), Byte(1)}, {FourCC("ital"), Byte(0)}, {FourCC("undl"), Byte(1)}}},
        {15,
         {{FourCC("font"), BE16(21)},
          {FourCC("ptsz"), BE32(14u << 16)},
          {FourCC("colr"), colour},
          {FourCC("bold"), Byte(1)},
          {FourCC("ital"), Byte(0)},
          {FourCC("undl"), Byte(1)}}},
        {16, {}}, // adding to the size does nothing
        {32, {}}, // toggling without the face changes nothing
        {16 | 4, {{FourCC("ptsz"), BE32(14u << 16)}}},
    };
    for (const Case& c : cases) {
        RecordingText text;
        EXPECT_EQ(text.SetStyle(c.mode, kStyle), noErr);
        ASSERT_EQ(text.applied.size(), 1u) << c.mode;
        EXPECT_EQ(text.applied[0], c.expected) << "mode " << c.mode;
        EXPECT_EQ(text.ranges[0], std::make_pair(SInt32(3), SInt32(7)));
        EXPECT_EQ(text.changes, 1);
    }
}

// With bits 2 and 32 together, each face is the typing style's value, inverted where the record
// has that face: bold 1 becomes 0, italic stays 1, underline stays 0.
TEST(WText, ToggleInvertsTheTypingStyleWhereTheRecordHasTheFace) {
    RecordingText text;
    text.typingStyle = {{FourCC("bold"), 1}, {FourCC("ital"), 1}, {FourCC("undl"), 0}};
    const TextStyle boldOnly{0, 1, 0, {}};
    text.SetStyle(2 | 32, boldOnly);
    // Bold was on and the record has it: off. Italic and underline keep the typing style.
    EXPECT_EQ(text.applied.at(0), (Attributes{{FourCC("bold"), Byte(0)},
                                              {FourCC("ital"), Byte(1)},
                                              {FourCC("undl"), Byte(0)}}));

    // The typing style is empty here and reads 0 for all three faces, so a record with all of them
    // turns each one on.
    RecordingText plain;
    plain.SetStyle(2 | 32, TextStyle{0, 1 | 2 | 4, 0, {}});
    EXPECT_EQ(plain.applied.at(0), (Attributes{{FourCC("bold"), Byte(1)},
                                               {FourCC("ital"), Byte(1)},
                                               {FourCC("undl"), Byte(1)}}));
}

// Mask bits 4 to 128 stand for the six fields after the record's first, in order. Bits outside
// 0xFC select nothing, so 0x7F03 | 16 yields only the field for 16.
TEST(WText, SetRulerTakesTheMaskedFieldsInOrder) {
    // The leading 99 is a decoy: reading one field too early would put it in the output.
    const WERuler ruler{99, 1 << 16, 2 << 16, 3 << 16, 4 << 16, 5 << 16, 6 << 16};
    struct Case {
        SInt16 mask;
        std::vector<OSType> tags;
    };
    const Case cases[] = {
        {3, {}},
        {4, {FourCC("lein")}},
        {8 | 128, {FourCC("riin"), FourCC("spaf")}},
        {0xFC,
         {FourCC("lein"), FourCC("riin"), FourCC("fidt"), FourCC("ledg"), FourCC("spbe"),
          FourCC("spaf")}},
        {SInt16(0x7F03 | 16), {FourCC("fidt")}},
    };
    for (const Case& c : cases) {
        RecordingText text;
        text.SetRuler(c.mask, ruler);
        ASSERT_EQ(text.applied.size(), 1u);
        std::vector<OSType> tags;
        for (const auto& [tag, value] : text.applied[0]) {
            tags.push_back(tag);
            // Each field is its own: lein 1, riin 2 ... spaf 6, never the record's first.
            static const std::map<OSType, UInt32> kValue = {
                {FourCC("lein"), 1}, {FourCC("riin"), 2}, {FourCC("fidt"), 3},
                {FourCC("ledg"), 4}, {FourCC("spbe"), 5}, {FourCC("spaf"), 6}};
            // Looking the tag up with at() makes an unexpected tag throw instead of quietly
            // comparing with 0.
            EXPECT_EQ(value, BE32(kValue.at(tag) << 16));
        }
        EXPECT_EQ(tags, c.tags) << "mask " << c.mask;
        EXPECT_EQ(text.ranges[0], std::make_pair(SInt32(3), SInt32(7)));
        EXPECT_EQ(text.changes, 1);
    }
    // The overload with explicit offsets must use them and not the selection of 3 to 7.
    RecordingText ranged;
    ranged.SetRuler(10, 20, 4, ruler);
    EXPECT_EQ(ranged.ranges.at(0), std::make_pair(SInt32(10), SInt32(20)));
}

// A guard sets the feature when it is made and puts back the value it found when it ends. The
// outer one finds 0 and the inner one finds 1, so unwinding gives 1 and then 0.
TEST(WText, NestedFeatureGuardsRestoreInOrder) {
    RecordingText text;
    {
        StFeatureFlag outer(12, 1, &text);
        EXPECT_EQ(text.features[12], 1);
        {
            StFeatureFlag inner(12, 0, &text);
            EXPECT_EQ(text.features[12], 0);
        }
        EXPECT_EQ(text.features[12], 1);
    }
    EXPECT_EQ(text.features[12], 0);
    EXPECT_EQ(text.featureCalls,
              (std::vector<std::pair<SInt16, SInt16>>{{12, 1}, {12, 0}, {12, 1}, {12, 0}}));
    // A guard over no facade does nothing; one over no instance refuses.
    { StFeatureFlag none(5, 1, static_cast<WText*>(nullptr)); }
    try {
        // The casts pick the constructor, since a plain nullptr would fit either pointer type.
        // With no instance the constructor throws, so FAIL is reached only if it does not.
        StFeatureFlag none(5, 1, static_cast<WEReference>(nullptr));
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

// Nothing has been adopted into this facade, so each call in the list has to raise the assertion
// error before it touches the engine. The arguments are only placeholders that let the calls
// compile.
TEST(WText, EveryEngineCallWithoutAnInstanceRaisesAssert) {
    WText text;
    SInt32 a = 0, b = 0;
    LongRect r;
    Boolean flag = false;
    char buffer[8] = {};
    const std::vector<std::function<void()>> calls = {
        [&] { DisposeHandle(text.GetText()); },
        [&] { text.GetChar(0); },
        [&] { text.GetTextLength(); },
        [&] { text.GetTextSelection(a, b); },
        [&] { text.SetTextSelection(0, 1); },
        [&] { text.GetDestRect(r); },
        [&] { text.SetViewRect(r); },
        [&] { text.CountLines(); },
        [&] { text.Key(u'a', 0); },
        [&] { text.SetStyle(1, kStyle); },
        [&] { text.SetAlignment(1); },
        [&] { text.GetAlignment(); },
        [&] { text.SetRuler(4, WERuler{}); },
        [&] { text.CopyRangeUnicode(0, 1, nullptr, nullptr, nullptr); },
        [&] { text.GetOneAttribute(0, FourCC("bold"), buffer, 1); },
        [&] { text.Undo(); },
        [&] { text.GetUndoInfo(flag); },
        [&] { text.PasteUnformatted(); },
        [&] { text.FeatureFlag(5, -1); },
        [&] { text.SetCaretColor(PColor(1, 2, 3)); },
        [&] {
            text.NewWastePrintSession(LongRect{0, 0, 100, 100});
        },
        [&] { text.GetHiliteRgn(0, 1); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        try {
            calls[i]();
            // Not fatal, so one call that fails to raise does not hide the results of those after
            // it; the index in the message points into the list.
            ADD_FAILURE() << "call " << i << " raised nothing";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_AssertFailed) << "call " << i;
        }
    }
    // The hooks and the print calls with no session reach no instance.
    text.UserChangedText();
    text.CheckScroll();
    EXPECT_EQ(text.CountPrintPages(), 0);
}

namespace {

// The facade over a real engine instance.
class EngineText : public WText {
public:
    // The facade takes the instance over through AdoptWEHandle, and nothing in this class disposes
    // of it. The text is laid out 300 wide in a view 200 high.
    EngineText() {
        WEReference we = nullptr;
        const LongRect dest{0, 0, 0, 300}, view{0, 0, 200, 300};
        EXPECT_EQ(WENew(&dest, &view, 0, &we), noErr);
        AdoptWEHandle(we);
    }
    // Replaces everything from 0 to the current length. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void Set(const std::string& utf8) {
        ASSERT_EQ(Put(0, GetTextLength(), utf8.data(), SInt32(utf8.size()),
                      toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr),
                  noErr);
    }
    int changes = 0;
    void UserChangedText() override { ++changes; }
};

// For calls that return a handle the caller must dispose of: the bytes are copied out first, and
// the handle is not usable afterwards.
std::string Take(Handle h) {
    std::string s = HandleToString(h);
    DisposeHandle(h);
    return s;
}

} // namespace

// The same text is read in two ways: GetText gives Mac Roman, where a character without a place
// becomes "?", while the Unicode copy returns the original bytes.
TEST(WText, TextFlavoursOfNonRomanText) {
    struct Case {
        std::string utf8;
        std::string macRoman; // what 'TEXT' keeps
    };
    const Case cases[] = {
        {"\xC3\xA9", "\x8E"},                 // é
        {"\xE2\x82\xAC", "\xDB"},             // €
        {"\xC3\xA9\xE2\x82\xAC", "\x8E\xDB"}, // both
        {"\xE2\x98\x83", "?"},                // ☃ has no Mac Roman form
    };
    for (const Case& c : cases) {
        EngineText text;
        text.Set(c.utf8);
        EXPECT_EQ(Take(text.GetText()), c.macRoman);
        StHandleBlock utf8(NewHandle(0));
        EXPECT_EQ(text.CopyRangeUnicode(0, text.GetTextLength(), utf8.Get(), nullptr, nullptr),
                  noErr);
        EXPECT_EQ(HandleToString(utf8.Get()), c.utf8);
    }
}

// The handles passed in decide what is copied: text, styles, objects and a further one that must
// come back unchanged. Null handles skip their part.
TEST(WText, CopyRangeStreamsTextStylesAndObjects) {
    EngineText text;
    text.Set("a");
    // Puts the caret after "a", so the object lands at offset 1 and the range 0 to 2 covers both.
    text.SetTextSelection(1, 1);
    Point size{10, 10};
    ASSERT_EQ(WEInsertObject(FourCC("PICT"), nullptr, size, text.GetWEHandle()), noErr);
    StHandleBlock utf8(NewHandle(0)), styl(NewHandle(0)), soup(NewHandle(0)), kept(NewHandle(3));
    EXPECT_EQ(text.CopyRangeUnicode(0, 2, utf8.Get(), styl.Get(), soup.Get(), kept.Get()), noErr);
    // The object shows up in the text as U+FFFC, the object replacement character, which is EF BF
    // BC in UTF-8.
    EXPECT_EQ(HandleToString(utf8.Get()), "a\xEF\xBF\xBC"); // the object's place
    EXPECT_GT(GetHandleSize(styl.Get()), 0u);
    EXPECT_GT(GetHandleSize(soup.Get()), 0u);
    EXPECT_EQ(GetHandleSize(kept.Get()), 3u); // left alone
    StHandleBlock roman(NewHandle(0));
    EXPECT_EQ(text.CopyRange(0, 1, roman.Get(), nullptr, nullptr), noErr);
    EXPECT_EQ(HandleToString(roman.Get()), "a");
}

// The values 1, -1 and 0 read back as set. An unknown value such as 7 reads back as 0, and so does
// full justification, which is set here directly as an attribute.
TEST(WText, AlignmentRoundTripsAndFullJustificationReadsLeft) {
    EngineText text;
    text.Set("one\rtwo");
    text.SetTextSelection(0, 1);
    for (SInt16 a : {SInt16(1), SInt16(-1), SInt16(0)}) {
        text.SetAlignment(a);
        EXPECT_EQ(text.GetAlignment(), a);
    }
    text.SetAlignment(7);
    EXPECT_EQ(text.GetAlignment(), 0);
    const std::string full = BE32(FourCC("full"));
    ASSERT_EQ(text.SetOneAttribute(0, 1, FourCC("pjst"), full.data(), 4), noErr);
    EXPECT_EQ(text.GetAlignment(), 0);
    // Three calls in the loop and one with 7; neither loading the text nor setting the attribute
    // directly adds to the count.
    EXPECT_EQ(text.changes, 4); // one change report per SetAlignment
}

// Repeats the toggle on an engine that really stores the style. Bold and italic are set outright,
// then a record with bold alone is toggled, which must clear bold and leave italic on.
TEST(WText, ToggledBoldOnTheRealEngine) {
    EngineText text;
    text.Set("bold");
    text.SetTextSelection(0, 4);
    text.SetStyle(2, TextStyle{0, 1 | 2, 0, {}});
    char bold = 0, italic = 0;
    text.GetOneAttribute(0, FourCC("bold"), &bold, 1);
    text.GetOneAttribute(0, FourCC("ital"), &italic, 1);
    EXPECT_EQ(bold, 1);
    EXPECT_EQ(italic, 1);
    text.SetStyle(2 | 32, TextStyle{0, 1, 0, {}});
    text.GetOneAttribute(0, FourCC("bold"), &bold, 1);
    text.GetOneAttribute(0, FourCC("ital"), &italic, 1);
    EXPECT_EQ(bold, 0);
    EXPECT_EQ(italic, 1);
}

// Colour components of 16 bits become floats from 0 to 1: 0xFFFF gives 1.0 and 0x8000 about 0.5,
// hence the tolerance. The fourth value, which PColor was not given, reads 1.
TEST(WText, CaretColourAndPrintPages) {
    EngineText text;
    text.SetCaretColor(PColor(0xFFFF, 0, 0x8000));
    float caret[4] = {};
    ASSERT_EQ(WEGetViewInfo(FourCC("cart"), caret, WEGetCurrentView(text.GetWEHandle())), noErr);
    EXPECT_NEAR(caret[0], 1.0, 0.001);
    EXPECT_EQ(caret[1], 0.0f);
    EXPECT_NEAR(caret[2], 0.5, 0.001);
    EXPECT_EQ(caret[3], 1.0f);

    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "line\r";
    text.Set(many);
    // A page 100 high is too short for forty lines, while the one 10000 high below holds them all,
    // so the page count shows which session is in use.
    ASSERT_EQ(text.NewWastePrintSession(LongRect{0, 0, 100, 200}), noErr);
    const SInt32 pages = text.CountPrintPages();
    EXPECT_GT(pages, 1);
    ASSERT_EQ(text.NewWastePrintSession(LongRect{0, 0, 10000, 200}), noErr); // replaces it
    EXPECT_EQ(text.CountPrintPages(), 1);
    text.DisposeWastePrintSession();
    EXPECT_FALSE(text.HasPrintSession());
}
