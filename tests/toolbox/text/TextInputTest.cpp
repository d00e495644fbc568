#include "TextFixture.h"

#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"

#include <cstring>

using namespace text_fixture;
using namespace toolbox;
using namespace toolbox::text;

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
    if (unit == 3 || (unit == 9 && modifiers == optionKey))
        SetHandleSize(text, 0);
    return noErr;
}

int gScrolls = 0;
void CountScroll(void*) { ++gScrolls; }

} // namespace

TEST(TextKeys, KeyTable) {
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
        EXPECT_EQ(gFiltered, (std::vector<FilterCall>{{c.key, c.modifiers}}));
    }
}

TEST(TextKeys, TypingIsOneUndoStepAndReadOnlyRefusesEdits) {
    Pane pane;
    pane.Set("");
    for (char16_t u : u"abc")
        if (u != 0)
            WEKey(u, 0, pane.we);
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
    EXPECT_EQ(pane.Dest().bottom, 60);
    WEPinScroll(0, -1000, pane.we);
    EXPECT_EQ(pane.Dest().bottom, 60);
    const SInt32 before = pane.Dest().top;
    WEScroll(0, 1000, pane.we); // unpinned
    EXPECT_EQ(pane.Dest().top, before + 1000);
    EXPECT_EQ(gScrolls, moves); // the caller's scrolls are its own
}
