#pragma once
// The lite window over a small document on the headless display, in two forms: resource 242
// as it ships (no note pane, no key-attribute table), and a copy that adds a recording note
// pane holding the text scroller and the note text pane, and a recording key-attribute table.
// The window of the second form hands its text commands to a recording helper.

#include "MapWindowFixture.h"
#include "map/views/AbstractMapPane.h"
#include "map/views/KeyAttributeTable.h"
#include "map/views/WispMapView.h"
#include "platform/SRect.h"
#include "platform/UReanimator.h"
#include "text/FgvWTextView.h"
#include "text/TextHelper.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <string>
#include <vector>

namespace wisptest {

// The note half: records what the window asks of it and places the text as the real one
// does, in its frame less a 300-pixel column on the right.
struct RecordingNoter : LView, LListener, AbstractMapPane {
    static constexpr ClassIDT class_ID = FourCC("TNtr");
    HypertextView* view = nullptr;
    MapHolder* holder = nullptr;
    std::vector<std::string> shown; // For: each note's name, "-" for none
    const Node* listed = nullptr;   // a note of the related list
    int hides = 0, showings = 0, redraws = 0, typing = 0, switches = 0;

    using LView::LView;
    void ListenToMessage(MessageT, void*) override {}
    void SetView(HypertextView* v, MapHolder* h) override {
        view = v;
        holder = h;
    }
    void AboutToHide() override { ++hides; }
    void AboutToShow() override { ++showings; }
    void For(Node* note) override { shown.push_back(note ? note->Name() : "-"); }
    bool Has(const Node* note) const override { return note && note == listed; }
    void DoRedraw() override { ++redraws; }
    void AdjustPanePositions() override {
        const Rect f = GetFrame();
        if (holder)
            holder->AdjustPanePositions(SRect(0, 0, f.right - f.left - 300, f.bottom - f.top));
    }
    void SelectTypingPane() override { ++typing; }
    void DoSwitchPanes() override { ++switches; }
    FgvWTextView* GetFgvWTextView() const override {
        return dynamic_cast<FgvWTextView*>(const_cast<RecordingNoter*>(this)->FindPaneByID(2000));
    }
    TextDisplay* GetTextPane() const override {
        FgvWTextView* text = GetFgvWTextView();
        return text ? text->AsTextDisplay() : nullptr;
    }
};

// The key-attributes table: rows of 18 pixels, and what it was laid out for.
struct RecordingKeyTable : LPane, LBroadcaster, KeyAttributeTable {
    static constexpr ClassIDT class_ID = FourCC("TKey");
    HypertextView* viewer = nullptr;
    SInt16 traits = 0;
    bool editing = false;
    int widths = 0;
    std::vector<std::string> layouts; // the note's name and its names, "name:a;b"

    using LPane::LPane;
    void SetViewer(HypertextView* v) override { viewer = v; }
    void SetTextTraitsID(SInt16 id) override { traits = id; }
    SInt16 CellHeight() const override { return 18; }
    void SetTableWidths() override { ++widths; }
    bool HasActivePane() const override { return editing; }
    void LayoutTable(Node* note, const ArgList& names) override {
        layouts.push_back((note ? note->Name() : "-") + ":" + names.ToString(";"));
    }
};

// The shared text commands, recorded: each command asked about or obeyed, and the note.
struct RecordingHelper : TextHelper {
    std::vector<long> obeyed, asked;
    std::vector<std::string> notes;
    int fontChoices = 0;
    std::vector<CommandT> answers; // the commands it claims
    using TextHelper::TextHelper;
    bool ObeyCommand(Node* note, long command, void*) override {
        obeyed.push_back(command);
        notes.push_back(note ? note->Name() : "-");
        return std::find(answers.begin(), answers.end(), command) != answers.end();
    }
    bool FindCommandStatus(Node*, long command, bool& enabled, bool&, UInt16&,
                           std::string&) override {
        asked.push_back(command);
        const bool mine = std::find(answers.begin(), answers.end(), command) != answers.end();
        if (mine)
            enabled = true;
        return mine;
    }
    void FontPanelSelection(const Node*, const FontPanelData*) override { ++fontChoices; }
};

// The window with the recording helper, counting its switches.
struct CountingWisp : WispMapView {
    static constexpr ClassIDT class_ID = FourCC("TWsp");
    int switches = 0;
    RecordingHelper* helper = nullptr;
    using WispMapView::WispMapView;
    void SwitchTo(int mode) override {
        ++switches;
        WispMapView::SwitchTo(mode);
    }

protected:
    std::unique_ptr<TextHelper> CreateTextHelper(FgvWTextView* pane, TextPolicy* policy) override {
        auto made = std::make_unique<RecordingHelper>(pane, policy);
        helper = made.get();
        return made;
    }
};

struct WispTest : MapWindowTest {
    // Resource 242 with a note pane (999) over the text scroller (998) and text (2000), and
    // a key-attributes table (60) in the note pane.
    static constexpr ResIDT kFullWindow = 9242;

    static void SetUpTestSuite() {
        MapWindowTest::SetUpTestSuite();
        WispMapView::Register();
        auto& registry = toolbox::PaneRegistry::Get();
        registry.RegisterPane(RecordingNoter::class_ID,
                              [](const toolbox::PaneResource& r, LCommander*) {
                                  return std::make_unique<RecordingNoter>(r.paneID, r.frame);
                              });
        registry.RegisterPane(RecordingKeyTable::class_ID,
                              [](const toolbox::PaneResource& r, LCommander*) {
                                  return std::make_unique<RecordingKeyTable>(r.paneID, r.frame);
                              });
        registry.RegisterWindow(
            CountingWisp::class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<CountingWisp>(r.id, r.title, r.bounds, super);
            });
        auto& store = toolbox::ResourceStore::Get();
        toolbox::WindowResource full = *store.FindWindow(WispMapView::kWindowID);
        full.id = kFullWindow;
        full.classID = CountingWisp::class_ID;
        const Rect bounds = full.bounds;
        const SInt16 width = SInt16(bounds.right - bounds.left);
        const SInt16 height = SInt16(bounds.bottom - bounds.top);
        toolbox::PaneResource noter;
        noter.classID = RecordingNoter::class_ID;
        noter.paneID = WispMapView::kNoterPaneID;
        noter.frame = Rect{30, 0, height, width};
        toolbox::PaneResource scroller;
        scroller.classID = FourCC("view");
        scroller.paneID = WispMapView::kTextScrollerID;
        scroller.frame = Rect{176, 0, SInt16(height - 30), SInt16(width - 300)};
        toolbox::PaneResource text;
        text.classID = FgvWTextView::class_ID;
        text.paneID = WispMapView::kTextPaneID;
        text.frame = Rect{0, 0, SInt16(height - 206), SInt16(width - 300)};
        scroller.children = {text};
        toolbox::PaneResource table;
        table.classID = RecordingKeyTable::class_ID;
        table.paneID = WispMapView::kKeyAttributesID;
        table.frame = Rect{176, 0, 194, SInt16(width - 300)};
        noter.children = {scroller, table};
        full.panes.push_back(noter);
        // A column header in the band above the map.
        toolbox::PaneResource header;
        header.classID = FourCC("pane");
        header.paneID = WispMapView::kColumnHeaderID;
        header.frame = Rect{30, 0, 50, width};
        full.panes.front().children.push_back(header);
        store.AddWindow(full);
    }

    WispMapView* wisp = nullptr;

    void TearDown() override {
        wisp = nullptr;
        MapWindowTest::TearDown();
    }
    WispMapView* OpenWisp(Node* note, ResIDT id = WispMapView::kWindowID) {
        Close();
        LCommander::SetDefaultCommander(doc);
        std::unique_ptr<LWindow> made = LWindow::CreateWindow(id, doc);
        wisp = dynamic_cast<WispMapView*>(made.get());
        EXPECT_NE(wisp, nullptr);
        made.release();
        window = wisp;
        UReanimator::LinkListenerToBroadcasters(wisp, wisp);
        wisp->ForHypertext(&larch);
        wisp->SetParent(note);
        wisp->SwitchTo(WispMapView::kMapMode);
        return wisp;
    }
    WispMapView* OpenFull(Node* note) { return OpenWisp(note, kFullWindow); }
    CountingWisp* Counting() const { return dynamic_cast<CountingWisp*>(wisp); }
    RecordingNoter* Noter() const { return dynamic_cast<RecordingNoter*>(wisp->GetNoterPane()); }
    RecordingKeyTable* Table() const {
        return dynamic_cast<RecordingKeyTable*>(wisp->GetKeyAttributeTable());
    }
    bool Shows(PaneIDT id) const {
        LPane* pane = wisp->FindPaneByID(id);
        return pane && pane->IsShown();
    }
};

} // namespace wisptest
