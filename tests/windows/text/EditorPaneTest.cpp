/*
 * Puts EditorPane and LarchTitlePane in a window on the headless display and checks the round trip
 * from shown text to in-place edit and back, the messages listeners get, and the pixels drawn.
 * PaneWindow builds the window, the pane and, on request, an Editor inside the pane; key presses
 * go to that editor, while Heard listens to the pane. The drawing tests use RecordingDC, whose
 * image, pen widths and save depth can be read afterwards. The title tests add a document with one
 * note, because a title pane takes its text and colours from the note it views.
 */
#include "windows/text/EditorPane.h"

#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "support/Resources.h"
#include "support/TestDocument.h"
#include "support/TypeKeys.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "windows/text/Editor.h"
#include "windows/text/LarchTitlePane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a pane broadcast, with the text a title pane sends and whether the pane came along.
struct Heard : LListener {
    // messages and params grow together, so equal indexes belong to one broadcast. texts grows
    // just for the two text messages, and its indexes do not line up with the others.
    std::vector<long> messages;
    std::vector<std::string> texts;
    std::vector<void*> params;
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back(long(message));
        params.push_back(param);
        // The cast holds for these two messages in a title pane, which sends its text.
        // msg_EditReturn carries the pane's own pointer, which must not be read as characters. A
        // null parameter is kept as an empty string, so the message still gets its entry.
        if (message == msg_EditDone || message == msg_EditReturnText)
            texts.emplace_back(param ? static_cast<const char*>(param) : "");
    }
};

// A context over a small image that counts saves and records pen widths.
struct LayerHolder {
    std::unique_ptr<CGLayer> layer = std::make_unique<CGLayer>(200, 48);
};
// The order of the bases matters: LayerHolder is built first, so layer exists when QuartzDC is
// given it, and is destroyed last, so the context does not outlive its image.
struct RecordingDC : LayerHolder, QuartzDC {
    std::vector<double> pens;
    // depth is back at 0 when each Save had its Restore. saves never goes down, so 0 there means
    // that nothing was saved at all, which a balanced depth alone cannot show.
    int depth = 0, saves = 0;
    RecordingDC() : QuartzDC(layer.get()) {}
    void Save() override {
        ++depth;
        ++saves;
        QuartzDC::Save();
    }
    void Restore() override {
        --depth;
        QuartzDC::Restore();
    }
    void PenSize(double w) override {
        pens.push_back(w);
        QuartzDC::PenSize(w);
    }
    toolbox::RGBA8 At(int x, int y) const { return GetCG()->GetCanvas().PixelAt(x, y); }
};

// A window holding a pane of the class, with an in-place editor inside it unless told not to.
template <class Pane> struct PaneWindow {
    // The window owns the pane, and the pane owns the editor, since AddSubPane is handed a
    // unique_ptr. The two raw pointers below are borrowed and end with the window.
    std::unique_ptr<LWindow> window;
    Pane* pane = nullptr;
    Editor* editor = nullptr;
    Heard heard;

    // Without an editor the editor pointer stays null, so Key, which dereferences it, may be
    // called just when withEditor was true.
    explicit PaneWindow(bool withEditor = true, SInt16 height = 24) {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        window = std::make_unique<LWindow>(1, "panes", Rect{100, 100, 400, 500}, nullptr);
        // Rect runs top, left, bottom, right: a height of 24 gives a pane from 10 to 34 down and
        // from 10 to 210 across, so 200 wide whatever the height.
        pane = static_cast<Pane*>(window->AddSubPane(
            std::make_unique<Pane>(2300, Rect{10, 10, SInt16(10 + height), 210})));
        if (withEditor) {
            LHandleStream data;
            // The editor is built from a stream, as a stored pane would be. The casts fix the
            // width of each field, and both their widths and their order have to match what the
            // constructor reads.
            data << UInt16(textAttr_Editable | textAttr_Selectable | textAttr_WordWrap) << SInt16(0)
                 << SInt16(0) << UInt32(1u << 8) << UInt16(0xFFFF) << UInt16(0xFFFF)
                 << UInt16(0xFFFF);
            // Writing leaves the marker at the end, so it goes back to the start for the
            // constructor to read from the first field.
            data.SetMarker(0);
            editor = static_cast<Editor*>(pane->AddSubPane(std::make_unique<Editor>(
                EditorPane::kDefaultEditorID, Rect{0, 0, height, 200}, window.get(), data)));
            // The editor is complete and hidden before the pane's own FinishCreate runs below.
            // Tests that look for it shown can then take that as the work of an edit.
            editor->FinishCreate();
            editor->Hide();
        }
        pane->FinishCreate();
        // The listener comes last, so whatever is broadcast during the setup is not recorded.
        pane->AddListener(&heard);
    }
    // The target is shared by the whole program. This body runs before the members are destroyed,
    // so the editor gives up the keys while it and its window still exist.
    ~PaneWindow() { LCommander::SwitchTarget(nullptr); }
    void Key(unsigned char character) { testsupport::PressKey(*editor, character); }
};

using TextPaneWindow = PaneWindow<EditorPane>;
using TitleWindow = PaneWindow<LarchTitlePane>;

TEST(EditorPaneTest, TextSizeZeroIsThreeQuartersOfTheFrameExceptOnTheTitle) {
    // Size 0 stands for three quarters of the height, cut to a whole number: 23 * 3 / 4 is 17.25,
    // so 17. A title keeps the 0 itself. A size other than 0 is taken as given by both classes.
    struct Case {
        SInt16 height;
        int set;
        int plain, title;
    } cases[] = {{24, 0, 18, 0}, {20, 0, 15, 0}, {23, 0, 17, 0}, {24, 16, 16, 16}};
    for (const Case& c : cases) {
        TextPaneWindow plain(false, c.height);
        TitleWindow title(false, c.height);
        plain.pane->TextSize(c.set);
        title.pane->TextSize(c.set);
        EXPECT_EQ(plain.pane->TextSize(), c.plain) << c.height;
        EXPECT_EQ(title.pane->TextSize(), c.title) << c.height;
        // Read through the base class as well, so that both types give the same answer for one
        // object.
        EXPECT_EQ(static_cast<AbstractTitlePane*>(title.pane)->TextSize(), c.title);
    }
}

TEST(EditorPaneTest, WithoutAnEditorThePaneNeverEdits) {
    TextPaneWindow w(false);
    w.pane->SetText("Project");
    w.pane->Edit();
    // Edit, Select and a click are the three ways in. With no editor to open, each has to leave
    // the text as it was and the selection empty.
    w.pane->Select(0, -1);
    SMouseDownEvent click{};
    w.pane->ClickSelf(click);
    EXPECT_FALSE(w.pane->IsEditing());
    EXPECT_EQ(w.pane->GetText(), "Project");
    EXPECT_EQ(w.pane->Selection().Length(), 0u);
}

TEST(EditorPaneTest, AnEditFillsTheEditorAndItsTextComesBack) {
    TextPaneWindow w;
    w.pane->SetText("Café");
    w.pane->Edit();
    ASSERT_TRUE(w.pane->IsEditing());
    EXPECT_TRUE(w.editor->IsShown());
    EXPECT_EQ(w.editor->Get(), "Café");
    // Starts with the whole text selected.
    EXPECT_EQ(w.pane->Selection().Start(), 0);
    // The selection counts characters, not bytes: the text takes five bytes in UTF-8 but has four
    // characters.
    EXPECT_EQ(w.pane->Selection().Length(), 4u);
    // While editing the text is the editor's, and SetText goes into it.
    w.pane->SetText("Café au lait");
    EXPECT_EQ(w.editor->Get(), "Café au lait");
    // An end of -1 means the end of the text: from 3 to the end of twelve characters leaves nine.
    w.pane->Select(3, -1);
    EXPECT_EQ(w.pane->Selection().Start(), 3);
    EXPECT_EQ(w.pane->Selection().Length(), 9u);
    w.pane->CloseEditor();
    EXPECT_FALSE(w.pane->IsEditing());
    EXPECT_FALSE(w.editor->IsShown());
    EXPECT_EQ(w.pane->GetText(), "Café au lait");
    // Closing moves the text into the pane and leaves the editor empty, so the next edit has to
    // fill it again.
    EXPECT_EQ(w.editor->Get(), "");
}

TEST(EditorPaneTest, ClickingDuringAnEditCommitsItAndEditsAgain) {
    TextPaneWindow w;
    w.pane->SetText("one");
    w.pane->Edit();
    // Set on the editor directly, so the pane itself still holds "one". A click that dropped the
    // edit would open the next one with "one".
    w.editor->SetText("two");
    SMouseDownEvent click{};
    w.pane->ClickSelf(click);
    EXPECT_TRUE(w.pane->IsEditing());
    EXPECT_EQ(w.editor->Get(), "two");
}

TEST(EditorPaneTest, AnEditTheKeysLeftGoesOnWhereItWasWhenTheyComeBack) {
    TextPaneWindow w;
    LCommander elsewhere; // another window's
    w.pane->SetText("Tea");
    w.pane->Edit();
    w.editor->Select(1, 1);
    // The caret stands after the T, so the key makes "Toea" and leaves the caret at 2.
    w.Key('o');
    LCommander::SwitchTarget(&elsewhere);
    EXPECT_FALSE(w.pane->IsEditing());
    EXPECT_EQ(w.pane->GetText(), "Toea");
    // The window has the keys back: its field, the last to have them, is shown editing.
    w.window->RestoreTarget();
    ASSERT_TRUE(w.pane->IsEditing());
    EXPECT_TRUE(w.editor->IsShown());
    EXPECT_TRUE(w.editor->LCommander::IsTarget());
    // The letter goes in at 2, where the caret was left, and makes "Toaea". Had the edit started
    // afresh with all the text selected, the key would have replaced it and left just "a".
    w.Key('a');
    EXPECT_EQ(w.editor->Get(), "Toaea");
    // A text given while the keys were away starts a new edit, the whole text selected.
    LCommander::SwitchTarget(&elsewhere);
    w.pane->SetText("Milk");
    w.window->RestoreTarget();
    ASSERT_TRUE(w.pane->IsEditing());
    EXPECT_EQ(w.editor->Get(), "Milk");
    EXPECT_EQ(w.pane->Selection().Start(), 0);
    EXPECT_EQ(w.pane->Selection().Length(), 4u);
}

TEST(EditorPaneTest, AKeyAfterTheEditEndedOpensItAgainAndGoesInAtTheCaret) {
    TextPaneWindow w;
    w.pane->Edit();
    w.Key('a');
    w.Key(13); // return: the edit ends, and the keys stay with the editor
    ASSERT_FALSE(w.pane->IsEditing());
    // The pane's text, "a", has to return to the editor before the key is handled, with the caret
    // behind it. With the whole text selected, as Edit does it, the result would be "b".
    w.Key('b');
    EXPECT_TRUE(w.pane->IsEditing());
    EXPECT_TRUE(w.editor->IsShown());
    EXPECT_EQ(w.editor->Get(), "ab");
}

TEST(EditorPaneTest, ReturnEndsTheEditAndIsRelayedWithThePane) {
    TextPaneWindow w;
    w.pane->SetText("Pro");
    w.pane->Edit();
    w.heard.messages.clear();
    w.Key(30); // up
    w.Key(31); // down
    w.Key(13); // return: done, then return
    // The editor says msg_EditDone before msg_EditReturn. The pane ends its edit on the first
    // without passing it on, so listeners hear just the second.
    EXPECT_EQ(w.heard.messages, (std::vector<long>{msg_EditUp, msg_EditDown, msg_EditReturn}));
    // params was not cleared with messages above, so this also covers what the pane broadcast when
    // the edit opened.
    for (void* param : w.heard.params)
        EXPECT_EQ(param, static_cast<void*>(w.pane));
    EXPECT_FALSE(w.pane->IsEditing());
    EXPECT_EQ(w.pane->GetText(), "Pro");
}

TEST(EditorPaneTest, EditsAreRelayedOnlyWhileEditing) {
    TextPaneWindow w;
    w.pane->Edit();
    w.heard.messages.clear();
    w.Key('a');
    // Searched for rather than compared with the whole list, because one key may bring other
    // messages too.
    EXPECT_NE(std::find(w.heard.messages.begin(), w.heard.messages.end(), msg_EditChanged),
              w.heard.messages.end());
    w.pane->CloseEditor();
    w.heard.messages.clear();
    // The text changes behind the pane's back. With no edit open, nothing of it may reach the
    // pane's listeners.
    w.editor->SetText("quiet");
    EXPECT_TRUE(w.heard.messages.empty());
}

TEST(EditorPaneTest, AnEmptyPaneDrawsItsHintInGrey) {
    TextPaneWindow w(false, 48);
    w.pane->SetColors(PColor::Black(), PColor::White(), false);
    w.pane->TextSize(16);
    w.pane->SetHint("type a new note");
    RecordingDC dc;
    w.pane->DrawOn(&dc, SRect(0, 0, 200, 48));
    EXPECT_EQ(w.pane->GetText(), "");
    EXPECT_EQ(dc.depth, 0);
    // Ink, and none of it darker than the hint's grey.
    const PColor grey = PColor::Gray(2);
    int ink = 0, dark = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 200; ++x) {
            const toolbox::RGBA8 p = dc.At(x, y);
            if (p.r < 250)
                ++ink;
            // Colour channels of PColor have 16 bits, so the shift brings them to the 0 to 255 of
            // a pixel. Smoothed edges mix the grey with white and come out lighter; the 8 allows
            // for rounding on the dark side.
            if (p.r + 8 < grey.Red() >> 8)
                ++dark;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(dark, 0);
    // The text itself is drawn in the text colour.
    w.pane->SetText("typed");
    // A fresh context, so no pixel of the hint is left to be counted.
    RecordingDC text;
    w.pane->DrawOn(&text, SRect(0, 0, 200, 48));
    int black = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 200; ++x)
            black += text.At(x, y).r < 60;
    EXPECT_GT(black, 0);
}

TEST(EditorPaneTest, FittingShrinksALongTextToNineAndNoFurther) {
    TextPaneWindow w(false, 20);
    w.pane->TextSize(36);
    w.pane->SetText(std::string(400, 'W'));
    w.pane->AdjustFontSizeToFit();
    // 400 wide letters cannot fit a pane 200 wide at any of these sizes, so the shrinking from 36
    // runs down to its limit of 9 and stops, though the text still does not fit.
    EXPECT_EQ(w.pane->TextSize(), 9);
    TextPaneWindow roomy(false, 48);
    roomy.pane->TextSize(20);
    roomy.pane->SetText("ok");
    roomy.pane->AdjustFontSizeToFit();
    EXPECT_EQ(roomy.pane->TextSize(), 20);
    // A size already below the least is left alone.
    TextPaneWindow tiny(false, 20);
    tiny.pane->TextSize(7);
    tiny.pane->SetText(std::string(400, 'W'));
    tiny.pane->AdjustFontSizeToFit();
    EXPECT_EQ(tiny.pane->TextSize(), 7);
}

struct TitleTest : ::testing::Test {
    // document has to stay above note: members are initialised in this order, and the note is made
    // by the document.
    TestDocument document;
    Node* note = document.NewNote();
    void SetUp() override { note->SetName("Project"); }
};

TEST_F(TitleTest, SetShowsTheNoteAndAnEmptySetKeepsIt) {
    TitleWindow w(false);
    w.pane->Set(note, "Name");
    EXPECT_EQ(w.pane->GetText(), "Project");
    EXPECT_EQ(w.pane->Viewing(), note);
    EXPECT_EQ(w.pane->GetForegroundColor(), note->GetColor("TitleForegroundColor"));
    EXPECT_EQ(w.pane->GetBackgroundColor(), note->GetColor("TitleBackgroundColor"));
    // A null note blanks the text but stays out of Viewing, so the pane still knows its last note.
    // Clear is what forgets it.
    w.pane->Set(nullptr, "Name");
    EXPECT_EQ(w.pane->GetText(), "");
    EXPECT_EQ(w.pane->Viewing(), note);
    w.pane->Clear();
    EXPECT_EQ(w.pane->Viewing(), nullptr);
}

TEST_F(TitleTest, ReturnSendsTheTextAsDoneThenReturnText) {
    TitleWindow w;
    w.pane->Set(note, "Name");
    w.pane->Edit();
    w.editor->SetText("Renamed");
    w.heard.messages.clear();
    w.Key(13);
    EXPECT_EQ(w.heard.messages, (std::vector<long>{msg_EditDone, msg_EditReturnText}));
    // Both messages carry the committed text, where a plain EditorPane sends itself with
    // msg_EditReturn.
    EXPECT_EQ(w.heard.texts, (std::vector<std::string>{"Renamed", "Renamed"}));
    EXPECT_FALSE(w.pane->IsEditing());
    // Without a viewed note the edit ends and nothing is told.
    w.pane->Clear();
    w.pane->Edit();
    w.heard.messages.clear();
    w.Key(13);
    EXPECT_TRUE(w.heard.messages.empty());
}

TEST_F(TitleTest, ClickingATitleBeingEditedCommitsOnceAndEditsTheCommittedText) {
    TitleWindow w;
    w.pane->Set(note, "Name");
    w.pane->Edit();
    w.editor->SetText("Committed");
    w.heard.messages.clear();
    SMouseDownEvent click{};
    w.pane->ClickSelf(click);
    // The click ends one edit and opens another at once. Exactly one msg_EditDone shows that
    // closing does not report the same text twice, and the single entry in texts that no
    // msg_EditReturnText came with it.
    EXPECT_EQ(std::count(w.heard.messages.begin(), w.heard.messages.end(), long(msg_EditDone)), 1);
    EXPECT_EQ(w.heard.texts, std::vector<std::string>{"Committed"});
    EXPECT_TRUE(w.pane->IsEditing());
    EXPECT_EQ(w.editor->Get(), "Committed");
}

TEST(TitleGradientTest, DarkBackgroundsLightenAndOthersDarken) {
    // 39 lies just under the limit and 40 on it: 39 is lightened by 1.0, while 40 already counts
    // among the others and is darkened by 2.0.
    for (double value : {39.0, 40.0, 80.0}) {
        const PColor c = PColor::HSV(210, 50, value);
        const PColor end = LarchTitlePane::GradientEnd(c);
        const PColor expected = value < 40 ? c.Lighter(1.0) : c.Darker(2.0);
        EXPECT_EQ(end, expected) << value;
        double h, s, v, eh, es, ev;
        c.ToHSV(h, s, v);
        end.ToHSV(eh, es, ev);
        // Besides the exact colour, the direction is checked by converting back to HSV, so Lighter
        // and Darker have to move the value the right way.
        if (value < 40)
            EXPECT_GT(ev, v);
        else
            EXPECT_LT(ev, v);
    }
}

// The pixel rows whose red channel is near the border's.
std::vector<int> RedRows(const RecordingDC& dc, int x) {
    std::vector<int> rows;
    for (int y = 0; y < 48; ++y) {
        const toolbox::RGBA8 p = dc.At(x, y);
        if (p.r > 200 && p.g < 80 && p.b < 80)
            rows.push_back(y);
    }
    return rows;
}

TEST_F(TitleTest, TheBackgroundRunsFromTheColourToItsEnd) {
    TitleWindow w(false, 48);
    // A green, so the green channel is the strongest and shows the gradient best. Its value of 80
    // is above the limit, so the bottom is the darker end.
    const PColor c = PColor::HSV(120, 60, 80);
    w.pane->SetColors(PColor::White(), c, false);
    RecordingDC dc;
    w.pane->DrawBackground(&dc, SRect(0, 0, 200, 48));
    const PColor end = LarchTitlePane::GradientEnd(c);
    const toolbox::RGBA8 top = dc.At(100, 0), bottom = dc.At(100, 47);
    EXPECT_NEAR(top.g, c.Green() >> 8, 8);
    EXPECT_NEAR(bottom.g, end.Green() >> 8, 8);
}

TEST_F(TitleTest, LineBordersRunAlongTheTopAndBottomOnly) {
    TitleWindow w(false, 48);
    w.pane->SetColors(PColor::White(), PColor::White(), false);
    w.pane->Viewing(note);
    w.pane->SetBorder(PColor(0xFFFF, 0, 0), "plain", 3);
    RecordingDC dc;
    w.pane->DrawBorder(&dc, SRect(0, 0, 200, 48));
    // One entry means that the pen is set once and serves both lines.
    EXPECT_EQ(dc.pens, (std::vector<double>{3.0}));
    EXPECT_EQ(dc.depth, 0);
    // Lines 3 wide centred 2 inside the top and bottom edges.
    const std::vector<int> rows = RedRows(dc, 100);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 0);
    EXPECT_LE(rows.front(), 1);
    EXPECT_LE(rows.back(), 47);
    EXPECT_GE(rows.back(), 45);
    for (int y : rows)
        EXPECT_TRUE(y <= 4 || y >= 43) << y;
    // No side lines.
    const toolbox::RGBA8 side = dc.At(0, 24);
    EXPECT_FALSE(side.r > 200 && side.g < 80);
}

TEST_F(TitleTest, RaisedBordersNestOneBevelAPixel) {
    TitleWindow w(false, 48);
    w.pane->Viewing(note);
    w.pane->SetBorder(PColor(0xFFFF, 0, 0), "raised", 3);
    RecordingDC dc;
    w.pane->DrawBorder(&dc, SRect(0, 0, 200, 48));
    // Three rings at the left edge, the fourth pixel untouched.
    for (int x = 0; x < 3; ++x)
        EXPECT_GT(dc.At(x, 24).a, 0) << x;
    // No background is drawn here, so a pixel that the border did not touch still has alpha 0. A
    // width of 3 therefore ends after x = 2.
    EXPECT_EQ(dc.At(3, 24).a, 0);
    EXPECT_EQ(dc.depth, 0);
}

TEST_F(TitleTest, NoBorderWithoutANoteOrAStyle) {
    struct Case {
        bool viewing;
        const char* style;
    } cases[] = {{false, "raised"}, {false, "plain"}, {true, "none"}, {true, ""}};
    for (const Case& c : cases) {
        TitleWindow w(false, 48);
        w.pane->Viewing(c.viewing ? note : nullptr);
        w.pane->SetBorder(PColor(0xFFFF, 0, 0), c.style, 3);
        RecordingDC dc;
        w.pane->DrawBorder(&dc, SRect(0, 0, 200, 48));
        // No Save at all means that the pane leaves before it touches the context. Either a
        // missing note or a style of "none" or "" is enough for that.
        EXPECT_EQ(dc.saves, 0) << c.style;
        EXPECT_EQ(dc.At(0, 0).a, 0) << c.style;
        EXPECT_EQ(dc.At(100, 1).a, 0) << c.style;
    }
}

} // namespace
