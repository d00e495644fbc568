#pragma once
// Events as the platform records them: the kind, when, where and the modifier keys; and the
// framework's record of a press on a pane.

#include "toolbox/framework/MacTypes.h"

// Event kinds.
enum : UInt16 {
    nullEvent = 0,
    mouseDown = 1,
    mouseUp = 2,
    keyDown = 3,
};

// Modifier keys.
enum : UInt16 {
    cmdKey = 0x0100,
    shiftKey = 0x0200,
    alphaLock = 0x0400,
    optionKey = 0x0800,
    controlKey = 0x1000,
};

struct EventRecord {
    UInt16 what = 0;
    UInt32 message = 0;
    UInt32 when = 0; // ticks
    Point where;     // global
    UInt16 modifiers = 0;
};

// A press on a pane: where in the window's port and in the pane's own coordinates.
struct SMouseDownEvent {
    Point wherePort;
    Point whereLocal;
    EventRecord macEvent;
    bool delaySelect = false;
};
