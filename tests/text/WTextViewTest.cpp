/*
 * Drives WTextView on a headless display and checks the text, selection, refreshes, broadcasts and
 * error codes that come back. In most tests a PaneFixture builds a window with one pane, Set fills
 * it and clears its undo, and the test then sends commands, keys, clicks, drops or streams; the
 * rest build a window and pane by hand to choose the stream or a subclass. The display,
 * pasteboard, clock, command target and static hooks are shared by the whole process, so whoever
 * changes one puts it back. A pane is made in a fixed order: load resources, write its stream,
 * rewind it, construct, add to a view, then FinishCreate.
 */
#include "support/PaneText.h"
#include "text/WTextView.h"

#include "support/Resources.h"
#include "support/TestPort.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using toolbox::HeadlessDisplay;

namespace {

// Attributes for an ordinary pane that takes typing, selecting and wrapping. Tests drop bits from
// this set to check what a pane refuses without them.
constexpr UInt16 kEditable = textAttr_Editable | textAttr_Selectable | textAttr_WordWrap;
// A bit of the features word in the pane's stream, not of the attributes. A fixture given 0
// features refuses every drag offered to it here.
constexpr UInt32 kDragAndDrop = 1u << 8;
// The scroller test installed by the fixture compares pane IDs with this one, so a view counts as
// the scroller by its ID and not by its type.
constexpr PaneIDT kScrollerID = 500;

// Counts the pane's change messages and ignores any other message, so the tests can compare exact
// totals.
struct Changes : LListener {
    int count = 0;
    void ListenToMessage(MessageT message, void*) override {
        if (message == msg_TextViewChanged)
            ++count;
    }
};

// A window in the port's corner holding one text pane, the pane the target.
struct PaneFixture {
    // Owns the whole tree, since AddSubPane takes each child as a unique_ptr. The scroller and
    // pane pointers below are borrowed and die with the window.
    std::unique_ptr<LWindow> window;
    // Stays null unless the fixture was asked for a scroller.
    LView* scroller = nullptr;
    WTextView* pane = nullptr;
    Changes changes;

    // With inScroller the pane goes into the scroller view. The last argument matters only then:
    // false puts a plain view with ID 501 between the two, so the pane's direct parent is no
    // longer the scroller.
    explicit PaneFixture(UInt16 attributes = kEditable, UInt32 features = kDragAndDrop,
                         bool inScroller = false, bool directly = true) {
        LoadApplicationResourcesForTests();
        // Tests that expect exactly one beep, one printed document or a disabled Paste need to
        // start from an empty display and pasteboard. A second fixture in the same test resets
        // both again while the first still lives.
        HeadlessDisplay::Get().Reset();
        toolbox::Display::Get().GetPasteboard()->Clear();
        WTextView::SetScrollerTest([](const LView& v) { return v.GetPaneID() == kScrollerID; });
        // Rectangles run top, left, bottom, right, so the window is 300 high and 400 wide with its
        // corner at global (100, 100). A global point is therefore the port point plus 100 each
        // way.
        window = std::make_unique<LWindow>(1, "text", Rect{100, 100, 400, 500}, nullptr);
        LView* host = window.get();
        if (inScroller) {
            scroller = static_cast<LView*>(
                host->AddSubPane(std::make_unique<LView>(kScrollerID, Rect{0, 0, 250, 350})));
            host = scroller;
            if (!directly)
                host = static_cast<LView*>(
                    host->AddSubPane(std::make_unique<LView>(501, Rect{0, 0, 250, 350})));
        }
        // The fields are read back in exactly this order and width: attributes, traits ID, a
        // second 16-bit value, the features word, then three colour channels. Traits ID 0 means no
        // traits resource, and full channels give a white background.
        LHandleStream data;
        data << attributes << SInt16(0) << SInt16(0) << features << UInt16(0xFFFF) << UInt16(0xFFFF)
             << UInt16(0xFFFF);
        // Writing leaves the marker at the end, and the pane's constructor reads from the marker
        // on, so without the rewind it would find nothing.
        data.SetMarker(0);
        pane = static_cast<WTextView*>(host->AddSubPane(
            std::make_unique<WTextView>(10, Rect{10, 10, 110, 210}, window.get(), data)));
        pane->FinishCreate();
        // Attached after FinishCreate, so nothing sent during creation reaches the counter.
        pane->AddListener(&changes);
        LCommander::SwitchTarget(pane);
    }
    ~PaneFixture() {
        // A destructor's body runs before its members are destroyed, so the target is released
        // while the pane still exists. Otherwise the command chain would be left pointing at a
        // dead pane.
        LCommander::SwitchTarget(nullptr);
        WTextView::SetScrollerTest(nullptr);
    }

    // Replaces the whole text and leaves the caret at 0, an empty undo and a zero count. A failed
    // ASSERT_EQ in here returns from this helper only, so the calling test runs on with the old
    // text.
    void Set(const std::string& utf8) {
        // Feature 5 is read-only. Holding it at 0 lets Put succeed in panes whose attributes lack
        // the editable bit too.
        StFeatureFlag editable(5, 0, pane);
        ASSERT_EQ(pane->Put(0, pane->GetTextLength(), utf8.data(), SInt32(utf8.size()),
                            toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr),
                  noErr);
        // Qualified on purpose: WTextView's own SetTextSelection does nothing in a pane that isn't
        // selectable, and the caret has to return to 0 there as well.
        pane->WText::SetTextSelection(0, 0);
        pane->ClearUndo();
        changes.count = 0;
    }
    // n paragraphs of the line.
    void SetLines(int n, const std::string& line) {
        // A return ends each paragraph, the last included. SetLines(30, "line") makes 30 * 5 = 150
        // characters, far taller than the frame's 100 pixels, so there is something to scroll.
        std::string text;
        for (int i = 0; i < n; ++i)
            text += line + "\r";
        Set(text);
    }
    // The result is UTF-8 whatever way the text got in, so expected strings are written as UTF-8
    // bytes even after a Mac Roman key.
    std::string Text() {
        return testsupport::PaneText(*pane);
    }
    // Only the character code is put in the message, with no key code above it. The result tells
    // whether the pane took the key; false means it should go on to someone else.
    bool Key(UInt8 c, UInt16 modifiers = 0) {
        EventRecord e;
        e.what = keyDown;
        e.message = c;
        e.modifiers = modifiers;
        return pane->HandleKeyPress(e);
    }
    // Sends one key press per byte, so it suits plain ASCII. UTF-8 bytes would arrive as separate
    // Mac Roman characters. Typing "de" counts as two changes.
    void Type(const std::string& s) {
        for (char c : s)
            Key(UInt8(c));
    }
    struct Status {
        bool enabled;
        std::string name;
    };
    // The outputs start as false and empty, so whatever FindCommandStatus leaves untouched reads
    // as disabled and unnamed.
    Status StatusOf(CommandT command) {
        bool enabled = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        pane->FindCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled, name};
    }
    // Start and end offsets, equal for a bare caret. They count characters and not UTF-8 bytes:
    // the "é" in "café" takes one place.
    std::pair<SInt32, SInt32> Selection() {
        SInt32 s = 0, e = 0;
        pane->GetTextSelection(s, e);
        return {s, e};
    }
};

} // namespace

// One pane passes through a series of states, and each block relies on what the one before left
// behind: the Copy fills the pasteboard for the later checks, and the undone typing leaves the
// redo to look at.
TEST(WTextView, CommandStatusFollowsTheTextAndItsUndo) {
    PaneFixture f;
    f.Set("hello");
    // Nothing selected, nothing to paste, nothing to undo.
    EXPECT_FALSE(f.StatusOf(cmd_Cut).enabled);
    EXPECT_FALSE(f.StatusOf(cmd_Copy).enabled);
    EXPECT_FALSE(f.StatusOf(cmd_Clear).enabled);
    EXPECT_FALSE(f.StatusOf(cmd_Paste).enabled);
    EXPECT_FALSE(f.StatusOf(cmd_PasteAsPlainText).enabled);
    EXPECT_TRUE(f.StatusOf(cmd_SelectAll).enabled);
    EXPECT_FALSE(f.StatusOf(cmd_Undo).enabled);
    EXPECT_EQ(f.StatusOf(cmd_Undo).name, "Can't Undo");
    EXPECT_FALSE(f.StatusOf(cmd_Redo).enabled);

    f.pane->SetTextSelection(0, 5);
    EXPECT_TRUE(f.StatusOf(cmd_Cut).enabled);
    EXPECT_TRUE(f.StatusOf(cmd_Copy).enabled);
    EXPECT_TRUE(f.StatusOf(cmd_Clear).enabled);
    ASSERT_TRUE(f.pane->ObeyCommand(cmd_Copy, nullptr));
    EXPECT_TRUE(f.StatusOf(cmd_Paste).enabled);
    EXPECT_TRUE(f.StatusOf(cmd_PasteAsPlainText).enabled);

    // Typing: undo kind 2; undone, a redo of kind 2.
    f.pane->SetTextSelection(5, 5);
    f.Type("!");
    EXPECT_TRUE(f.StatusOf(cmd_Undo).enabled);
    EXPECT_EQ(f.StatusOf(cmd_Undo).name, "Undo Typing");
    ASSERT_TRUE(f.pane->ObeyCommand(cmd_Undo, nullptr));
    EXPECT_EQ(f.Text(), "hello");
    EXPECT_TRUE(f.StatusOf(cmd_Redo).enabled);
    EXPECT_EQ(f.StatusOf(cmd_Redo).name, "Redo Typing");

    // A style change is kind 1: undoable, but its redo stays disabled.
    f.pane->SetTextSelection(0, 5);
    f.pane->AESetStyle(2, TextStyle{0, 1, 0, {}}, false);
    // Index 1 asks for the kind of the latest undo and -1 for that of the next redo, so the same
    // kind 1 turns up at -1 once the change is undone.
    EXPECT_EQ(f.pane->GetIndUndoInfo(1), 1);
    EXPECT_TRUE(f.StatusOf(cmd_Undo).enabled);
    EXPECT_EQ(f.StatusOf(cmd_Undo).name, "Undo Change");
    ASSERT_TRUE(f.pane->ObeyCommand(cmd_Undo, nullptr));
    EXPECT_EQ(f.pane->GetIndUndoInfo(-1), 1);
    EXPECT_FALSE(f.StatusOf(cmd_Redo).enabled);
    EXPECT_EQ(f.StatusOf(cmd_Redo).name, "Redo Change");

    // Read-only: the edits are disabled and ignored, Copy and Select All stay.
    f.Type(" "); // something to undo
    f.pane->SetTextSelection(0, 5);
    // By now there is copied text, a selection and an action to undo, so the read-only flag alone
    // can account for Undo, Cut, Paste and Clear being off.
    f.pane->FeatureFlag(5, 1);
    for (CommandT c : {cmd_Undo, cmd_Redo, cmd_Cut, cmd_Paste, cmd_Clear, cmd_PasteAsPlainText})
        EXPECT_FALSE(f.StatusOf(c).enabled) << c;
    EXPECT_TRUE(f.StatusOf(cmd_Copy).enabled);
    EXPECT_TRUE(f.StatusOf(cmd_SelectAll).enabled);
    const std::string before = f.Text();
    // True means the pane took the command, even though it did nothing. A read-only pane swallows
    // these edits silently and doesn't raise an error.
    for (CommandT c : {cmd_Undo, cmd_Cut, cmd_Paste, cmd_Clear, cmd_PasteAsPlainText})
        EXPECT_TRUE(f.pane->ObeyCommand(c, nullptr)) << c;
    EXPECT_EQ(f.Text(), before);
}

TEST(WTextView, CopyNeedsASelectablePane) {
    PaneFixture f(textAttr_WordWrap);
    f.Set("hello");
    // The base class call gets round the pane's own rule and makes a real selection, so Copy is
    // off because of the attributes and not for want of selected text.
    f.pane->WText::SetTextSelection(0, 5);
    EXPECT_FALSE(f.StatusOf(cmd_Copy).enabled);
    // Select All is offered but selects nothing; neither does setting the selection.
    f.pane->ObeyCommand(cmd_SelectAll, nullptr);
    // Puts the caret where neither call below would leave it: Select All would give 0 to 5 and the
    // last call 0 to 3. Finding 1, 1 at the end shows that both were ignored.
    f.pane->WText::SetTextSelection(1, 1);
    f.pane->ObeyCommand(cmd_SelectAll, nullptr);
    f.pane->SetTextSelection(0, 3);
    EXPECT_EQ(f.Selection(), (std::pair<SInt32, SInt32>{1, 1}));
}

TEST(WTextView, TabMessageSelectsAllOnlyInAnEnabledSelectablePane) {
    struct Case {
        UInt16 attributes;
        bool enabled;
        bool selectsAll;
    };
    const Case cases[] = {
        {kEditable, true, true},
        {kEditable, false, false},
        {textAttr_WordWrap, true, false},
    };
    for (const Case& c : cases) {
        PaneFixture f(c.attributes);
        f.Set("hello");
        if (!c.enabled)
            f.pane->Disable();
        // The message is reported as handled in all three cases, whether or not it selects. Set
        // left the caret at 0, so an ignored message shows as 0, 0.
        EXPECT_TRUE(f.pane->ObeyCommand(msg_TabSelect, nullptr));
        const std::pair<SInt32, SInt32> all{0, 5}, none{0, 0};
        EXPECT_EQ(f.Selection(), c.selectsAll ? all : none);
    }
}

TEST(WTextView, BroadcastsEveryUserChangeButCopy) {
    PaneFixture f;
    f.Set("abc");
    f.pane->SetTextSelection(3, 3);
    f.Type("de");
    EXPECT_EQ(f.changes.count, 2);
    EXPECT_EQ(f.Text(), "abcde");
    // Cut takes the "a", leaving "bcde" with the caret at 0, so Paste puts it back in front and
    // the text reads "abcde" again. Copy in between leaves the count at 2.
    f.pane->SetTextSelection(0, 1);
    f.pane->ObeyCommand(cmd_Copy, nullptr);
    EXPECT_EQ(f.changes.count, 2);
    f.pane->ObeyCommand(cmd_Cut, nullptr);
    EXPECT_EQ(f.changes.count, 3);
    f.pane->ObeyCommand(cmd_Paste, nullptr);
    EXPECT_EQ(f.changes.count, 4);
    EXPECT_EQ(f.Text(), "abcde");
    f.pane->ObeyCommand(cmd_Undo, nullptr);
    EXPECT_EQ(f.changes.count, 5);
    f.Key(kBackspaceCharCode);
    EXPECT_EQ(f.changes.count, 6);

    // A drop of text from elsewhere at the pane's top left.
    const Rect bounds = f.window->GetGlobalBounds();
    // The drag works in global coordinates. Port point (14, 11) is 4 below and 1 right of the
    // frame's corner at (10, 10), so it falls on the first line before its first character and the
    // drop inserts at offset 0.
    toolbox::DragReference drag;
    drag.AddFlavor(drag.AddItem().reference, FourCC("TEXT"), "xyz");
    drag.SetMouseLocation(Point{SInt16(bounds.top + 14), SInt16(bounds.left + 11)});
    drag.SetFromThisProcess(false);
    // Taken just before the drop, so the check needn't depend on what Undo and Backspace left.
    const std::string before = f.Text();
    ASSERT_TRUE(HeadlessDisplay::Get().DropOn(*f.pane, drag));
    EXPECT_EQ(f.Text(), "xyz" + before);
    EXPECT_EQ(f.changes.count, 7);
}

TEST(WTextView, KeysByClassAndTheCommandKey) {
    PaneFixture f;
    f.Set("ab");
    f.pane->SetTextSelection(1, 1);
    struct Case {
        UInt8 key;
        UInt16 modifiers;
        bool handled;
        std::string after;
        SInt32 caret;
    };
    // The rows run in order on one pane, each starting from the text and caret of the row above,
    // so they can't be moved or dropped singly. For instance, forward delete at caret 2 removes
    // the tab typed two rows earlier. The last string is split before "b" because a hex escape
    // would otherwise take that letter as another digit.
    const Case cases[] = {
        {'x', cmdKey, false, "ab", 1},                   // to the menus, not typed
        {kReturnCharCode, cmdKey, true, "a\rb", 2},      // Command-Return types a return
        {kTabCharCode, 0, true, "a\r\tb", 3},            // Tab is typed
        {kLeftArrowCharCode, cmdKey, true, "a\r\tb", 2}, // cursor keys move with Command
        {kEscapeCharCode, 0, false, "a\r\tb", 2},        // passed up
        {kDeleteCharCode, 0, true, "a\rb", 2},           // forward delete
        {0x07, 0, true, "a\rb", 2},                      // refused with a beep
        {0x8E, 0, true,
         "a\r\xC3\xA9"
         "b",
         3}, // a Mac Roman key types its character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.Key(c.key, c.modifiers), c.handled) << int(c.key);
        EXPECT_EQ(f.Text(), c.after) << int(c.key);
        EXPECT_EQ(f.Selection().first, c.caret) << int(c.key);
    }
    // Of all the rows only 0x07 beeps. Keys that are passed on, such as Command-x and Escape, make
    // no sound.
    EXPECT_EQ(HeadlessDisplay::Get().Beeps().size(), 1u);
    // A read-only text takes no key.
    f.pane->FeatureFlag(5, 1);
    // False and not a beep: the key is left for others to handle, unlike the refused 0x07 above.
    EXPECT_FALSE(f.Key('z'));
    EXPECT_EQ(f.Text(), "a\r\xC3\xA9"
                        "b");
}

TEST(WTextView, NativeFormHasFiveFramedBlocks) {
    PaneFixture f;
    f.Set("plain");
    struct Case {
        SInt32 start, end;
        bool picture;
        std::string text;
    };
    {
        StFeatureFlag editable(5, 0, f.pane);
        f.pane->WText::SetTextSelection(5, 5);
        // The object takes one character place at offset 5, so the text is now 6 long. In the
        // native form that place holds "?", which is why range 4 to 6 reads "n?".
        ASSERT_EQ(WEInsertObject(FourCC("PICT"), nullptr, Point{8, 8}, f.pane->GetWEHandle()),
                  noErr);
    }
    const Case cases[] = {
        {0, 5, false, "plain"},
        {4, 6, true, "n?"},
        {2, 2, false, ""},
    };
    // The empty range still yields a full form: five lengths, with no text and no objects. The
    // objects block has content only when the range covers the picture.
    for (const Case& c : cases) {
        StHandleBlock native(f.pane->CopyIntoNativeH(c.start, c.end));
        const WTextView::NativeForm form = WTextView::ReadNativeForm(native.Get());
        EXPECT_EQ(form.text, c.text);
        EXPECT_EQ(form.objects.empty(), !c.picture) << c.start;
        // The blocks add up to the whole handle: five lengths and their bytes.
        EXPECT_EQ(GetHandleSize(native.Get()), 20 + form.text.size() + form.styles.size() +
                                                   form.objects.size() + form.paragraphs.size() +
                                                   form.rulers.size());
        const std::string bytes = HandleToString(native.Get());
        // Each length is a 32-bit big-endian number and the text block comes first, so the
        // handle's first four bytes give the text's length, 5 for "plain".
        EXPECT_EQ(toolbox::GetUInt32BE(bytes.data()), form.text.size());
    }
    // Cut short, the form refuses to be read.
    StHandleBlock native(f.pane->CopyIntoNativeH(0, 5));
    // With one byte gone, the lengths no longer fit in the handle. The reader has to check them
    // against the handle's size and throw, not read past the end.
    SetHandleSize(native.Get(), GetHandleSize(native.Get()) - 1);
    try {
        WTextView::ReadNativeForm(native.Get());
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

TEST(WTextView, PlaceRoundTripsAndABadRecordChangesNothing) {
    PaneFixture f;
    f.SetLines(30, "line");
    f.pane->ScrollImageBy(0, 40, true);
    LongRect view, dest;
    f.pane->GetViewRect(view);
    f.pane->GetDestRect(dest);
    // Makes sure the place being saved differs from a fresh pane's. Without the scroll, the
    // comparison at the end would hold even if restoring did nothing.
    ASSERT_EQ(dest.top, view.top - 40);
    LHandleStream place;
    f.pane->SavePlace(place);
    // Two rectangles of four 32-bit numbers fill bytes 0 to 31, the view and then the destination,
    // each as top, left, bottom, right; four more bytes follow. The offsets patched below come
    // from this: 12 is the view's right, 20 the destination's left and 24 its bottom.
    ASSERT_EQ(place.GetLength(), 36);
    const std::string record = HandleToString(place.GetDataHandle());

    // A second, unscrolled pane with the same text receives the records. Its starting rectangles
    // are what each bad record must leave as they were.
    PaneFixture g;
    g.SetLines(30, "line");
    LongRect gView, gDest;
    g.pane->GetViewRect(gView);
    g.pane->GetDestRect(gDest);
    auto restore = [&](const std::string& bytes) {
        LHandleStream in(NewHandleFrom(bytes));
        g.pane->RestorePlace(in);
    };
    auto unchanged = [&](const char* what) {
        LongRect v, d;
        g.pane->GetViewRect(v);
        g.pane->GetDestRect(d);
        EXPECT_EQ(v, gView) << what;
        EXPECT_EQ(d, gDest) << what;
    };
    // Nothing at all, a cut after the destination's top, and one byte short. The 35-byte case
    // demands that the whole record be read before any of it is applied.
    for (std::size_t cut : {0u, 20u, 35u}) {
        restore(record.substr(0, cut));
        unchanged("cut");
    }
    std::string inverted = record;
    toolbox::PutUInt32BE(inverted.data() + 12, UInt32(-5)); // the view's right before its left
    restore(inverted);
    unchanged("inverted view");
    // Starts again from the good record, so a single field is wrong at a time and each refusal has
    // one cause.
    inverted = record;
    // The mildest inversion there is: a bottom one pixel above the top.
    toolbox::PutUInt32BE(inverted.data() + 24, UInt32(dest.top - 1)); // the destination's bottom
    restore(inverted);
    unchanged("inverted destination");
    std::string wide = record;
    // Still well formed, with left before right, but some 20 million pixels wide, so a test for
    // inversion alone would let it through.
    toolbox::PutUInt32BE(wide.data() + 20, UInt32(-20000000)); // the destination's left
    restore(wide);
    unchanged("a destination wider than any port");
    wide = record;
    // 1,600,000,000 fits in a signed 32-bit number, whose limit is 2,147,483,647, so it doesn't
    // wrap to a negative. It has to be refused for its size.
    toolbox::PutUInt32BE(wide.data() + 12, UInt32(1600000000)); // the view's right
    restore(wide);
    unchanged("a view beyond any port");

    // The good record goes last, which also shows that the refused ones left the pane able to take
    // it.
    restore(record);
    LongRect v, d;
    g.pane->GetViewRect(v);
    g.pane->GetDestRect(d);
    EXPECT_EQ(v, view);
    EXPECT_EQ(d, dest);
    EXPECT_EQ(g.pane->GetImageLocation(), (LongPt{dest.top, dest.left}));
    EXPECT_EQ(g.pane->GetPortOrigin().h, f.pane->GetPortOrigin().h);
    EXPECT_EQ(g.pane->GetPortOrigin().v, f.pane->GetPortOrigin().v);
}

TEST(WTextView, DropsReachBeyondTheFrameOnlyInAScroller) {
    // The frame lies at (10, 10)-(110, 210) of the port.
    struct Case {
        bool inScroller;
        Point point; // v, h
        bool inside;
    };
    const Case cases[] = {
        {false, {50, 50}, true},  {false, {50, 5}, false},  {false, {130, 50}, false},
        {true, {50, 50}, true},   {true, {-21, 50}, true},  {true, {50, 241}, true},
        {true, {50, 243}, false}, {true, {-23, 50}, false},
    };
    for (const Case& c : cases) {
        PaneFixture f(kEditable, kDragAndDrop, c.inScroller);
        // In a scroller the reach beyond the frame lies between 31 and 33 pixels: right of the
        // edge at 210, h 241 is in and 243 out; above the top at 10, v -21 is in and -23 out.
        // Without a scroller, 5 pixels left of the frame is already out.
        EXPECT_EQ(f.pane->PointInDropArea(c.point), c.inside)
            << c.inScroller << " " << c.point.v << "," << c.point.h;
    }
}

TEST(WTextView, ARefusedDropChangesNothing) {
    PaneFixture f;
    f.Set("keep");
    toolbox::DragReference drag;
    drag.AddFlavor(drag.AddItem().reference, FourCC("hfs "), "not text");
    // Global (114, 111) is port (14, 11), inside the frame, so the refusal can only come from the
    // flavour.
    drag.SetMouseLocation(Point{114, 111});
    EXPECT_FALSE(f.pane->DragIsAcceptable(&drag));
    // Called directly, past the acceptance check, as the receiving code must cope with a drag it
    // can't use by itself.
    EXPECT_NO_THROW(f.pane->DoDragReceive(&drag));
    EXPECT_FALSE(HeadlessDisplay::Get().DropOn(*f.pane, drag));
    EXPECT_EQ(f.Text(), "keep");
    EXPECT_EQ(f.changes.count, 0);
    // Without the drag feature nothing is taken either.
    PaneFixture g(kEditable, 0);
    toolbox::DragReference text;
    text.AddFlavor(text.AddItem().reference, FourCC("TEXT"), "x");
    EXPECT_FALSE(g.pane->DragIsAcceptable(&text));
}

TEST(WTextView, FirstClickInAPaneScrolledOutOfItsScroller) {
    // The pane lies in a view inside the scroller; its caret is scrolled above the scroller.
    PaneFixture f(kEditable, kDragAndDrop, true, false);
    f.SetLines(30, "line");
    // The caret is still at offset 0, so this moves it 200 pixels up, out of the view.
    f.pane->ScrollImageBy(0, 200, true);
    // The click has to be one that finds the pane without the target; clicking a pane that is
    // already the target would test something else.
    LCommander::SwitchTarget(nullptr);
    SMouseDownEvent click;
    click.whereLocal = click.wherePort = Point{60, 40};
    f.pane->ClickSelf(click);
    // The click neither moved the caret nor made the pane the target.
    EXPECT_EQ(f.Selection(), (std::pair<SInt32, SInt32>{0, 0}));
    EXPECT_FALSE(f.pane->LCommander::IsTarget());

    // A pane lying directly in its scroller counts its selection as in view.
    PaneFixture g(kEditable, kDragAndDrop, true, true);
    g.SetLines(30, "line");
    g.pane->ScrollImageBy(0, 200, true);
    LCommander::SwitchTarget(nullptr);
    g.pane->ClickSelf(click);
    // Port row 60 now shows text from well below the first line, so a click that is really handled
    // gives an offset other than 0.
    EXPECT_NE(g.Selection().first, 0);
    EXPECT_TRUE(g.pane->LCommander::IsTarget());
}

TEST(WTextView, PrintsOnePanelAcrossAndItsPagesDown) {
    PaneFixture f;
    f.SetLines(40, "printed line");
    UInt32 across = 0, down = 0;
    // Counting opens a print session on the pane, which stays open until RestorePlace below closes
    // it.
    f.pane->CountPanels(across, down);
    EXPECT_EQ(across, 1u);
    ASSERT_GT(down, 1u);
    EXPECT_TRUE(f.pane->ScrollToPanel(1, 1));
    EXPECT_TRUE(f.pane->ScrollToPanel(1, down));
    // Panels count from 1, so 0 and down + 1 are both just outside the range, as is a second
    // column when there is one across.
    EXPECT_FALSE(f.pane->ScrollToPanel(1, down + 1));
    EXPECT_FALSE(f.pane->ScrollToPanel(2, 1));
    EXPECT_FALSE(f.pane->ScrollToPanel(1, 0));
    // Gives the drawing a white canvas that covers the frame. The scan below searches the frame's
    // area and stops at the first pixel that isn't white.
    TestPort port(300, 200);
    f.pane->PrintPanelSelf(2);
    bool inked = false;
    for (int y = 10; y < 110 && !inked; ++y)
        for (int x = 10; x < 210 && !inked; ++x)
            inked = port.At(x, y) != TestPort::kWhite;
    EXPECT_TRUE(inked);
    LHandleStream place;
    f.pane->SavePlace(place);
    place.SetMarker(0);
    f.pane->RestorePlace(place); // closes the session
    EXPECT_FALSE(f.pane->HasPrintSession());

    // Through the print dialog: every page, PDF pages of the frame's size.
    toolbox::PrintSpec spec;
    // Answers the next print dialog in advance. False stands for Cancel: PrintText returns false
    // and no document is produced.
    HeadlessDisplay::Get().QueuePrintAnswer(false);
    EXPECT_FALSE(f.pane->PrintText(spec, "Note"));
    EXPECT_TRUE(HeadlessDisplay::Get().Printed().empty());

    HeadlessDisplay::Get().QueuePrintAnswer(true);
    ASSERT_TRUE(f.pane->PrintText(spec, "Note"));
    ASSERT_EQ(HeadlessDisplay::Get().Printed().size(), 1u);
    const std::string& pdf = HeadlessDisplay::Get().Printed()[0].pdf;
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // A PDF's page tree node is marked "/Type /Pages", which also contains the string searched
    // for. Comparing 12 characters, one more than the search string has, leaves such nodes out of
    // the count.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, down);
    EXPECT_FALSE(f.pane->HasPrintSession());
}

TEST(WTextView, DrawsWhatTheEngineInvalidatedIntoItsWindow) {
    PaneFixture f;
    f.Set("");
    f.window->Show();
    // Draws what is pending first, so the refreshes counted from here on come from the typing.
    f.window->UpdatePort();
    const UInt32 refreshes = f.pane->GetRefreshCount();
    f.Type("WWW");
    EXPECT_GT(f.pane->GetRefreshCount(), refreshes);
    const Rect refreshed = f.pane->GetLastRefreshedArea();
    EXPECT_GE(refreshed.top, 10);
    EXPECT_GE(refreshed.left, 10);
    f.window->UpdatePort();
    const toolbox::Canvas& canvas = *f.window->GetMacPort()->GetCanvas();
    // Looks at 20 rows by 50 columns at the frame's top left. A caret one pixel wide could ink at
    // most 20 pixels there, so more than 20 means that letters were drawn.
    int inked = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 60; ++x)
            inked += canvas.PixelAt(x, y) != TestPort::kWhite;
    EXPECT_GT(inked, 20);
    // Nothing is drawn outside the frame.
    for (int x = 0; x < 300; ++x)
        EXPECT_EQ(canvas.PixelAt(x, 150), TestPort::kWhite);
}

TEST(WTextView, SelectionAsADescriptorAndThePaneOfAnInstance) {
    PaneFixture f;
    f.Set("caf\xC3\xA9 au lait");
    f.pane->SetTextSelection(0, 4);
    AEDesc desc;
    f.pane->GetSelection(desc);
    EXPECT_EQ(desc.descriptorType, typeChar);
    // The descriptor holds Mac Roman and not UTF-8: the two bytes of "é" become the single byte
    // 0x8E.
    EXPECT_EQ(HandleToString(desc.dataHandle), "caf\x8E");
    // The descriptor's data belongs to the caller and has to be disposed of here.
    AEDisposeDesc(&desc);
    EXPECT_EQ(WTextView::FromEngine(f.pane->GetWEHandle()), f.pane);
    EXPECT_EQ(WTextView::FromEngine(nullptr), nullptr);
}

namespace {

// A pane whose stream gives traits and a background colour.
std::unique_ptr<WTextView> MadePane(LWindow& window, UInt16 attributes, ResIDT traits, UInt16 red,
                                    UInt16 blue, UInt16 green, UInt32 features = 0) {
    // The channels go out as red, blue, green, and the parameters follow the same order. Passing
    // them in the usual red, green, blue order would swap two colours without an error.
    LHandleStream data;
    data << attributes << SInt16(traits) << SInt16(0) << features << red << blue << green;
    data.SetMarker(0);
    // The caller still has to add the pane to the window and then call FinishCreate.
    return std::make_unique<WTextView>(20, Rect{0, 0, 100, 200}, &window, data);
}

// Records the chosen menu items in place of acting on them, so a test can see that a choice
// reached the pane.
struct ContextualPane : WTextView {
    using WTextView::WTextView;
    std::vector<SInt16> items;
    void DoContextualItem(LMenu*, SInt16 item) override { items.push_back(item); }
};

// The hook is a plain function pointer and can't capture anything, so what it saw is passed to the
// test through this global.
std::string gShownSelection;
// Plays the part of the user: notes the selection it was handed and answers at once that item 3
// was chosen.
SInt16 RecordingMenu(WTextView&, LMenu&, const EventRecord&, const AEDesc& selection) {
    gShownSelection = HandleToString(selection.dataHandle);
    return 3;
}

} // namespace

TEST(WTextView, StreamColourTraitsAndTheirStyle) {
    LoadApplicationResourcesForTests();
    // Big-endian 16-bit fields at fixed offsets; those not written below stay 0. The resource has
    // to be in the store before the pane that names it is created.
    std::string traits(17, '\0');
    toolbox::PutUInt16BE(traits.data(), 18);         // size
    toolbox::PutUInt16BE(traits.data() + 2, 1);      // bold
    toolbox::PutUInt16BE(traits.data() + 4, 1);      // centred
    toolbox::PutUInt16BE(traits.data() + 8, 0x8000); // red
    toolbox::ResourceStore::Get().AddResource(kTextTraitsType, 3060, traits);
    LWindow window(1, "w", Rect{0, 0, 200, 300}, nullptr);
    auto* pane = static_cast<WTextView*>(
        window.AddSubPane(MadePane(window, kEditable, 3060, 0x1000, 0x2000, 0x3000, 1u << 5)));
    pane->FinishCreate();
    RGBColor back;
    pane->GetForeAndBackColors(nullptr, &back);
    EXPECT_EQ(back.red, 0x1000); // the stream holds red, blue, green
    EXPECT_EQ(back.blue, 0x2000);
    EXPECT_EQ(back.green, 0x3000);
    // The engine keeps the colour as four floats in red, green, blue, alpha order, each a 16-bit
    // channel divided by 65535, so 0x1000 becomes about 0.0625. Green and blue thus swap places
    // again relative to the stream.
    const float* channels = nullptr;
    WEGetViewInfo(FourCC("back"), &channels, WEGetCurrentView(pane->GetWEHandle()));
    ASSERT_NE(channels, nullptr);
    EXPECT_FLOAT_EQ(channels[0], 0x1000 / 65535.0f);
    EXPECT_FLOAT_EQ(channels[1], 0x3000 / 65535.0f);
    EXPECT_FLOAT_EQ(channels[2], 0x2000 / 65535.0f);
    EXPECT_FLOAT_EQ(channels[3], 1.0f);

    char size[4] = {}, bold = 0;
    pane->GetOneAttribute(-2, FourCC("ptsz"), size, 4);
    pane->GetOneAttribute(-2, FourCC("bold"), &bold, 1);
    // The size is a big-endian 16.16 fixed-point number: 18 points is 18 << 16, or 0x00120000.
    EXPECT_EQ(toolbox::GetUInt32BE(size), 18u << 16);
    EXPECT_EQ(bold, 1);
    EXPECT_EQ(pane->GetAlignment(), 1);
    EXPECT_TRUE(pane->IsReadOnly()); // made read-only, and styled all the same

    // Without traits: 12 points, plain, left.
    auto* plain = static_cast<WTextView*>(
        window.AddSubPane(MadePane(window, kEditable, 0, 0xFFFF, 0xFFFF, 0xFFFF)));
    plain->FinishCreate();
    plain->GetOneAttribute(-2, FourCC("ptsz"), size, 4);
    EXPECT_EQ(toolbox::GetUInt32BE(size), 12u << 16);
    EXPECT_EQ(plain->GetAlignment(), 0);
}

TEST(WTextView, AContextualClickShowsTheMenuThroughItsHook) {
    LoadApplicationResourcesForTests();
    LWindow window(1, "w", Rect{0, 0, 200, 300}, nullptr);
    LHandleStream data;
    data << kEditable << SInt16(0) << SInt16(0) << UInt32(0) << UInt16(0xFFFF) << UInt16(0xFFFF)
         << UInt16(0xFFFF);
    data.SetMarker(0);
    // Built by hand because the fixture creates a plain WTextView, which would not record the
    // chosen item.
    auto* pane = static_cast<ContextualPane*>(window.AddSubPane(
        std::make_unique<ContextualPane>(20, Rect{0, 0, 100, 200}, &window, data)));
    pane->FinishCreate();
    StFeatureFlag editable(5, 0, pane);
    pane->Put(0, 0, "menu here", 9, toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr);
    pane->SetTextSelection(0, 4);
    LCommander::SwitchTarget(pane);
    SMouseDownEvent click;
    click.whereLocal = click.wherePort = Point{5, 150};
    click.macEvent.modifiers = controlKey;
    // No menu, or no hook: the click is an ordinary one.
    LMenu menu(300, "Text");
    pane->SetContextualMenu(&menu);
    // The menu is set but the hook isn't yet, so nothing may be chosen.
    pane->DoContextualMenu(click.macEvent);
    EXPECT_TRUE(pane->items.empty());
    WTextView::SetContextualMenuHook(RecordingMenu);
    EXPECT_TRUE(pane->IsContextualMenuClick(click.macEvent));
    pane->ClickSelf(click);
    WTextView::SetContextualMenuHook(nullptr);
    // Finding "menu" shows that the Control-click left the selection of 0 to 4 alone; an ordinary
    // click would have moved the caret first.
    EXPECT_EQ(gShownSelection, "menu");
    EXPECT_EQ(pane->items, std::vector<SInt16>{3});
    // The window is a local and takes the pane with it at the end of the test, so the target is
    // released before that.
    LCommander::SwitchTarget(nullptr);
}

TEST(WTextView, ResizingKeepsTheTopLineWhenAsked) {
    for (bool keep : {true, false}) {
        PaneFixture f(UInt16(kEditable | (keep ? textAttr_KeepTopLine : 0)));
        f.window->Show(); // the engine's rectangles follow a visible pane only
        // One long paragraph, so the line breaks come from the frame's width alone and narrowing
        // it moves them all along the text.
        std::string words;
        for (int i = 0; i < 200; ++i)
            words += "word" + std::to_string(i) + " ";
        f.Set(words);
        f.pane->ScrollImageBy(0, 60, true);
        LongRect view;
        f.pane->GetViewRect(view);
        SInt8 edge = 0;
        // The offset of the first character in view, which marks the place in the text
        // independently of how it is wrapped.
        const SInt32 top = f.pane->GetOffset(LongPt{view.top, view.left}, edge);
        SInt32 lineStart = 0, lineEnd = 0;
        f.pane->FindLine(top, 0, lineStart, lineEnd);
        f.pane->ResizeFrameBy(-80, 0, true);
        f.pane->GetViewRect(view);
        EXPECT_EQ(view.right - view.left, 120);
        const SInt32 after = f.pane->GetOffset(LongPt{view.top, view.left}, edge);
        // The line now at the top must contain the old top character: s <= top < e. Its start may
        // differ because the lines break elsewhere. Without the attribute nothing is required of
        // the position.
        if (keep) {
            SInt32 s = 0, e = 0;
            f.pane->FindLine(after, 0, s, e);
            EXPECT_LE(s, top);
            EXPECT_GT(e, top);
        }
        // In both cases the text has been wrapped again to the new width, 200 - 80 = 120.
        EXPECT_EQ(f.pane->GetTextImageSize().width, 120);
    }
}

TEST(WTextView, AFailedEditRaisesTheEnginesStatus) {
    PaneFixture f;
    f.Set("abc");
    for (CommandT c : {cmd_Paste, cmd_PasteAsPlainText}) {
        try {
            f.pane->ObeyCommand(c, nullptr); // the clipboard holds nothing to paste
            // ADD_FAILURE and not FAIL, which would return at once and leave the second command
            // untried.
            ADD_FAILURE() << c;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), toolbox::text::weBadFlavorErr) << c;
        }
    }
    try {
        f.pane->ObeyCommand(cmd_Undo, nullptr); // nothing to undo
        ADD_FAILURE();
    } catch (const LException& e) {
        EXPECT_NE(e.GetErrorCode(), 0);
    }
    EXPECT_EQ(f.Text(), "abc");
    // An edit that throws changes no text and sends no change message, so listeners hear of
    // successful edits only.
    EXPECT_EQ(f.changes.count, 0);
}

TEST(WTextView, TheCaretBlinksFromThePanesIdleTime) {
    PaneFixture f;
    f.window->Show();
    f.Set("blink");
    f.pane->SetTextSelection(2, 2);
    // With the clock stopped, time passes only through Advance, and the blink doesn't depend on
    // how fast the test runs.
    toolbox::Clock::Freeze(1000, 0);
    // Flushes what showing, filling and selecting invalidated, so the next refresh counted is the
    // blink's own.
    f.pane->RefreshEngineArea();
    EventRecord idle;
    f.pane->SpendTime(idle); // the blink has just been reset: nothing yet
    const UInt32 before = f.pane->GetRefreshCount();
    // Long enough for one blink to fall due, so the next idle call refreshes exactly once.
    toolbox::Clock::Advance(40);
    f.pane->SpendTime(idle);
    EXPECT_EQ(f.pane->GetRefreshCount(), before + 1);
    const Rect caret = f.pane->GetLastRefreshedArea();
    EXPECT_EQ(caret.right - caret.left, 1); // the caret's column only
    LongPt p;
    SInt16 height = 0;
    f.pane->GetPoint(2, 50, p, height);
    EXPECT_EQ(caret.left, p.h);
    // A range selected, nothing blinks.
    f.pane->SetTextSelection(0, 2);
    // Changing the selection invalidates an area too; it is flushed before the count is taken, or
    // it would pass for a blink.
    f.pane->RefreshEngineArea();
    const UInt32 ranged = f.pane->GetRefreshCount();
    toolbox::Clock::Advance(40);
    f.pane->SpendTime(idle);
    EXPECT_EQ(f.pane->GetRefreshCount(), ranged);
    // The clock is shared with other tests, so it must run again. The checks above are EXPECTs,
    // which don't return early and skip this.
    toolbox::Clock::Thaw();
}

TEST(WTextView, TakesAnInputMethodsTextWithEveryCharacter) {
    PaneFixture f;
    f.Set("ab");
    f.pane->SetTextSelection(1, 1);
    // Composing shows the text in place; the commit replaces it.
    f.pane->SetComposition("zh");
    EXPECT_EQ(f.Text(), "azhb");
    // The second composition replaces the first, giving "azhob" and not "azhzhob".
    f.pane->SetComposition("zho");
    EXPECT_EQ(f.Text(), "azhob");
    f.pane->CommitText("\xE4\xB8\xAD\xE6\x96\x87"); // 中文
    EXPECT_EQ(f.Text(), "a\xE4\xB8\xAD\xE6\x96\x87"
                        "b");
    // The two composing steps sent no change message; the commit sent the single one.
    EXPECT_EQ(f.changes.count, 1);
    std::string around;
    std::size_t caret = 0;
    // The caret comes back as a byte offset into the UTF-8 text: 1 byte for "a" and 3 for each of
    // the two characters makes 7.
    ASSERT_TRUE(f.pane->GetSurrounding(around, caret));
    EXPECT_EQ(around.substr(0, caret), "a\xE4\xB8\xAD\xE6\x96\x87");
    // The counts are characters before and after the caret. Deleting 1 takes away all three bytes
    // of the last character.
    f.pane->DeleteSurrounding(1, 0);
    EXPECT_EQ(f.Text(), "a\xE4\xB8\xAD"
                        "b");
    const Rect caretFrame = f.pane->CaretFrame();
    EXPECT_GT(caretFrame.bottom, caretFrame.top);

    // Outside a composition the text is typed; a character beyond 16 bits goes in whole.
    f.pane->CommitText("\xC3\xA9\xF0\x9F\x98\x80"); // é😀
    EXPECT_EQ(f.Text(), "a\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80"
                        "b");
    // Shows where the caret stood after the emoji. Had it been left between the two 16-bit halves,
    // this letter would have split them.
    f.pane->CommitText("\xC3\xBC"); // ü, typed
    EXPECT_EQ(f.Text(), "a\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80\xC3\xBC"
                        "b");
    // A read-only text takes nothing.
    f.pane->FeatureFlag(toolbox::text::weFReadOnly, 1);
    f.pane->CommitText("y");
    EXPECT_EQ(f.Text(), "a\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80\xC3\xBC"
                        "b");
}
