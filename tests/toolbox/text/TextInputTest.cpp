/*
 * Feeds keys, scripted mouse presses and drags into an engine and checks the text, selection,
 * scroll position, hook calls and undo steps that result. Keys go straight to WEKey; clicks go
 * through Press, which freezes the clock, scripts the headless display's mouse and then calls
 * WEClick. Drops are either built by hand as a DragReference or come from DroppingDisplay, which
 * sends a drag begun in a pane back into its target. The hooks are plain functions that record
 * into globals, which the tests reset before use. The clock and the installed display are shared
 * by the process, so tests that change them put them back.
 */
#include "TextFixture.h"

#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/Events.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"

#include <cstring>

using namespace text_fixture;
using namespace toolbox;
using namespace toolbox::text;
using toolbox::text::TextView;

namespace {

struct FilterCall {
    char16_t unit;
    UInt16 modifiers;
    bool operator==(const FilterCall&) const = default;
};
std::vector<FilterCall> gFiltered;

// Sees every key; empties Enter and Option-Tab as the note pane does.
OSErr RecordingFilter(void*, Handle text, UInt16 modifiers, UInt32, void*) {
    char16_t unit = 0;
    std::memcpy(&unit, *text, 2);
    gFiltered.push_back({unit, modifiers});
    // An emptied handle means nothing is inserted, while WEKey still reports noErr. The modifiers
    // are compared whole, so a plain Tab passes through.
    if (unit == 3 || (unit == 9 && modifiers == optionKey))
        SetHandleSize(text, 0);
    return noErr;
}

int gScrolls = 0;
void CountScroll(void*) { ++gScrolls; }

} // namespace

TEST(TextKeys, KeyTable) {
    // text and after are UTF-8, but the selections count UTF-16 units: the emoji between a and z
    // takes two, so the right arrow goes from 1 to 3 and backspace at 3 removes both.
    struct Case {
        std::string text;
        SInt32 start, end;
        char16_t key;
        UInt16 modifiers;
        std::string after;
        SInt32 afterStart, afterEnd;
    };
    const Case cases[] = {
        {"abc", 0, 0, 8, 0, "abc", 0, 0},         // backspace at the start
        {"abc", 1, 1, 8, 0, "bc", 0, 0},          // backspace
        {"abc", 1, 1, 0x7F, 0, "ac", 1, 1},       // forward delete
        {"abc", 3, 3, 0x7F, 0, "abc", 3, 3},      // forward delete at the end
        {"abc", 0, 3, 'x', 0, "x", 1, 1},         // typing replaces the selection
        {"abc", 1, 1, 29, 0, "abc", 2, 2},        // right
        {"abc", 1, 1, 28, 0, "abc", 0, 0},        // left
        {"abc", 1, 2, 28, 0, "abc", 1, 1},        // left collapses a selection
        {"abc", 1, 1, 29, shiftKey, "abc", 1, 2}, // Shift extends
        {"a\xF0\x9F\x98\x80z", 1, 1, 29, 0, "a\xF0\x9F\x98\x80z", 3, 3}, // a pair whole
        {"a\xF0\x9F\x98\x80z", 3, 3, 28, 0, "a\xF0\x9F\x98\x80z", 1, 1},
        {"a\xF0\x9F\x98\x80z", 3, 3, 8, 0, "az", 1, 1},
        {"abc def", 2, 2, 29, shiftKey | optionKey, "abc def", 2, 3}, // to this word's end
        {"abc def", 3, 3, 29, optionKey, "abc def", 7, 7},            // or the next one's
        {"abc def", 5, 5, 28, optionKey, "abc def", 4, 4},
        {"don't stop", 0, 0, 29, optionKey, "don't stop", 5, 5}, // apostrophes are letters
        {"abc def", 1, 1, 29, cmdKey, "abc def", 7, 7},
        {"abc def", 5, 5, 28, cmdKey, "abc def", 0, 0},
        {"ab\rcd", 1, 1, 31, 0, "ab\rcd", 4, 4}, // down
        {"ab\rcd", 4, 4, 30, 0, "ab\rcd", 1, 1}, // up
        {"ab\rcd", 4, 4, 30, cmdKey, "ab\rcd", 0, 0},
        {"ab\rcd", 1, 1, 31, cmdKey | shiftKey, "ab\rcd", 1, 5},
        {"abc", 1, 1, 3, 0, "abc", 1, 1},         // Enter: emptied by the filter
        {"abc", 1, 1, 9, optionKey, "abc", 1, 1}, // Option-Tab: emptied
        {"abc", 1, 1, 9, 0, "a\tbc", 2, 2},       // Tab
        {"abc", 1, 1, 13, 0, "a\rbc", 2, 2},      // Return inserts a CR
        {"abc", 1, 1, 13, cmdKey, "a\rbc", 2, 2},
        {"abc", 1, 1, 0x1B, 0, "abc", 1, 1}, // other controls: nothing
        {"abc", 1, 1, 1, 0, "abc", 1, 1},    // Home scrolls only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " key " + std::to_string(int(c.key)) + " mods " +
                     std::to_string(c.modifiers));
        Pane pane;
        pane.Set(c.text);
        WETSMPreUpdateUPP filter = RecordingFilter;
        pane.we->SetInfo(FourCC("fltr"), &filter);
        WESetSelection(c.start, c.end, pane.we);
        gFiltered.clear();
        EXPECT_EQ(WEKey(c.key, c.modifiers, pane.we), noErr);
        EXPECT_EQ(pane.Text(), c.after);
        EXPECT_EQ(pane.Selection(), (std::pair{c.afterStart, c.afterEnd}));
        // The filter gets the key once with its modifiers unchanged, even for arrows and for keys
        // that insert nothing.
        EXPECT_EQ(gFiltered, (std::vector<FilterCall>{{c.key, c.modifiers}}));
    }
}

TEST(TextKeys, TypingIsOneUndoStepAndReadOnlyRefusesEdits) {
    Pane pane;
    pane.Set("");
    // A u"" literal is an array with a closing zero, which the loop must skip or it would be sent
    // as a key.
    for (char16_t u : u"abc")
        if (u != 0)
            WEKey(u, 0, pane.we);
    // The left arrow moves the caret from 3 to 2 and ends the run of typing. So x lands between b
    // and c as its own step: the first undo takes x, the second all of abc.
    WEKey(28, 0, pane.we);
    WEKey('x', 0, pane.we);
    EXPECT_EQ(pane.Text(), "abxc");
    ASSERT_EQ(WEUndo(pane.we), noErr);
    EXPECT_EQ(pane.Text(), "abc");
    ASSERT_EQ(WEUndo(pane.we), noErr);
    EXPECT_EQ(pane.Text(), "");
    // Enter goes nowhere even with no filter.
    EXPECT_EQ(WEKey(3, 0, pane.we), noErr);
    EXPECT_EQ(pane.Text(), "");

    pane.Set("abc");
    WEFeatureFlag(weFReadOnly, 1, pane.we);
    EXPECT_EQ(WEKey('x', 0, pane.we), weReadOnlyErr);
    EXPECT_EQ(WEKey(8, 0, pane.we), weReadOnlyErr);
    EXPECT_EQ(WEKey(29, 0, pane.we), noErr); // moving still works
    EXPECT_EQ(pane.Text(), "abc");
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{1, 1}));
}

TEST(TextScrolling, TypingPastTheBottomScrollsOncePerScroll) {
    // features is a bit mask while weFAutoScroll is a bit number, hence the shift. At 60 pixels
    // high the view runs out of room within ten Returns.
    Pane pane(300, 60, 1u << weFAutoScroll);
    pane.Set("");
    WEScrollUPP hook = CountScroll;
    pane.we->SetInfo(FourCC("scrl"), &hook);
    gScrolls = 0;
    const SInt16 line = pane.LineHeight(0);
    SInt32 moves = 0;
    for (int i = 0; i < 10; ++i) {
        const SInt32 top = pane.Dest().top;
        WEKey(13, 0, pane.we);
        // A scroll shows as a change of the destination's top, so moves counts the Returns that
        // scrolled; the hook must have run once for each.
        moves += pane.Dest().top != top;
        // The caret's line is always in view.
        const LongPt p = pane.Point(pane.we->Length());
        EXPECT_GE(p.v, 0);
        EXPECT_LE(p.v + line, 60);
    }
    EXPECT_GT(moves, 0);
    EXPECT_EQ(gScrolls, moves);
    // Home and End scroll to the ends without moving the selection; pinned at the edges.
    WEKey(1, 0, pane.we);
    EXPECT_EQ(pane.Dest().top, 0);
    EXPECT_EQ(pane.Selection().first, pane.we->Length());
    WEKey(4, 0, pane.we);
    // The end is reached when the text's bottom meets the view's bottom at 60. The pinned scroll
    // below cannot go past that, whereas WEScroll moves the full 1000.
    EXPECT_EQ(pane.Dest().bottom, 60);
    WEPinScroll(0, -1000, pane.we);
    EXPECT_EQ(pane.Dest().bottom, 60);
    const SInt32 before = pane.Dest().top;
    WEScroll(0, 1000, pane.we); // unpinned
    EXPECT_EQ(pane.Dest().top, before + 1000);
    // Home, End, WEPinScroll and WEScroll have all run since the last check without adding to the
    // count.
    EXPECT_EQ(gScrolls, moves); // the caller's scrolls are its own
}

namespace {

constexpr UInt32 kStart = 5000;

// A press at `from`, moved through `path` and released at its last point (or where it
// started), as the display's mouse reports it; then the click handed to the engine.
void Press(Pane& pane, LongPt from, std::vector<LongPt> path, UInt16 modifiers, UInt32 when) {
    using Step = HeadlessDisplay::MouseStep;
    auto at = [](LongPt p) { return Point{SInt16(p.v), SInt16(p.h)}; };
    // One tick per step: a press at 5100 with a path of two points gives down at 5100, moves at
    // 5101 and 5102, and the release at 5103 on the last point. An empty path releases where it
    // started.
    std::vector<Step> steps{{when, at(from), true}};
    UInt32 tick = when;
    for (LongPt p : path)
        steps.push_back({++tick, at(p), true});
    steps.push_back({++tick, at(path.empty() ? from : path.back()), false});
    // Clock and script have to be in place before WEClick, which follows the mouse to its release
    // before it returns.
    Clock::Freeze(when, 0);
    HeadlessDisplay::Get().ScriptMouse(steps);
    WEClick(&from, modifiers, when, pane.we);
}

// The 108-byte record of a movie with the given bounds.
std::string MovieRecord(SInt16 width, SInt16 height) {
    std::string r(108, '\0');
    std::memcpy(r.data(), "MOov", 4);
    PutUInt16BE(r.data() + 20, UInt16(height)); // bottom
    PutUInt16BE(r.data() + 22, UInt16(width));  // right
    r[35] = 1;
    // Distinct bytes, so a shifted, cut or reordered record would fail the byte-for-byte
    // comparison.
    for (int i = 36; i < 106; ++i)
        r[std::size_t(i)] = char(i); // the file's specification, kept as it is
    return r;
}

} // namespace

TEST(TextClicks, ClickScripts) {
    HeadlessDisplay::Get().Reset();
    Pane pane(300, 200);
    // Offsets used below: alpha 0-5, beta 6-10, gamma 11-16, the CR at 16, and the second
    // paragraph from 17.
    pane.Set("alpha beta gamma\rsecond line");
    const SInt16 h = pane.LineHeight(0);
    auto inside = [&](SInt32 offset) {
        LongPt p = pane.Point(offset);
        p.v += h / 2;
        p.h += 2; // on the leading half of the unit at the offset
        return p;
    };
    // A click places the caret.
    Press(pane, inside(7), {}, 0, kStart);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{7, 7}));
    EXPECT_EQ(WEGetClickCount(pane.we), 1);
    // A drag selects from the press to the release.
    Press(pane, inside(2), {inside(5), inside(13)}, 0, kStart + 100);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{2, 13}));
    // Shift-click extends from the end that stayed.
    Press(pane, inside(0), {}, shiftKey, kStart + 200);
    // The drag was anchored at 2, so the selection turns round there and 13 is dropped.
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{0, 2}));
    // Double click a word, triple the paragraph; a drag after a double click goes by words.
    Press(pane, inside(8), {}, 0, kStart + 300);
    Press(pane, inside(8), {}, 0, kStart + 305);
    EXPECT_EQ(WEGetClickCount(pane.we), 2);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{6, 10}));
    Press(pane, inside(8), {}, 0, kStart + 310);
    EXPECT_EQ(WEGetClickCount(pane.we), 3);
    // The paragraph takes its CR with it: 0 to 17, where the word drag below ends at 16, before
    // the CR.
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{0, 17}));
    Press(pane, inside(1), {}, 0, kStart + 400);
    // The double click takes alpha, 0 to 5; the drag to 12 falls in gamma and adds that word
    // whole, up to 16.
    Press(pane, inside(1), {inside(12)}, 0, kStart + 405);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{0, 16}));
    // Too slow for a double click.
    Press(pane, inside(8), {}, 0, kStart + 500);
    Press(pane, inside(8), {}, 0, kStart + 500 + GetDblTime() + 1);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{8, 8}));

    // With drag and drop on, a moving press inside the selection drags it out with the
    // clipboard's flavours; a still one places the caret.
    WEFeatureFlag(weFDragAndDrop, 1, pane.we);
    WESetSelection(6, 10, pane.we);
    Press(pane, inside(7), {inside(14)}, 0, kStart + 600);
    ASSERT_EQ(HeadlessDisplay::Get().Drags().size(), 1u);
    const auto& drag = HeadlessDisplay::Get().Drags()[0];
    ASSERT_EQ(drag.items.size(), std::size(Engine::kCopyFlavors));
    EXPECT_EQ(drag.items[0].flavor, FourCC("utf8"));
    EXPECT_EQ(drag.items[0].data, "beta");
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{6, 10}));
    Press(pane, inside(7), {}, 0, kStart + 700);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{7, 7}));
    EXPECT_EQ(HeadlessDisplay::Get().Drags().size(), 1u);
    Clock::Thaw();
}

TEST(TextClicks, PastTheEndOfALineTheCaretStaysOnIt) {
    HeadlessDisplay::Get().Reset();
    Pane pane(150, 200);
    // At 150 pixels wide the paragraphs wrap in different places: after a space, inside a long
    // word and after a hyphen. The short line and the last one do not wrap.
    pane.Set("alpha beta gamma delta epsilon zeta\rshort line\r"
             "Supercalifragilisticexpialidociouslyandmore\rwell-made-long-hyphened-words\rlast");
    auto canvas = std::make_shared<Canvas>(150, 200);
    GrafPort port(canvas);
    GrafPort* p = &port;
    WESetViewInfo(FourCC("port"), &p, WEGetCurrentView(pane.we));
    const float red[4] = {1, 0, 0, 1};
    WESetViewInfo(FourCC("cart"), red, WEGetCurrentView(pane.we));
    WEActivate(pane.we);
    const std::u16string& text = pane.we->Model().Text();
    const SInt32 word = SInt32(text.find(u"Super"));
    struct Case {
        const char* name;
        SInt32 lineOffset; // an offset on the clicked line
        // 0 is the line's end, which is also the next row's start when the line wraps there; 1
        // leaves out the trailing space or CR.
        int caretFromEnd;  // where the caret lands, from the line's end
    };
    const Case cases[] = {
        {"wrapped after a space: before the space", 0, 1},
        {"a paragraph's end: before its CR", SInt32(text.find(u"short")), 1},
        {"wrapped inside a word: at the wrap, drawn on this row", word, 0},
        {"wrapped after a hyphen: at the wrap, drawn on this row", SInt32(text.find(u"well")), 0},
        {"the text's last line: its end", pane.we->Length() - 1, 0},
    };
    UInt32 when = kStart;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SInt32 line = WEOffsetToLine(c.lineOffset, pane.we);
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, pane.we);
        const LongPt row = pane.Point(start);
        const SInt16 height = pane.LineHeight(start);
        // 148 lies just inside the right edge, past the text of the line. Steps of 1000 ticks keep
        // the clicks from counting as double clicks.
        Press(pane, LongPt{row.v + height / 2, 148}, {}, 0, when += 1000);
        EXPECT_EQ(pane.Selection(),
                  (std::pair<SInt32, SInt32>{end - c.caretFromEnd, end - c.caretFromEnd}));
        // The caret is drawn on the row clicked, right of its last glyph.
        canvas->Clear(RGBA8{255, 255, 255, 255});
        WEUpdate(nullptr, pane.we);
        // An empty box to start with: if no red pixel is found, top stays 1000 and the check below
        // fails.
        SInt32 top = 1000, bottom = -1, left = 1000;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 150; ++x)
                if (canvas->PixelAt(x, y) == RGBA8{255, 0, 0, 255}) {
                    top = std::min<SInt32>(top, y);
                    bottom = std::max<SInt32>(bottom, y);
                    left = std::min<SInt32>(left, x);
                }
        // At a wrap the offset is both this row's end and the next row's start, so the selection
        // alone cannot tell where the caret shows; the pixels can.
        EXPECT_EQ(top, row.v);
        EXPECT_EQ(bottom, row.v + height - 1);
        EXPECT_GE(left, pane.Point(end - 1).h);
    }
    Clock::Thaw();
}

TEST(TextObjects, FramesHitsAndRecords) {
    HeadlessDisplay::Get().Reset();
    Pane pane(400, 300);
    pane.Set("ab");
    WESetSelection(1, 1, pane.we);
    const std::string record = MovieRecord(64, 48);
    // An object takes one offset, so after both insertions the text is a, the movie, b and the
    // unknown kind, at 0 to 3.
    ASSERT_EQ(pane.we->InsertObject(FourCC("MOov"), record, Point{}), noErr);
    WESetSelection(3, 3, pane.we);
    ASSERT_EQ(pane.we->InsertObject(FourCC("zzzz"), "", Point{}), noErr);

    // A sizeless movie takes its record's bounds, an unknown kind 160 x 120.
    LongRect movie, other;
    ASSERT_EQ(WEGetObjectFrameAt(1, &movie, pane.we), noErr);
    EXPECT_EQ(movie.right - movie.left, 64);
    EXPECT_EQ(movie.bottom - movie.top, 48);
    EXPECT_EQ(movie.left, pane.Point(1).h);
    ASSERT_EQ(WEGetObjectFrameAt(3, &other, pane.we), noErr);
    EXPECT_EQ(other.right - other.left, 160);
    EXPECT_EQ(other.bottom - other.top, 120);
    EXPECT_EQ(WEGetObjectFrameAt(0, &other, pane.we), weNotFoundErr);
    // Objects sit on the baseline: the line is as tall as the tallest.
    EXPECT_GE(pane.LineHeight(0), 120);

    const LongPt inMovie{movie.top + 10, movie.left + 10};
    SInt32 at = -1;
    EXPECT_EQ(WEGetObjectAtPoint(&inMovie, &at, pane.we), noErr);
    EXPECT_EQ(at, 1);
    // Inside the line, which is at least 120 high, but above the 48-pixel movie on the baseline:
    // the hit test goes by the object's frame, not by its line.
    const LongPt aboveMovie{movie.top - 5, movie.left + 10};
    EXPECT_EQ(WEGetObjectAtPoint(&aboveMovie, &at, pane.we), weNotFoundErr);

    // A click on the movie selects it.
    Press(pane, inMovie, {}, 0, kStart);
    EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{1, 2}));
    Clock::Thaw();

    // Its record comes through the objects flavour byte for byte.
    std::string soup;
    ASSERT_EQ(pane.we->StreamRange(0, pane.we->Length(), FourCC("SOUP"), 0, soup), noErr);
    Pane copy(400, 300);
    // Text and object data travel in separate flavours but go in by one Put, and the movie must
    // come out at its old offset, 1.
    ASSERT_EQ(copy.we->Put(0, 0, pane.Text(), kEncodingUTF8, 0, {{FourCC("SOUP"), soup}}), noErr);
    ASSERT_NE(copy.we->Model().ObjectAt(1), nullptr);
    EXPECT_EQ(copy.we->Model().ObjectAt(1)->type, FourCC("MOov"));
    EXPECT_EQ(copy.we->Model().ObjectAt(1)->data, record);
}

namespace {

std::vector<std::pair<SInt32, SInt32>> gFlux;
void RecordFlux(SInt32 offset, SInt32 delta, void*) { gFlux.emplace_back(offset, delta); }

// A display whose drags come back to an engine instance: dropped at a point there with the
// modifiers held.
class DroppingDisplay : public HeadlessDisplay {
public:
    // Set by the test and not owned; the pane must outlive the drag.
    WEReference target = nullptr;
    LongPt at;
    UInt16 modifiers = 0;
    // Starts at a value other than noErr, so a drag that never arrives is noticed.
    OSErr result = 1;

    bool Drag(const DragRequest& request) override {
        HeadlessDisplay::Drag(request);
        DragReference drag = ReferenceFor(request);
        drag.SetMouseLocation(Point{SInt16(at.v), SInt16(at.h)});
        drag.SetModifiers(modifiers);
        EXPECT_TRUE(WECanAcceptDrag(&drag, target));
        EXPECT_EQ(WETrackDrag(2, &drag, target), noErr);
        EXPECT_EQ(WETrackDrag(3, &drag, target), noErr);
        // All this runs inside the WEClick that started the drag, so the engine takes the drop
        // while its own click is still being handled. The return value tells the caller whether
        // the drop was taken.
        result = WEReceiveDrag(&drag, target);
        return result == noErr;
    }
};

} // namespace

TEST(TextDrops, DropTable) {
    // Streams bold text in each flavour the engine copies. The source pane is gone on return, so
    // the flavours hold their own bytes.
    auto styled = [](const std::string& text) {
        Pane source;
        source.Set(text);
        source.we->SetAttributes(0, source.we->Length(), {{FourCC("bold"), std::string(1, '\1')}});
        TextView::Flavors flavors;
        for (OSType f : Engine::kCopyFlavors) {
            std::string bytes;
            source.we->StreamRange(0, source.we->Length(), f, 0, bytes);
            flavors.emplace_back(f, bytes);
        }
        return flavors;
    };
    struct Case {
        const char* name;
        bool readOnly, dragAndDrop;
        OSErr result;
        std::string after;
    };
    const Case cases[] = {
        {"styled text at the offset", false, true, noErr, "abXYcd"},
        {"read-only", true, true, dragNotAcceptedErr, "abcd"},
        {"drag and drop off", false, false, dragNotAcceptedErr, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pane pane;
        pane.Set("abcd");
        WEFeatureFlag(weFReadOnly, c.readOnly ? 1 : 0, pane.we);
        WEFeatureFlag(weFDragAndDrop, c.dragAndDrop ? 1 : 0, pane.we);
        // The drag's mouse is global; the port puts the pane's origin at (100, 50) there.
        GrafPort port(std::make_shared<Canvas>(10, 10), ::Point{100, 50});
        GrafPort* portPointer = &port;
        WESetViewInfo(FourCC("port"), &portPointer, WEGetCurrentView(pane.we));
        DragReference drag;
        const ItemReference item = drag.AddItem().reference;
        // The flavours go on one item as alternative forms of the same text, not as separate
        // pieces.
        for (const auto& [type, bytes] : styled("XY"))
            drag.AddFlavor(item, type, bytes);
        const LongPt at = pane.Point(2);
        // Adds the port's origin, 100 down and 50 across, to turn the pane's point into a global
        // one; 3 more pixels bring it inside the line.
        drag.SetMouseLocation(::Point{SInt16(at.v + 3 + 100), SInt16(at.h + 50)});
        EXPECT_EQ(WECanAcceptDrag(&drag, pane.we), c.result == noErr);
        EXPECT_EQ(WETrackDrag(2, &drag, pane.we), c.result);
        if (c.result == noErr) {
            // Tracking shows where the text would go; after the receive the value is -1, accepted
            // or not.
            EXPECT_EQ(pane.we->view.DropCaret(), 2);
        }
        EXPECT_EQ(WEReceiveDrag(&drag, pane.we), c.result);
        EXPECT_EQ(pane.we->view.DropCaret(), -1);
        EXPECT_EQ(pane.Text(), c.after);
        if (c.result == noErr) {
            EXPECT_EQ(pane.Selection(), (std::pair<SInt32, SInt32>{2, 4}));
            std::string bold;
            pane.we->GetAttribute(2, FourCC("bold"), bold);
            EXPECT_EQ(bold, std::string(1, '\1'));
            EXPECT_EQ(WEGetIndUndoInfo(1, pane.we), kUndoDrop);
        }
    }
    // Nothing readable is refused.
    Pane pane;
    WEFeatureFlag(weFDragAndDrop, 1, pane.we);
    EXPECT_FALSE(pane.we->view.CanAcceptDrag({{FourCC("zzzz"), "x"}}));
    EXPECT_EQ(pane.we->view.ReceiveDrag({{FourCC("zzzz"), "x"}}, LongPt{}, 0), dragNotAcceptedErr);
}

TEST(TextDrops, ADragWithinTheTextMovesAsOneUndoStep) {
    struct Case {
        UInt16 modifiers;
        SInt32 dropAt;
        std::string after;
        std::pair<SInt32, SInt32> selection;
        std::vector<std::pair<SInt32, SInt32>> flux;
    };
    // beta is taken out at 6 first, so a drop at 16 becomes an insertion at 16 - 4 = 12, while a
    // drop at 0 keeps its offset. Both spaces around the word stay behind. Option skips the
    // removal and reports one insertion at 16.
    const Case cases[] = {
        {0, 16, "alpha  gammabeta", {12, 16}, {{6, -4}, {12, 4}}},    // moved after
        {0, 0, "betaalpha  gamma", {0, 4}, {{6, -4}, {0, 4}}},        // moved before
        {optionKey, 16, "alpha beta gammabeta", {16, 20}, {{16, 4}}}, // Option copies
        {0, 8, "alpha beta gamma", {6, 10}, {}},                      // onto itself: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        auto owned = std::make_unique<DroppingDisplay>();
        // Install takes ownership; this reference is valid until another display replaces it at
        // the end of the loop.
        DroppingDisplay& display = *owned;
        Display::Install(std::move(owned));
        Pane pane;
        pane.Set("alpha beta gamma");
        // Removes the step left by Set, so the second WEUndo below has nothing to undo.
        pane.we->ClearUndo();
        WEFeatureFlag(weFDragAndDrop, 1, pane.we);
        WEFluxUPP flux = RecordFlux;
        pane.we->SetInfo(FourCC("flux"), &flux);
        WESetSelection(6, 10, pane.we);
        const SInt16 h = pane.LineHeight(0);
        auto inside = [&](SInt32 offset) {
            LongPt p = pane.Point(offset);
            return LongPt{p.v + h / 2, p.h + 2};
        };
        GrafPort port(std::make_shared<Canvas>(10, 10));
        GrafPort* portPointer = &port;
        WESetViewInfo(FourCC("port"), &portPointer, WEGetCurrentView(pane.we));
        display.target = pane.we;
        // Offset 16 is the text's end, with no unit to point into, so the drop goes 5 pixels to
        // the right of it.
        display.at = c.dropAt == 16 ? LongPt{h / 2, pane.Point(16).h + 5} : inside(c.dropAt);
        display.modifiers = c.modifiers;
        gFlux.clear();
        // The path just has to leave the press point to begin a drag; where it lands comes from
        // display.at, not from offset 14.
        Press(pane, inside(7), {inside(14)}, 0, kStart);
        EXPECT_EQ(display.result, noErr);
        EXPECT_EQ(display.Drags().size(), 1u);
        EXPECT_EQ(pane.Text(), c.after);
        EXPECT_EQ(pane.Selection(), c.selection);
        EXPECT_EQ(gFlux, c.flux);
        if (!c.flux.empty()) {
            ASSERT_EQ(WEUndo(pane.we), noErr);
            EXPECT_EQ(pane.Text(), "alpha beta gamma");
            EXPECT_NE(WEUndo(pane.we), noErr); // one step only
        }
        Clock::Thaw();
        Display::Install(std::make_unique<HeadlessDisplay>());
    }
}
