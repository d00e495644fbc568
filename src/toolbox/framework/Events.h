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
    updateEvt = 6,   // message: the window's event reference (LWindow::GetEventRef)
    activateEvt = 8, // message: the window's event reference; modifiers: activeFlag when it
                     // becomes active
    osEvt = 15,      // message: mouseMovedMessage in the high byte
};

// Masks of the event kinds, for flushing events from the queue.
enum : UInt16 {
    mDownMask = 1 << mouseDown,
    mUpMask = 1 << mouseUp,
    keyDownMask = 1 << keyDown,
    updateMask = 1 << updateEvt,
    activMask = 1 << activateEvt,
    osMask = 1 << osEvt,
    everyEvent = 0xFFFF,
};

// The parts of a key event's message, and of an operating-system event's.
enum : UInt32 {
    charCodeMask = 0x000000FF,
    keyCodeMask = 0x0000FF00,
    osEvtMessageMask = 0xFF000000,
    mouseMovedMessage = 0xFA,
};

// The character codes of the keys that type no character.
enum : UInt8 {
    kHomeCharCode = 1,
    kEnterCharCode = 3,
    kEndCharCode = 4,
    kBackspaceCharCode = 8,
    kTabCharCode = 9,
    kPageUpCharCode = 11,
    kPageDownCharCode = 12,
    kFunctionKeyCharCode = 0x10,
    kReturnCharCode = 13,
    kEscapeCharCode = 27,
    kLeftArrowCharCode = 28,
    kRightArrowCharCode = 29,
    kUpArrowCharCode = 30,
    kDownArrowCharCode = 31,
    kDeleteCharCode = 0x7F,
};

// Modifier keys.
enum : UInt16 {
    activeFlag = 0x0001, // of an activate event
    btnState = 0x0080,   // set while the mouse button is up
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
