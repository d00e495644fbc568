#pragma once
// What a typed key means in one kind of hierarchical view: the pane hands each key to its
// key policy before the window sees it. This base takes no key for itself.

#include "toolbox/framework/Events.h"

class HypertextView;
class Node;

class KeyPolicy {
public:
    KeyPolicy() = default;
    KeyPolicy(const KeyPolicy&) = delete;
    KeyPolicy& operator=(const KeyPolicy&) = delete;
    virtual ~KeyPolicy() = default;

    // Whether the key was handled.
    virtual bool Do(const EventRecord& event, HypertextView* view);
    // The view's selected note; none without a view or a selection.
    virtual Node* SelectedCell(HypertextView* view);
};
