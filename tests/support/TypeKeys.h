#pragma once
// Keys as the framework hands them to a pane: one key-down event for each character.

#include "toolbox/framework/Events.h"

#include <string>

namespace testsupport {

inline EventRecord KeyDown(unsigned char character, UInt16 modifiers = 0) {
    EventRecord event{};
    event.what = keyDown;
    event.message = character;
    event.modifiers = modifiers;
    return event;
}

template <class Pane> void PressKey(Pane& pane, unsigned char character, UInt16 modifiers = 0) {
    pane.HandleKeyPress(KeyDown(character, modifiers));
}

template <class Pane> void TypeKeys(Pane& pane, const std::string& text) {
    for (unsigned char c : text)
        PressKey(pane, c);
}

} // namespace testsupport
