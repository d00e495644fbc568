#pragma once
// A document window holding one note text pane over a real document: it shows one note at a
// scale the test sets, counts what the pane tells it, and writes the pane back into its note
// the way a text window does.

#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "support/Resources.h"
#include "text/FgvWTextView.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

// The text policy of a note text window, its content editable unless told otherwise.
struct NoteTextPolicy : TextPolicy {
    bool editable = true;
    bool alwaysShowLinks = false;
    bool linkFrames = false;
    using TextPolicy::TextPolicy;
    bool CanEditContent() const override { return editable; }
    bool AlwaysShowColoredTextLinks() const override { return alwaysShowLinks; }
    bool ShowLinkFrames() const override { return linkFrames; }
};

struct NoteTextWindow : HypertextView {
    Node* shown = nullptr;
    double scale = 1.0;
    int edits = 0;
    int wordCounts = 0;
    int inscribes = 0;
    int enterKeys = 0;
    int paneSwitches = 0;
    FgvWTextView* pane = nullptr;
    NoteTextPolicy* policy = nullptr;
    Recipient* attributeTable = nullptr; // not owned
    int tableLayouts = 0;
    int keyChanges = 0;

    NoteTextWindow() : HypertextView(1, "note", Rect{40, 40, 440, 540}) {
        policy = new NoteTextPolicy(this);
        SetTextPolicy(policy);
    }
    Node* Viewing() const override { return shown; }
    double ScaleFactor() const override { return scale; }
    void Edited() override { ++edits; }
    void UpdateWordCount() override { ++wordCounts; }
    LPane* GetTextPane() const override { return pane; }
    void DoEnterKey() override { ++enterKeys; }
    Recipient* GetAttributeListTable() const override { return attributeTable; }
    void LayoutTable() override { ++tableLayouts; }
    void KeyAttributesChanged() override { ++keyChanges; }
    void DoSwitchPanes() override { ++paneSwitches; }
    void DoInscribe(Node* note) override {
        ++inscribes;
        WriteBack(*note);
    }

    // What a text window stores of the pane: its text, styles and objects from the engine,
    // through the note, and the struck spans.
    void WriteBack(Node& note) {
        pane->PrepareToInscribe();
        Handle text = NewHandle(0), styles = NewHandle(0), soup = NewHandle(0);
        pane->CopyRangeUnicode(0, pane->GetTextLength(), text, styles, soup);
        note.Inscribe(text, styles, soup, scale);
        note.GetContent()->SetStrike(pane->GetStrike());
        DisposeHandle(text);
        DisposeHandle(styles);
        DisposeHandle(soup);
    }
};

// The window's pane, made as a window resource would make it: editable, selectable,
// wrapping.
inline FgvWTextView* AddNoteTextPane(NoteTextWindow& window, Rect frame = Rect{0, 0, 300, 400}) {
    FgvWTextView::RegisterClass();
    LHandleStream data;
    const UInt16 attributes = 0x4000 | 0x2000 | 0x1000;
    data << attributes << SInt16(0) << SInt16(0) << UInt32(1u << 8) << UInt16(0xFFFF)
         << UInt16(0xFFFF) << UInt16(0xFFFF);
    data.SetMarker(0);
    window.pane = static_cast<FgvWTextView*>(
        window.AddSubPane(std::make_unique<FgvWTextView>(60, frame, &window, data)));
    window.pane->FinishCreate();
    return window.pane;
}

// A test of a note text pane in its window over a fresh document, with notes to show and
// links between them.
struct NoteTextPaneTest : ::testing::Test {
    Larch document{nullptr};
    std::unique_ptr<NoteTextWindow> window;
    FgvWTextView* pane = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        window = std::make_unique<NoteTextWindow>();
        window->ForHypertext(&document);
        pane = AddNoteTextPane(*window);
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
};

} // namespace testsupport
