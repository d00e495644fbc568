/*
 * Drives the text engine through its edits and compares what it then streams out. Offsets count
 * UTF-16 units, not bytes, and attribute values travel as big-endian byte strings under
 * four-character tags. Most checks go through the engine class itself; one test uses the WE calls
 * that take a reference. Undo, clipboard and RTF are judged by whole streams, so a format that is
 * lost anywhere shows up as a difference.
 */
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/RTFReader.h"
#include "toolbox/text/RTFWriter.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <gtest/gtest.h>

using namespace toolbox;
using namespace toolbox::text;

namespace {

// Shared by the tests that install RecordFlux, so each clears it before it starts recording.
std::vector<std::pair<SInt32, SInt32>> gFlux;
void RecordFlux(SInt32 offset, SInt32 delta, void*) { gFlux.emplace_back(offset, delta); }

// The default end is the largest SInt32, which takes the stream to the end of whatever text there
// is.
std::string Stream(Engine& e, OSType flavor, SInt32 start = 0, SInt32 end = 0x7FFFFFFF) {
    std::string out;
    EXPECT_EQ(e.StreamRange(start, end, flavor, 0, out), noErr);
    return out;
}

// The assertion leaves only this helper when it fails; the calling test goes on.
void PutUTF8(Engine& e, SInt32 start, SInt32 end, const std::string& text,
             std::vector<std::pair<OSType, std::string>> flavors = {}) {
    ASSERT_EQ(e.Put(start, end, text, kEncodingUTF8, 0, flavors), noErr);
}

// Lengths are 16.16 fixed point: Fixed(36 << 16) is 36 points, the bytes 00 24 00 00. A negative
// value keeps its two's complement bits, and a four-character tag passes through unchanged.
std::string Fixed(SInt32 v) {
    std::string b(4, '\0');
    PutUInt32BE(b.data(), UInt32(v));
    return b;
}

// Every flavour the engine keeps, for byte-for-byte comparisons.
std::string Snapshot(Engine& e) {
    // Each stream ends in a bar, which marks where one flavour stops and the next begins in a
    // failure message.
    std::string all;
    for (OSType f : {FourCC("utf8"), FourCC("styl"), FourCC("SOUP"), FourCC("WEru"), FourCC("WEpf"),
                     FourCC("RTF ")})
        all += Stream(e, f) + "|";
    return all;
}

} // namespace

TEST(TextEngine, PutCountsUnitsAndDecodesEncodings) {
    Engine e;
    PutUTF8(e, 0, 0, "caf\xC3\xA9");
    // Five bytes of UTF-8 make four units, as the last letter takes two bytes.
    EXPECT_EQ(e.Length(), 4);
    ASSERT_EQ(e.Put(4, 4, "\xA5", kEncodingMacRoman, 0, {}), noErr);
    // 0xA5 is the bullet in Mac Roman.
    EXPECT_EQ(e.Model().Text()[4], u'\u2022');
    // Non-BMP: two units; objects and surrogates write "?" as 'TEXT'.
    PutUTF8(e, 5, 5, "\xF0\x9F\x98\x80");
    EXPECT_EQ(e.Length(), 7);
    // In 'TEXT' the accented letter is the one byte 0x8E, and the two halves of the surrogate pair
    // write one question mark each.
    EXPECT_EQ(Stream(e, FourCC("TEXT")), "caf\x8E\xA5??");
    EXPECT_EQ(e.GetChar(3), SInt8(0x8E));
    // A range past the end is clamped.
    PutUTF8(e, 4, 1000, "!");
    // 1000 is cut to 7, so the put replaces the bullet and both halves of the pair.
    EXPECT_EQ(Stream(e, FourCC("utf8")), "caf\xC3\xA9!");
}

TEST(TextEngine, ReplacementReportsRemovalThenInsertion) {
    Engine e;
    PutUTF8(e, 0, 0, "hello world");
    gFlux.clear();
    WEFluxUPP hook = RecordFlux;
    // The selector takes the address of a variable holding the hook, not the hook itself.
    ASSERT_EQ(e.SetInfo(FourCC("flux"), &hook), noErr);
    PutUTF8(e, 6, 11, "there!");
    ASSERT_EQ(gFlux.size(), 2u);
    // Five units go from offset 6 before six come in at the same place, so a listener that adds up
    // the deltas has the right length after each call.
    EXPECT_EQ(gFlux[0], std::make_pair(6, -5));
    EXPECT_EQ(gFlux[1], std::make_pair(6, 6));
    gFlux.clear();
    ASSERT_EQ(e.SetAttributes(0, 5, {{FourCC("bold"), std::string(1, '\1')}}), noErr);
    ASSERT_EQ(e.SetAttributes(0, 5, {{FourCC("bold"), std::string(1, '\1')}}), noErr);
    ASSERT_EQ(gFlux.size(), 1u); // the second write changed nothing
    // A change of style alone reports a delta of zero.
    EXPECT_EQ(gFlux[0], std::make_pair(0, 0));
}

TEST(TextEngine, StyleScrapIsRelativeToThePutAndSized) {
    Engine e;
    PutUTF8(e, 0, 0, "abcdef");
    ASSERT_EQ(e.SetAttributes(3, 5, {{FourCC("bold"), std::string(1, '\1')}}), noErr);
    const std::string styl = Stream(e, FourCC("styl"), 2, 6);
    // Units 2 to 6 cross three runs, plain, bold and plain: a two-byte count and 20 bytes for each
    // run.
    ASSERT_EQ(styl.size(), 2u + 20 * 3);
    EXPECT_EQ(GetUInt16BE(styl.data()), 3);
    // Each entry begins with its start, counted from the start of the range: bold from 3 is
    // written as 1, and the plain run from 5 as 3.
    EXPECT_EQ(GetSInt32BE(styl.data() + 2 + 20), 1);
    EXPECT_EQ(GetSInt32BE(styl.data() + 2 + 40), 3);
    // Put into another engine at 10: runs land relative to the put.
    Engine other;
    PutUTF8(other, 0, 0, "0123456789");
    std::vector<std::pair<OSType, std::string>> flavors;
    flavors.emplace_back(FourCC("styl"), styl);
    PutUTF8(other, 10, 10, "cdef", flavors);
    std::string v;
    // The bold run starts 1 into the scrap, so put at 10 it covers 11 and 12 and neither
    // neighbour.
    other.GetAttribute(11, FourCC("bold"), v);
    EXPECT_EQ(v[0], 1) << Stream(other, FourCC("RTF "));
    other.GetAttribute(10, FourCC("bold"), v);
    EXPECT_EQ(v[0], 0);
    other.GetAttribute(13, FourCC("bold"), v);
    EXPECT_EQ(v[0], 0);
}

TEST(TextEngine, RulerSurvivesAPutAndNewParagraphsTakeIt) {
    Engine e;
    PutUTF8(e, 0, 0, "one\rtwo");
    // A ruler belongs to the whole paragraph, so an empty range is enough to set it.
    ASSERT_EQ(e.SetAttributes(0, 0, {{FourCC("lein"), Fixed(36 << 16)}}), noErr);
    // The text becomes "oX\rY\re\rtwo": the first paragraph is split in three and each part must
    // keep the indent.
    PutUTF8(e, 1, 2, "X\rY\r");
    std::string v;
    // The comma operator runs GetAttribute first, so v is filled before its bytes are read.
    for (SInt32 at : {0, 2, 4})
        EXPECT_EQ((e.GetAttribute(at, FourCC("lein"), v), GetSInt32BE(v.data())), 36 << 16) << at;
    // The last unit is in "two", which never had the indent.
    EXPECT_EQ((e.GetAttribute(e.Length() - 1, FourCC("lein"), v), GetSInt32BE(v.data())), 0);
}

TEST(TextEngine, AttributeRules) {
    Engine e;
    PutUTF8(e, 0, 0, "abcdef");
    std::string v;
    // An empty range styles what is typed next.
    e.SetSelection(3, 3);
    // With nothing selected the style is held for the next key. Offset -2 reads that held style,
    // while the unit already at 3 stays as it was.
    ASSERT_EQ(e.SetAttributes(3, 3, {{FourCC("ital"), std::string(1, '\1')}}), noErr);
    EXPECT_EQ((e.GetAttribute(-2, FourCC("ital"), v), v[0]), 1);
    EXPECT_EQ((e.GetAttribute(3, FourCC("ital"), v), v[0]), 0);
    e.Key(u'x');
    // The typed letter now stands at 3 and has taken the held style.
    EXPECT_EQ((e.GetAttribute(3, FourCC("ital"), v), v[0]), 1);
    // '+shf' adds to 'xshf'; 'pptm' 1 clears 'pbcl'.
    ASSERT_EQ(e.SetAttributes(0, 2, {{FourCC("xshf"), Fixed(2 << 16)}}), noErr);
    ASSERT_EQ(e.SetAttributes(0, 2, {{FourCC("+shf"), Fixed(3 << 16)}}), noErr);
    // 2 and 3 points add up to 5; a plain 'xshf' would have replaced the value.
    EXPECT_EQ((e.GetAttribute(0, FourCC("xshf"), v), GetSInt32BE(v.data())), 5 << 16);
    ASSERT_EQ(e.SetAttributes(0, 2, {{FourCC("pbcl"), std::string("\xFF\xFF\0\0\0\0", 6)}}), noErr);
    EXPECT_TRUE(e.Model().Styles().At(0).hasBackground);
    ASSERT_EQ(e.SetAttributes(0, 2, {{FourCC("pptm"), std::string("\0\1", 2)}}), noErr);
    EXPECT_FALSE(e.Model().Styles().At(0).hasBackground);
    // Partly struck: present but not continuous.
    ASSERT_EQ(e.SetAttributes(1, 3, {{FourCC("strk"), std::string(1, '\1')}}), noErr);
    // Units 1 and 2 are struck. Over 0 to 4 the value occurs but not throughout; over 1 to 3 it
    // holds for every unit.
    bool present = false, continuous = false;
    e.MatchAttributes(0, 4, FourCC("strk"), 1, {std::string(1, '\1')}, present, continuous);
    EXPECT_TRUE(present);
    EXPECT_FALSE(continuous);
    e.MatchAttributes(1, 3, FourCC("strk"), 1, {std::string(1, '\1')}, present, continuous);
    EXPECT_TRUE(present && continuous);
    // An unknown tag is refused with an error and not passed over.
    EXPECT_EQ(e.SetAttributes(0, 1, {{FourCC("zzzz"), "x"}}), weUndefinedSelectorErr);
}

TEST(TextEngine, ReadOnlyRefusesEditsButNotDecorations) {
    Engine e;
    PutUTF8(e, 0, 0, "abc");
    // FeatureFlag sets with 1, clears with 0, and with -1 only reports.
    e.FeatureFlag(weFReadOnly, 1);
    EXPECT_EQ(e.Put(0, 0, "x", 0, 0, {}), weReadOnlyErr);
    e.SetSelection(0, 3);
    EXPECT_EQ(e.Delete(), weReadOnlyErr);
    EXPECT_EQ(e.Key(u'x'), weReadOnlyErr);
    EXPECT_EQ(e.SetAttributes(0, 3, {{FourCC("bold"), std::string(1, '\1')}}), weReadOnlyErr);
    // The input method's highlight is kept apart from text and styles, so it can be set on a
    // read-only engine.
    EXPECT_EQ(e.SetTSMHilite(0, 3, 29303), noErr);
    EXPECT_EQ(e.TSMHiliteAt(1), 29303);
    EXPECT_EQ(Stream(e, FourCC("utf8")), "abc");
    EXPECT_EQ(e.FeatureFlag(weFReadOnly, -1), 1);
}

TEST(TextEngine, FindFoldsCaseOnlyWhenAsked) {
    Engine e;
    PutUTF8(e, 0, 0, "Caf\xC3\xA9 CAF\xC3\x89");
    SInt32 a = 0, b = 0;
    // Option 2 folds case, so the capital letter finds the small one at 3. Without it only the
    // exact match at 8 counts, and the search limit of 100 may lie past the end.
    ASSERT_EQ(e.Find("\xC3\x89", kEncodingUTF8, 2, 0, 100, a, b), noErr);
    EXPECT_EQ(a, 3);
    ASSERT_EQ(e.Find("\xC3\x89", kEncodingUTF8, 0, 0, 100, a, b), noErr);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(e.Find("xyz", 0, 2, 0, 100, a, b), weNotFoundErr);
}

TEST(TextEngine, UndoRestoresEveryStreamAndRedoReplays) {
    Engine e;
    PutUTF8(e, 0, 0, "First line\rSecond \xC3\xA9 line");
    // The first put is taken out of the history, so that undoing everything ends at this state.
    e.ClearUndo();
    std::vector<std::string> states{Snapshot(e)};
    gFlux.clear();
    WEFluxUPP hook = RecordFlux;
    e.SetInfo(FourCC("flux"), &hook);
    // An edit script: typing, delete, paste, attribute, ruler, object.
    e.SetSelection(5, 5);
    // The four keys are one undo step, since a single state is recorded after them.
    for (char16_t u : std::u16string_view(u" big"))
        e.Key(u);
    states.push_back(Snapshot(e));
    e.SetSelection(0, 3);
    e.Delete();
    states.push_back(Snapshot(e));
    e.SetSelection(2, 12);
    // Copying changes nothing in the text, so it adds no state and no undo step.
    e.Copy(); // through the display's clipboard
    e.SetSelection(1, 1);
    ASSERT_EQ(e.Paste(), noErr);
    states.push_back(Snapshot(e));
    ASSERT_EQ(e.SetAttributes(2, 9, {{FourCC("bold"), std::string(1, '\1')}}), noErr);
    states.push_back(Snapshot(e));
    ASSERT_EQ(e.SetAttributes(0, 3, {{FourCC("fidt"), Fixed(-18 << 16)}}), noErr);
    states.push_back(Snapshot(e));
    e.SetSelection(4, 6);
    std::string pict(10, '\0');
    ASSERT_EQ(e.InsertObject(FourCC("PICT"), pict, Point{20, 30}), noErr);
    states.push_back(Snapshot(e));

    // Kept before the list is cleared, to be compared with what undo and redo report.
    const auto script = gFlux;
    gFlux.clear();
    // One Undo for each step, newest first, must bring back the state recorded before it; with
    // states[0] reached, nothing is left to undo.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_EQ(e.Undo(), noErr);
        EXPECT_EQ(Snapshot(e), states[i - 1]) << "undo to state " << i - 1;
    }
    EXPECT_EQ(e.Undo(), weCantUndoErr);
    const auto undoFlux = gFlux;
    gFlux.clear();
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_EQ(e.Redo(), noErr);
        EXPECT_EQ(Snapshot(e), states[i]) << "redo to state " << i;
    }
    // Undo reports the script's changes backwards and mirrored; redo reports them again.
    std::vector<std::pair<SInt32, SInt32>> mirrored(script.rbegin(), script.rend());
    for (auto& [offset, delta] : mirrored)
        delta = -delta;
    EXPECT_EQ(undoFlux, mirrored);
    EXPECT_EQ(gFlux, script);
}

TEST(TextEngine, UndoFeatureOffLeavesChangesOutOfHistory) {
    Engine e;
    PutUTF8(e, 0, 0, "* item");
    e.ClearUndo();
    // While the feature is off a change is made but not recorded, so the history is still empty
    // when it is turned on again.
    e.FeatureFlag(weFUndo, 0);
    e.SetAttributes(0, 0, {{FourCC("lein"), Fixed((36 << 16) | 1)}});
    e.FeatureFlag(weFUndo, 1);
    EXPECT_EQ(e.GetIndUndoInfo(1), kUndoNone);
    e.SetSelection(6, 6);
    e.Key(u'!');
    EXPECT_EQ(e.GetIndUndoInfo(1), kUndoTyping);
    // The two puts turn "* item!" into "## item!" and count as one action under the kind given to
    // EndAction, so one Undo takes back both.
    e.BeginAction();
    PutUTF8(e, 0, 1, "#");
    PutUTF8(e, 1, 1, "#");
    e.EndAction(kUndoCase);
    EXPECT_EQ(e.GetIndUndoInfo(1), kUndoCase);
    // Index 1 is the latest action and 2 the one before it; after an undo, -1 names the action
    // that can be redone.
    EXPECT_EQ(e.GetIndUndoInfo(2), kUndoTyping);
    ASSERT_EQ(e.Undo(), noErr);
    EXPECT_EQ(Stream(e, FourCC("utf8")), "* item!");
    EXPECT_EQ(e.GetIndUndoInfo(-1), kUndoCase);
}

TEST(TextEngine, ClipboardBetweenInstances) {
    // Declared before the engines, which are given its address, so it is destroyed after them.
    Pasteboard board;
    Engine a, b;
    a.SetPasteboard(&board);
    b.SetPasteboard(&board);
    PutUTF8(a, 0, 0, "plain bold \xC3\xA9");
    a.SetAttributes(6, 10, {{FourCC("bold"), std::string(1, '\1')}});
    a.SetSelection(0, 13);
    ASSERT_EQ(a.Copy(), noErr);
    // Item 1 takes further flavours after a copy.
    EXPECT_EQ(board.PutItemFlavor(1, "dyn.ostype.FgvT", "note"), noErr);
    EXPECT_EQ(board.ItemCount(), 1u);
    ASSERT_EQ(b.Paste(), noErr);
    EXPECT_EQ(Stream(b, FourCC("utf8")), "plain bold \xC3\xA9");
    EXPECT_EQ(Stream(b, FourCC("styl")), Stream(a, FourCC("styl")));
    // Unformatted paste drops the styles.
    Engine c;
    c.SetPasteboard(&board);
    ASSERT_EQ(c.Paste(wePasteUnstyled), noErr);
    // One style run for the whole text means the bold did not come along.
    EXPECT_EQ(c.Model().Styles().Count(), 1u);
    // A picture object.
    std::string pict(10, '\0');
    PutUInt16BE(pict.data(), 10);
    a.SetSelection(2, 2);
    a.InsertObject(FourCC("PICT"), pict, Point{40, 50});
    a.SetSelection(1, 4);
    // The copied range is one letter, the object and another letter, so after a paste at 0 the
    // object stands at 1.
    a.Copy();
    b.SetSelection(0, 0);
    b.Paste();
    ASSERT_NE(b.Model().ObjectAt(1), nullptr);
    // A Point lists its vertical part first: {40, 50} is 50 wide.
    EXPECT_EQ(b.Model().ObjectAt(1)->size.h, 50);
    // 'TEXT' only, with CRLF from outside.
    board.Clear();
    board.PutFlavor(FourCC("TEXT"), "a\r\nb\nc");
    Engine d;
    d.SetPasteboard(&board);
    ASSERT_TRUE(d.CanPaste());
    ASSERT_EQ(d.Paste(), noErr);
    // CRLF counts as one line end, and it and a lone LF both become CR.
    EXPECT_EQ(Stream(d, FourCC("TEXT")), "a\rb\rc");
    // Dragged 'TEXT' that is valid UTF-8 reads as UTF-8; pasted 'TEXT' is Mac Roman.
    Engine dropped;
    ASSERT_EQ(dropped.InsertFlavors({{FourCC("TEXT"), "caf\xC3\xA9"}}, 0, kUndoDrop), noErr);
    EXPECT_EQ(dropped.Length(), 4);
    EXPECT_EQ(dropped.GetIndUndoInfo(1), kUndoDrop);
    board.Clear();
    board.PutFlavor(FourCC("TEXT"), "caf\xC3\xA9");
    ASSERT_EQ(d.Paste(), noErr);
    // As Mac Roman the five bytes are five units, added to the five already there; the same bytes
    // dropped above made four.
    EXPECT_EQ(d.Length(), 5 + 5);
    EXPECT_EQ(dropped.InsertFlavors({{FourCC("hfs "), "x"}}, 0, kUndoDrop), dragNotAcceptedErr);
}

TEST(TextEngine, RTFRoundTripsModels) {
    struct Case {
        const char* name;
        std::vector<std::pair<OSType, std::string>> attrs;
    };
    // Each case sets one group of attributes on the same text, so a failure names the property
    // that did not come through RTF.
    const std::vector<Case> cases = {
        {"bold", {{FourCC("bold"), std::string(1, '\1')}}},
        {"italic+underline", {{FourCC("ital"), "\1"}, {FourCC("undl"), "\1"}}},
        {"strike+colour",
         {{FourCC("strk"), "\1"}, {FourCC("colr"), std::string("\x12\x34\0\0\xAB\xCD", 6)}}},
        {"size+font",
         {{FourCC("ptsz"), Fixed(18 << 16)}, {FourCC("font"), std::string("\0\x16", 2)}}},
        {"highlight+shift",
         {{FourCC("pbcl"), std::string("\xFF\xFF\xFF\xFF\0\0", 6)},
          {FourCC("xshf"), Fixed(-3 << 16)}}},
        {"ruler",
         {{FourCC("lein"), Fixed((36 << 16) | 1)},
          {FourCC("riin"), Fixed(-9 << 16)},
          {FourCC("fidt"), Fixed(-18 << 16)},
          {FourCC("ledg"), Fixed(1 << 15)},
          {FourCC("spbe"), Fixed(6 << 16)},
          {FourCC("spaf"), Fixed(3 << 16)},
          {FourCC("pjst"), Fixed(SInt32(FourCC("cent")))}}},
        {"tabs",
         {{FourCC("tabs"),
           [] {
               // A count, then 20 slots of 12 bytes, each a position and two tags. Two slots are
               // filled, at 36 and 90 points, and the others stay zero.
               std::string t(4 + 20 * 12, '\0');
               PutUInt32BE(t.data(), 2);
               PutUInt32BE(t.data() + 4, UInt32(36 << 16));
               PutUInt32BE(t.data() + 8, FourCC("left"));
               PutUInt32BE(t.data() + 12, FourCC("NONE"));
               PutUInt32BE(t.data() + 16, UInt32(90 << 16));
               PutUInt32BE(t.data() + 20, FourCC("rght"));
               PutUInt32BE(t.data() + 24, FourCC("NONE"));
               return t;
           }()}}},
    };
    for (const Case& c : cases) {
        Engine e;
        // The text holds what RTF must escape or write as a control word: a tab, both kinds of
        // line end, a no-break space, a surrogate pair, braces and a backslash.
        PutUTF8(e, 0, 0,
                "a\tb\rc\nd\xC2\xA0"
                "e\xF0\x9F\x98\x80{\\}\r");
        e.SetSelection(2, 2);
        std::string pict(10, '\0');
        e.InsertObject(FourCC("PICT"), pict, Point{8, 9});
        std::string movie(120, 'm');
        e.InsertObject(FourCC("MOov"), movie, Point{4, 5});
        ASSERT_EQ(e.SetAttributes(1, 6, c.attrs), noErr) << c.name;
        const std::string rtf = Stream(e, FourCC("RTF "));
        // The stream must be printable ASCII with tabs and line ends, so that it survives being
        // carried as plain text.
        for (char ch : rtf)
            EXPECT_TRUE(ch == 9 || ch == 10 || ch == 13 || (ch >= 32 && ch <= 126)) << c.name;
        Engine back;
        ASSERT_EQ(back.Put(0, 0, rtf, kEncodingUTF8, wePutDetectRTF, {}), noErr);
        EXPECT_EQ(Snapshot(back), Snapshot(e)) << c.name;
    }
}

TEST(TextEngine, RTFReaderTable) {
    struct Case {
        const char* rtf;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {"{\\rtf1\\uc1\\u8226?}", u"\u2022"},
        {"{\\rtf1\\mac \\'a5}", u"\u2022"},
        {"{\\rtf1\\ansi\\ansicpg1252 \\'e9}", u"\u00e9"},
        {"{\\rtf1 a{\\*\\foo skipped {nested}}b}", u"ab"},
        {"{\\rtf1 raw \xC3\xA9}", u"raw \u00e9"},
        {"{\\rtf1 unclosed {{{", u"unclosed "},
    };
    for (const Case& c : cases) {
        TextFragment f;
        ASSERT_TRUE(RTFReader::Read(c.rtf, f));
        EXPECT_EQ(f.text, c.text) << c.rtf;
    }
    TextFragment f;
    // Closing a group brings back the style from before it: x is bold, y bold and italic, z bold
    // again and w plain, which makes four runs.
    RTFReader::Read("{\\rtf1 {\\b x{\\i y}z}w}", f);
    ASSERT_EQ(f.text, u"xyzw");
    ASSERT_EQ(f.styles.size(), 4u);
    EXPECT_TRUE(f.styles[0].value.bold && !f.styles[0].value.italic);
    EXPECT_TRUE(f.styles[1].value.bold && f.styles[1].value.italic);
    EXPECT_TRUE(f.styles[2].value.bold && !f.styles[2].value.italic);
    EXPECT_FALSE(f.styles[3].value.bold);
    RTFReader::Read("{\\rtf1 \\li720 a\\par\\pard b}", f);
    ASSERT_EQ(f.rulers.size(), 2u);
    // RTF measures in twips, 20 to the point: 720 is 36 points. \pard sets the second paragraph
    // back to no indent.
    EXPECT_EQ(f.rulers[0].value.leftIndent, 36 << 16);
    EXPECT_EQ(f.rulers[1].value.leftIndent, 0);
    // The last paragraph, which no paragraph mark ends, keeps the ruler it was given inside
    // the document's group; text after the group takes the state outside it.
    RTFReader::Read("{\\rtf1 a\\par\\pard\\li720\\tx1440 b}", f);
    // Still two rulers, as each Read starts the fragment afresh.
    ASSERT_EQ(f.rulers.size(), 2u);
    EXPECT_EQ(f.rulers[1].value.leftIndent, 36 << 16);
    ASSERT_EQ(f.rulers[1].value.tabs.size(), 1u);
    // 1440 twips are 72 points.
    EXPECT_EQ(f.rulers[1].value.tabs[0].position, 72 << 16);
    RTFReader::Read("{\\rtf1 a\\par\\pard\\li720 b} c", f);
    EXPECT_EQ(f.rulers.back().value.leftIndent, 0);
    RTFReader::Read("{\\rtf1 {\\pict\\pngblip\\picw10\\pich20\\picwgoal600\\pichgoal300 89504e47}}",
                    f);
    ASSERT_EQ(f.objects.size(), 1u);
    EXPECT_EQ(f.objects[0].object.type, FourCC("PICT"));
    // The size comes from the goal values in twips, 600 / 20 = 30 by 300 / 20 = 15, not from \picw
    // and \pich.
    EXPECT_EQ(f.objects[0].object.size.h, 30);
    EXPECT_EQ(f.objects[0].object.size.v, 15);
    // Nesting far past the cap reads without recursion and keeps the text.
    RTFReader::Read(
        "{\\rtf1 " + std::string(100000, '{') + "\\b deep" + std::string(100000, '}') + "}", f);
    EXPECT_EQ(f.text, u"deep");
    // The empty entry before the first semicolon is colour 0, so \highlight1 picks the yellow.
    RTFReader::Read("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}\\highlight1 hi}", f);
    EXPECT_TRUE(f.styles.back().value.hasBackground);
    EXPECT_EQ(f.styles.back().value.background.blue, 0);
}

TEST(TextEngine, FacadeChecksAndParagraphs) {
    WEReference we = nullptr;
    ASSERT_EQ(WENew(0, &we), noErr);
    const char text[] = "one\rtwo\r";
    ASSERT_EQ(WEPut(0, 0, text, 8, kEncodingUnknown, 0, 0, nullptr, nullptr, we), noErr);
    SInt32 start = -1, end = -1;
    // Offset 5 is inside the second paragraph, which runs from 4 to 8 with its mark.
    WEFindParagraph(5, 0, &start, &end, we);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);
    // Offset 4 lies between two paragraphs; with 1 as the second argument the one that ends there
    // is chosen.
    WEFindParagraph(4, 1, &start, &end, we);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
    ASSERT_EQ(WEPut(8, 8, "caf\xC3\xA9 ok", 9, kEncodingUTF8, 0, 0, nullptr, nullptr, we), noErr);
    // The word is four units long, although it takes five bytes. At 12 the space is found as a run
    // of its own.
    WEFindWord(10, 0, &start, &end, we);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 12);
    WEFindWord(12, 0, &start, &end, we);
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 13);
    // The 'styl' stream is 2 + 20n bytes; a short buffer for an attribute is refused.
    StHandleBlock styl(NewHandle(0));
    ASSERT_EQ(WEStreamRange(0, 8, FourCC("styl"), 0, styl.Get(), we), noErr);
    // One style run: 2 + 20 bytes.
    EXPECT_EQ(GetHandleSize(styl.Get()), 22u);
    char small[1];
    EXPECT_EQ(WEGetOneAttribute(0, FourCC("ptsz"), small, 1, we), paramErr);
    EXPECT_EQ(WEStreamRange(0, 8, FourCC("zzzz"), 0, styl.Get(), we), weBadFlavorErr);
    SInt32 refcon = 0;
    // A tag that was never set gives an error; once set, its value reads back.
    EXPECT_NE(WEGetUserInfo(FourCC("refc"), &refcon, we), noErr);
    WESetUserInfo(FourCC("refc"), 42, we);
    EXPECT_EQ((WEGetUserInfo(FourCC("refc"), &refcon, we), refcon), 42);
    // The call returns the value from before it: turning the flag on gives 0, -2 gives 1 and flips
    // it, and -1 then reads 0.
    EXPECT_EQ(WEFeatureFlag(weFDragAndDrop, 1, we), 0);
    EXPECT_EQ(WEFeatureFlag(weFDragAndDrop, -2, we), 1);
    EXPECT_EQ(WEFeatureFlag(weFDragAndDrop, -1, we), 0);
    WEDispose(we);
}

TEST(TextEngine, NativeFlavoursCarryParagraphFormats) {
    Engine e;
    PutUTF8(e, 0, 0, "one\rtwo\rthree");
    e.SetAttributes(4, 5, {{FourCC("lein"), Fixed((36 << 16) | 1)}});
    e.SetAttributes(9, 9, {{FourCC("pjst"), Fixed(SInt32(FourCC("rght")))}});
    std::vector<std::pair<OSType, std::string>> flavors;
    // Units 2 to 12 take in the end of the first paragraph, the second one and most of the third,
    // ten units in all.
    for (OSType f : {FourCC("styl"), FourCC("SOUP"), FourCC("WEru"), FourCC("WEpf")})
        flavors.emplace_back(f, Stream(e, f, 2, 12));
    Engine other;
    PutUTF8(other, 0, 0, "ab", flavors);
    // The ten units go between a and b, so a source offset n lands at n - 1: the indented
    // paragraph from 4 now starts at 3, and the right-aligned one from 8 at 7.
    ASSERT_EQ(other.Put(1, 1, Stream(e, FourCC("TEXT"), 2, 12), 0, 0, flavors), noErr);
    std::string v;
    EXPECT_EQ((other.GetAttribute(3, FourCC("lein"), v), GetSInt32BE(v.data())), (36 << 16) | 1);
    EXPECT_EQ((other.GetAttribute(8, FourCC("pjst"), v), GetUInt32BE(v.data())), FourCC("rght"));
    // The paragraph the put starts in keeps its own ruler.
    EXPECT_EQ((other.GetAttribute(0, FourCC("lein"), v), GetSInt32BE(v.data())), 0);
    // Formats that do not read leave the put's own rule.
    ASSERT_EQ(other.Put(0, 0, "x\r", 0, 0, {{FourCC("WEru"), "\0\0\0\x09"}, {FourCC("WEpf"), ""}}),
              noErr);
    // The put succeeds and its two units go in even though its formats could not be read.
    EXPECT_EQ(other.Length(), 2 + 10 + 2);
}
