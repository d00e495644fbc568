#pragma once
// The lite window over a small document on the headless display: resource 242 as it ships,
// with its note pane; a copy without the note pane; and copies that put a recording note pane
// holding the text scroller and the note text pane, and a recording key-attribute table, in
// its place. The window of the recording forms hands its text commands to a recording helper.

#include "MapWindowFixture.h"
#include "map/views/AbstractMapPane.h"
#include "map/views/KeyAttributeTable.h"
#include "windows/text/AttributeListTable.h"
#include "map/views/WispMapView.h"
#include "platform/SRect.h"
#include "platform/UReanimator.h"
#include "support/WispPanes.h"
#include "text/FgvWTextView.h"
#include "text/TextHelper.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <string>
#include <vector>

namespace wisptest {

using testsupport::RecordingKeyTable;
using testsupport::RecordingNoter;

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
    // The same with the application's own key-attributes table.
    static constexpr ResIDT kTableWindow = 9243;
    // Resource 242 without its note pane.
    static constexpr ResIDT kBareWindow = 9244;

    static void SetUpTestSuite() {
        MapWindowTest::SetUpTestSuite();
        WispMapView::Register();
        auto& registry = toolbox::PaneRegistry::Get();
        testsupport::RegisterWispPanes();
        registry.RegisterWindow(
            CountingWisp::class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<CountingWisp>(r.id, r.title, r.bounds, super);
            });
        auto& store = toolbox::ResourceStore::Get();
        toolbox::WindowResource full = *store.FindWindow(WispMapView::kWindowID);
        full.id = kFullWindow;
        full.classID = CountingWisp::class_ID;
        toolbox::WindowResource table = full;
        toolbox::WindowResource bare = full;
        testsupport::AddWispPanes(full);
        store.AddWindow(full);
        table.id = kTableWindow;
        testsupport::AddWispPanes(table, AttributeListTable::class_ID);
        store.AddWindow(table);
        bare.id = kBareWindow;
        auto& panes = bare.panes;
        panes.erase(std::remove_if(panes.begin(), panes.end(),
                                   [](const toolbox::PaneResource& pane) {
                                       return pane.paneID == WispMapView::kNoterPaneID;
                                   }),
                    panes.end());
        store.AddWindow(bare);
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
