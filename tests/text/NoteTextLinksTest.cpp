// The note text pane's links and searches over the real engine: clicks routed to text,
// links and words, the cursor's words, finding and marking occurrences, typed drops, and
// the pane drawn on its window's canvas with its link colours and frames.

#include "actions/NoteAttributesAction.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "support/NoteTextPane.h"
#include "support/Resources.h"
#include "support/TestPort.h"
#include "text/FgvWTextView.h"
#include "text/TextLinkHighlighter.h"
#include "text/TextPaneLinks.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/sys/Memory.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/Recipient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::NoteTextWindow;
using toolbox::HeadlessDisplay;

namespace {

// What the pane told its window, copied while the message lasted.
struct Heard : LListener {
    // The default values mark what a message did not carry: a word message keeps offset -1 and a
    // null link.
    struct Message {
        MessageT message = 0;
        SInt32 offset = -1;
        std::string word;
        Link* link = nullptr;
    };
    std::vector<Message> messages;
    // The message decides what the untyped parameter points to: a text offset, a C string or a
    // link. Other messages return before the push, so tests that count the list see these three
    // kinds and nothing else the pane broadcasts.
    void ListenToMessage(MessageT message, void* param) override {
        Message m;
        m.message = message;
        if (message == msg_TextLinkClicked)
            m.offset = *static_cast<SInt32*>(param);
        else if (message == msg_WordClicked)
            m.word = static_cast<const char*>(param);
        else if (message == msg_GraphicLinkChosen)
            m.link = static_cast<Link*>(param);
        else
            return;
        messages.push_back(m);
    }
};

// A table of attributes that records the drops handed to it.
struct RecordingTable : Recipient {
    // This flag answers IsAcceptable for table drags; both Accept methods count a drop whatever
    // its value.
    bool takesTables = false;
    int attributes = 0, tables = 0;
    bool IsAcceptable(AttributeTableDrag*) override { return takesTables; }
    // The counter is raised before it is converted to bool, so the first drop already returns
    // true.
    bool Accept(AttributeDrag*, DragAttributes, const Rect&) override { return ++attributes; }
    bool Accept(AttributeTableDrag*, DragAttributes, const Rect&) override { return ++tables; }
};

// Adds an ear on the pane and a scripted mouse to the note text fixture. Tests press through Click
// or their own event, then read what the pane broadcast from heard.messages.
struct NoteTextLinks : testsupport::NoteTextPaneTest {
    Heard heard;
    // A reference to the shared display, not a copy, so cursor, mouse script and keys set by one
    // test would reach the next unless TearDown clears them.
    HeadlessDisplay& screen = HeadlessDisplay::Get();

    // The base runs first because it provides the pane that the listener is added to.
    void SetUp() override {
        NoteTextPaneTest::SetUp();
        pane->AddListener(&heard);
    }
    void TearDown() override {
        NoteTextPaneTest::TearDown();
        screen.Reset();
        for (UInt16 key : {toolbox::Display::kCommandKey, toolbox::Display::kOptionKey})
            screen.SetKeyDown(key, false);
    }
    // The middle of the character at the offset, in the pane.
    Point PointOf(long offset) {
        // GetPoint gives the character's top left corner and its line height. The point lies half
        // the height down but just one pixel in from the left edge, so a hit resolves to this
        // offset and not to the next one.
        LongPt at;
        SInt16 height = 0;
        pane->GetPoint(SInt32(offset), 0, at, height);
        return Point{SInt16(at.v + height / 2), SInt16(at.h + 1)};
    }
    // A press at the offset with the modifiers, released where it was pressed.
    void Click(long offset, UInt16 modifiers) {
        // The same point serves as local and port position. PortToGlobalPoint changes its argument
        // in place, which is why a copy is converted for the event and the mouse script.
        SMouseDownEvent press;
        press.whereLocal = press.wherePort = PointOf(offset);
        press.macEvent.what = mouseDown;
        press.macEvent.modifiers = modifiers;
        Point global = press.wherePort;
        pane->PortToGlobalPoint(global);
        press.macEvent.where = global;
        // The release is scripted before ClickSelf is called, because the press is tracked to its
        // end inside that call.
        screen.ScriptMouse({{HeadlessDisplay::MouseStep::kNext, global, false}});
        pane->ClickSelf(press);
    }
};

// Clicks

TEST_F(NoteTextLinks, ClicksFollowLinksOnlyInLinkModeOrAReadOnlyPane) {
    Node* other = Note("other", "o");
    // The link covers offsets 8 to 11, the word "link". So 9 and 10 below fall on it, 1 falls in
    // "see" and 14 in "here".
    Node* note = Note("note", "see the link here");
    Join(note, other, 8, 4);
    const struct {
        const char* what;
        bool editable;
        UInt16 modifiers;
        long at;
        MessageT message; // 0 for none
        const char* word;
    } cases[] = {
        {"a plain click edits", true, 0, 9, 0, ""},
        {"Command alone selects, also on a link", true, cmdKey, 9, 0, ""},
        {"Command and Option follow the link", true, cmdKey | optionKey, 9, msg_TextLinkClicked,
         ""},
        {"Command and Option on a word", true, cmdKey | optionKey, 1, msg_WordClicked, "see"},
        {"a read-only pane follows the link", false, 0, 10, msg_TextLinkClicked, ""},
        {"a read-only pane hands over the word", false, 0, 14, msg_WordClicked, "here"},
        {"Option alone grabs the text", false, optionKey, 9, 0, ""},
        {"Command alone in a read-only pane", false, cmdKey, 9, 0, ""},
    };
    for (const auto& c : cases) {
        Show(note);
        pane->BeEditable(c.editable);
        // Cleared after Show and BeEditable, so that the list holds what the click alone caused.
        heard.messages.clear();
        Click(c.at, c.modifiers);
        if (c.message == 0) {
            EXPECT_TRUE(heard.messages.empty()) << c.what;
            continue;
        }
        // An ASSERT, since the lines after it index the first message and must not run on an empty
        // list.
        ASSERT_EQ(heard.messages.size(), 1u) << c.what;
        EXPECT_EQ(heard.messages[0].message, c.message) << c.what;
        // The offset reported is that of the character clicked, 9 or 10, not the link's start at
        // 8.
        if (c.message == msg_TextLinkClicked)
            EXPECT_EQ(heard.messages[0].offset, c.at) << c.what;
        else
            EXPECT_EQ(heard.messages[0].word, c.word) << c.what;
    }
}

TEST_F(NoteTextLinks, AClickInAPicturesLinkRectangleChoosesThatLink) {
    Node* other = Note("other", "o");
    Node* note = Note("note", "ab");
    // Ten bytes make the smallest picture header: a two-byte size followed by an eight-byte frame,
    // both big-endian.
    Handle picture = NewHandle(10);
    toolbox::PutUInt16BE(*picture, 10);
    toolbox::PutRectBE(*picture + 2, Rect{0, 0, 60, 80});
    note->GetContent()->AddPicture(0, Rect{0, 0, 60, 80}, picture, false);
    DisposeHandle(picture);
    LinkRecord r;
    r.mSource = note;
    r.mDest = other;
    // The link's source is the single character at offset 0, where the picture was added. Its
    // rectangle, 25 wide and 30 high, lies inside the picture's 80 by 60.
    r.mSourceStart = 0;
    r.mSourceLength = 1;
    r.mRect = Rect{10, 5, 40, 30};
    // Links from picture rectangles come from the sibling format's documents.
    Link* link = new FgvLink(r);
    Show(note);
    pane->BeEditable(false);
    const TextLinkHighlighter highlighter(pane->AsTextDisplay());
    // Asking the highlighter where the link's rectangle lies in the pane spares the test any
    // assumption about margins or line position. The note has to be shown first, so that there is
    // a layout to measure.
    const SRect shown = highlighter.ResizeHandleRect(link, int(highlighter.LineOffset(link)), 0);
    ASSERT_FALSE(shown.IsEmpty());
    SMouseDownEvent press;
    press.whereLocal = press.wherePort = Point{SInt16(shown.Top() + 4), SInt16(shown.Left() + 4)};
    Point global = press.wherePort;
    pane->PortToGlobalPoint(global);
    screen.ScriptMouse({{HeadlessDisplay::MouseStep::kNext, global, false}});
    pane->ClickSelf(press);
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(heard.messages[0].message, msg_GraphicLinkChosen);
    EXPECT_EQ(heard.messages[0].link, link);
}

TEST_F(NoteTextLinks, ALinkPressReleasedOutsideIsNotFollowed) {
    Node* other = Note("other", "o");
    Node* note = Note("note", "see the link here");
    Join(note, other, 8, 4);
    Show(note);
    pane->BeEditable(false);
    SMouseDownEvent press;
    press.whereLocal = press.wherePort = PointOf(9);
    // Offset 1 is in "see", a word that a click in a read-only pane would hand over. The empty
    // list therefore shows both that the link is dropped and that the release does not count as a
    // click on the word beneath it.
    Point away = PointOf(1);
    pane->PortToGlobalPoint(away);
    Point on = press.wherePort;
    pane->PortToGlobalPoint(on);
    // The last value of each step is whether the button is down: held on the link, held away from
    // it, then released there.
    screen.ScriptMouse({{HeadlessDisplay::MouseStep::kNext, on, true},
                        {HeadlessDisplay::MouseStep::kNext, away, true},
                        {HeadlessDisplay::MouseStep::kNext, away, false}});
    pane->ClickSelf(press);
    EXPECT_TRUE(heard.messages.empty());
}

TEST_F(NoteTextLinks, TheCursorShowsWhatAClickWouldDo) {
    Node* other = Note("other", "o");
    // Offset 3 is in the joined "link", 14 in the address, which spans 10 to 22 and has no link of
    // its own, and 28 in "plain".
    Node* note = Note("note", "a link to http://x.org/ or plain");
    Join(note, other, 2, 4);
    Show(note);
    const struct {
        bool editable;
        UInt16 modifiers;
        long at;
        SInt16 cursor; // -1: the text's own
    } cases[] = {
        {true, 0, 3, -1},
        {true, optionKey, 3, 9000},
        {true, cmdKey, 3, 9006},
        {false, 0, 3, 9006},
        {false, 0, 14, 9006},
        {false, 0, 28, 0},
        {false, optionKey, 28, 9000},
    };
    for (const auto& c : cases) {
        pane->BeEditable(c.editable);
        EventRecord event;
        event.modifiers = c.modifiers;
        // A cursor number that no case expects, so a call that leaves the cursor alone fails
        // instead of passing on the previous case's result.
        screen.SetCursor(-5);
        pane->AdjustMouseSelf(PointOf(c.at), event, nullptr);
        const SInt16 shown = screen.CurrentCursor();
        if (c.cursor < 0)
            EXPECT_TRUE(shown != 9006 && shown != 9000 && shown != -5) << c.at;
        else
            EXPECT_EQ(shown, c.cursor) << c.at << " " << c.modifiers;
    }
}

TEST_F(NoteTextLinks, WordsWithASchemeAreURLs) {
    // No link is joined here, so the answer rests on the text alone. The address covers offsets 6
    // to 25; 1 is in "go" and 28 in "now".
    Show(Note("note", "go to http://example.org/a now"));
    const auto at = [&](long offset) {
        const Point p = PointOf(offset);
        return LongPt{p.v, p.h};
    };
    EXPECT_TRUE(pane->UrlAt(at(8)));
    EXPECT_TRUE(pane->UrlAt(at(20)));
    EXPECT_FALSE(pane->UrlAt(at(1)));
    EXPECT_FALSE(pane->UrlAt(at(28)));
}

// Find

TEST_F(NoteTextLinks, FindGoesOnFromTheHitAndWrapsWhenAsked) {
    // The é is two bytes in this literal but one character in the pane. It sits at offset 8 and
    // the x at 10, where counting bytes would give 11.
    Show(Note("note", "aaaa caf\xC3\xA9 x"));
    const auto selection = [&] { return pane->GetSelectionSpan(); };
    // The second argument asks for matching case, the third for wrapping. With the hit at 0
    // selected, the next search starts one character on, so the hits run 0, 1, 2; at 3 an "a" is
    // followed by a space and nothing is left.
    ASSERT_TRUE(pane->Find("aa", false, false));
    EXPECT_EQ(selection().Start(), 0);
    ASSERT_TRUE(pane->Find("aa", false, false));
    EXPECT_EQ(selection().Start(), 1) << "overlapping occurrences are found in turn";
    ASSERT_TRUE(pane->Find("aa", false, false));
    EXPECT_EQ(selection().Start(), 2);
    EXPECT_FALSE(pane->Find("aa", false, false));
    EXPECT_EQ(selection().Start(), 2) << "not found leaves the selection";
    EXPECT_TRUE(pane->Find("aa", false, true));
    EXPECT_EQ(selection().Start(), 0) << "wrapped";

    pane->SetTextSelection(0, 0);
    EXPECT_TRUE(pane->Find("\xC3\x89", false, false)) << "É ignoring case finds é";
    EXPECT_EQ(selection().Start(), 8);
    pane->SetTextSelection(0, 0);
    // Wrapping is on, so the whole text is searched and the failure can come only from case.
    EXPECT_FALSE(pane->Find("\xC3\x89", true, true));
    EXPECT_FALSE(pane->Find("zz", false, true));
    EXPECT_FALSE(pane->Find("", false, true));

    EXPECT_EQ(pane->DoFind("", 0), -1);
    EXPECT_EQ(pane->DoFind("x", 0), 10);
    EXPECT_EQ(pane->DoFind("A", 0), -1) << "case matters";
}

TEST_F(NoteTextLinks, EveryOccurrenceOfTheSearchIsMarkedUntilTheTextChanges) {
    Show(Note("note", "abab ab"));
    pane->SearchFor("ab", false);
    std::vector<long> starts;
    for (const TextSpan& m : pane->SearchMatches())
        starts.push_back(m.Start());
    EXPECT_EQ(starts, (std::vector<long>{0, 2, 5})) << "adjacent ones too";
    // Typing "ab" at the end gives "abab abab", with matches at 0, 2, 5 and 7. The marks are
    // worked out afresh from the new text, without another SearchFor.
    pane->SetTextSelection(7, 7);
    pane->Key('a', 0);
    pane->Key('b', 0);
    EXPECT_EQ(pane->SearchMatches().size(), 4u);
    pane->SearchFor("", false);
    EXPECT_TRUE(pane->SearchMatches().empty());
    pane->HighlightStrings("", false);
    EXPECT_TRUE(pane->SearchMatches().empty());
}

// Drops

TEST_F(NoteTextLinks, ADroppedURLBecomesTheNotesURLAndAKeyAttribute) {
    toolbox::DragReference drag;
    const ItemReference item = drag.AddItem().reference;
    drag.AddFlavor(item, kURLFlavor, "http://example.org/");
    drag.SetFromThisProcess(false);
    // Create chooses the reader from the item's flavors; the cast checks that a URL flavor yields
    // a URLDrag.
    std::unique_ptr<Drag> reader = Drag::Create(&drag, item);
    auto* url = dynamic_cast<URLDrag*>(reader.get());
    ASSERT_NE(url, nullptr);

    Show(nullptr);
    EXPECT_FALSE(pane->IsAcceptable(url)) << "no note to take it";
    EXPECT_FALSE(pane->Accept(url, 0, Rect{}));

    Node* note = Note("note", "text");
    Show(note);
    EXPECT_TRUE(pane->IsAcceptable(url));
    EXPECT_TRUE(pane->Accept(url, 0, Rect{}));
    EXPECT_EQ(note->GetString("URL"), "http://example.org/");
    // Looks for the name within the value, so other key attributes or signs around it do not
    // matter.
    EXPECT_NE(note->GetString("KeyAttributes").find("URL"), std::string::npos);
    // The drop changes attributes and leaves the note's text as it was.
    EXPECT_EQ(pane->Text(), "text");
    EXPECT_TRUE(pane->DropReceived());
    EXPECT_EQ(window->keyChanges, 1);

    // The two attributes change as one step, and undo gives both back.
    Node* plain = Note("plain");
    NoteAttributesAction action(plain, {{"URL", "http://x/"}, {"KeyAttributes", "+URL"}});
    // Redo also does the action for the first time.
    action.Redo();
    EXPECT_EQ(plain->GetString("URL"), "http://x/");
    action.Undo();
    EXPECT_EQ(plain->GetString("URL"), "");
    // Undo takes the note's own value away again, rather than leaving an empty one behind.
    EXPECT_FALSE(plain->HasImmediate("KeyAttributes"));
}

TEST_F(NoteTextLinks, AttributeDropsGoToTheWindowsTable) {
    Show(Note("note", "text"));
    // A typed null picks the overload, which a bare nullptr could not do. The table never looks at
    // the pointer, so null is enough.
    AttributeTableDrag* none = nullptr;
    EXPECT_TRUE(pane->IsAcceptable(none)) << "a window without a table takes it";
    RecordingTable table;
    window->attributeTable = &table;
    EXPECT_FALSE(pane->IsAcceptable(none));
    table.takesTables = true;
    EXPECT_TRUE(pane->IsAcceptable(none));
    EXPECT_TRUE(pane->Accept(static_cast<AttributeDrag*>(nullptr), 0, Rect{}));
    EXPECT_TRUE(pane->Accept(none, 0, Rect{}));
    EXPECT_EQ(table.attributes, 1);
    EXPECT_EQ(table.tables, 1);
    // A drop handed on to the table does not count as received by the pane, unlike the URL drop,
    // which it handles itself.
    EXPECT_FALSE(pane->DropReceived());
}

// On the canvas

struct NoteTextOnCanvas : NoteTextLinks {
    // Refresh only marks the pane as needing to be drawn; UpdatePort does the painting. Pixels
    // read before this call show the earlier state.
    void Draw() {
        window->Show();
        pane->Refresh();
        window->UpdatePort();
    }
    const toolbox::Canvas& Canvas() { return *window->GetMacPort()->GetCanvas(); }
    // How many pixels of the character at the offset are closer to the colour than to white
    // and black.
    int Inked(long offset, toolbox::RGBA8 colour) {
        // The box runs from this character's left edge to the next one's, so both must stand on
        // the same line; otherwise the inner loop may not run and the count is 0.
        LongPt at;
        SInt16 height = 0;
        pane->GetPoint(SInt32(offset), 0, at, height);
        LongPt next;
        pane->GetPoint(SInt32(offset + 1), 0, next, height);
        int count = 0;
        for (SInt32 y = at.v; y < at.v + height; ++y)
            for (SInt32 x = at.h; x < next.h; ++x) {
                const toolbox::RGBA8 p = Canvas().PixelAt(int(x), int(y));
                // The distance adds the differences of red, green and blue and leaves out alpha. A
                // pixel 30 off in each channel scores 90 and counts, as smoothed edges may; one 50
                // off in each scores 150 and does not.
                const int dc =
                    std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b);
                if (dc < 120)
                    ++count;
            }
        return count;
    }
};

TEST_F(NoteTextOnCanvas, ALinksTextShowsTheLinkColourAndTypingCarriesIt) {
    window->policy->alwaysShowLinks = true;
    Node* other = Note("other", "o");
    Node* note = Note("note", "WWW MMMM WWW");
    Join(note, other, 4, 4);
    Show(note);
    Draw();
    const PColor linkColour = window->policy->TextLinkColor();
    const RGBColor c = linkColour.GetRGBColor();
    // QuickDraw colours have 16 bits a channel and the canvas 8, so the high byte is kept: 0xC000
    // becomes 0xC0.
    const toolbox::RGBA8 ink{UInt8(c.red >> 8), UInt8(c.green >> 8), UInt8(c.blue >> 8), 255};
    EXPECT_GT(Inked(5, ink), 4);
    EXPECT_EQ(Inked(1, ink), 0);
    // Two letters typed at the start move the link from 4–7 to 6–9. Offset 7 is then the M that
    // was at 5, and offset 4, once the link's first character, is a plain W.
    pane->SetTextSelection(0, 0);
    pane->Key('W', 0);
    pane->Key('W', 0);
    Draw();
    EXPECT_GT(Inked(7, ink), 4) << "the colour moved with its characters";
    EXPECT_EQ(Inked(4, ink), 0);
}

TEST_F(NoteTextOnCanvas, CommandAndOptionFrameTheLinksAndAPaneWithoutANoteIsGrey) {
    window->policy->linkFrames = true;
    Node* other = Note("other", "o");
    Node* note = Note("note", "text with a link in it");
    Join(note, other, 12, 4);
    Show(note);
    Draw();
    LongPt at;
    SInt16 height = 0;
    pane->GetPoint(12, 0, at, height);
    // The top left corner of the link's first character, read before any frame is drawn, to
    // compare with the same pixel later.
    const toolbox::RGBA8 before = Canvas().PixelAt(int(at.h), int(at.v));
    EventRecord idle;
    idle.modifiers = cmdKey | optionKey;
    // The modifiers reach the pane through the idle event, so holding the keys is enough, with no
    // click or mouse movement.
    pane->SpendTime(idle);
    EXPECT_TRUE(pane->ShowsLinksHighlighted());
    Draw();
    EXPECT_NE(Canvas().PixelAt(int(at.h), int(at.v)), before) << "the frame's corner";
    idle.modifiers = 0;
    pane->SpendTime(idle);
    EXPECT_FALSE(pane->ShowsLinksHighlighted());

    Show(nullptr);
    Draw();
    const toolbox::RGBA8 grey = Canvas().PixelAt(150, 100);
    EXPECT_EQ(grey.r, 0xC0);
    EXPECT_EQ(grey.g, 0xC0);
    EXPECT_EQ(grey.b, 0xC0);
}

} // namespace
