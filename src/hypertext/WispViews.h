#pragma once
// The set of windows in use: its map, chart, outline and note kinds are the modes of one
// main window, and its palettes show and hide when asked for again.

#include "hypertext/FablegroveViews.h"

class WispViews : public FablegroveViews {
public:
    // The main window's mode commands.
    enum : long {
        cmd_MapMode = 1010,
        cmd_ChartMode = 1013,
        cmd_OutlineMode = 1009,
        cmd_NoteMode = 5005,
    };

    using FablegroveViews::FablegroveViews;

    // An open palette of the kind toggles; any other open view of the kind is the answer
    // unless `force`. The main window, when open, switches mode rather than a second one
    // opening.
    HypertextView* ViewFactory(int kind, Node* note, bool force) override;
};
