#pragma once
// The base of every document window; through its change-listener side it hears the
// document's change deliveries.

#include "views/Changeable.h"

class MapPolicy;
class Node;

class HypertextView : public Changeable {
public:
    // The policy of the window's map, made on first use.
    virtual MapPolicy* GetMapPolicy() = 0;
    // Opens the text window of a note just made, unless it is hidden.
    virtual void TextWindowForNewNote(Node* note) = 0;
    // Handles the events waiting now, so that a long operation keeps the window responsive.
    virtual void ProcessEvents() {}
};
