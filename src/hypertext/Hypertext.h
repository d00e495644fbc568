#pragma once
// The in-memory model of one document: the note tree and its index, the attribute registry,
// the reading history, the macros, the selection, the saved window list and the pending
// change set that it delivers to the document's open views.

#include "foundation/Change.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/framework/MacTypes.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class Agent;
class Attribute;
class AttributeBundle;
class Colors;
class FablegroveColorAttribute;
class FgvCellStruct;
class FablegroveColorAttributes;
class History;
class LAction;
class LCommander;
class Link;
class LinkManager;
class LinkRecord;
class LinkTypes;
class Lynx;
class WordTable;
class HypertextDoc;
class HypertextView;
class MacroList;
class Node;
class NodeIndex;
class NodeVector;
class PColor;
class Prefs;
class Props;
class RuleManager;
class SFile;
class StHandleBlock;
class Views;
class Stamp;
class Toolbar;
class WindowData;

class Hypertext : public ChangeHolder, public LFile, public LListener, public LBroadcaster {
public:
    static constexpr MessageT kCurrentAgentMessage = 4030;
    static constexpr std::size_t kHeaderSize = 108;

    explicit Hypertext(HypertextDoc* document);
    // A document read from the file; the model keeps a copy of it.
    Hypertext(SFile& file, HypertextDoc* document);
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

    // Notes.
    virtual Node* MakeNode(const std::string& name, Node* parent, Node* after, double x, double y);
    virtual Node* MakeNode();
    // A note made from a sibling-format note record, neither indexed nor in the tree.
    virtual Node* MakeNode(const FgvCellStruct* record);
    virtual void NewlyCreated(Node* note);
    virtual void AddNode(Node* note);
    // Takes the note out of the note index alone: a note refiled under a new number stays
    // in the history, the pending changes and the rules' walk.
    virtual void RemoveNode(Node* note);
    // The note is about to be filed or taken out: what that reads is asked for meanwhile.
    void AboutToRefile(const Node* note) const;
    // The note, taken out of the index, is destroyed or moves to another document: the index
    // keeps no record of it.
    void ForgetNode(Node* note);
    // The note leaves the document (destroyed, hidden or moved to another): the history,
    // the pending changes, the rules' walk and the agents' work let go of it.
    virtual void NoteLeaving(Node* note);
    // A user's delete is about to hide the note; services that hold a copy of it hear of it.
    virtual void AboutToDelete(Node*) {}
    // Whether any service would hear of a user's delete: while none would, a delete walks
    // none of the notes it takes for them.
    virtual bool TellsOfDeletions() const { return false; }
    // AboutToDelete for the note and every note below it still in the document.
    void UserDeleting(Node* note);
    // Called before a note's hidden flag is set: the note leaves the reading history, and
    // the document lets go of it.
    virtual void IsBeingHidden(Node* note);
    virtual Node* FindNode(unsigned long id) const;
    virtual Node* FindNode(unsigned long id, const std::string& creator) const;
    virtual bool HasNode(const Node* note) const;
    // As HasNode, for a note that is alive: answered from the note, with no table searched.
    bool HoldsNode(const Node& note) const;
    // The first visible note of that name in pre-order, never the root.
    virtual Node* FindNodeNamed(const std::string& name) const;
    virtual int CellCount() const;
    virtual int HiddenCellCount() const;
    virtual const NodeVector& GetAllNodes() const { return AllNodes(); }
    virtual const NodeVector& GetAllNodesFast() const { return AllNodes(); }
    // The notes, in order of registration and never the root, whose text holds the text;
    // with an attribute, only those that have it as a keyword. Answers how many were added.
    virtual int Find(const char* text, Attribute* keyword, unsigned char exactCase,
                     NodeVector& found) const;
    // Visible notes, not aliases, marked as templates and not as prototypes, in pre-order.
    virtual NodeVector GetTemplateNodes() const;
    // Whether some note in the document has a prototype or is one; answered from a count
    // kept as notes are marked, linked to a prototype, hidden, shown and destroyed.
    virtual bool UsingPrototypes() const;
    // Counts the note again: it was marked or unmarked as a prototype, gained or lost its
    // prototype, or joined or left the document.
    void RecountPrototypeUse(Node* note);
    // Whether some note of the document, shown or hidden, holds a link to a prototype: while
    // none does, a note shown again is nobody's prototype. Kept with the count above.
    bool HasPrototypeHeirs() const { return mPrototypeHeirs > 0; }
    // Counts the times a note was marked or unmarked as a prototype or given another one: what
    // a note inherits stays the same while the count and the values it inherits do.
    UInt64 PrototypeSerial() const { return mPrototypeSerial; }
    // Whether some note may have a rule: a note of the document, in the tree or kept for
    // undo, holds a "Rule" value of its own, or the attribute's default is one. Answered
    // without walking the notes.
    virtual bool MayHaveRules() const;
    // The note holds a "Rule" value of its own, or no longer does.
    void RuleHeld(const Node* note, bool held);
    virtual Node* FirstNode() const;
    virtual Node* Root() const { return mRoot; }
    // Numbers the notes in outline order; the generic model keeps no such order.
    virtual void UpdateOutlineOrder() {}
    // Sorts every container again by its sort settings; the generic model's notes keep the
    // order they were given.
    virtual void Sort() {}
    virtual void SetRoot(Node* root) { mRoot = root; }
    virtual void Validate() const {}
    // Throws 'asrt' for a null note or one reached twice.
    virtual void ValidateInternal(const Node* note, std::vector<const Node*>& seen) const;

    // Document access.
    virtual bool CanEdit() const;
    // The document runs the action and keeps it for undo; it owns the action from now on.
    // Without a document the action is performed once and dropped.
    virtual void PostAction(LAction* action);
    // The document's preferences, or the application's without a document.
    virtual Prefs* GetPreferences() const;
    // The colour a colour name or text stands for in the document: black here.
    virtual PColor TranslateColor(const std::string& name) const;
    // The document's named colours and stamps; the generic model has none.
    virtual Colors* GetColorTable() const { return nullptr; }
    virtual const std::vector<Stamp>* GetStamps() const { return nullptr; }
    // The same list for editing in place.
    virtual std::vector<Stamp>* GetStamps() { return nullptr; }
    // The first stamp of exactly that name; an empty stamp when there is none.
    virtual Stamp GetStamp(const std::string& name) const;
    // The shared Color menu goes into the menu bar with the document's windows.
    virtual void InstallMenus();
    virtual void RemoveMenus();
    // The clipboard flavour of the private note-and-link records.
    virtual OSType ScrapFlavor() const;
    // Reads a private clipboard record into new notes under the parent after the given note,
    // adding them to `made`; answers the first, or none when the record held none.
    virtual Node* FromScrap(Handle data, Node* parent, Node* after, NodeVector& made);
    // Whether the document's command lines may run and its servers be reached: a model
    // without a document may; a document from elsewhere asks its user first.
    virtual bool MayRunCommands() const;
    virtual bool AllowScripts() const { return mAllowScripts != 0; }
    virtual void SetAllowScripts(unsigned char on) { mAllowScripts = on; }
    virtual bool GetLayoutIsEnabled() const { return mLayoutEnabled != 0; }
    virtual void LayoutIsEnabled(bool on) { mLayoutEnabled = on ? 1 : 0; }
    virtual void DoDeferredLayouts() const;
    virtual bool OpenAsUntitled() const { return mOpenAsUntitled != 0; }
    virtual void OpenAsUntitled(bool on) { mOpenAsUntitled = on ? 1 : 0; }
    virtual bool RecentlyRead(Node* note) const;
    // Fetches the note's content from the network now; the generic model fetches nothing.
    virtual void FetchFromNetwork(Node*) {}
    // The user typed in one of the document's windows.
    virtual void KeyPressed();
    // Brings the document in step with the web services it uses; the generic model uses none.
    virtual void Sync() {}
    virtual bool IsFablegrove() const { return true; }
    virtual bool IsLarch() const { return false; }
    void ListenToMessage(MessageT, void*) override {}

    // The commands that make, duplicate, delete, copy and paste notes. Each posts an undoable
    // action and does nothing on a null note or a document that cannot be edited; a sibling
    // or a copy of the root is never made, nor the root deleted.
    virtual void CreateChildFor(Node* parent, HypertextView* view);
    virtual void CreateSiblingFor(Node* note, HypertextView* view);
    // A sibling after `after` when given, else a child of the parent.
    virtual void CreateAt(Node* parent, Node* after, bool);
    // At a map point; a null parent throws 'nilP'. The second form places by the point alone.
    virtual void CreateAt(Node* parent, double x, double y, bool);
    virtual void CreateAt(Node* parent, Node* after, double x, double y, bool);
    // Kind 0 is a plain note; the base model makes no other kind.
    virtual void CreateAt(int kind, Node* parent, double x, double y, bool, bool);
    virtual void CreateAt(int kind, Node* parent, Node* after, bool, bool);
    // Asks for the name, then posts the creation.
    virtual void DoCreate(Node* parent, double x, double y, HypertextView* view);
    virtual void DoCreate(Node* parent, Node* after, HypertextView* view);
    virtual std::string DefaultNodeName() const;
    // The one-line name dialog, filled with the name: false when the user cancels.
    virtual bool AskForName(std::string& name) const;
    virtual void Duplicate();
    virtual void Duplicate(Node* note);
    virtual void AttemptToDelete();
    // Asks first as the preference "AskToDelete" says: 3 always, 2 for a note with children.
    virtual void AttemptToDelete(Node* note);
    // The selected note as a private record, and its text (or else its name) as plain text.
    virtual void Copy() const;
    // The private record when the clipboard holds one, else the clipboard's text as a note.
    virtual void DoPaste(Node* parent, Node* after);
    virtual void DoPasteText(Node* parent, Node* after);
    // A paste from a news reader's clipboard; the base model knows none.
    virtual bool DoNetNewsWirePaste(Node*, Node*) { return false; }
    // The text file as a new note; none when it cannot be read.
    virtual Node* ImportText(SFile& file, Node* parent, Node* after);
    virtual std::string GetClippingFileName() const { return "Fablegrove-"; }
    // A note named after a span of the note's text, linked with the span both ways; nothing
    // for an empty span or for the root. The base model makes it beside the note in both.
    virtual void MakeNote(Node* note, long start, long length, HypertextView* view);
    virtual void MakeNoteInside(Node* note, long start, long length, HypertextView* view);

    // The link a visit to the note follows: the plain one, or with the preference
    // "TarvelDefaultBug" first a text link at the start of its text.
    virtual Link* ChooseDefaultLink(const Node* note) const;
    // The last text link covering the offset; when several do and `ask` is set, the user's
    // pick among them.
    virtual Link* ChooseTextLink(const Node* note, long offset, unsigned char ask) const;
    // The first visible link from the note that is not a text link and whose guard the text
    // satisfies.
    virtual Link* ChoosePlainLink(const Node* note, const std::string& text) const;
    // The note a visit to the note opens, as its reading keywords direct.
    virtual Node* InterpretSpecialKeywords(Node* note);
    // A child drawn at random, each equally likely; none for a note without children.
    virtual Node* RandomChildOf(const Node* note) const;
    // The child that the generator's draw (0 to its largest) picks.
    Node* RandomChildOf(const Node* note, long draw) const;

    // Agents.
    virtual Node* CurrentAgent() const { return mCurrentAgent; }
    // Broadcasts the agent's display name, or the empty string for none.
    virtual void CurrentAgent(Node* agent);
    virtual Node* CurrentAdornment() const { return mCurrentAdornment; }
    virtual void CurrentAdornment(Node* adornment) { mCurrentAdornment = adornment; }
    // The one switch of background agent work in every document.
    void EnableAgents(bool on);
    bool AgentsAreEnabled() const;
    // The document's agents, which hear of every note destroyed in it.
    virtual void AddAgent(Agent* agent) { mAgents.insert(agent); }
    virtual void RemoveAgent(Agent* agent) { mAgents.erase(agent); }
    bool HasAgents() const { return !mAgents.empty(); }
    // Told as a note is destroyed (not when it is hidden, renamed or moved), so that no agent
    // and no scheduler keeps a pointer to it.
    virtual void Destroying(Node* note);
    // The document's rule manager; none without a document.
    virtual RuleManager* Rules() const;
    // Counts the changes that may alter what a walk of the notes finds: a change reported, a
    // value set or removed, a note made, destroyed or given another prototype, a word profile
    // made again. Work that depends on none of these is done once while it stays the same.
    UInt64 ContentSerial() const { return mContentSerial; }
    void ContentChanged() { ++mContentSerial; }
    // Every agent of the document searches again now; nothing without a document.
    virtual void UpdateAgentsNow();

    // Attributes.
    virtual Props* Attributes() const { return mAttributes.get(); }
    virtual Attribute* GetNameAttribute() const;
    virtual Attribute* GetAttribute(const std::string& name) const;
    virtual bool HasAttribute(const std::string& name) const;
    virtual int KeywordCount() const;
    // Adds the attributes of the category "Fablegrove", in order; answers the bundle's size.
    // Without that category the registry's null attribute holds the keywords made here.
    virtual int GetFablegroveAttributes(AttributeBundle& bundle);
    virtual FablegroveColorAttribute* FindFablegroveColorAttribute(const PColor& colour);
    virtual FablegroveColorAttributes* GetFablegroveColorAttributes() const {
        return mFablegroveColors.get();
    }

    // Links.
    virtual LinkManager* Links() const { return mLinks.get(); }
    // How many links the document has; kept by the link manager, so no walk.
    virtual int LinkCount() const;
    // The document's link types; the generic model has none.
    virtual LinkTypes* GetLinkTypes() const { return nullptr; }
    // Makes a link of the document's link class from the record; it lists itself.
    virtual Link* CreateLink(const LinkRecord& record);
    // Told after the link manager listed a link, and before it unlists one.
    virtual void LinkAdded(Link*) {}
    virtual void LinkRemoved(Link*) {}
    // The type that new links get.
    virtual std::string GetDefaultPathname() const { return std::string(); }
    // The base model keeps no default type.
    virtual void SetDefaultPathname(const std::string&) {}
    // The link dialog for a link not yet made; true when it ended with OK, the record then
    // holding what was typed.
    virtual bool LinkEditor(LCommander* commander, LinkRecord& record);

    // File identity.
    virtual SFile GetFile() const;
    // The document's name without its file extension.
    virtual std::string GetDocumentTitle() const;
    // Whether the path from the root names a template note.
    virtual bool TemplateNoteExists(const std::string& path) const;
    // Takes over the file unless it is the one already held.
    virtual void SetFile(SFile* file);
    // Also renames the root after the file.
    void SetSpecifier(const FSSpec& spec) override;
    virtual void SetFSRef(const FSRef& ref);
    virtual FSRef GetFSRef() const;
    // The root takes the file's name without its last "." and what follows; a name that
    // cuts to nothing leaves the root's name alone.
    virtual void UpdateRootName();
    // The file becomes the document's untitled name with its extension, and the root takes
    // the untitled name.
    virtual void BeUntitled();

    // Owned parts.
    virtual History* GetHistory() const { return mHistory.get(); }
    virtual WindowData* GetWindowData() const { return mWindowData.get(); }
    virtual MacroList GetMacros() const;
    virtual std::string GetMacro(const std::string& name) const;
    virtual bool SetMacro(const std::string& name, const std::string& text);
    virtual void DeleteMacro(const std::string& name);
    // The document's word profile: for each word, the notes that hold it. Brought up to date
    // first; none in the generic model.
    virtual Lynx* GetLynx();
    virtual void PrepareLynx() {}
    // Whether PrepareLynx would build the profile afresh now; the generic model builds none.
    virtual bool LynxIsStale() const { return false; }
    // The profile becomes the tally of its notes' words (Lynx::Tally), stamped now.
    virtual void SetLynxTally(const std::vector<int>&) {}
    // The table the words of the document's profiles are kept in, each word once.
    const std::shared_ptr<WordTable>& Words();
    // Views: the view policy makes them, the document lists them.
    // Replaces the view policy, when different; the old one is released.
    virtual void SetViewPolicy(Views* policy);
    virtual Views* ViewMaker() const { return mViewPolicy.get(); }
    // The open view of the kind for the note, or a new one; null when none can be made.
    virtual HypertextView* ViewFactory(int kind, Node* note);
    virtual void AddView(HypertextView* view);
    // True when taking the window off the document's list closed the document.
    virtual bool RemoveView(HypertextView* view);
    virtual void Activating(HypertextView* view) const;
    // The first open map, chart or outline, in the document's order, that shows the note
    // comes to the front and scrolls to it; nothing for no note or no such view.
    virtual void TryToView(Node* note);
    virtual void UpdateViewManager(HypertextView* view);
    virtual void ValidateViews();
    virtual void RedrawAllViews();
    // The window list becomes the document's open views, in the document's order.
    virtual void RecordViews() const;
    // Reopens the windows of the window list that the view policy can make.
    virtual void RestoreViews();
    // The window list becomes a copy of the stored data.
    virtual void SetWindowData(char** data);
    virtual void GetWindowData(StHandleBlock& out) const;

    // The sibling format's header, with the counts brought up to date.
    virtual void UpdateHeader(std::array<UInt8, kHeaderSize>* header) const;
    virtual const std::array<UInt8, kHeaderSize>& GetFablegroveHeader();
    virtual void SetFablegroveHeader(const std::array<UInt8, kHeaderSize>& header) {
        mHeader = header;
    }

    // Window commands the application's model gives a meaning; the generic model has no
    // alignment, toolbar, wiki words or weblog.
    virtual void AlignSelection(const std::string&) {}
    virtual void ShowingToolbar(bool) {}
    // The floating toolbar of the kind the preferences name for this document, made on first
    // use; none for a document under test, which opens no window of its own.
    virtual Toolbar* GetToolbar() const;
    virtual bool IsWikiWord(const std::string&) const { return false; }
    virtual bool CanPostToWeblog() const { return false; }
    virtual void PostToWeblog() {}
    virtual void GetRecentPosts() {}

protected:
    // How many attributes the category holds, those deleted (kept for undoing) left out.
    static int CountAttributesIn(const Attribute* category);
    // The "AskToDelete" preference: 1 never asks, 2 asks for a note with children, 3 always.
    static constexpr SInt16 kAskWhenChildren = 2;
    static constexpr SInt16 kAskAlways = 3;
    SInt16 AskToDeletePreference() const;
    // The delete question: false when the user cancels; its third answer stops the question
    // in this document and in new ones.
    bool ConfirmDelete();

    MacroList* Macros() const { return mMacros.get(); }
    // The registry was rebuilt: the name attribute found before is gone with it.
    void AttributesRebuilt() { mNameAttribute = nullptr; }

    // The document's word profile, made on first demand, and the tick of its last build.
    std::unique_ptr<Lynx> mLynx;
    std::shared_ptr<WordTable> mWords;
    UInt32 mLynxTime = 0;
    UInt64 mContentSerial = 0;

private:
    void InitializeProperties();
    void WriteHeaderCount(std::size_t offset, int count);
    // The note of window record i.
    Node* NoteOfWindowRecord(int i) const;
    // The list of all notes without the gaps that removals leave.
    const NodeVector& AllNodes() const;

    Hypertext(std::unique_ptr<SFile> file, HypertextDoc* document);

    HypertextDoc* mDocument;
    Node* mRoot = nullptr;
    std::unique_ptr<SFile> mFile;
    // Removing a note leaves a gap at its place, closed in one pass when the list is next
    // read or once gaps are three quarters of it, so that tearing a document down stays
    // linear.
    std::unique_ptr<NodeVector> mAllNodes;
    mutable std::size_t mGaps = 0;
    std::shared_ptr<Props> mAttributes;
    std::shared_ptr<History> mHistory;
    std::shared_ptr<FablegroveColorAttributes> mFablegroveColors;
    std::shared_ptr<MacroList> mMacros;
    std::unique_ptr<SelectionPolicy> mSelection;
    std::shared_ptr<Change> mChanges;
    unsigned char mAllowScripts = 1;
    std::unique_ptr<NodeIndex> mIndex;
    Node* mCurrentAgent = nullptr;
    Node* mCurrentAdornment = nullptr;
    SInt32 mOpenAsUntitled = 0;
    SInt32 mLayoutEnabled = 1;
    std::array<UInt8, kHeaderSize> mHeader{};
    std::shared_ptr<WindowData> mWindowData;
    std::shared_ptr<Views> mViewPolicy;
    mutable Attribute* mNameAttribute = nullptr;
    std::unique_ptr<LinkManager> mLinks;
    std::set<Agent*> mAgents; // not owned
    // Set while the whole tree goes: no note needs forgetting one by one.
    bool mTearingDown = false;
    // Of the visible notes: how many are marked as prototypes plus how many have one.
    long mPrototypeUses = 0;
    long mPrototypeHeirs = 0;
    UInt64 mPrototypeSerial = 0;
    // The notes holding a "Rule" value of their own.
    std::unordered_set<const Node*> mRuleHolders;
};

// Keeps scripts from running for its scope.
class StInhibitScripts {
public:
    explicit StInhibitScripts(Hypertext* hypertext);
    ~StInhibitScripts();
    StInhibitScripts(const StInhibitScripts&) = delete;
    StInhibitScripts& operator=(const StInhibitScripts&) = delete;

private:
    Hypertext* mHypertext;
    unsigned char mSaved = 1;
};

// Suspends layout for its scope; the outermost guard runs the layouts put off meanwhile.
class StLayoutEnabled {
public:
    explicit StLayoutEnabled(Hypertext* hypertext);
    ~StLayoutEnabled();
    StLayoutEnabled(const StLayoutEnabled&) = delete;
    StLayoutEnabled& operator=(const StLayoutEnabled&) = delete;

private:
    Hypertext* mHypertext;
    bool mSaved = true;
};
