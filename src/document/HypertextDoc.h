#pragma once
// The document object of an open document: owns its model and the list of its open windows.

#include "toolbox/framework/LDocument.h"

#include <memory>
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
    void UpdateAllViews();
    void RedrawAllViews();
    // The views redraw what the rules changed.
    void RulesHaveBeenUpdated();
    // Every view writes its pending edits into its notes, the active one last.
    void InscribeAllViews();
    // Keeps the view's Window-menu item in step with its title.
    void UpdateViewManager(HypertextView* view);
    int CountViews() const;
    HypertextView* GetView(int i) const;
    // Lists the view unless it is listed already.
    void AddView(HypertextView* view);
    // The open view of the kind for the note (any note for null); the one not in front when
    // there are several.
    HypertextView* FindView(int kind, const Node* note) const;
    // The view last listed, or null.
    HypertextView* FindView() const;
    // FindView, and its window comes to the front.
    HypertextView* SelectView(int kind, const Node* note);
    // The view is now in front.
    void Activating(HypertextView* view);
    // Checks the model and then every view.
    void ValidateMe();
    // Draws what waits to be drawn in every window now; 'asrt' while the model gathers
    // changes, which would leave the windows showing a state that is not yet delivered.
    void UpdateNow();
    // Every view takes the document's preferences; the front window and the current note
    // stay what they were.
    void UpdateAfterInscribe();
    // Ends the gathering of changes, drops what remains pending and closes every view of the
    // document.
    void CloseViews();
    // A document of tips opens its notes in tip windows.
    virtual bool IsTips() const { return false; }
    // False while the document's preferences make it read-only.
    virtual bool CanEdit() const { return true; }
    // Runs the layouts that views put off while layout was suspended.
    virtual void DoDeferredLayouts();

protected:
    // The model of a new document.
    virtual std::unique_ptr<Hypertext> CreateHypertext();

private:
    // 'asrt' when there is no view manager.
    ViewManager& Manager() const;

    std::unique_ptr<ViewManager> mViews;
    std::unique_ptr<Prefs> mPrefs;
    std::unique_ptr<Hypertext> mHypertext;
    CMultipleUndoer* mUndoer = nullptr; // owned as an attachment
};
