#pragma once
// A menu of the document's prototype notes, and the choice from it applied to a set of notes.

#include "model/NodeVector.h"

#include <vector>

class Hypertext;
class Node;
class SMenu;

class PrototypeMenu {
public:
    // The check symbol of the current prototype's item.
    static constexpr unsigned short kCheckMark = 18;
    // Item 1 is "none", item 2 a separator; the prototypes start at item 3.
    static constexpr int kNoneItem = 1;
    static constexpr int kFirstPrototypeItem = 3;

    // Nothing is owned; the menu may be null.
    PrototypeMenu(SMenu* menu, Hypertext* hypertext, Node* currentPrototype, Node* target,
                  const NodeVector& targets);
    virtual ~PrototypeMenu() = default;

    virtual void Build();
    virtual void IncludePrivateNotes(bool on) { mIncludePrivate = on; }
    virtual std::vector<Node*> GetPrototypeList() const { return mPrototypes; }
    // Applies the choice of a menu item to the target notes at once; nothing is undoable.
    virtual void Do(int item);
    // Also makes the prototype the note's document's default for new notes.
    virtual void SetPrototype(Node* note, Node* prototype);
    virtual void SetPrototype(const NodeVector& notes, Node* prototype);

private:
    SMenu* mMenu;
    Hypertext* mHypertext;
    std::vector<Node*> mPrototypes;
    Node* mCurrentPrototype;
    Node* mTarget;
    NodeVector mTargets;
    bool mIncludePrivate = false;
};
