#pragma once
// The document model of the application's own documents: its notes are concrete notes, and
// a prototype link gives its destination note that note's prototype.

#include "hypertext/Hypertext.h"

class FgvCellStruct;

class Larch : public Hypertext {
public:
    explicit Larch(HypertextDoc* document);
    Larch(SFile& file, HypertextDoc* document);

    bool IsLarch() const override { return true; }
    bool IsFablegrove() const override { return false; }

    Node* MakeNode() override;
    // A note read from a sibling-format record, finished.
    virtual Node* MakeNode(const FgvCellStruct* record);
    // Initialised, and the container's and adornments' "OnAdd" actions run on it.
    Node* MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) override;

    // Runs the note's "AutoFetchCommand" on it; a note with only a "URL" needs the fetcher.
    void FetchFromNetwork(Node* note) override;

    // Every note from the root, in pre-order, numbered from 0.
    void UpdateOutlineOrder() override;
    // Every container sorts its children now.
    void Sort() override;

    void LinkAdded(Link* link) override;
    void LinkRemoved(Link* link) override;

    // Upkeep.
    // Repairs a document just read: place, identity and creation are never inherited, and
    // a note whose identity an earlier note already holds gets a new one.
    virtual void Check();
    virtual void CantInherit(const std::string& name);
    // A new identity for the note, which its aliases follow; answers the new number.
    virtual unsigned long FixID(Node* note);
    // Hands the changed notes to the agents and re-sorts, then delivers.
    void DoChanges() override;
    // Sorts every container when the pending changes may have moved a sort key.
    virtual void UpdateSorting();
    // Large documents rebuild their profile at most once a minute.
    void PrepareLynx() override;

private:
    void UseConcreteRoot();
};
