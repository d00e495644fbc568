#pragma once
// The document object of an open document: owns its model and the list of its open windows.

#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/LDocument.h"

#include <memory>
#include <set>
#include <string>

class AgentManager;
class CMultipleUndoer;
class DocumentTrust;
class Hypertext;
class Node;
class NodeVector;
class Prefs;
class HypertextView;
class RuleManager;
class SFile;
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
    // Every view writes its pending edits into its notes, the active one last.
    void InscribeAllViews();
    // Keeps the view's Window-menu item in step with its title.
    void UpdateViewManager(HypertextView* view);
    int CountViews() const;
    HypertextView* GetView(int i) const;
    // Lists the view unless it is listed already.
    void AddView(HypertextView* view);
    // The page format the document prints with.
    toolbox::PrintSpec& GetPrintSpec() { return mPrintSpec; }
    // Takes a closing window off the list; when it was the document's last window, the
    // document closes and the answer is true. False for a window not listed; 'asrt' for null.
    virtual bool RemoveView(HypertextView* view);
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
    // The name a new note is offered.
    virtual std::string DefaultNodeName() const { return "untitled"; }

    // Agents and rules. A document starts with a manager that runs no agents.
    AgentManager* GetAgentManager() const { return mAgentManager.get(); }
    // Takes the manager over; a different old one is deleted.
    void SetAgentManager(AgentManager* manager);
    // The notes changed since the last agent update; none in a plain document.
    virtual NodeVector ChangedNotes() const;
    // A note is about to leave the document: the agent manager moves off it.
    virtual void Deleting(Node* note);
    // A plain document has no rules.
    virtual RuleManager* Rules() const { return nullptr; }
    // A walk over the document's rules has completed: the views update after rules.
    virtual void RulesHaveBeenUpdated();

    // Trust: whether what the document holds may run command lines and reach servers. A
    // new document is trusted; one read from a file is as the trust record says of it.
    void CheckTrust(SFile& file);
    // After a successful save; records nothing for a document not trusted.
    void RememberTrust(SFile& file);
    // Trusted, or the user says so when first asked while the document is open.
    bool MayRunCommands();
    bool IsTrusted() const;

protected:
    // The model of a new document.
    virtual std::unique_ptr<Hypertext> CreateHypertext();

private:
    // 'asrt' when there is no view manager.
    ViewManager& Manager() const;

    // Outlives the model, whose notes leave it as they go.
    std::set<const Node*> mAgentList;
    std::unique_ptr<ViewManager> mViews;
    // Before the model, so that it is still there while the model's notes go.
    std::unique_ptr<AgentManager> mAgentManager;
    std::unique_ptr<Prefs> mPrefs;
    std::unique_ptr<Hypertext> mHypertext;
    CMultipleUndoer* mUndoer = nullptr; // owned as an attachment
    std::unique_ptr<DocumentTrust> mTrust;
    // Set while the document closes its views: they close without closing it again.
    bool mClosing = false;
    toolbox::PrintSpec mPrintSpec;
};
