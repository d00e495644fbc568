#pragma once
// The document's selection: which notes are selected and how many may be. The model owns
// its policy and may replace it. Every change of the selection reports flag 16.

#include "model/NodeVector.h"
#include "model/PointerTable.h"

class Attribute;
class Hypertext;
class HypertextDoc;
class Node;

class SelectionPolicy {
public:
    explicit SelectionPolicy(Hypertext* document) : mDocument(document) {}
    SelectionPolicy(const SelectionPolicy&) = delete;
    SelectionPolicy& operator=(const SelectionPolicy&) = delete;
    virtual ~SelectionPolicy() = default;

    virtual Node* GetSelectedCell() const { return nullptr; }
    virtual Node* GetFirstSelectedCell() const { return GetSelectedCell(); }
    virtual NodeVector GetSelectedCells() const { return mSelected; }
    virtual int SelectionCount() const { return 0; }
    virtual void ClearSelection() {}
    virtual void SetSelection(const Node*, bool) {}
    virtual void SetSelection(const NodeVector&, bool) {}
    virtual void Deselect(const Node*) {}
    virtual bool IsSelected(const Node*) const { return false; }
    // The hypertext's document object, or null without a hypertext.
    virtual HypertextDoc* GetDocument() const;

    std::vector<Node*>::const_iterator end() const { return mSelected.end(); }

protected:
    Hypertext* mDocument;
    NodeVector mSelected;
};

// At most one selected note.
class FablegroveSelectionPolicy : public SelectionPolicy {
public:
    explicit FablegroveSelectionPolicy(Hypertext* document) : SelectionPolicy(document) {}

    Node* GetSelectedCell() const override;
    int SelectionCount() const override { return mSelectedNode ? 1 : 0; }
    void ClearSelection() override { SetSelection(nullptr, false); }
    void SetSelection(const Node* note, bool extend) override;
    void Deselect(const Node* note) override;
    bool IsSelected(const Node* note) const override;

private:
    Node* mSelectedNode = nullptr;
};

// Any number of selected notes, in selection order; whether a note is selected is answered
// from a table of the selected notes and their places, so selecting or letting go of every
// note of a large map costs each note once.
class LarchSelectionPolicy : public SelectionPolicy {
public:
    explicit LarchSelectionPolicy(Hypertext* document) : SelectionPolicy(document) {}

    Node* GetSelectedCell() const override;
    Node* GetFirstSelectedCell() const override;
    NodeVector GetSelectedCells() const override;
    int SelectionCount() const override { return int(mMembers.size()); }
    void ClearSelection() override;
    void SetSelection(const Node* note, bool extend) override;
    void SetSelection(const NodeVector& notes, bool extend) override;
    void Deselect(const Node* note) override;
    bool IsSelected(const Node* note) const override;

private:
    // Selects the note when it is not selected, counting the selection in its attribute.
    void Add(Node* note, const Attribute* count);
    // Whether any selection may hold the note, as the note counts them; only one that may is
    // looked for in the table.
    static bool IsCounted(const Node* note);
    static void Uncount(Node* note);

    // Each selected note's place in mSelected, where a note let go leaves a null gap; a
    // table in one array, so that selecting thousands of notes allocates nothing for each.
    PointerTable<Node, std::size_t> mMembers;
    std::size_t mGaps = 0;
};
