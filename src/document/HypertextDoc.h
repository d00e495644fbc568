#pragma once
// The document object of an open document: owns its model and the list of its open windows.

#include "toolbox/framework/LDocument.h"

#include <memory>
#include <set>
#include <string>

class CMultipleUndoer;
class Hypertext;
class Node;
class Prefs;
class HypertextView;
class ViewManager;

class HypertextDoc : public LDocument {
public:
    // Counted among the documents unless it has no supercommander (as in tests).
    explicit HypertextDoc(LCommander* superCommander);
    ~HypertextDoc() override;

    // The documents made so far; it numbers the untitled ones.
    static SInt32 sDocumentCount;
    // "untitled", numbered from the second document on.
    virtual std::string UntitledDocumentName() const;
    virtual std::string Extension() const { return ".fgv"; }

    Hypertext* GetHypertext() const { return mHypertext.get(); }
    // The document's own preferences: a copy of the application's, made with the document.
    Prefs* GetPreferences() const { return mPrefs.get(); }
    ViewManager* Views() const { return mViews.get(); }
    // The document's undo list, attached to it; posted actions stop there.
    CMultipleUndoer* Undoer() const { return mUndoer; }
    bool HasView(HypertextView* view) const;
    // The notes changed since the agents last ran; a note that leaves the document leaves it.
    std::set<const Node*>& AgentList() { return mAgentList; }
    void UpdateAllViews();
    void RedrawAllViews();
    // False while the document's preferences make it read-only.
    virtual bool CanEdit() const { return true; }
    // Runs the layouts that views put off while layout was suspended.
    virtual void DoDeferredLayouts() {}

protected:
    // The model of a new document.
    virtual std::unique_ptr<Hypertext> CreateHypertext();

private:
    // Outlives the model, whose notes leave it as they go.
    std::set<const Node*> mAgentList;
    std::unique_ptr<ViewManager> mViews;
    std::unique_ptr<Prefs> mPrefs;
    std::unique_ptr<Hypertext> mHypertext;
    CMultipleUndoer* mUndoer = nullptr; // owned as an attachment
};
