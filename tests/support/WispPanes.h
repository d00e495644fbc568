#pragma once
// Recording stand-ins for the lite window's optional panes: a note half holding the text
// scroller and the note text pane, and a key-attributes table; and the window resource that
// adds them to the shipped one.

#include "map/views/AbstractMapPane.h"
#include "map/views/KeyAttributeTable.h"
#include "map/views/MapHolder.h"
#include "map/views/WispMapView.h"
#include "model/Node.h"
#include "platform/SRect.h"
#include "text/FgvWTextView.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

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
    UInt16 CellHeight() const override { return 18; }
    void SetTableWidths() override { ++widths; }
    bool HasActivePane() const override { return editing; }
    int LayoutTable(Node* note, const ArgList& names) override {
        layouts.push_back((note ? note->Name() : "-") + ":" + names.ToString(";"));
        return names.size();
    }
};

inline void RegisterWispPanes() {
    auto& registry = toolbox::PaneRegistry::Get();
    registry.RegisterPane(RecordingNoter::class_ID,
                          [](const toolbox::PaneResource& r, LCommander*) {
                              return std::make_unique<RecordingNoter>(r.paneID, r.frame);
                          });
    registry.RegisterPane(RecordingKeyTable::class_ID,
                          [](const toolbox::PaneResource& r, LCommander*) {
                              return std::make_unique<RecordingKeyTable>(r.paneID, r.frame);
                          });
}

// A note pane (999) over the text scroller (998) and text (2000) with a key-attributes table
// (60) below the tabs, and a column header (3099) in the band above the map.
// The note pane's panes, with the key-attributes table of the given class.
inline void AddWispPanes(toolbox::WindowResource& window,
                         ClassIDT tableClass = RecordingKeyTable::class_ID) {
    const Rect bounds = window.bounds;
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
    table.classID = tableClass;
    table.paneID = WispMapView::kKeyAttributesID;
    table.frame = Rect{176, 0, 194, SInt16(width - 300)};
    noter.children = {scroller, table};
    // In place of the shipped note pane.
    auto& panes = window.panes;
    panes.erase(std::remove_if(panes.begin(), panes.end(),
                               [](const toolbox::PaneResource& pane) {
                                   return pane.paneID == WispMapView::kNoterPaneID;
                               }),
                panes.end());
    window.panes.push_back(noter);
    auto& top = window.panes.front().children;
    if (std::any_of(top.begin(), top.end(), [](const toolbox::PaneResource& pane) {
            return pane.paneID == WispMapView::kColumnHeaderID;
        }))
        return; // the window's own header
    toolbox::PaneResource header;
    header.classID = FourCC("pane");
    header.paneID = WispMapView::kColumnHeaderID;
    header.frame = Rect{30, 0, 50, width};
    window.panes.front().children.push_back(header);
}

} // namespace testsupport
