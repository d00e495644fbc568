// The note text pane over the real engine and a real document: loading a note's RTF, text
// and styles with its paragraph settings, the record of each edit, the clipboard's text
// links, the write-back form, lists, indents and character styles, and the text display.

#include "support/NoteTextPane.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "support/Resources.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/text/WEReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using testsupport::NoteTextWindow;
using toolbox::GetSInt32BE;
using toolbox::GetUInt32BE;

namespace {

constexpr SInt32 kPoint = 1 << 16;

struct NoteTextTest : ::testing::Test {
    Larch document{nullptr};
    std::unique_ptr<NoteTextWindow> window;
    FgvWTextView* pane = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        window = std::make_unique<NoteTextWindow>();
        window->ForHypertext(&document);
        pane = testsupport::AddNoteTextPane(*window);
        pane->SetViewer(window.get());
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        window.reset();
    }

    Node* Note(const std::string& name, const std::string& text = "") {
        Node* root = document.Root();
        Node* note = Node::Create(name.c_str(), root, root->YoungestSon(), 0, 0);
        note->GetContent()->SetText(text);
        return note;
    }
    void Show(Node* note) {
        window->shown = note;
        pane->Layout(note);
    }
    Link* Join(Node* from, Node* to, long start, long length) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mSourceStart = start;
        r.mSourceLength = length;
        return document.CreateLink(r);
    }
    // Keys as the engine takes them, at the selection.
    void Type(const std::u16string& keys) {
        for (char16_t k : keys)
            pane->Key(k, 0);
    }
    SInt32 Attribute32(long offset, OSType tag) {
        char bytes[4] = {};
        pane->GetOneAttribute(SInt32(offset), tag, bytes, 4);
        return GetSInt32BE(bytes);
    }
    // The tab stops at the offset, in inches from the left edge.
    std::vector<double> Tabs() {
        std::string record(244, '\0');
        pane->GetOneAttribute(0, FourCC("tabs"), record.data(), record.size());
        std::vector<double> stops;
        const UInt32 count = GetUInt32BE(record.data());
        for (UInt32 i = 0; i < count && i < 20; ++i)
            stops.push_back(GetSInt32BE(record.data() + 4 + i * 12) / double(kPoint) / 72.0);
        return stops;
    }
};

// Loading

TEST_F(NoteTextTest, LoadsRTFOrTextWithStylesOrNothing) {
    // The RTF's own styles stand when the note has style runs as well.
    Node* rtf = Note("rtf", "plain");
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
    EXPECT_EQ(pane->GetFontSize(-2), SInt32(empty->TextFontSize()) * kPoint);

    // No note: nothing tracked until one is shown.
    Show(nullptr);
    EXPECT_FALSE(pane->IsTracking());
    const TextModRecord before = pane->LastEdit();
    Type(u"x");
    EXPECT_EQ(pane->LastEdit(), before);
}

TEST_F(NoteTextTest, ANoteWithoutContentFailsTheLoadAndLeavesTheEngineAsItWas) {
    struct NoContent : Node {
        using Node::Node;
        Content* GetContent() override { return nullptr; }
        const Content* GetContent() const override { return nullptr; }
    };
    Show(Note("before", "kept"));
    NoContent bare(&document);
    window->shown = &bare;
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
    note->SetLong("LeftMargin", 0);
    for (const auto& c : cases) {
        note->Set("Tabs", std::string(c.tabs));
        Show(note);
        EXPECT_EQ(Tabs(), c.inches) << c.tabs;
    }
    // More items than the record holds: the first twenty.
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "1;";
    note->Set("Tabs", std::string(many));
    Show(note);
    const std::vector<double> stops = Tabs();
    ASSERT_EQ(stops.size(), 20u);
    EXPECT_EQ(stops.back(), 20);
}

TEST_F(NoteTextTest, MarginsComeFromThePolicyExceptForAPictureAlone) {
    Node* note = Note("margins", "text");
    note->SetLong("LeftMargin", 2);
    note->SetLong("Spacing", 1);
    Show(note);
    EXPECT_EQ(Attribute32(0, FourCC("lein")), 18 * kPoint);

    Node* picture = Note("picture", "");
    picture->SetLong("LeftMargin", 2);
    Handle image = NewHandleFrom(std::string(12, '\0'));
    picture->GetContent()->AddPicture(0, Rect{0, 0, 20, 30}, image, false);
    DisposeHandle(image);
    Show(picture);
    EXPECT_EQ(Attribute32(0, FourCC("lein")), 0);
    EXPECT_EQ(Attribute32(0, FourCC("spbe")), 0);
}

// Edits

TEST_F(NoteTextTest, EachEngineEditIsRecorded) {
    Show(Note("edits", "hello world"));
    const struct {
        const char* what;
        std::function<void()> edit;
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
    int broadcasts = window->edits;
    for (const auto& c : cases) {
        c.edit();
        EXPECT_EQ(pane->LastEdit(), c.record) << c.what;
        EXPECT_GT(window->edits, broadcasts) << c.what;
        broadcasts = window->edits;
    }
    EXPECT_TRUE(pane->WordCountPending());
    pane->SpendTime(EventRecord{});
    EXPECT_FALSE(pane->WordCountPending());
    EXPECT_EQ(window->wordCounts, 1);
}

TEST_F(NoteTextTest, EditsWithoutAWindowOrEditableContentAreNotRecorded) {
    Show(Note("quiet", "text"));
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
    EXPECT_EQ(alone->LastEdit(), TextModRecord());
    EXPECT_EQ(alone->Text(), "x");
}

} // namespace
