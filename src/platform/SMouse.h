#pragma once
// The mouse for hand-written tracking loops: each question waits for the next mouse event
// in the current port.

class SPoint;

class SMouse {
public:
    // Stores where the event happened (the current port's local coordinates) and answers
    // false when the button came up, true otherwise.
    static bool IsDown(SPoint& where);
    static bool IsDown();
};
