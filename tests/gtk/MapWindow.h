#pragma once
// A document window holding a map pane, for the tests on the real screen.

#include "map/pane/MapPane.h"
#include "views/HypertextView.h"

namespace testsupport {

struct MapWindow : HypertextView {
    MapPane* pane = nullptr;
    explicit MapWindow(const Rect& bounds) : HypertextView(1, "map", bounds) {}
    MapPane* GetMapPane() const override { return pane; }
    // The test's program has no menus.
    void AddMenus() override {}
    void RemoveMenus() override {}
};

} // namespace testsupport
