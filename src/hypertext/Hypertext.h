#pragma once
// The in-memory model of one document. Here: the side that gathers the change reports of its
// notes and delivers them to the document's open views.

#include "foundation/Change.h"

#include <memory>

class HypertextDoc;

class Hypertext : public ChangeHolder {
public:
    explicit Hypertext(HypertextDoc* document);
    Hypertext(const Hypertext&) = delete;
    Hypertext& operator=(const Hypertext&) = delete;
    ~Hypertext() override;

    // Accumulating and holding are one state of the pending change set; ending the
    // accumulation delivers what was gathered. Ignoring is the set not recording.
    bool AccumulatingChanges() const override;
    void AccumulateChanges(bool on) override;
    void HoldChanges(bool on) override;
    bool IgnoringChanges() const override;
    void IgnoreChanges(bool on) override;
    void SetSelectionPolicy(SelectionPolicy* policy) override;

    virtual SelectionPolicy* Selection() const { return mSelection.get(); }
    virtual Change* Changes() const { return mChanges.get(); }
    virtual HypertextDoc* GetDocument() const { return mDocument; }
    virtual void SetDocument(HypertextDoc* document) { mDocument = document; }
    // Whether the view is still among the document's open views.
    virtual bool HasView(Changeable* view) const;

    // Records the report and delivers it unless a batch is open; a null note stands for the
    // whole document.
    virtual void Changed(const Node* note, unsigned long flags);
    virtual void Changed(const Change& change);
    virtual void SetModified(unsigned char on);
    virtual bool IsModified() const;
    virtual void AddChange(const Node* note, unsigned long flags);
    virtual void DoChanges();

private:
    HypertextDoc* mDocument;
    std::unique_ptr<SelectionPolicy> mSelection;
    std::shared_ptr<Change> mChanges;
};
