// The text commands on a real note text pane over a real document: which commands it takes
// and how their menu items show, sizes and styles as the engine holds them, line breaks,
// addresses found in text, the lookups' addresses and web links.

#include "support/NoteTextPane.h"

#include "app/Prefs.h"
#include "hypertext/WindowMakers.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "support/RecordingLauncher.h"
#include "support/RecordingSpeller.h"
#include "text/CSpellCheck.h"
#include "text/FgvWTextView.h"
#include "text/TextHelper.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Pasteboard.h"
#include "views/QueryPane.h"
#include "windows/secondary/CTextFind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Runs the text commands against a pane that shows a note, then reads the outcome back from the
// pane, the menu status, the recorded launches or the dialog display. The fixture's tests call
// ShowText to fit the preferences and the window to a scale and to make the note. They set a
// selection, since most commands work on it, and call the helper directly or through ObeyCommand.
// StatusOf asks the same helper how a command's menu item would show. The document's preferences
// and the installed speller are set outside the helper, so TearDown resets them before the base
// fixture goes.
struct TextHelperTest : testsupport::NoteTextPaneTest {
    std::unique_ptr<TextHelper> helper;
    Node* note = nullptr;

    // The base comes first because the helper is built on the pane and on the window's policy.
    void SetUp() override {
        NoteTextPaneTest::SetUp();
        helper = std::make_unique<TextHelper>(pane, window->policy);
    }
    void TearDown() override {
        // The helper works on the base fixture's pane and window, so it has to go before the base
        // tears down. The preference returns to 1, the value ShowText stores for a scale of 1.0.
        helper.reset();
        document.GetPreferences()->mMagnifyFonts = 1;
        CSpellCheck::Use(nullptr);
        NoteTextPaneTest::TearDown();
    }
    // Shows a note with the text at the scale the document's preferences and the window share.
    void ShowText(const std::string& text, double scale = 1.0) {
        // Magnified fonts step by a quarter from 1.
        document.GetPreferences()->mMagnifyFonts = SInt16(std::lround((scale - 1.0) * 4 + 1));
        // The preference and the window must agree on the scale before the note is shown. For 1.5
        // the preference becomes (1.5 - 1) * 4 + 1 = 3, while the window takes 1.5 itself.
        window->scale = scale;
        note = Note("note", text);
        Show(note);
    }
    void Select(long start, long end) { pane->SetTextSelection(SInt32(start), SInt32(end)); }
    // The pane gives sizes in 16.16 fixed point, so 12 points arrive as 786432. Rounding brings a
    // fraction to the nearest whole point.
    int PointsAt(long offset) { return int(std::lround(pane->GetFontSize(offset) / 65536.0)); }

    struct Status {
        bool answered = false, enabled = false, checked = false;
    };
    // The note may be null, which asks for the status a command has when no note is there.
    Status StatusOf(long command, Node* of) {
        Status s;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        s.answered = helper->FindCommandStatus(of, command, s.enabled, usesMark, mark, name);
        // A mark counts as a tick only when the helper also says that it uses one. A mark value
        // left behind with usesMark false reads as unchecked.
        s.checked = usesMark && mark == TextHelper::kCheckMark;
        return s;
    }
};

// In this text "Bold" covers offsets 0 to 4, "Teh" 5 to 8 and "plain" 9 to 14. The styles set
// before the table is read make the first word bold and the last one 12 points, which is what the
// ticks in the rows depend on.
TEST_F(TextHelperTest, AnswersItsCommandsAndChecksWhatTheSelectionHas) {
    testsupport::RecordingSpeller::Shared words;
    words.misspelled = {"Teh"};
    CSpellCheck::Use(std::make_unique<testsupport::RecordingSpeller>(words));
    ShowText("Bold Teh plain");
    Select(0, 4);
    helper->SetStyle(bold);
    Select(9, 14);
    helper->SetFontSize(note, 12);

    // A row gives the command, the selection to set, whether a note is passed along, and the three
    // answers expected for that state.
    struct Row {
        long command;
        long start, end;
        bool withNote;
        bool answered, enabled, checked;
    };
    const Row rows[] = {
        {402, 0, 4, true, true, true, true},     // bold over bold text
        {402, 9, 14, true, true, true, false},   // bold over plain text
        {403, 0, 4, true, true, true, false},    // italic
        {405, 0, 4, true, true, false, false},   // outline: no engine attribute
        {406, 0, 4, true, true, false, false},   // shadow
        {412, 0, 0, true, true, true, true},     // left justified
        {413, 0, 0, true, true, true, false},    // centred
        {412, 0, 0, false, true, true, true},    // no note: justification 0
        {1024, 9, 14, true, true, true, true},   // 12 points
        {1025, 9, 14, true, true, true, false},  // 14 points
        {1030, 9, 14, true, true, true, true},   // the text colour
        {1035, 9, 14, true, true, true, false},  // red
        {1229, 5, 5, true, true, false, false},  // a web link needs a selection
        {1229, 5, 8, true, true, true, false},   //
        {1563, 0, 0, false, true, true, false},  // highlight, without a note too
        {1059, 0, 0, true, true, true, false},   // the window's own, enabled here
        {'Spel', 0, 0, true, true, true, false}, //
        {'LSpl', 5, 5, true, true, true, false}, // on a misspelled word
        {'LSpl', 0, 0, true, true, false, false}, {'ISpl', 5, 5, true, true, true, false},
        {1238, 0, 0, true, false, false, false}, // services: left to nobody
        {1014, 0, 0, true, true, true, false},    {9999, 0, 0, true, false, false, false},
    };
    // The check has to run before the rows are read: the caret at 5 touches "Teh", which must
    // already be marked as misspelled for 'LSpl' and 'ISpl' to be enabled there. At 0 the caret is
    // in "Bold", and 'LSpl' is disabled.
    pane->DoSpellCheck();
    for (const Row& row : rows) {
        Select(row.start, row.end);
        const Status s = StatusOf(row.command, row.withNote ? note : nullptr);
        // For a row that expects no answer the comparison ends here, and its enabled and checked
        // columns carry no meaning.
        EXPECT_EQ(s.answered, row.answered) << row.command;
        if (!row.answered)
            continue;
        EXPECT_EQ(s.enabled, row.enabled) << row.command << " at " << row.start;
        EXPECT_EQ(s.checked, row.checked) << row.command << " at " << row.start;
    }
    // 'DySp' is ticked while check-as-you-type is on, and the note's preferences keep it.
    pane->SetCheckAsYouType(false);
    // The switch is put off beforehand so that the first 'DySp' below must turn it on and store 1,
    // and the second must turn it off and store 0.
    EXPECT_FALSE(StatusOf('DySp', note).checked);
    EXPECT_TRUE(helper->ObeyCommand(note, 'DySp', nullptr));
    EXPECT_TRUE(pane->CheckingSpelling());
    EXPECT_TRUE(StatusOf('DySp', note).checked);
    EXPECT_EQ(note->GetPreferences()->mDynamicSpelling, 1);
    EXPECT_TRUE(helper->ObeyCommand(note, 'DySp', nullptr));
    EXPECT_EQ(note->GetPreferences()->mDynamicSpelling, 0);
    // Commands outside the table go on to the window.
    EXPECT_FALSE(helper->ObeyCommand(note, 1238, nullptr));
    EXPECT_FALSE(helper->ObeyCommand(note, 9999, nullptr));
}

// A size command names the unscaled size, and the pane holds it multiplied by the scale. Command
// 1022 stands for 9 points, which at 1.5 gives 13.5 and rounds to 14. The tick must undo the same
// factor, or the item just chosen would show unchecked at 1.5.
TEST_F(TextHelperTest, SizeCommandsAndTheirChecksCarryTheScaleFactor) {
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        ShowText("sizes", scale);
        const struct {
            long command;
            int points;
        } sizes[] = {{1022, 9},  {1023, 10}, {1024, 12}, {1025, 14}, {1026, 18},
                     {1027, 24}, {1028, 36}, {1262, 16}, {1263, 48}};
        for (const auto& size : sizes) {
            Select(0, 5);
            ASSERT_TRUE(helper->ObeyCommand(note, size.command, nullptr));
            EXPECT_EQ(PointsAt(0), int(std::lround(size.points * scale))) << size.command;
            EXPECT_TRUE(StatusOf(size.command, note).checked) << size.command;
            // One other size must be unticked, so that a helper ticking everything would fail.
            // That other is 1022, or 1023 when 1022 itself was chosen.
            EXPECT_FALSE(StatusOf(size.command == 1022 ? 1023 : 1022, note).checked);
        }
    }
}

// Both commands move along a list of sizes and not by a fixed amount: 12 goes up to 18 but down to
// 11, and 9 goes down to 8.
TEST_F(TextHelperTest, MagnifyAndShrinkStepFromTheSizeAtTheSelection) {
    const struct {
        int from;
        bool magnify;
        int to;
    } steps[] = {{11, true, 12}, {12, true, 18}, {12, false, 11}, {18, false, 12}, {9, false, 8}};
    for (double scale : {1.0, 1.5}) {
        ShowText("magnify me", scale);
        // Offset 8 is the "m" of "me", past the selected 0 to 7. Its size is read again for each
        // scale because the note is shown anew.
        const int outside = PointsAt(8);
        for (const auto& step : steps) {
            Select(0, 7);
            TextStyle style;
            style.tsSize = SInt16(step.from);
            // The starting size goes straight to the pane, since the helper's own size call would
            // multiply it by the scale and the step would start elsewhere.
            pane->SetStyle(kWTextSetSize, style);
            if (step.magnify)
                helper->Magnify(note);
            else
                helper->Shrink(note);
            // The pane's sizes already carry the scale: the step is taken once, not scaled again.
            EXPECT_EQ(PointsAt(0), step.to) << step.from << " at scale " << scale;
            EXPECT_EQ(PointsAt(8), outside) << "outside the selection";
        }
    }
}

// A lone return becomes a space, unless a space already stands on either side, and a double return
// shrinks to one that still parts the paragraphs. A return at the end of the text also becomes a
// space, so "a\r" gives "a ".
TEST_F(TextHelperTest, RemovingLineBreaksJoinsLinesAndKeepsParagraphs) {
    const struct {
        const char* text;
        const char* joined;
    } cases[] = {
        {"a\rb", "a b"},  {"a \rb", "a b"}, {"a\r\rb", "a\rb"},
        {"a\r", "a "},    {"a\r b", "a b"}, {"one\rtwo\r\rthree\rfour", "one two\rthree four"},
        {"none", "none"},
    };
    for (const auto& c : cases) {
        ShowText(c.text);
        Select(0, pane->GetTextLength());
        helper->RemoveLineBreaks();
        EXPECT_EQ(pane->Text(), c.joined) << c.text;
        // The selection must shrink with the text. "a\r\rb" has 4 characters and ends as "a\rb",
        // so the selection ends at 3.
        EXPECT_EQ(pane->GetSelectionSpan().End(), long(std::string(c.joined).size()));
    }
    // An empty selection changes nothing.
    ShowText("a\rb");
    // The caret stands right before the return, so a command that reached past an empty selection
    // would show up here.
    Select(1, 1);
    helper->RemoveLineBreaks();
    EXPECT_EQ(pane->Text(), "a\rb");
}

TEST(TextHelperURL, ScansForTheFirstWordThatReadsAsAnAddress) {
    const struct {
        const char* text;
        const char* url;
    } cases[] = {
        {"", ""},
        {"nothing to see here", ""},
        {"see example.com today", ""},
        {"see www.example.com today", "http://www.example.com"},
        {"write to me@example.org", "mailto:me@example.org"},
        {"mailto:me@example.org", "mailto:me@example.org"},
        {"https://a.b.c/x and www.d.e", "https://a.b.c/x"},
        {"www.d.e then https://a.b.c/x", "http://www.d.e"},
        {"me@x then ftp://host/", "mailto:me@x"},
        {"\tftp://host/\r", "ftp://host/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextHelper::ScanForURL(c.text), c.url) << c.text;
}

TEST_F(TextHelperTest, LookupsOpenTheWordEncodedAsAQuery) {
    testsupport::StRecordingLauncher launcher;
    ShowText("find a&b c here");
    Select(5, 10);
    helper->Google();
    ASSERT_EQ(launcher.opened.size(), 1u);
    // Offsets 5 to 10 hold "a&b c". The ampersand has to become %26, as a bare one would end the q
    // parameter after "a"; the space becomes %20.
    EXPECT_EQ(launcher.opened[0], "https://www.google.com/search?client=quillfern&rls=en&q="
                                  "a%26b%20c&ie=UTF-8&oe=UTF-8");
    // An empty word opens nothing.
    ShowText("   ");
    Select(1, 1);
    helper->Google();
    helper->Dictionary();
    // The count is still 1 from the lookup above, so neither of the two calls opened an address.
    EXPECT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(TextHelper::DictionaryURL("a&b c"), "dict:///a%26b%20c");
}

TEST_F(TextHelperTest, FindOpensTheFindWindowOnTheSelectedWord) {
    ShowText("look for needle here");
    Select(9, 15);
    // Nothing opens while no find window can be made.
    WindowMakers::Remove(WindowMakers::Set::kApplication, CTextFind::kViewKind);
    // The maker is taken out of both sets. The command that follows must still count as taken,
    // although it has no window to open.
    WindowMakers::Remove(WindowMakers::Set::kBase, CTextFind::kViewKind);
    EXPECT_TRUE(helper->ObeyCommand(note, 1014, nullptr));
    CTextFind::RegisterClass();
    EXPECT_TRUE(helper->ObeyCommand(note, 1014, nullptr));
    CTextFind* find = nullptr;
    // ObeyCommand only says that it took the command, so the window it opened is looked up by type
    // in the window list.
    for (LWindow* w : LWindow::GetWindowList())
        if ((find = dynamic_cast<CTextFind*>(w)))
            break;
    ASSERT_NE(find, nullptr);
    ASSERT_NE(find->GetQueryRow(0), nullptr);
    EXPECT_EQ(find->GetQueryRow(0)->GetUTF8EditText(QueryPane::kValueField), "needle");
    // Without a note nothing is opened.
    EXPECT_TRUE(helper->ObeyCommand(nullptr, 1014, nullptr));
    // The fixture does not hold this window, so the test deletes it once the last check is done.
    delete find;
}

TEST_F(TextHelperTest, AWebLinkProposesTheAddressOfTheSelectionOrClipboard) {
    ShowText("go to www.example.com now");
    auto& display = toolbox::HeadlessDisplay::Get();
    // No selection: nothing is asked.
    Select(3, 3);
    // The record keeps its null source, which shows that the call left before filling it in.
    LinkRecord empty;
    helper->MakeWebLink(note, &empty);
    EXPECT_TRUE(display.Shown().empty());
    EXPECT_EQ(empty.mSource, nullptr);

    const struct {
        long start, end;
        const char* clipboard;
        const char* url;
    } cases[] = {
        {6, 21, "", "http://www.example.com"},
        {0, 2, "see https://x.org/", "https://x.org/"},
        {0, 2, "nothing", "http://"},
    };
    for (const auto& c : cases) {
        display.GetPasteboard()->Clear();
        display.GetPasteboard()->PutItemFlavor(1, toolbox::Pasteboard::kUTF8TextType, c.clipboard);
        Select(c.start, c.end);
        // The answer is queued ahead because the dialog opens and closes inside MakeWebLink.
        // Cancelling stops the link, yet the record has been filled by then and can be compared.
        display.QueueAnswer(toolbox::DialogAnswer::PressCancel());
        LinkRecord record;
        helper->MakeWebLink(note, &record);
        EXPECT_EQ(record.mURL, c.url);
        EXPECT_EQ(record.mSource, note);
        EXPECT_EQ(record.mDest, document.Root());
        EXPECT_EQ(record.mSourceStart, c.start);
        // The anchor is stored as a start and a length, not as two ends: the selection 6 to 21
        // gives 6 and 15.
        EXPECT_EQ(record.mSourceLength, c.end - c.start);
    }
    // Cancelled: no link was made.
    EXPECT_TRUE(note->OutboundLinks().empty());
}

TEST_F(TextHelperTest, PlainStyleTakesTheNotesTextStyleAndHighlightsNeedANote) {
    ShowText("styled words");
    Select(0, 6);
    helper->SetStyle(bold | italic);
    helper->SetFontSize(note, 24);
    helper->SetPlainStyle(note);
    EXPECT_FALSE(pane->ContinuousStyle(bold));
    EXPECT_FALSE(pane->ContinuousStyle(italic));
    // The size returns to the note's own text size along with the cleared styles. The two compare
    // directly because the scale here is 1.
    EXPECT_EQ(PointsAt(0), note->TextFontSize());
    // A read-only note keeps its styles.
    helper->SetStyle(bold);
    // Bold is set before the note is locked, so that there is a style which SetPlainStyle could
    // wrongly clear.
    note->SetBoolean("ReadOnly", true);
    helper->SetPlainStyle(note);
    EXPECT_TRUE(pane->ContinuousStyle(bold));
    note->SetBoolean("ReadOnly", false);
    // Without a note the highlight commands are taken and change nothing.
    const std::string before = pane->Text();
    EXPECT_TRUE(helper->ObeyCommand(nullptr, 1563, nullptr));
    EXPECT_EQ(pane->Text(), before);
    // A missing note counts as read-only, so a caller that asks first will not try to change it.
    EXPECT_TRUE(helper->ReadOnly(nullptr));
}

} // namespace
