// The note text pane over the real engine and a real document: loading a note's RTF, text
// and styles with its paragraph settings, the record of each edit, the clipboard's text
// links, the write-back form, lists, indents and character styles, and the text display.

#include "support/NoteTextPane.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "support/Resources.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "text/TextLinkManager.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using testsupport::NoteTextWindow;
using toolbox::GetSInt32BE;
using toolbox::GetUInt32BE;

namespace {

// One point in the engine's 16.16 fixed-point form, in which sizes, indents and shifts come back.
// 12 points is 12 * 65536 = 786432, and shifting right by 16 gives the whole points again.
constexpr SInt32 kPoint = 1 << 16;

// Fixture for the pane tests. A test builds a Note, sets its attributes or content, and calls Show
// to load it into the pane. It then drives the pane and reads the result from the engine's
// attributes, from the pane's edit record or from the note and its links. Settings made on a note
// take effect in the pane at the next Show, so they have to come first.
struct NoteTextTest : testsupport::NoteTextPaneTest {
    // Keys as the user types them, at the selection.
    void Type(const std::u16string& keys) {
        EventRecord key;
        key.what = keyDown;
        for (char16_t k : keys) {
            // A key event carries a Mac Roman byte, not a UTF-16 unit, so é goes in as a single
            // key.
            key.message = toolbox::text::TextUnits::MacRomanByte(k);
            pane->HandleKeyPress(key);
        }
    }
    SInt32 Attribute32(long offset, OSType tag) {
        // Four big-endian bytes, read back as signed so that hanging indents and subscript shifts
        // keep their minus sign.
        char bytes[4] = {};
        pane->GetOneAttribute(SInt32(offset), tag, bytes, 4);
        return GetSInt32BE(bytes);
    }
    // The tab stops at the offset, in inches from the left edge.
    std::vector<double> Tabs() {
        // Room for the whole record: a 4-byte count and 20 entries of 12 bytes, 4 + 20 * 12 = 244.
        std::string record(244, '\0');
        pane->GetOneAttribute(0, FourCC("tabs"), record.data(), record.size());
        std::vector<double> stops;
        const UInt32 count = GetUInt32BE(record.data());
        // The position is the first 4 bytes of an entry, in fixed-point points. 18 * 65536 divided
        // by 65536 and by 72 gives 0.25 inch. The limit of 20 keeps the reads inside the buffer
        // whatever the count says.
        for (UInt32 i = 0; i < count && i < 20; ++i)
            stops.push_back(GetSInt32BE(record.data() + 4 + i * 12) / double(kPoint) / 72.0);
        return stops;
    }
};

// Loading

TEST_F(NoteTextTest, LoadsRTFOrTextWithStylesOrNothing) {
    // The RTF's own styles stand when the note has style runs as well.
    Node* rtf = Note("rtf", "plain");
    // This run has a size but no bold, so the bold found at offset 0 below can only come from the
    // RTF.
    StyleElement run;
    run.SetStart(0);
    run.SetFontSize(12);
    rtf->GetContent()->SetStyle({run});
    rtf->GetContent()->SetRTF(std::string("{\\rtf1\\ansi {\\b bold} caf\\u233? end}"));
    Show(rtf);
    EXPECT_EQ(pane->Text(), "bold café end");
    char bold = 0;
    pane->GetOneAttribute(0, FourCC("bold"), &bold, 1);
    EXPECT_EQ(bold, 1);
    EXPECT_TRUE(pane->IsTracking());

    Node* styled = Note("styled", "ab cd");
    StyleElement first, second;
    first.SetStart(0);
    first.SetFontSize(12);
    // Offset 3 is the "c" of "ab cd", so the second run begins right after the space.
    second.SetStart(3);
    second.SetFontSize(18);
    second.SetItalic(true);
    styled->GetContent()->SetStyle({first, second});
    Show(styled);
    EXPECT_EQ(pane->Text(), "ab cd");
    EXPECT_EQ(pane->GetFontSize(0), 12 * kPoint);
    EXPECT_EQ(pane->GetFontSize(3), 18 * kPoint);
    EXPECT_TRUE(pane->GetStyles()[1].Italic());

    // An empty note empties the pane; its default style is what the user types in.
    Node* empty = Note("empty");
    Show(empty);
    EXPECT_EQ(pane->Text(), "");
    // The text is empty and has no character to ask about, so the offset -2 is used to read the
    // style for typing.
    EXPECT_EQ(pane->GetFontSize(-2), SInt32(empty->TextFontSize()) * kPoint);

    // No note: nothing tracked until one is shown.
    Show(nullptr);
    EXPECT_FALSE(pane->IsTracking());
    // The record is compared with itself across a keystroke, so the test doesn't depend on what
    // the earlier loads left in it.
    const TextModRecord before = pane->LastEdit();
    Type(u"x");
    EXPECT_EQ(pane->LastEdit(), before);
}

TEST_F(NoteTextTest, ANoteWithoutContentFailsTheLoadAndLeavesTheEngineAsItWas) {
    // Both overloads are overridden. With just one of them, a caller using the other would still
    // reach the real content and the load would not fail.
    struct NoContent : Node {
        using Node::Node;
        Content* GetContent() override { return nullptr; }
        const Content* GetContent() const override { return nullptr; }
    };
    // A good load comes first, so the pane is tracking before the failure. The check for no
    // tracking at the end then shows that the failed load switched it off.
    Show(Note("before", "kept"));
    NoContent bare(&document);
    // The window's note is set directly, not through Show, so that the load happens inside the try
    // block below.
    window->shown = &bare;
    // One flag is set and the other merely read before the load. If the load changed either for
    // its own use and the exception skipped putting it back, the checks after the catch would
    // differ.
    pane->FeatureFlag(5, kWEFeatureSet);
    const SInt16 recal = pane->FeatureFlag(9, kWEFeatureTest);
    try {
        pane->Layout(&bare);
        FAIL() << "no 'asrt'";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
    EXPECT_EQ(pane->FeatureFlag(5, kWEFeatureTest), 1);
    EXPECT_EQ(pane->FeatureFlag(9, kWEFeatureTest), recal);
    EXPECT_FALSE(pane->IsTracking());
}

// Positions add up: "1;0.5" gives 1, then 1 + 0.5 = 1.5, and goes on in steps of 0.5 until there
// are eight stops, the last at 4.5. Items that are zero, negative or not numbers don't count. With
// nothing usable left, the eight stops are a quarter inch apart.
TEST_F(NoteTextTest, TabStopsAreDistancesFromTheStopBefore) {
    const struct {
        const char* tabs;
        std::vector<double> inches;
    } cases[] = {
        {"", {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2}},
        {"1;0.5", {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5}},
        {"0;-2;x", {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2}},
    };
    Node* note = Note("tabs", "a\tb");
    // With no left margin, the positions read back can only come from the tab distances.
    note->SetLong("LeftMargin", 0);
    for (const auto& c : cases) {
        note->Set("Tabs", std::string(c.tabs));
        Show(note);
        // Comparing doubles exactly works here because the expected stops are multiples of a
        // quarter inch, or 18 points, which both fixed point and double hold without rounding.
        EXPECT_EQ(Tabs(), c.inches) << c.tabs;
    }
    // More items than the record holds: the first twenty.
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "1;";
    note->Set("Tabs", std::string(many));
    Show(note);
    const std::vector<double> stops = Tabs();
    // This has to stop the test on failure, since back() on an empty vector is undefined. Twenty
    // distances of one inch put the last stop at 20.
    ASSERT_EQ(stops.size(), 20u);
    EXPECT_EQ(stops.back(), 20);
}

TEST_F(NoteTextTest, MarginsComeFromThePolicyExceptForAPictureAlone) {
    Node* note = Note("margins", "text");
    // A margin unit is 9 points, so 2 gives the 18 points expected below.
    note->SetLong("LeftMargin", 2);
    note->SetLong("Spacing", 1);
    Show(note);
    EXPECT_EQ(Attribute32(0, FourCC("lein")), 18 * kPoint);

    Node* picture = Note("picture", "");
    picture->SetLong("LeftMargin", 2);
    // The test owns this handle and disposes of it before Show, so the load has to work without
    // it.
    Handle image = NewHandleFrom(std::string(12, '\0'));
    picture->GetContent()->AddPicture(0, Rect{0, 0, 20, 30}, image, false);
    DisposeHandle(image);
    Show(picture);
    // The same LeftMargin of 2 that moved the text by 18 points has no effect when the note holds
    // a picture and no text.
    EXPECT_EQ(Attribute32(0, FourCC("lein")), 0);
    EXPECT_EQ(Attribute32(0, FourCC("spbe")), 0);
}

// Edits

TEST_F(NoteTextTest, EachEngineEditIsRecorded) {
    // The cases share one pane and build on each other, so their order matters: "hello world"
    // becomes "hello! world", "! world", "ab! world", "! world" again, and then é goes in at 0.
    Show(Note("edits", "hello world"));
    const struct {
        const char* what;
        std::function<void()> edit;
        // Offset of the edit, signed change in length, and the last character typed. Delete, paste
        // and undo leave that character as it was, which is why '!' stays until é is typed.
        TextModRecord record;
    } cases[] = {
        {"type one character",
         [&] {
             pane->SetTextSelection(5, 5);
             Type(u"!");
         },
         {5, 1, '!'}},
        {"delete 5 keeps the character typed",
         [&] {
             pane->SetTextSelection(0, 5);
             pane->Delete();
         },
         {0, -5, '!'}},
        {"paste two",
         [&] {
             toolbox::Display::Get().GetPasteboard()->Clear();
             toolbox::Display::Get().GetPasteboard()->PutFlavor(FourCC("TEXT"), "ab");
             pane->SetTextSelection(0, 0);
             pane->Paste();
         },
         {0, 2, '!'}},
        {"undo the paste", [&] { pane->Undo(); }, {0, -2, '!'}},
        {"type é", [&] { Type(u"é"); }, {0, 1, u'é'}},
    };
    // Taken after Show, so edits counted during the load don't help the first case pass.
    int broadcasts = window->edits;
    for (const auto& c : cases) {
        c.edit();
        EXPECT_EQ(pane->LastEdit(), c.record) << c.what;
        // Greater than, not one more: a single user action may be broadcast more than once.
        EXPECT_GT(window->edits, broadcasts) << c.what;
        broadcasts = window->edits;
    }
    // Counting words is put off until idle time. Five edits leave one count pending, and a single
    // SpendTime settles it.
    EXPECT_TRUE(pane->WordCountPending());
    pane->SpendTime(EventRecord{});
    EXPECT_FALSE(pane->WordCountPending());
    EXPECT_EQ(window->wordCounts, 1);
}

TEST_F(NoteTextTest, EditsWithoutAWindowOrEditableContentAreNotRecorded) {
    Show(Note("quiet", "text"));
    // The engine still takes the key when the policy says the content can't be edited. What stops
    // is the record and the broadcast, so the text changes while LastEdit and the counter stand
    // still.
    window->policy->editable = false;
    const TextModRecord loaded = pane->LastEdit();
    const int edits = window->edits;
    Type(u"x");
    EXPECT_EQ(pane->Text(), "xtext");
    EXPECT_EQ(pane->LastEdit(), loaded);
    EXPECT_EQ(window->edits, edits);

    // A pane with no window: the engine's edit goes through, nothing unwinds it.
    NoteTextWindow bare;
    FgvWTextView* alone = testsupport::AddNoteTextPane(bare);
    EXPECT_NO_THROW(alone->Key(u'x', 0));
    // Equal to a default record: the character went in, but without a window no edit was noted.
    EXPECT_EQ(alone->LastEdit(), TextModRecord());
    EXPECT_EQ(alone->Text(), "x");
}

// The clipboard

TEST_F(NoteTextTest, CopyAndPasteCarryTextLinksToAnotherNote) {
    Node* from = Note("from", "see other here");
    Node* other = Note("other", "target");
    Node* to = Note("to", "start: ");
    Join(from, other, 4, 5); // "other"
    Join(from, to, 10, 4);   // "here", a link to the note pasted into
    Show(from);
    // From the "o" of "other" at 4 to the end at 14, so the copy takes in both linked words.
    pane->SetTextSelection(4, 14);
    ASSERT_EQ(pane->Copy(), noErr);

    Show(to);
    // The caret is at the end of "start: ". A link's place is kept relative to the copied text:
    // "other" was at 4 in a selection starting at 4, so it lands at 7 + 0 = 7.
    pane->SetTextSelection(7, 7);
    ASSERT_EQ(pane->Paste(), noErr);
    EXPECT_EQ(pane->Text(), "start: other here");
    const LinkBundle links = to->OutboundLinks();
    ASSERT_EQ(links.size(), 1u) << "the link to the note itself is dropped";
    EXPECT_EQ(links[0]->Dest(), other);
    EXPECT_EQ(links[0]->GetSourceStart(), 7);
    EXPECT_EQ(links[0]->GetSourceLength(), 5);
}

TEST_F(NoteTextTest, PastedLinkRecordsThatNameNoNoteOfTheDocumentAreDropped) {
    Node* a = Note("a", "");
    Node* b = Note("b", "");
    // Builds one link record in its clipboard form: ids and strings ended by a NUL, then numbers
    // separated by spaces. The final space ends the record, so records can simply be joined. The
    // NULs are streamed as characters, since a "\0" string literal would write nothing.
    auto record = [&](unsigned long destination, long start, long length) {
        std::ostringstream out;
        out << a->GetFablegroveID() << ' ' << a->Creator() << '\0' << destination << ' '
            << (destination == b->GetFablegroveID() ? b->Creator() : std::string()) << '\0'
            << "type" << '\0' << '\0' << '\0' << '\0' << '\0' << start << ' ' << length
            << " -1 0 -1 -1 -1 -1 ";
        return out.str();
    };
    // The three records differ in their spans, so the start of 2 checked at the end tells which
    // one survived.
    const std::string missing = record(987654, 0, 2);
    const std::string good = record(b->GetFablegroveID(), 2, 2);
    const std::string self = record(a->GetFablegroveID(), 0, 1);
    toolbox::Pasteboard* board = toolbox::Display::Get().GetPasteboard();
    board->Clear();
    // Text and links go on the same pasteboard item, as two flavours of one copy.
    board->PutItemFlavor(1, toolbox::Pasteboard::kUTF8TextType, "abcdef");
    // The list ends in a record that breaks off. It must be dropped without losing the good one
    // before it or failing the paste.
    board->PutItemFlavor(1, toolbox::Pasteboard::TypeForFlavor(FgvWTextView::kLinksFlavor),
                         missing + good + self + "12 broken");
    Show(a);
    ASSERT_EQ(pane->Paste(), noErr);
    const LinkBundle links = a->OutboundLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->Dest(), b);
    EXPECT_EQ(links[0]->GetSourceStart(), 2);
}

TEST_F(NoteTextTest, TheWordAtAnOffset) {
    Show(Note("words", "abc-def café au lait"));
    // A word owns the offset just past its end: 7 is the space after "def" and gives "def", and 12
    // gives "café", but 13 already starts "au". A hyphen ends a word unless the search is told to
    // run to white space, so offset 2 gives "abc" or "abc-def".
    const struct {
        long offset;
        bool toWhiteSpace;
        const char* word;
    } cases[] = {
        {2, false, "abc"},   {2, true, "abc-def"}, {8, false, "café"},
        {12, false, "café"}, {13, false, "au"},    {7, false, "def"},
    };
    for (const auto& c : cases) {
        std::string word;
        pane->FindWordAt(c.offset, word, c.toWhiteSpace);
        EXPECT_EQ(word, c.word) << c.offset;
    }
    // With an empty selection, the word around the caret is found. A real selection is given back
    // exactly, trailing space included, as the range 8 to 13 shows below.
    pane->SetTextSelection(2, 2);
    EXPECT_EQ(pane->SelectedWord(), "abc");
    pane->SetTextSelection(9, 9);
    EXPECT_EQ(pane->AsTextDisplay()->SelectedWord(), "café");
    pane->SetTextSelection(8, 13);
    EXPECT_EQ(pane->SelectedText(), "café ");
    // The display's character is the signed Mac Roman one.
    EXPECT_LT(pane->AsTextDisplay()->GetChar(11), 0);
}

// The write-back form

TEST_F(NoteTextTest, StyleRunsAndStrikeSpans) {
    Show(Note("styles", "one two three"));
    EXPECT_EQ(pane->GetStyles().size(), 1u);
    EXPECT_TRUE(pane->GetStrike().empty());
    // Two struck runs side by side, of different styles, make one span; a struck run that
    // reaches the end closes at the length.
    pane->SetTextSelection(0, 2);
    pane->Strike();
    pane->SetTextSelection(2, 4);
    pane->Strike();
    TextStyle bold;
    bold.tsFace = 1;
    // The selection is still 2 to 4 here, so the bold splits the struck text into two style runs
    // while the strike itself stays unbroken from 0 to 4.
    pane->SetStyle(kWTextSetFace, bold);
    pane->SetTextSelection(8, 13);
    pane->Strike();
    const std::vector<TextSpan> spans = pane->GetStrike();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].Start(), 0);
    EXPECT_EQ(spans[0].End(), 4);
    EXPECT_EQ(spans[1].Start(), 8);
    EXPECT_EQ(spans[1].End(), 13);
    const std::vector<StyleElement> runs = pane->GetStyles();
    // The runs are read by index below, so too few must stop the test. The exact number is left
    // open.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[1].Start(), 2);
    EXPECT_TRUE(runs[1].Bold());
    EXPECT_FALSE(runs[0].Bold());
    // Partly struck: all of it is struck; fully struck: none is.
    pane->SetTextSelection(0, 6);
    pane->Strike();
    // Before this, 0 to 4 was struck and 4 to 6 was not, so the span grows to 6. The second Strike
    // finds the selection struck throughout and clears it, leaving the span at 8 as the first.
    EXPECT_EQ(pane->GetStrike()[0].End(), 6);
    pane->Strike();
    EXPECT_EQ(pane->GetStrike()[0].Start(), 8);
}

TEST_F(NoteTextTest, AnAnchorStaysOnItsCharactersThroughEditWriteBackAndReload) {
    Node* note = Note("café", "café link here");
    Node* other = Note("other", "");
    Link* link = Join(note, other, 5, 4); // "link", after the two-byte é
    // The length is given because the data begins with a NUL, and without it the string would be
    // empty.
    Handle image = NewHandleFrom(std::string("\0\x0c\0\0\0\0\0\x14\0\x1e", 10));
    note->GetContent()->AddPicture(9, Rect{0, 0, 20, 30}, image, false);
    DisposeHandle(image);
    Show(note);
    // Fourteen characters and one for the picture. Anchors count characters, not UTF-8 bytes:
    // "link" is at 5, though its byte offset is 6.
    EXPECT_EQ(pane->GetTextLength(), 15) << "the picture is in the text";
    pane->SetTextSelection(0, 0);
    Type(u"X");
    EXPECT_EQ(link->GetSourceStart(), 6);
    window->WriteBack(*note);
    // The written text leaves out the picture's character. The picture is kept apart with its
    // position, which the typed X has moved from 9 to 10.
    EXPECT_EQ(note->GetContent()->GetText(), "Xcafé link here");
    EXPECT_EQ(note->GetContent()->CountPictures(), 1);

    Show(note);
    // Eleven bytes but ten characters, since é takes two bytes in UTF-8. The cut falls just before
    // the picture.
    EXPECT_EQ(pane->Text().substr(0, 11), "Xcafé link");
    pane->SetTextSelection(SInt32(link->GetSourceStart()), SInt32(link->GetSourceEnd()));
    EXPECT_EQ(pane->SelectedText(), "link");
    EXPECT_EQ(pane->GetTextLength(), 16);
    EXPECT_EQ(note->GetContent()->GetPicturePosition(0), 10);
}

TEST_F(NoteTextTest, SizesAreStoredAtScaleOne) {
    Node* note = Note("scaled", "text");
    StyleElement run;
    run.SetStart(0);
    run.SetFontSize(12);
    note->GetContent()->SetStyle({run});
    window->scale = 2;
    Show(note);
    EXPECT_EQ(pane->GetFontSize(0), 24 * kPoint);
    // The pane reports sizes as shown, 12 * 2 = 24, so whoever stores them must divide by the
    // scale. Otherwise the text would double in size with each write-back and load at scale 2.
    EXPECT_EQ(pane->GetStyles()[0].FontSize(), 24);
    window->WriteBack(*note);
    window->scale = 1;
    Show(note);
    EXPECT_EQ(pane->GetFontSize(0), 12 * kPoint);
    // The runs the pane gives, stored through the note's content, come back the same way.
    window->scale = 2;
    Show(note);
    // Passing the scale of 2 brings the 24 back to the stored 12.
    note->GetContent()->SetStyle(pane->GetStyles(), 2, PColor::Black().GetRGBColor());
    EXPECT_EQ(note->GetContent()->GetStyleElement(0).FontSize(), 12);
}

// Lists and indents

struct ListTest : NoteTextTest {
    Node* note = nullptr;
    // Both attributes are needed for lists to be recognised. The note starts empty because the
    // indents are worked out as the text is typed.
    void SetUp() override {
        NoteTextTest::SetUp();
        note = Note("list", "");
        note->SetLong("LeftMargin", 1); // 9 points
        note->SetBoolean("AutomaticIndent", true);
        note->SetBoolean("HTMLMarkupText", true);
        Show(note);
    }
    // Drops the fraction of the fixed-point margin, so these checks see whole points.
    long LeftPoints(long offset) { return pane->GetLeftMargin(offset) >> 16; }
};

TEST_F(ListTest, ListParagraphsIndentAsTheyAreTyped) {
    // The paragraphs start at 0, 6 and 13. One list character adds 36 points to the margin of 9
    // and a second adds 18 more. The third paragraph starts with a letter, so its asterisk makes
    // no list.
    Type(u"* one\r## two\ra* not\r");
    EXPECT_EQ(LeftPoints(0), 9 + 36);
    EXPECT_TRUE(FgvWTextView::WasQuicklistIndented(pane->GetLeftMargin(0)));
    EXPECT_EQ(pane->GetFirstIndent(0), -18 * kPoint) << "a hanging indent of 18 points";
    EXPECT_EQ(LeftPoints(6), 9 + 54);
    EXPECT_EQ(LeftPoints(13), 9);
    EXPECT_EQ(pane->GetFirstIndent(13), 0);

    // Taking the list character away puts the paragraph back on the margin.
    pane->SetTextSelection(0, 1);
    pane->Delete();
    EXPECT_EQ(LeftPoints(0), 9);
    EXPECT_FALSE(FgvWTextView::WasQuicklistIndented(pane->GetLeftMargin(0)));
}

TEST_F(ListTest, AUserIndentIsKeptAndOutdentStopsAtTheMargin) {
    Type(u"plain");
    pane->Indent();
    pane->Indent();
    // Two steps of 18 points give 45, the same whole points as a list item with one character.
    // Typing must not mistake this indent for a list's and take it away.
    EXPECT_EQ(LeftPoints(0), 9 + 36);
    Type(u" more");
    EXPECT_EQ(LeftPoints(0), 9 + 36);
    // Two more steps out than went in. The extra ones must stop at the note's own margin of 9
    // points and not run on to 0.
    for (int i = 0; i < 4; ++i)
        pane->Outdent();
    EXPECT_EQ(LeftPoints(0), 9);
}

TEST_F(NoteTextTest, TheParagraphAnEditRescansReachesAboutAHundredCharacters) {
    // The long paragraph starts at 6, after "first" and its return. With the caret at 10, the span
    // ends at 6 + 100 = 106, not at the paragraph's real end.
    Show(Note("long", "first\r" + std::string(500, 'a') + "\rlast"));
    pane->SetTextSelection(10, 10);
    TextSpan paragraph = pane->CurrentParagraph();
    EXPECT_EQ(paragraph.Start(), 6);
    EXPECT_EQ(paragraph.End(), 106);
    pane->SetTextSelection(10, 300);
    // A selection that reaches beyond the hundred characters takes the end with it, so the
    // selected text is covered.
    EXPECT_EQ(pane->CurrentParagraph().End(), 300);
    pane->SetTextSelection(2, 2);
    paragraph = pane->CurrentParagraph();
    EXPECT_EQ(paragraph.Start(), 0);
    // The end is the offset of the return, which is not part of the span.
    EXPECT_EQ(paragraph.End(), 5);
}

TEST_F(ListTest, NothingIsListedWhereTheNoteDoesNotAskForIt) {
    for (const char* off : {"AutomaticIndent", "HTMLMarkupText", "IsTemplate"}) {
        Node* plain = Note(off, "");
        plain->SetBoolean("AutomaticIndent", true);
        plain->SetBoolean("HTMLMarkupText", true);
        // Overrides one attribute per pass: the first two names are switched off and IsTemplate is
        // switched on. A failure then points to a single cause.
        plain->SetBoolean(off, std::string(off) == "IsTemplate");
        Show(plain);
        Type(u"* item");
        EXPECT_FALSE(FgvWTextView::WasQuicklistIndented(pane->GetLeftMargin(0))) << off;
    }
}

TEST_F(NoteTextTest, SubscriptAndSuperscriptToggle) {
    Node* note = Note("shift", "H2O x2");
    Show(note);
    // Half the font size in fixed point. Multiplying before the division keeps the half point of
    // an odd size: 13 points give 6.5, or 425984.
    const SInt32 half = SInt32(note->TextFontSize() * kPoint / 2);
    pane->SetTextSelection(1, 2);
    pane->Subscript();
    EXPECT_EQ(Attribute32(1, FourCC("xshf")), -half);
    pane->Subscript();
    EXPECT_EQ(Attribute32(1, FourCC("xshf")), 0);
    pane->SetTextSelection(5, 6);
    pane->Superscript();
    EXPECT_EQ(Attribute32(5, FourCC("xshf")), half);
    // Subscript over superscript goes straight to the lowered position. It neither adds the two
    // shifts nor returns to the baseline first.
    pane->Subscript();
    EXPECT_EQ(Attribute32(5, FourCC("xshf")), -half);
    pane->Unshift();
    EXPECT_EQ(Attribute32(5, FourCC("xshf")), 0);
}

TEST_F(NoteTextTest, StyleTestsAnswerForTheWholeSelection) {
    Show(Note("tests", "plain bold"));
    pane->SetTextSelection(6, 10);
    TextStyle bold;
    bold.tsFace = 1;
    pane->SetStyle(kWTextSetFace, bold);
    EXPECT_TRUE(pane->ContinuousStyle(1));
    EXPECT_FALSE(pane->ContinuousStyle(2));
    EXPECT_FALSE(pane->ContinuousStyle(8));
    pane->SetTextSelection(0, 10);
    // "plain " is in the selection now, so bold no longer holds throughout. The text colour is the
    // same in both parts and still matches.
    EXPECT_FALSE(pane->ContinuousStyle(1));
    EXPECT_TRUE(pane->FontColorIs(window->policy->TextColor()));
    EXPECT_FALSE(pane->FontColorIs(PColor(0xFFFF, 0, 0)));
    // A second highlight of the colour gives the text the pane's background again.
    const auto background = [&](const std::string& rgb) {
        // Both answers must be true, so a colour that covers just part of the ten characters
        // doesn't pass.
        Boolean present = false, continuous = false;
        pane->MatchAttributes(0, 10, FourCC("pbcl"), 6, 1, rgb.data(), present, continuous);
        return present && continuous;
    };
    const PColor yellow(0xFFFF, 0xFFFF, 0);
    pane->Highlight(yellow);
    EXPECT_TRUE(background(std::string("\xff\xff\xff\xff\0\0", 6)));
    pane->Highlight(yellow);
    EXPECT_TRUE(background(std::string(6, '\xff')));
}

TEST_F(NoteTextTest, EnterAndOptionTabGoToTheWindowAndInsertNothing) {
    Show(Note("keys", "ab"));
    pane->SetTextSelection(1, 1);
    pane->Key(3, 0);
    // 0x0800 is the Option modifier. The same Tab without it is ordinary text, as the last check
    // shows.
    pane->Key(9, 0x0800);
    EXPECT_EQ(pane->Text(), "ab");
    EXPECT_EQ(window->enterKeys, 1);
    EXPECT_EQ(window->paneSwitches, 1);
    pane->Key(9, 0);
    EXPECT_EQ(pane->Text(), "a\tb");
}

// Text-link anchors

TEST(TextLinkManager, AnchorsFollowAnEdit) {
    // The anchor covers 10 to 15. Removing 4 characters at 8 takes two before it and two of its
    // own, so it moves to 8 with 3 left. An insertion at 10 pushes it along, while one at 15 joins
    // it if grow is set.
    const struct {
        const char* what;
        long start, length; // the edit: an insertion when length is 0
        long delta;
        bool grow;
        long anchorStart, anchorLength;
    } cases[] = {
        {"insert before", 2, 0, 3, true, 13, 5},
        {"insert at the first character", 10, 0, 1, true, 11, 5},
        {"insert inside", 12, 0, 2, true, 10, 7},
        {"insert at the end grows", 15, 0, 2, true, 10, 7},
        {"a no-break space at the end does not", 15, 0, 1, false, 10, 5},
        {"insert after", 16, 0, 4, true, 10, 5},
        {"remove before", 2, 3, -3, true, 7, 5},
        {"remove up to its first character", 7, 3, -3, true, 7, 5},
        {"remove into it", 8, 4, -4, true, 8, 3},
        {"remove inside", 11, 2, -2, true, 10, 3},
        {"remove from inside past it", 13, 5, -5, true, 10, 3},
        {"remove all of it", 9, 8, -8, true, 9, 0},
    };
    const TextSpan anchor(10, 5);
    for (const auto& c : cases) {
        const TextSpan r = TextLinkManager::AdjustSpan(
            anchor, TextSpan(c.start, (unsigned long)c.length), c.delta, c.grow);
        EXPECT_EQ(r.Start(), c.anchorStart) << c.what;
        EXPECT_EQ(long(r.Length()), c.anchorLength) << c.what;
    }
    // An empty anchor takes what is typed where it stands.
    const TextSpan filled = TextLinkManager::AdjustSpan(TextSpan(4, 0), TextSpan(4, 0), 3, true);
    // On a filled anchor, an insertion at its start moves it. An empty one keeps its start and
    // grows instead, so retyped link text is linked again.
    EXPECT_EQ(filled.Start(), 4);
    EXPECT_EQ(filled.Length(), 3u);
}

TEST_F(NoteTextTest, ALinkWhoseTextIsDeletedGoesAtTheNextEditElsewhere) {
    Node* note = Note("n", "some link text");
    Node* other = Note("other", "o");
    Join(note, other, 5, 4);
    Show(note);
    pane->SetTextSelection(5, 9);
    pane->Delete();
    // Deleting the text leaves an anchor of length 0 at 5. Typing there would fill it again, but
    // the X typed at 0 is an edit elsewhere and removes the link.
    ASSERT_EQ(note->OutboundLinks().size(), 1u) << "kept while typing may refill it";
    EXPECT_EQ(note->OutboundLinks()[0]->GetSourceLength(), 0);
    pane->SetTextSelection(0, 0);
    Type(u"X");
    EXPECT_TRUE(note->OutboundLinks().empty());
    // Inbound anchors move but are never removed here.
    Link* in = Join(other, note, 0, 1);
    // The destination is the two characters from 3. Typing two at the start of the note moves it
    // to 3 + 2 = 5.
    in->SetDestStart(3);
    in->SetDestLength(2);
    pane->SetTextSelection(0, 0);
    Type(u"YY");
    EXPECT_EQ(in->GetDestStart(), 5);
}

} // namespace
