#pragma once
// The document object of an open document: owns its model and the list of its open windows.

#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/LDocument.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

class AgentManager;
class CMultipleUndoer;
class DocumentTrust;
class Hypertext;
class Node;
class NodeVector;
class Prefs;
class HypertextView;
class RuleManager;
class Exporter;
class LWindow;
class LFile;
class SFile;
class ViewManager;
struct EventRecord;
struct FSRef;
struct FSSpec;

class HypertextDoc : public LDocument {
public:
    // The out-of-memory dialog of a failed open, and the question whether to read back a
    // document's reading history.
    static constexpr short kOutOfMemoryDialog = 213;
    static constexpr short kReadHistoryAlert = 217;
    // The document's file type and creator; the reader product's file type; and the sibling
    // product's application type, which a document of this creator may still carry.
    static constexpr OSType kFileType = FourCC("Larc");
    static constexpr OSType kCreator = FourCC("Wisp");
    static constexpr OSType kReaderType = FourCC("FgRd");
    static constexpr OSType kSiblingAppType = FourCC("FG%*");

    // Counted among the documents unless it has no supercommander: such a testing document
    // opens no window of its own.
    explicit HypertextDoc(LCommander* superCommander);
    ~HypertextDoc() override;

    // A plain document read from the file, or none when opening failed.
    static HypertextDoc* Create(LCommander* superCommander, SFile& file, bool restore);

    // Replaces the model by the file's content. On failure the document object deletes
    // itself and answers false; an exception deletes it too, then passes on.
    bool Open(const FSSpec& spec, bool restore);
    // Reads the file into a new model, choosing the reader by the file's kind.
    virtual bool OpenFile(SFile& file);
    // Whether the file is in the sibling product's format, and reading it into a new model,
    // named after the file when it is this program's own, else untitled.
    static bool IsFablegroveFile(SFile& file);
    virtual bool OpenFablegroveFile(SFile& file);
    virtual bool OpenTextFile(SFile& file);

    // Installs the model, handing back the previous one, and binds the preferences to it.
    std::unique_ptr<Hypertext> SetFile(std::unique_ptr<Hypertext> hypertext);
    // Takes the preferences over and binds them to the model.
    void SetPrefs(std::unique_ptr<Prefs> prefs);
    // The model takes the file's specification and the document is specified.
    void SetSpecifier(const FSSpec& spec);

    // The file's name when specified, else the untitled name with the extension.
    std::string GetDescriptor() const;
    // The descriptor without the extension.
    std::string GetDocumentName() const;
    // The name without the document's file extensions, as titles show it.
    std::string GetDocumentTitle() const;
    bool Testing() const { return mTesting; }
    void Testing(bool on) { mTesting = on; }
    // False for an unspecified document, else whether the model's file is locked.
    bool IsLocked(const Hypertext* hypertext) const;
    // The model's file, or the null file without a model.
    SFile GetHypertextFile() const;
    OSType GetFileType() const { return mFileType; }
    // Whether the model's file is that one; false without a model.
    bool UsesFileSpec(const FSSpec& spec) const;
    bool SameFile(const FSRef& ref) const;
    // Whether the file's type marks it as this program's document; a document of this
    // creator still typed as the sibling product's application is retyped on the way.
    // Throws the result code when the file's information cannot be read or written.
    bool IsOurFile(SFile& file) const;
    // How long the longest agent update took, in seconds.
    virtual double AgentUpdateDuration() const { return 0.0; }

    // The window a document opens with: the root's, or the note's.
    virtual void OpenDefaultView();
    virtual void OpenDefaultView(Node* note);
    // The stored windows, and then a default one when no document window is open.
    virtual void RestoreViews();
    HypertextView* ViewFactory(int kind, Node* note, bool flag);
    // The view last listed comes to the front; nothing without a view.
    void MakeCurrent();
    // Makes the model's toolbar and shows it, at the stored place, when "ToolbarVisible" is
    // set; hides it otherwise.
    virtual void ShowToolbar();
    // Keeps the toolbar's visibility, and its place while it is visible, in the preferences.
    void RecordToolbar();
    virtual void ShowUpdateInfo() {}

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
    // The notes changed since the agents last ran, in no order; a note that leaves the
    // document leaves it.
    std::unordered_set<const Node*>& AgentList() { return mAgentList; }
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
    // Its windows close with it: none is left showing a model that is gone.
    void Close() override;
    // A document of tips opens its notes in tip windows.
    virtual bool IsTips() const { return false; }
    // False while the document's preferences make it read-only.
    virtual bool CanEdit() const;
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
    // Agent work and the user's typing; a plain document runs no agents.
    virtual void UpdateAgents(bool /*force*/) {}
    virtual void DoUpdateAgents(bool /*force*/) {}
    virtual void KeyPressed() {}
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
    // The name the trust question shows for the document.
    std::string TrustName() const;

    // Commands: the document's own, before the framework's and the application's.
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesTick, UInt16& tick,
                           std::string& name) override;
    static constexpr char kTick = 18;
    static constexpr ResIDT kViewMenu = 132;
    static constexpr ResIDT kWindowMenu = 133;
    // The preferences dialog, opening on the pane when 0 or more; a confirmed dialog
    // applies its preferences.
    void EditDocumentPreferences(int pane);
    virtual void UpdatePreferences();

    // Export and print. Every window writes its pending edits first.
    virtual void Export();
    void ExportHTML(bool ask);
    void DoExportHTML(bool ask);
    // Prints the front window: the print dialog, then the file the pages go to.
    void DoPrint();
    static constexpr ResIDT kPrintout = 900;
    void UpdateMenus();
    // "Export failed.", the note being exported, and the text for the file error.
    static std::string ExportFailureMessage(const Node* current, SInt16 code);

    // Saving, reverting and closing.
    static constexpr short kSaveErrorDialog = 236;
    static constexpr short kSaveHistoryAlert = 218;
    static constexpr ResIDT kApplicationStrings = 200;
    static constexpr CommandT kRecordRecentFile = 1224;
    // Writes the document into its file. A document of this class writes the sibling
    // product's format; a failure shows its dialog and leaves the document modified.
    virtual void DoSave();
    // False when the sibling-format write failed, after its dialog.
    virtual bool DoSaveInternal();
    // Asks for a file and saves into it; false when the dialog was cancelled or the save
    // failed, the document then keeping its own file. The two are one.
    bool AskSaveAs(FSSpec& spec, bool record);
    bool SaveAs(FSSpec& spec, bool record) { return AskSaveAs(spec, record); }
    // Saves into the file, which becomes the document's own.
    virtual void NewDoAESave(SFile& file);
    // Saves into the model's file when it exists, else asks for one.
    void DoAESave(FSSpec& spec, OSType type);
    // Saves a copy that opens as a reader's document; the document keeps its own file.
    void SaveAsReader();
    // Reads the document's file again; nothing for an untitled document.
    virtual void DoRevert();
    // 1 save, 2 cancel, 3 don't save.
    virtual SInt16 AskSaveChanges(bool quitting);
    void AttemptClose(bool quitting) override;
    bool AttemptQuitSelf(SInt32 saveOption) override;
    // The reading history goes into, or comes from, the model's file.
    void SaveHistory();
    virtual void ReadHistory(SFile& file);
    // 1 save the history, 0 cancel, 2 go on without it.
    int AskSaveHistory();
    void SaveError();
    void SaveDocumentPreferences();
    virtual void SaveDocumentPreferences(SFile& file);
    // Every resource but sounds from one file's fork into the other's, with its identifier,
    // name and attributes; nothing when either fork cannot be opened or both are one.
    static void CopyResources(LFile& from, LFile& to);
    bool IsReverting() const { return mReverting; }
    // The keys of the save-changes alert: Escape or Command-period cancel, Command-S saves,
    // Command-D does not save; holding Command shows the shortcuts on the buttons.
    static bool EventFilter_ModalDialog(LWindow* dialog, const EventRecord& event, SInt16& itemHit);
    static void ShowPropeller(LWindow* dialog, SInt16 item, char letter, bool show);
    static void GetControlTitle(LWindow* dialog, SInt16 item, std::string& title);

protected:
    // The preferences editor: false when cancelled, as it is while the program has none.
    virtual bool RunPreferenceEditor(Prefs* prefs, bool readOnly);
    // The exporters; none while the program has no such exporter.
    virtual std::unique_ptr<Exporter> MakeHTMLExporter();
    virtual std::unique_ptr<Exporter> MakeTextExporter();
    // Opens the view of the kind, or of the fall-back notes in turn when there is no note.
    HypertextView* OpenView(int kind, Node* note, Node* fallback, Node* last = nullptr);
    // Whether the view of the kind is open and its window visible.
    bool ViewIsVisible(int kind) const;
    // The model's current note, or none.
    Node* CurrentNote() const;
    // Writes the sibling product's format; throws on failure.
    virtual void SaveSiblingFormat();
    // The save, with its outcome: false when it threw or failed.
    bool TrySave();
    // Closes unless the user cancels: true when the document is gone.
    bool CloseAsked(bool askHistory);
    // Whether closing would lose anything: more than the root, or text typed into it.
    bool HoldsWork() const;
    bool IsClosing() const { return mClosing; }
    // Set by a save that failed without throwing.
    bool mSaveFailed = false;

    // The model of a new document, and of one read from the file.
    virtual std::unique_ptr<Hypertext> CreateHypertext();
    virtual std::unique_ptr<Hypertext> CreateHypertext(SFile& file);
    // The rules let go of every note before the model goes.
    virtual void CleanupRules() {}
    virtual void RestoreRuleManager() {}
    // The out-of-memory dialog.
    void OutOfMemory();
    // The read's answer; false after the out-of-memory dialog when memory ran out in it.
    bool UnlessOutOfMemory(const std::function<bool()>& read);
    // Whether the user wants the reading history read back.
    virtual bool AskReadHistory();
    // Drops the model of a failed read.
    void DeleteHypertext();
    // Destroys the windows of the document's model still listed, unclosed: a document
    // deleted with its windows open leaves none showing a model that is gone. Each document
    // class calls it as its destructor begins, while all of it is still there.
    void DeleteViews();

private:
    // 'asrt' when there is no view manager.
    ViewManager& Manager() const;
    // Deletes a document whose file did not open.
    void Discard();

    // Outlives the model, whose notes leave it as they go.
    std::unordered_set<const Node*> mAgentList;
    std::unique_ptr<ViewManager> mViews;
    // Before the model, so that it is still there while the model's notes go.
    std::unique_ptr<AgentManager> mAgentManager;
    std::unique_ptr<Prefs> mPrefs;
    std::unique_ptr<Hypertext> mHypertext;
    CMultipleUndoer* mUndoer = nullptr; // owned as an attachment
    std::unique_ptr<DocumentTrust> mTrust;
    // Set while the document closes its views: they close without closing it again.
    bool mClosing = false;
    bool mTesting = false;
    toolbox::PrintSpec mPrintSpec;
    bool mReverting = false;
    OSType mFileType = kFileType;
    OSType mCreator = kCreator;
};
