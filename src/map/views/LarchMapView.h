#pragma once
// The map window of the application's documents: a map window over the application's map
// pane, with the application's keys, the note-shape menu, the border-style, border-width and
// fill-pattern commands, commands that make notes and agents, and a shorter title.

#include "map/views/MapView.h"

class LarchMapView : public MapView {
public:
    static constexpr ClassIDT class_ID = FourCC("LMpV");
    static constexpr const char* kTitlePrefix = "Map: ";

    using MapView::MapView;

    // Makes window resources able to name the window, its status line and its pane.
    static void Register();

    void FinishCreateSelf() override;
    void AddMenus() override;
    std::string WindowTitle() const override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    // A new note near the note: after it, or in the viewed note after its last child.
    virtual void CreateNear(Node* note);
};
