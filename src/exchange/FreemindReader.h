#pragma once
// Reads a mind-map file into notes under a given note: the map's top node and every node
// inside it become notes named after their "TEXT" (or, without one, the plain text of their
// rich node content), with their colours and fonts; the name ends at the first line break
// and the lines after it are the note's text. A note with children is made 6 by 6 units
// large.

#include "exchange/RichContentText.h"
#include "foundation/XMLReader.h"

#include <map>
#include <optional>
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
    // The font's face ("FONT", else "NAME"), boldness and size (relative to the map's label
    // size) for the note.
    virtual void DoFont(const XMLItem* font, Node* note);

    // The plain text of rich node content is gathered while the file is read, in order.
    void StartElement(const char* name, const char** attributes) override;
    void EndElement(const char* name) override;
    void CharData(const char* chars, int length) override;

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
    // The node's own text: its "TEXT", else the plain text of its rich node content.
    std::string TextOf(const XMLItem* node) const;

    Node* mParent;
    bool mShowErrors = true;
    // The rich node content being read, the depth of elements open inside it, and the plain
    // texts of those read, by their element.
    const XMLItem* mRichContent = nullptr;
    int mRichDepth = 0;
    std::optional<RichContentText> mRichText;
    std::map<const XMLItem*, std::string> mRichTexts;
};
