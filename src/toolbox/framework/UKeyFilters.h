#pragma once
// What a key does in a text field, from its character code: typed, deleted, a cursor move,
// another editing key, ignored, refused (a beep) or passed up to the commander chain.

#include "toolbox/framework/Events.h"

enum class EKeyStatus {
    keyStatus_Input,
    keyStatus_TEDelete,
    keyStatus_TECursor,
    keyStatus_ExtraEdit,
    keyStatus_Ignore,
    keyStatus_Reject,
    keyStatus_PassUp,
};

class UKeyFilters {
public:
    // The class of a key event's character in a field that takes any printing character:
    // Backspace deletes; the arrows move; forward delete, Home, End, page up and page down
    // are the other editing keys; Return, Enter, Tab, Escape and the function keys go up;
    // other control codes are refused, a null character ignored.
    static EKeyStatus PrintingCharField(const EventRecord& event);
    static EKeyStatus PrintingChar(UInt8 character);
};
