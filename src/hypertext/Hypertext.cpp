/*
 * Holds a document's tree of notes with its attributes, links, history and index, and routes edits
 * from the notes to the views. An edit enters through Changed, joins the pending set in mChanges,
 * and is delivered by DoChanges unless changes are held or ignored. AddNode and RemoveNode keep
 * the flat note list, the index of positions and the header's note count in step; a removal leaves
 * a null gap that AllNodes closes later. Running totals of prototype use and rule holders spare a
 * walk of the tree when either is asked about.
 */
#include "hypertext/Hypertext.h"

#include "app/Prefs.h"
#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "document/RuleManager.h"
#include "document/Stamp.h"
#include "document/ViewManager.h"
#include "foundation/SFile.h"
#include "hypertext/AgentManager.h"
#include "hypertext/FablegroveColor.h"
#include "hypertext/FablegroveColorAttribute.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/History.h"
#include "hypertext/MacroList.h"
#include "hypertext/NodeIndex.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowData.h"
#include "language/Agent.h"
#include "language/Lynx.h"
#include "language/WordTable.h"
#include "model/Attribute.h"
#include "model/FgvLink.h"
#include "model/HTPath.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "model/Value.h"
#include "platform/ClipboardReader.h"
#include "platform/ClipboardWriter.h"
#include "platform/PColor.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LException.h"
#include "views/ColorMenu.h"
#include "views/Toolbar.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

struct HeaderDefault {
    std::size_t offset;
    int width; // bytes
    UInt32 value;
};

constexpr HeaderDefault kHeaderDefaults[] = {
    {0, 2, 70}, {16, 2, 4096}, {18, 2, 4096}, {20, 2, 4096}, {22, 2, 4096},  {24, 4, 200},
    {80, 2, 1}, {84, 2, 99},   {86, 2, 148},  {88, 2, 374},  {92, 4, 62260},
};

// Both counts are two bytes wide, at 10 to 11 and 14 to 15, clear of the ranges in
// kHeaderDefaults.
constexpr std::size_t kNoteCountOffset = 10;
constexpr std::size_t kLinkCountOffset = 14;

// Writes the value with its highest byte first, whatever the machine's own byte order. The default
// 62260, four bytes at 92, becomes 00 00 F3 34 in hexadecimal. Bits beyond the width are dropped:
// 70000 in two bytes is stored as 4464.
void Put(std::array<UInt8, Hypertext::kHeaderSize>& header, std::size_t at, int width,
         UInt32 value) {
    for (int i = width - 1; i >= 0; --i) {
        header[at + std::size_t(i)] = UInt8(value);
        value >>= 8;
    }
}

} // namespace

Hypertext::Hypertext(HypertextDoc* document) : Hypertext(std::make_unique<SFile>(), document) {}

Hypertext::Hypertext(SFile& file, HypertextDoc* document)
    : Hypertext(std::make_unique<SFile>(file), document) {}

// The LFile base is initialised before any member, so `file` still holds its object when the
// specifier is read; mFile takes it over afterwards.
Hypertext::Hypertext(std::unique_ptr<SFile> file, HypertextDoc* document)
    : LFile(file->GetSpecifier()), mDocument(document), mFile(std::move(file)),
      mAllNodes(std::make_unique<NodeVector>()), mAttributes(std::make_shared<Props>()),
      mHistory(std::make_shared<History>(this)),
      mFablegroveColors(std::make_shared<FablegroveColorAttributes>()),
      mMacros(std::make_shared<MacroList>()),
      mSelection(std::make_unique<FablegroveSelectionPolicy>(this)),
      mChanges(std::make_shared<Change>()), mIndex(std::make_unique<NodeIndex>(this)),
      mWindowData(std::make_shared<WindowData>()),
      mViewPolicy(std::make_shared<FablegroveViews>(this)),
      mLinks(std::make_unique<LinkManager>(this)) {
    for (const auto& d : kHeaderDefaults)
        Put(mHeader, d.offset, d.width, d.value);
    // The pending set finds a note's entry through the note itself: a large batch reports
    // every note it touches, and a table of them all would miss the cache at each.
    mChanges->MarkNotes();
    InitializeProperties();
    // The root is made and named while changes are ignored, so opening a document does not deliver
    // its own construction as an edit.
    StIgnoreChanges ignoring(this);
    mRoot = Node::Create(this);
    UpdateRootName();
}

Hypertext::~Hypertext() {
    // What is still pending is dropped, not delivered.
    if (mChanges)
        mChanges->Clear();
    // The history is shared and its entries are bare note pointers, so it is emptied while the
    // notes still exist.
    mHistory->Reset();
    {
        // The links go first, so no note has to look for its own among them.
        StIgnoreChanges ignoring(this);
        mLinks->Discard();
    }
    // The agents go with the tree, and the scheduler leaves it first.
    mAgents.clear();
    if (mDocument)
        mDocument->Deleting(mRoot);
    // Must be set before the root is deleted: Destroying then returns at once for each note, and
    // RecountPrototypeUse and RuleHeld add nothing for notes on their way out. The document has
    // been told about the whole tree through the root just above.
    mTearingDown = true;
    delete mRoot;
    mRoot = nullptr;
    mSelection.reset();
    mFile.reset();
}

SFile Hypertext::GetFile() const { return *mFile; }

std::string Hypertext::GetDocumentTitle() const {
    if (mDocument != nullptr)
        return mDocument->GetDocumentTitle();
    std::string name = mFile ? mFile->UnicodeName() : std::string();
    // A leading dot is no extension: "a.b.txt" gives "a.b", while ".notes" stays whole.
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

bool Hypertext::TemplateNoteExists(const std::string& path) const {
    const Node* named = mRoot ? HTPath(path, false).Get(mRoot) : nullptr;
    return named != nullptr && named->IsTemplate();
}

void Hypertext::SetFile(SFile* file) {
    // Takes ownership of the file. Passing the file already held must do nothing, since reset
    // would delete it and keep the dead pointer.
    if (file != mFile.get())
        mFile.reset(file);
}

// The specifier is held twice, by the LFile base and by mFile, and both must name the same file.
void Hypertext::SetSpecifier(const FSSpec& spec) {
    LFile::SetSpecifier(spec);
    mFile->Set(spec);
    UpdateRootName();
}

void Hypertext::SetFSRef(const FSRef& ref) {
    // mFile takes the reference first, and the base then copies the specifier mFile has derived
    // from it. Unlike SetSpecifier, this leaves the root's name alone.
    mFile->SetFSRef(ref);
    LFile::SetSpecifier(mFile->GetSpecifier());
}

FSRef Hypertext::GetFSRef() const { return mFile->GetFSRef(); }

void Hypertext::UpdateRootName() {
    std::string name = mFile->UnicodeName();
    // Here a name such as ".notes" is cut to nothing, and the test below then leaves the root with
    // the name it has.
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    if (!name.empty() && mRoot)
        mRoot->SetName(name);
}

void Hypertext::BeUntitled() {
    ThrowIfNil_(mDocument);
    const std::string untitled = mDocument->UntitledDocumentName();
    FSSpec spec;
    LFile::GetSpecifier(spec);
    // Only the name is replaced; the volume and folder of the current specifier stay.
    spec.name = untitled + mDocument->Extension();
    SetSpecifier(spec);
    SetFile(new SFile(spec));
    // SetSpecifier has already named the root from the file name, cut at its last dot. Naming it
    // again gives the untitled name exactly, even where that contains a dot and the extension is
    // empty.
    if (mRoot)
        mRoot->SetName(untitled);
}

void Hypertext::InitializeProperties() {
    Props& props = *mAttributes;
    props.CreateBasicAttribute("System");
    for (const char* name : {Node::kEntryScript.c_str(), Node::kExitScript.c_str(), "Name",
                             "WindowPlace", "Created", "Modified", "Color", "Xpos", "Ypos"})
        props.CreateBasicAttribute(name, "System", false, Value::kString);
    props.GetAttribute("Name")->SetDefault(std::string());
    props.CreatePreferenceAttribute("TitleForegroundColor", "System", 11, true, Value::kColor);
    props.CreatePreferenceAttribute("TitleBackgroundColor", "System", 12, true, Value::kColor);
    // The category pointer is kept because each colour attribute below is constructed with it.
    Attribute* fablegrove = props.CreateBasicAttribute("Fablegrove");
    props.CreateBasicAttribute("User");

    // The same attribute objects go into the property table, to be found by name, and into
    // mFablegroveColors, to be found by colour.
    std::set<Attribute*> colours;
    for (const FablegroveColor& c : kFablegroveColors) {
        auto* attribute = new FablegroveColorAttribute(c.name, fablegrove, c.rgb);
        props.AddAttribute(attribute);
        colours.insert(attribute);
    }
    mFablegroveColors->Set(colours);
}

// Answers the size of the whole bundle, so anything the caller had already put in it is counted
// too. Hidden attributes are added as well, unlike in KeywordCount.
int Hypertext::GetFablegroveAttributes(AttributeBundle& bundle) {
    // Looked up by name: the null attribute stands in for a missing category.
    Attribute* category = mAttributes->GetAttribute("Fablegrove");
    for (Attribute* a = category->Son(); a; a = a->Brother())
        bundle.Add(a);
    return int(bundle.size());
}

FablegroveColorAttribute* Hypertext::FindFablegroveColorAttribute(const PColor& colour) {
    return mFablegroveColors->Find(colour);
}

bool Hypertext::AccumulatingChanges() const { return mChanges && mChanges->Holding(); }

// Turning this off delivers what has gathered. With it on, three calls of Changed join one pending
// set, and switching off sends them to the views in a single delivery.
void Hypertext::AccumulateChanges(bool on) {
    if (!mChanges)
        return;
    HoldChanges(on);
    if (!on)
        DoChanges();
}

// Sets the hold alone: switching it off here delivers nothing until the next DoChanges.
void Hypertext::HoldChanges(bool on) {
    if (mChanges)
        mChanges->Hold(on);
}

bool Hypertext::IgnoringChanges() const { return mChanges && !mChanges->Enabled(); }

void Hypertext::IgnoreChanges(bool on) {
    if (mChanges)
        mChanges->Enable(!on);
}

void Hypertext::SetSelectionPolicy(SelectionPolicy* policy) {
    // Takes ownership, with the same guard as SetFile against deleting the policy already in
    // place.
    if (policy != mSelection.get())
        mSelection.reset(policy);
}

bool Hypertext::HasView(Changeable* view) const {
    return mDocument && mDocument->Views()->Has(view);
}

// Recording comes before delivery, so while changes are held DoChanges returns early and the note
// simply waits in the pending set.
void Hypertext::Changed(const Node* note, unsigned long flags) {
    ContentChanged();
    AddChange(note, flags);
    DoChanges();
}

void Hypertext::Changed(const Change& change) {
    ContentChanged();
    if (!mChanges)
        return;
    mChanges->Add(change);
    DoChanges();
}

void Hypertext::SetModified(unsigned char on) {
    if (mDocument)
        mDocument->SetModified(on != 0);
}

bool Hypertext::IsModified() const { return mDocument && mDocument->IsModified(); }

// Records without delivering; the views hear of it at the next DoChanges that goes through.
void Hypertext::AddChange(const Node* note, unsigned long flags) {
    if (mChanges)
        mChanges->Add(note, flags);
}

// Delivers the pending set once. Ignoring and holding are separate switches, and either one stops
// it here with the set untouched. A view that reports a change while it refreshes comes back to
// this test with changes disabled, so deliveries do not nest.
void Hypertext::DoChanges() {
    if (!mChanges || !mChanges->Enabled() || AccumulatingChanges())
        return;
    // Has to be asked before Take, which empties the pending set.
    if (mChanges->IsModified())
        SetModified(true);
    // The pending set is handed over, not copied: a batch can hold every note.
    Change delivery;
    delivery.Take(*mChanges);
    try {
        // What the views change while they refresh is not recorded.
        StIgnoreChanges ignoring(this);
        // Without a document the list stays empty, and the delivery still runs for this hypertext.
        std::vector<Changeable*> views;
        if (mDocument)
            views = mDocument->Views()->Changeables();
        delivery.ExecuteFor(views, this);
    } catch (...) {
        // Should a view throw, recording is back and the pending set stays for the next
        // delivery.
        mChanges->Add(delivery);
        throw;
    }
    mChanges->Clear();
}

const std::shared_ptr<WordTable>& Hypertext::Words() {
    if (!mWords)
        mWords = std::make_shared<WordTable>();
    return mWords;
}

Lynx* Hypertext::GetLynx() {
    PrepareLynx();
    return mLynx.get();
}

Node* Hypertext::MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) {
    return Node::Create(name.c_str(), parent, after, x, y);
}

Node* Hypertext::MakeNode() { return Node::Create(this); }

Node* Hypertext::MakeNode(const FgvCellStruct* record) { return Node::Create(this, record); }

void Hypertext::NewlyCreated(Node* note) { mAttributes->NewlyCreated(note); }

// The document's own preferences win; the application's stand in when there is no document or it
// has none.
Prefs* Hypertext::GetPreferences() const {
    if (mDocument != nullptr && mDocument->GetPreferences() != nullptr)
        return mDocument->GetPreferences();
    return Prefs::Get();
}

Toolbar* Hypertext::GetToolbar() const {
    if (!mDocument || mDocument->Testing())
        return nullptr;
    const Prefs* prefs = GetPreferences();
    // Made under the document's own commander, never one left behind by another toolbar.
    return prefs ? Toolbar::Create(prefs->GetToolbarKind(CanEdit()), mDocument->GetSuperCommander())
                 : nullptr;
}

OSType Hypertext::ScrapFlavor() const { return ClipboardWriter::kFlavor; }

Node* Hypertext::FromScrap(Handle data, Node* parent, Node* after, NodeVector& made) {
    ClipboardReader reader(data, parent, after);
    Node* first = reader.Result();
    // Only the reader's result is appended to `made`; whatever the caller had in it stays.
    if (first)
        made.push_back(first);
    return first;
}

PColor Hypertext::TranslateColor(const std::string&) const { return PColor::Black(); }

Stamp Hypertext::GetStamp(const std::string&) const { return Stamp(); }

void Hypertext::InstallMenus() { ColorMenu::Install(); }

void Hypertext::RemoveMenus() { ColorMenu::Remove(); }

void Hypertext::AddNode(Node* note) {
    // The list's size, gaps included, is the slot push_back is about to fill, so the index learns
    // the right position. With five slots of which two are gaps, the note gets position 5 and the
    // count becomes 4. If the index refuses the note, the list and the header stay as they are.
    if (!note || !mIndex->Add(note, mAllNodes->GetList().size()))
        return;
    ContentChanged();
    mAllNodes->push_back(note);
    WriteHeaderCount(kNoteCountOffset, CellCount());
}

void Hypertext::RemoveNode(Node* note) {
    if (!note)
        return;
    ContentChanged();
    if (const std::size_t at = mIndex->PositionOf(note); at != NodeIndex::kNoPosition) {
        // The slot is emptied rather than erased, so the positions the index holds for later notes
        // stay right.
        mAllNodes->GetList()[at] = nullptr;
        mIndex->Remove(note);
        // Closing up the gaps writes every later note's place on it, a note at a time
        // scattered through memory; waiting for three gaps a note left makes that a third
        // of a note's write for each one taken out, for a list at most four times as long.
        ++mGaps;
        // With 100 slots the 75th gap is still left alone, since 75 is not more than 3 times 25;
        // the 76th closes them up and leaves 24 notes. Removing the last note always does so.
        if (mGaps > 3 * (mAllNodes->GetList().size() - mGaps))
            AllNodes();
    }
    WriteHeaderCount(kNoteCountOffset, CellCount());
}

void Hypertext::AboutToRefile(const Node* note) const { mIndex->AskFor(note); }

void Hypertext::ForgetNode(Node* note) { mIndex->Forget(note); }

// Clears the note out of the history, the pending changes, the rules and the document's agent
// list, so that none of them goes on referring to a note that has left.
void Hypertext::NoteLeaving(Node* note) {
    if (!note)
        return;
    mHistory->Remove(note);
    if (mChanges)
        mChanges->Remove(note);
    if (RuleManager* rules = Rules())
        rules->Remove(note);
    if (mDocument)
        mDocument->AgentList().erase(note);
}

void Hypertext::UserDeleting(Node* note) {
    if (!note || note->IsHidden() || !TellsOfDeletions())
        return;
    // Walked without recursion: the subtree may be of any depth.
    std::vector<Node*> pending{note};
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        // Skips the whole branch, since the children are pushed only further down. A parent is
        // reported before its children.
        if (n->IsHidden() || !HoldsNode(*n))
            continue;
        AboutToDelete(n);
        for (Node* child = n->Son(); child; child = child->Brother())
            pending.push_back(child);
    }
}

void Hypertext::KeyPressed() {
    if (mDocument)
        mDocument->KeyPressed();
}

// The document is told here as if the note were deleted, which is why Destroying does not tell it
// again for a hidden note.
void Hypertext::IsBeingHidden(Node* note) {
    mHistory->Remove(note);
    if (mDocument)
        mDocument->Deleting(note);
}

void Hypertext::Destroying(Node* note) {
    if (mTearingDown || !note)
        return;
    // Each note carries the amount it has added to the totals, so that share can be taken back
    // without reading its attributes. Setting it to zero keeps it from being subtracted twice.
    mPrototypeUses -= note->CountedPrototypeUses();
    note->CountedPrototypeUses(0);
    mPrototypeHeirs -= note->CountedAsHeir() ? 1 : 0;
    note->CountedAsHeir(false);
    mRuleHolders.erase(note);
    ContentChanged();
    for (Agent* agent : mAgents)
        agent->Forget(note);
    // A hidden note has already left the scheduler's walk.
    if (mDocument && !note->IsHidden())
        mDocument->Deleting(note);
}

RuleManager* Hypertext::Rules() const { return mDocument ? mDocument->Rules() : nullptr; }

void Hypertext::UpdateAgentsNow() {
    if (mDocument)
        mDocument->UpdateAgents(true);
}

// A refusal by DocumentTrust outweighs the document's consent; without a document it alone
// decides.
bool Hypertext::MayRunCommands() const {
    return !DocumentTrust::CommandsRefused() && (!mDocument || mDocument->MayRunCommands());
}

// The flag is static, so it switches agents for every open document and not just this one.
void Hypertext::EnableAgents(bool on) { AgentManager::sEnabled = on; }

bool Hypertext::AgentsAreEnabled() const { return AgentManager::sEnabled; }

Node* Hypertext::FindNode(unsigned long id) const { return mIndex->Find(id); }

Node* Hypertext::FindNode(unsigned long id, const std::string& creator) const {
    return mIndex->Find(id, creator);
}

bool Hypertext::HasNode(const Node* note) const { return mIndex->Has(note); }

bool Hypertext::HoldsNode(const Node& note) const { return mIndex->Holds(note); }

// The walk starts after the root, so the root is never the answer. Hidden notes are passed over,
// and of several notes with the same name the first in tree order wins.
Node* Hypertext::FindNodeNamed(const std::string& name) const {
    if (!mRoot)
        return nullptr;
    for (Node* n = mRoot->Next(); n; n = n->Next()) {
        if (!n->IsHidden() && n->Name() == name)
            return n;
    }
    return nullptr;
}

// Searches hidden notes too, but never the root; a null keyword means no filter. Matches are
// appended, and the answer counts only those: three matches added to a list of two give a list of
// five and the answer 3.
int Hypertext::Find(const char* text, Attribute* keyword, unsigned char exactCase,
                    NodeVector& found) const {
    int added = 0;
    for (Node* note : AllNodes()) {
        if (note == mRoot || (keyword && !note->HasKeyword(keyword)))
            continue;
        // Reset for each note, so that every search begins at the start of the text.
        long position = 0;
        if (note->Find(text, position, exactCase != 0)) {
            found.push_back(note);
            ++added;
        }
    }
    return added;
}

NodeVector Hypertext::GetTemplateNodes() const {
    NodeVector templates;
    for (Node* note = mRoot; note; note = note->Next()) {
        // A note marked as both template and prototype counts as a prototype and is left out.
        // Aliases are skipped so that the original alone is listed.
        if (note->GetBoolean("IsTemplate") && !note->GetBoolean("IsPrototype") &&
            !note->IsHidden() && !note->IsAlias())
            templates.push_back(note);
    }
    return templates;
}

bool Hypertext::UsingPrototypes() const {
    // A default of true makes every note a prototype.
    return mPrototypeUses > 0 || (mRoot && mRoot->GetDefaultAsBoolean("IsPrototype"));
}

// Brings the totals up to date after something about the note has changed. A note adds 0 to 2
// uses: one for being marked a prototype, one for having one. It is an heir or not on top of that,
// even when hidden. Aliases, notes of another document and a document being torn down count as
// nothing, which also withdraws what the note had added before.
void Hypertext::RecountPrototypeUse(Node* note) {
    if (!note)
        return;
    // Goes up on each call with a note, even when the totals come out the same.
    ++mPrototypeSerial;
    int uses = 0;
    bool heir = false;
    // An alias reads its original's mark and prototype: the original alone is counted.
    if (!note->IsAlias() && note->GetHypertext() == this && !mTearingDown) {
        heir = note->HoldsPrototypeLink();
        if (!note->IsHidden()) {
            // The cheaper question comes first and spares most notes the look-up by name.
            const Attribute* mark =
                note->MayHoldPrototypeMark() ? note->GetAttribute("IsPrototype") : nullptr;
            const Value* marked = mark ? note->DoGetImmediate(mark) : nullptr;
            uses = (marked && marked->AsBoolean() ? 1 : 0) + (note->GetPrototype() ? 1 : 0);
        }
    }
    // Only the difference is applied: a note counted once that now makes two uses raises the total
    // by 1, and one that has become hidden takes its earlier uses away.
    mPrototypeUses += uses - note->CountedPrototypeUses();
    note->CountedPrototypeUses(uses);
    mPrototypeHeirs += (heir ? 1 : 0) - (note->CountedAsHeir() ? 1 : 0);
    note->CountedAsHeir(heir);
}

// A default rule on the root reaches notes that hold none of their own, so an empty set of holders
// is not enough to answer no.
bool Hypertext::MayHaveRules() const {
    return !mRuleHolders.empty() || (mRoot && !mRoot->GetDefaultAsString("Rule").empty());
}

// During teardown even `held` erases, so the set never gains a pointer to a note about to go.
void Hypertext::RuleHeld(const Node* note, bool held) {
    if (held && !mTearingDown)
        mRuleHolders.insert(note);
    else
        mRuleHolders.erase(note);
}

// Subtracts the gaps instead of closing them, so asking for the count moves nothing.
int Hypertext::CellCount() const { return int(mAllNodes->GetList().size() - mGaps); }

// Though const, this may close the gaps and so move entries. A caller walking the answer must not
// take notes out meanwhile: RemoveNode puts nulls in this same list and may shorten it.
const NodeVector& Hypertext::AllNodes() const {
    if (mGaps == 0)
        return *mAllNodes;
    auto& notes = mAllNodes->GetList();
    // The notes before the first gap keep their places.
    const auto first = std::find(notes.begin(), notes.end(), nullptr);
    const std::size_t kept = std::size_t(first - notes.begin());
    // [A, null, B, null, C] becomes [A, B, C]; one note is kept in place, and only B and C get new
    // positions, 1 and 2.
    notes.erase(std::remove(first, notes.end(), nullptr), notes.end());
    mIndex->Renumber(notes, kept);
    mGaps = 0;
    return *mAllNodes;
}

int Hypertext::HiddenCellCount() const {
    // Whichever AllNodes call runs first closes the gaps; the other then finds none, so both
    // iterators belong to the same unmoved list.
    return int(std::count_if(AllNodes().begin(), AllNodes().end(),
                             [](const Node* n) { return n->IsHidden(); }));
}

Node* Hypertext::FirstNode() const { return mRoot ? mRoot->Son() : nullptr; }

// Throws when a note is null or is met a second time, which means a loop or a note reachable by
// two paths. `seen` belongs to the caller, so notes from earlier calls count as met. Each note is
// looked up by a linear search, so the cost grows with the square of the tree.
void Hypertext::ValidateInternal(const Node* note, std::vector<const Node*>& seen) const {
    // Walks sons and brothers without recursion, so a long chain of brothers cannot
    // exhaust the stack.
    std::vector<const Node*> pending{note};
    while (!pending.empty()) {
        const Node* n = pending.back();
        pending.pop_back();
        ThrowIf_(n == nullptr || std::find(seen.begin(), seen.end(), n) != seen.end());
        seen.push_back(n);
        // The brother is pushed first so that the son is popped first: a root with sons A and C,
        // where A has a son B, is visited as root, A, B, C.
        if (n->Brother())
            pending.push_back(n->Brother());
        if (n->Son())
            pending.push_back(n->Son());
    }
}

void Hypertext::PostAction(LAction* action) {
    if (!action)
        return;
    if (mDocument) {
        mDocument->PostAction(action);
        return;
    }
    // With no document to take the action, it is carried out once here and destroyed.
    std::unique_ptr<LAction> owned(action);
    owned->Redo();
}

bool Hypertext::CanEdit() const { return mDocument ? mDocument->CanEdit() : true; }

void Hypertext::DoDeferredLayouts() const {
    if (mDocument)
        mDocument->DoDeferredLayouts();
}

bool Hypertext::RecentlyRead(Node* note) const {
    return mHistory->RecentlyRead(note, History::kRecentCount);
}

void Hypertext::CurrentAgent(Node* agent) {
    mCurrentAgent = agent;
    // Listeners receive a pointer to this local string, which is empty for no agent; they must
    // copy it during the broadcast.
    std::string name = agent ? agent->DisplayName() : std::string();
    BroadcastMessage(kCurrentAgentMessage, &name);
}

// Only a valid attribute is cached. The null attribute that stands in for a missing name is
// returned but not kept, so a later call looks again.
Attribute* Hypertext::GetNameAttribute() const {
    if (mNameAttribute)
        return mNameAttribute;
    Attribute* a = mAttributes->GetAttribute("Name");
    if (a && a->IsValid())
        mNameAttribute = a;
    return a;
}

Attribute* Hypertext::GetAttribute(const std::string& name) const {
    return mAttributes->GetAttribute(name);
}

bool Hypertext::HasAttribute(const std::string& name) const {
    const Attribute* a = GetAttribute(name);
    return a && a->IsValid() && !a->IsAttributeCategory();
}

// Counts direct sons only, without hidden ones; a null category gives 0.
int Hypertext::CountAttributesIn(const Attribute* category) {
    int count = 0;
    for (const Attribute* a = category ? category->Son() : nullptr; a; a = a->Brother())
        if (!a->IsHidden())
            ++count;
    return count;
}

int Hypertext::KeywordCount() const {
    return CountAttributesIn(mAttributes->GetAttribute("Fablegrove"));
}

int Hypertext::LinkCount() const { return mLinks ? int(mLinks->size()) : 0; }

Link* Hypertext::CreateLink(const LinkRecord& record) { return new FgvLink(record); }

bool Hypertext::LinkEditor(LCommander* commander, LinkRecord& record) {
    return Link::DoEdit(commander, nullptr, record);
}

MacroList Hypertext::GetMacros() const { return *mMacros; }

std::string Hypertext::GetMacro(const std::string&) const { return {}; }

bool Hypertext::SetMacro(const std::string&, const std::string&) { return true; }

void Hypertext::DeleteMacro(const std::string&) {}

// Writes the two counts and leaves every other byte of the caller's header alone.
void Hypertext::UpdateHeader(std::array<UInt8, kHeaderSize>* header) const {
    if (!header)
        return;
    Put(*header, kNoteCountOffset, 2, UInt32(CellCount()));
    Put(*header, kLinkCountOffset, 2, UInt32(mLinks->size()));
}

const std::array<UInt8, Hypertext::kHeaderSize>& Hypertext::GetFablegroveHeader() {
    // Refreshes both counts at the moment of asking, so the header agrees with the note list and
    // the links as they are now.
    UpdateHeader(&mHeader);
    return mHeader;
}

void Hypertext::WriteHeaderCount(std::size_t offset, int count) {
    Put(mHeader, offset, 2, UInt32(count));
}

// Restores what it found rather than switching scripts on, so these can be nested: an inner one
// finds false and puts back false, and only the outermost brings scripts back.
StInhibitScripts::StInhibitScripts(Hypertext* hypertext) : mHypertext(hypertext) {
    if (mHypertext) {
        mSaved = mHypertext->AllowScripts();
        mHypertext->SetAllowScripts(false);
    }
}

StInhibitScripts::~StInhibitScripts() {
    if (mHypertext)
        mHypertext->SetAllowScripts(mSaved);
}

// Switches layout off for its lifetime, whatever the name suggests, and keeps the earlier setting
// for the destructor.
StLayoutEnabled::StLayoutEnabled(Hypertext* hypertext) : mHypertext(hypertext) {
    if (mHypertext) {
        mSaved = mHypertext->GetLayoutIsEnabled();
        mHypertext->LayoutIsEnabled(false);
    }
}

StLayoutEnabled::~StLayoutEnabled() {
    if (!mHypertext)
        return;
    // The setting is put back before the deferred layouts run. When nested, an inner one has saved
    // false and runs none, leaving them to the outermost.
    mHypertext->LayoutIsEnabled(mSaved);
    if (mSaved)
        mHypertext->DoDeferredLayouts();
}
