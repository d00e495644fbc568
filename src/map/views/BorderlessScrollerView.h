#pragma once
// A scroller that draws no frame of its own, for panes that sit flush in a window.

#include "toolbox/framework/LScroller.h"

class BorderlessScrollerView : public LScroller {
public:
    static constexpr ClassIDT class_ID = FourCC("WBSc");

    using LScroller::LScroller;

    void DrawSelf() override {}
    // Known to window resources under class_ID.
    static void RegisterClass();
};
