#pragma once
// The document model of the application's own documents: its notes are concrete notes, and
// a prototype link gives its destination note that note's prototype. It owns the
// document's named colours, stamps, link types and background fetcher.

#include "hypertext/Hypertext.h"

#include <memory>
#include <string>
#include <vector>

class Colors;
class FgvCellStruct;
class Fetcher;
class LCommander;
class LinkTypes;
class Mailer;
class NameFetcher;
class NetNewsWireReader;
class RemoteWeblog;
class SimplenoteImporter;
class Stamp;
class XMLItem;

class Larch : public Hypertext {
public:
    explicit Larch(HypertextDoc* document);
    Larch(SFile& file, HypertextDoc* document);
    ~Larch() override;

    bool IsLarch() const override { return true; }
    bool IsFablegrove() const override { return false; }
    virtual bool UsingMarquee() const { return true; }
    // The flavour of XML clippings.
    OSType ScrapFlavor() const override;
    // The flavour of XML clippings dragged out of a map.
    static constexpr OSType kDragFlavor = FourCC("QfXD");

    // Commands on the whole selection. Delete asks first as "AskToDelete" says (3 always,
    // 2 when the first selected note has children and is no agent) and refuses when any
    // selected note cannot be deleted.
    using Hypertext::AttemptToDelete;
    using Hypertext::Duplicate;
    void AttemptToDelete() override;
    void Duplicate() override;
    // The selection as an XML clipping, with its title list as plain and UTF-8 text.
    void Copy() const override;
    // Reads an XML clipping into the container after `after`; answers the first note made.
    Node* FromScrap(Handle data, Node* container, Node* after, NodeVector& notes) override;
    // Sets "NameAlignment" on every selected note in one change batch.
    void AlignSelection(const std::string& alignment) override;
    void Validate() const override {}
    // The menus belong to the document's windows here.
    void InstallMenus() override {}
    void RemoveMenus() override {}
    // The start of the names of clipping files.
    std::string GetClippingFileName() const override { return "Quillfern-"; }

    Node* MakeNode() override;
    // A note read from a sibling-format record, finished.
    Node* MakeNode(const FgvCellStruct* record) override;
    // Initialised, and the container's and adornments' "OnAdd" actions run on it.
    Node* MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) override;

    // Runs the note's "AutoFetchCommand" on it; else, when the document may reach servers,
    // hands a note with a "URL" to the fetcher.
    void FetchFromNetwork(Node* note) override;
    // The fetcher and the name fetches forget the note too.
    void NoteLeaving(Node* note) override;
    // Renames the note after the title of the page its "URL" names. The fetch stays with the
    // model until it ends or the model goes; those that ended go as the next one starts.
    virtual void FetchName(Node* note);
    // The name fetches not let go of yet.
    const std::vector<std::unique_ptr<NameFetcher>>& GetNameFetchers() const {
        return mNameFetchers;
    }

    // Network, weblog, mail and sync. None reaches a server unless the document may
    // (MayRunCommands); each service stays behind its maker, which answers none while the
    // program has no such service.
    // Sync, mail, then every note that fetches itself and is due (or all, when forced).
    virtual void UpdateAllFromNetwork(bool force);
    // Starts a mail check when the document's "CheckMail" is set.
    virtual void CheckForMail();
    bool CanPostToWeblog() const override;
    void PostToWeblog() override;
    void GetRecentPosts() override;
    void Sync() override;
    virtual void SyncSimplenote();
    // A synchronised note the user deletes goes from the service too.
    void AboutToDelete(Node* note) override;
    bool TellsOfDeletions() const override;
    // A feed reader's news item or source on the clipboard becomes a note after `after` (or
    // first in the container); false when the clipboard holds none.
    bool DoNetNewsWirePaste(Node* container, Node* after) override;
    // The reader of a feed reader's news item or source; none while the program has none.
    std::unique_ptr<NetNewsWireReader> NewsReaderFor(const std::string& propertyList);
    // The last mail check started, or none.
    Mailer* GetMailer() const { return mMailer.get(); }
    // Replaces the fetcher, which the model then listens to.
    void SetFetcher(std::unique_ptr<Fetcher> fetcher);
    // The title of the synchronisation's progress placard.
    static std::string SyncTitle(int entries, int leftOut, int uploads, int downloads);

    // Finding. A pattern is a Perl-syntax regular expression searched in the notes' text; a
    // pattern that does not compile, or fails while matching, finds nothing.
    int Find(const char* pattern, Attribute* keyword, unsigned char caseSensitive,
             NodeVector& found) const override;
    // ASCII letters only, at least one lower-case, and an upper-case one after the first.
    bool IsWikiWord(const std::string& word) const override;
    // The attributes directly under "User".
    int KeywordCount() const override;
    // The attribute's default for the root as XML text; empty when unknown or without one.
    virtual std::string GetDefaultValueOf(const std::string& name) const;

    // A note from a span of a note's text: beside the note, or inside it after its youngest
    // child. Nothing for none, the root, or a document that cannot be edited.
    void MakeNote(Node* note, long start, long length, HypertextView* view) override;
    void MakeNoteInside(Node* note, long start, long length, HypertextView* view) override;

    // Every note from the root, in pre-order, numbered from 0.
    void UpdateOutlineOrder() override;
    // Every container sorts its children now.
    void Sort() override;

    // Colours.
    Colors* GetColorTable() const override { return mColors.get(); }
    PColor TranslateColor(const std::string& name) const override;
    // The shared Color menu's items.
    virtual void ClearColorMenu();
    virtual void AddMenuColor(const std::string& name);

    // Stamps, in the order they were added.
    const std::vector<Stamp>* GetStamps() const override { return &mStamps; }
    std::vector<Stamp>* GetStamps() override { return &mStamps; }
    // Also empties the stamp menu's stamp items.
    virtual void ClearStamps();
    // A stamp from an element: its action is the element's text, else its "action", else
    // its "attribute", "=" and "value".
    virtual void AddStamp(const XMLItem* item);
    Stamp GetStamp(const std::string& name) const override;

    // Macros, kept in the document's macro list.
    std::string GetMacro(const std::string& name) const override;
    bool SetMacro(const std::string& name, const std::string& text) override;
    void DeleteMacro(const std::string& name) override;

    // Configuration: each reads its file from the user's, the machine's or the
    // application's configuration folder; a missing or broken file changes nothing.
    virtual void ReadColors();
    virtual void ReadLinkTypes();
    virtual void ReadMenus();

    // The prototype new notes are proposed; null once it is gone or no longer a prototype.
    virtual Node* GetDefaultPrototype();
    virtual void SetDefaultPrototype(Node* prototype) { mDefaultPrototype = prototype; }

    // Creating notes, agents and adornments: each shows its property sheet and posts one
    // undoable action; nothing when the document cannot be edited, the sheet is cancelled or
    // the container is an agent. Kinds: 0 note, 1 agent, 2 adornment, 3 separator.
    using Hypertext::CreateAt;
    void CreateAt(int kind, Node* container, double x, double y, bool separator,
                  bool separatorChoice) override;
    // An `after` equal to the container stands for none; a null container raises 'nilP'.
    void CreateAt(int kind, Node* container, Node* after, bool separator,
                  bool separatorChoice) override;
    virtual void CreateNote(Node* container, Node* after, double x, double y, bool separator,
                            bool separatorChoice);
    // Right of `after` (else of the youngest child), moved on by (+3, +1) until no visible
    // child but a separator covers the place.
    virtual void CreateNote(Node* container, Node* after, bool separator, bool separatorChoice);
    // After the youngest child.
    virtual void CreateNote(Node* container, double x, double y, bool separator,
                            bool separatorChoice);
    virtual void CreateAgent(Node* container, Node* after, double x, double y);
    // Right of `after`, else of the youngest child.
    virtual void CreateAgent(Node* container, Node* after);
    virtual void CreateAgent(Node* container, double x, double y);
    // A new adornment is 5 by 5.
    virtual void CreateAdornment(Node* container, Node* after, double x, double y);
    virtual void CreateAdornment(Node* container, Node* after);
    virtual void CreateAdornment(Node* container, double x, double y);
    using Hypertext::DoCreate;
    void DoCreate(Node* container, Node* after, HypertextView* view) override;
    void DoCreate(Node* container, double x, double y, HypertextView* view) override;
    // The link type proposed for a new link.
    std::string GetDefaultPathname() const override { return mDefaultPathname; }
    void SetDefaultPathname(const std::string& type) override { mDefaultPathname = type; }

    // Links.
    LinkTypes* GetLinkTypes() const override { return mLinkTypes.get(); }
    Link* CreateLink(const LinkRecord& record) override;
    // The link editor for a link not yet made; true when it ended with OK.
    bool LinkEditor(LCommander* commander, LinkRecord& record) override;
    void LinkAdded(Link* link) override;
    void LinkRemoved(Link* link) override;

    // Replaces the registry's content with the application's built-in attributes, under
    // "System", and an empty "User", then reads the configuration files.
    virtual void InitializeProperties();
    virtual Fetcher* GetFetcher() const { return mFetcher.get(); }
    // Stored in the document's preferences.
    void ShowingToolbar(bool on) override;
    // The document toolbar, working under the document's supercommander.
    Toolbar* GetToolbar() const override;
    // Passes the fetcher's status changes on to the model's own listeners.
    void ListenToMessage(MessageT message, void* parameter) override;
    // Upkeep.
    // Repairs a document just read: place, identity and creation are never inherited, and
    // a note whose identity an earlier note already holds gets a new one.
    virtual void Check();
    virtual void CantInherit(const std::string& name);
    // A new identity for the note, which its aliases follow; answers the new number.
    virtual unsigned long FixID(Node* note);
    // Hands the changed notes to the agents and re-sorts, then delivers.
    void DoChanges() override;
    // Sorts the containers where the pending changes may have moved a sort key: those of
    // the changed notes and above them, or every container after a change that can reach
    // any note.
    virtual void UpdateSorting();
    // How many containers the sorting upkeep has looked at, all deliveries together.
    unsigned long SortingVisits() const { return mSortingVisits; }
    // Large documents rebuild their profile at most once a minute.
    void PrepareLynx() override;
    bool LynxIsStale() const override;
    void SetLynxTally(const std::vector<int>& holding) override;

protected:
    // The services, each made when needed; none while the program has no such service.
    virtual std::unique_ptr<Mailer> MakeMailer();
    virtual std::unique_ptr<RemoteWeblog> MakeWeblog() const;
    virtual std::unique_ptr<SimplenoteImporter> MakeSimplenoteImporter(const std::string& email,
                                                                       const std::string& password);
    virtual std::unique_ptr<NetNewsWireReader> MakeNewsReader(const std::string& propertyList);
    virtual std::unique_ptr<NameFetcher> MakeNameFetcher(Node* note);

private:
    void DropRoot();
    void UseConcreteRoot();
    // The colour, link-type and menu files, in that order.
    void ReadConfiguration();
    // False only when no container can sort whatever changed: no note holds "Sort", its
    // default names no attribute, and there is no agent (which sorts by outline order).
    bool AnyContainerCanSort() const;
    // The containers the sorting upkeep looks at, outer ones first.
    std::vector<Node*> ContainersToSort(const Change& pending) const;

    std::unique_ptr<Colors> mColors;
    std::vector<Stamp> mStamps;
    std::unique_ptr<LinkTypes> mLinkTypes;
    std::unique_ptr<Fetcher> mFetcher;
    Node* mDefaultPrototype = nullptr;
    std::string mDefaultPathname;
    std::unique_ptr<Mailer> mMailer;
    std::vector<std::unique_ptr<NameFetcher>> mNameFetchers;
    unsigned long mSortingVisits = 0;
    // What last kept the sync from reaching its service, once said.
    std::string mToldSyncProblem;
    // The tree and its shape when the notes were last numbered in outline order.
    const Node* mNumberedRoot = nullptr; // compared only
    unsigned long long mNumberedShape = 0;
};
