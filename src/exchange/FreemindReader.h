#pragma once
// Reads a mind-map file into notes under a given note: the map's top node and every node
// inside it become notes named after their "TEXT", with their colours and fonts; a note
// with children is made 6 by 6 units large.

#include "foundation/XMLReader.h"

#include <string>

class Node;

class FreemindReader : public XMLReader {
public:
    // The map's top node goes under the parent, which is not owned.
    explicit FreemindReader(Node* parent);

    // The note of the map's first "node" element; 'nilP' when the map has none.
    virtual void DoMap(const XMLItem* map);
    // The note of the node element, made after `after` (first when none), with the notes of
    // the nodes inside it; 'nilP' without an element or parent, or when no note can be made.
    virtual Node* DoOutline(const XMLItem* node, Node* parent, Node* after);
    virtual std::string MakeName(const std::string& text) { return text; }
    // The font's face, boldness and size (relative to the map's label size) for the note.
    virtual void DoFont(const XMLItem* font, Node* note);

    // False without a document element.
    bool Finish() override;
    // A parse message is shown only when the caller asks for it.
    void HandleErrors(bool show) override;
    void ShowErrors(bool show) { mShowErrors = show; }

    // A note of mind-map nodes inside is this many units wide and high.
    static constexpr double kContainerSize = 6.0;

protected:
    // One node's note, without the notes inside it.
    virtual Node* MakeNote(const XMLItem* node, Node* parent, Node* after);

private:
    Node* mParent;
    bool mShowErrors = true;
};
