#pragma once
// The in-memory model of one document. Here: the side that gathers the change reports of its
// notes and delivers them to the document's open views; the note tree's root, the index of
// the registered notes, the attribute registry, the preferences and the scripts switch.

#include "foundation/Change.h"
#include "toolbox/framework/MacTypes.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class HypertextDoc;
class Node;
class PColor;
class Prefs;
class Props;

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

    // The note tree: the hypertext owns its root, and so the whole tree.
    virtual Node* Root() const { return mRoot; }
    // Deletes the root it replaces.
    virtual void SetRoot(Node* root);
    // The document's first note: the root's first child.
    virtual Node* FirstNode() const;
    // The index of the notes that exist in the document.
    virtual void AddNode(Node* note);
    virtual void RemoveNode(Node* note);
    virtual bool HasNode(const Node* note) const;
    virtual Node* FindNode(UInt32 number, const std::string& creator) const;
    virtual long CellCount() const { return long(mNotes.size()); }

    virtual Props* Attributes() const { return mAttributes.get(); }
    // Sets up a new note's initial values.
    virtual void NewlyCreated(Node* note);
    // The document's preferences, or the application's without a document.
    virtual Prefs* GetPreferences() const;
    virtual bool AllowScripts() const { return mAllowScripts; }
    virtual void SetAllowScripts(unsigned char allow) { mAllowScripts = allow != 0; }
    // The colour a colour name or text stands for in the document: black here.
    virtual PColor TranslateColor(const std::string& name) const;

private:
    HypertextDoc* mDocument;
    Node* mRoot = nullptr;
    std::shared_ptr<Props> mAttributes;
    bool mAllowScripts = true;
    // The index files each note under the number it had when it was added.
    std::multimap<UInt32, Node*> mNumbers;
    std::set<const Node*> mNotes;
    std::unique_ptr<SelectionPolicy> mSelection;
    std::shared_ptr<Change> mChanges;
};
