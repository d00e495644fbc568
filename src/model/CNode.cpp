#include "model/CNode.h"

#include "app/Prefs.h"
#include "foundation/AddressChecked.h"
#include "foundation/Change.h"
#include "foundation/Parser.h"
#include "foundation/SFile.h"
#include "foundation/SlotPool.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/AttributeValueComparator.h"
#include "model/Content.h"
#include "model/FgvPicDes.h"
#include "model/FileValue.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/StringValue.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/DateTime.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <typeinfo>

namespace {

// The "Creator" value: nearly every note of a document names one of a few creators, so the
// notes of the last one share one counted value of the text.
const Value* CreatorValue(const std::string& creator) {
    thread_local struct Last {
        std::string text;
        const Value* value = nullptr;
        ~Last() {
            if (value)
                value->Delete();
        }
    } last;
    if (last.value && last.text == creator)
        return last.value->Clone();
    const Value* made = Value::Create(creator);
    if (typeid(*made) != typeid(StringValue))
        return made;
    made->Delete();
    if (last.value)
        last.value->Delete();
    last.text = creator;
    last.value = new CountedStringValue(creator);
    return last.value->Clone();
}

constexpr int kMostBequeathedChildren = 251;
constexpr unsigned long long kFetchInterval = 300;
constexpr std::size_t kLongestName = 511;
// The model holds UTF-8.
const char* const kEllipsis = "\xE2\x80\xA6";

std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

// Construction

CNode::CNode(Hypertext* hypertext) : Node(hypertext) {}

// The base constructors name and fill the note before it can index itself.
CNode::CNode(const char* name, Node* parent, Node* after, double x, double y)
    : Node(name, parent, after, x, y) {
    Index();
}

CNode::CNode(Node* parent, Node* after, FromFile) : Node(parent, after, FromFile{}) { Index(); }

CNode::CNode(const Node& other, unsigned char withLinks) : Node(other, withLinks != 0) { Index(); }

CNode::CNode(const CNode& other) : CNode(static_cast<const Node&>(other), 0) {}

CNode::CNode(Hypertext* hypertext, const FgvCellStruct* record) : Node(hypertext, record) {
    if (record->id != 0)
        SetID(record->id, record->creator);
}

CNode::~CNode() {
    // The aliases hidden with this note are out of the tree and owned by nothing else: they
    // go with it, and their links with them. Each one's going takes it off the list.
    const NodeVector hidden = HiddenAliases();
    for (int i = 0; i < hidden.size(); ++i) {
        Node* alias = hidden.at(i);
        if (alias && alias->IsHidden() && !alias->Father())
            delete alias;
    }
}

namespace {

// Made once and never destroyed: a note of a document that outlives the others (a static
// one) may be freed while the program ends.
SlotPool& NotePool() {
    static SlotPool& pool = *new SlotPool(sizeof(CNode), alignof(CNode));
    return pool;
}

} // namespace

// Under the address checker each note is an allocation of its own, so that a use of a deleted
// note is caught however long after, with where it was deleted, and a note never deleted is
// reported as a leak.
void* CNode::operator new(std::size_t size) {
    if (QF_ADDRESS_CHECKED || size != sizeof(CNode))
        return ::operator new(size);
    return NotePool().Allocate();
}

void* CNode::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void CNode::operator delete(void* note, std::size_t size) noexcept {
    if (QF_ADDRESS_CHECKED || size != sizeof(CNode))
        ::operator delete(note);
    else
        NotePool().Free(note);
}

void CNode::operator delete(void* note, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(note, alignment);
}

CNode* CNode::Create(Hypertext* hypertext) {
    CNode* note = new CNode(hypertext);
    note->Initialize();
    return note;
}

CNode* CNode::Create(const char* name, Node* parent, Node* after, double x, double y, bool finish) {
    CNode* note = new CNode(name, parent, after, x, y);
    if (finish)
        note->Finish();
    return note;
}

CNode* CNode::Create(Node* parent, Node* after, FromFile) {
    return new CNode(parent, after, FromFile{});
}

CNode* CNode::Create(const Node& other, unsigned char withLinks) {
    CNode* copy = new CNode(other, withLinks);
    copy->Finish();
    return copy;
}

CNode* CNode::Create(Hypertext* hypertext, const FgvCellStruct* record) {
    CNode* note = new CNode(hypertext, record);
    note->Finish();
    return note;
}

void CNode::Finish() {
    Initialize();
    OnAddAction(Father());
    AdornmentActions();
}

void CNode::Initialize() {
    if (Hypertext* h = GetHypertext())
        h->NewlyCreated(this);
}

void CNode::AliasGone(AliasNode* alias) {
    Node::AliasGone(alias);
    if (mHiddenAliases)
        mHiddenAliases->Remove(alias);
}

const NodeVector& CNode::HiddenAliases() const {
    static const NodeVector kNone;
    return mHiddenAliases ? *mHiddenAliases : kNone;
}

// Values

void CNode::Set(const Attribute* a, const Value* v) {
    if (!a) {
        if (v)
            v->Delete();
        Throw_(err_NilPointer);
    }
    Node::Set(a, v);
}

void CNode::Set(const Attribute* a, const std::string& text) {
    if (!a || !a->IsValid())
        return;
    if (a->GetType() == Value::kFile)
        SetFileValue(a, text);
    else
        Set(a, Value::Create(a->GetType(), text));
}

void CNode::Set(const std::string& name, const Value* v) {
    Attribute* a = GetAttribute(name);
    if (!a || !a->IsValid()) {
        if (v)
            v->Delete();
        return;
    }
    Set(a, v);
}

void CNode::SetFileValue(const Attribute* a, const std::string& text) {
    // Colon paths and file values are Mac Roman; the text comes from the model, in UTF-8.
    const std::string path = UnicodeString::MacRomanFromUTF8(text);
    const auto* byDefault = dynamic_cast<const FileValue*>(a->GetDefaultValue(this));
    if (!byDefault) {
        Set(a, Value::Create(Value::kFile, path));
        return;
    }
    const std::size_t last = path.rfind(':');
    SFile beside = byDefault->AsFile();
    beside.Set(last == std::string::npos ? path : path.substr(last + 1));
    if (beside.Exists()) {
        Set(a, Value::ForFile(beside));
        return;
    }
    // The last folder and the file, taken beside the document's own file.
    FSSpec document;
    if (Hypertext* h = GetHypertext())
        h->GetSpecifier(document);
    if (!document.name.empty()) {
        const std::size_t previous =
            last == std::string::npos || last == 0 ? std::string::npos : path.rfind(':', last - 1);
        std::string relative = previous == std::string::npos ? path : path.substr(previous);
        if (relative.empty() || relative[0] != ':')
            relative.insert(0, ":");
        SFile found(document);
        if (found.Set(relative) == noErr && file_exists(found.GetSpecifier())) {
            Set(a, Value::ForFile(found));
            return;
        }
    }
    Set(a, Value::Create(Value::kFile, path));
}

bool CNode::file_exists(const FSSpec& spec) { return SFile(spec).Exists(); }

// Prototypes

Node* CNode::GetPrototype() const {
    if (!mPrototypeLink)
        return nullptr;
    Node* prototype = mPrototypeLink->SourceNode();
    return prototype && !prototype->IsHidden() ? prototype : nullptr;
}

bool CNode::CanBePrototype(Node* candidate) const {
    if (!candidate)
        return true;
    // Neither a chain that already turns in a circle nor one that leads back here: either
    // would make this note inherit from itself. A circle is found in one walk by comparing
    // with a mark moved to the walk's end at every doubling of the distance gone.
    const Node* mark = candidate;
    std::size_t power = 1, length = 0;
    for (const Node* n = candidate; n;) {
        if (n == this || n->Original() == Original())
            return false;
        n = n->GetPrototype();
        if (n == mark)
            return false;
        if (++length == power) {
            mark = n;
            power *= 2;
            length = 0;
        }
    }
    return true;
}

const Value* CNode::InheritFromPrototype(const Attribute* a) const {
    if (!a || !a->IsValid() || !a->CanInherit())
        return nullptr;
    std::vector<const Node*> visited;
    for (const Node* current = this;;) {
        const Node* prototype = current->GetPrototype();
        if (!prototype || prototype == current)
            return nullptr;
        if (std::find(visited.begin(), visited.end(), prototype) != visited.end())
            return nullptr;
        visited.push_back(prototype);
        if (const Value* v = prototype->DoGetImmediate(a))
            return v;
        current = prototype;
    }
}

void CNode::SetPrototype(Node* prototype, bool withChildren) {
    if (prototype == GetPrototype() || !CanBePrototype(prototype))
        return;
    Hypertext* h = GetHypertext();
    if (!h)
        return;
    StChanges batch(this);
    h->ContentChanged();
    Node* old = GetPrototype();
    RemovePrototype();
    if (prototype) {
        LinkRecord record;
        record.mSource = prototype;
        record.mDest = this;
        record.mName = Link::kPrototype;
        h->CreateLink(record);
    }
    if (withChildren)
        ClonePrototypeChildren(prototype);
    InheritTextFromPrototype(prototype, old);
    Changed(GetAttribute("Prototype"));
}

void CNode::RemovePrototype() {
    LinkManager* links = GetHypertext() ? GetHypertext()->Links() : nullptr;
    if (!links)
        return;
    // Every prototype link that ends here goes, also one from a hidden prototype or a second
    // one read from a file, so no stale link can come back as the prototype.
    for (Link* link : links->ListLinksTo(this, true)) {
        if (link->IsPrototype() && link->DestNode() == this)
            delete link;
    }
    SetPrototypeCache(nullptr);
}

void CNode::InheritTextFromPrototype(const Node* prototype, const Node* old) {
    if (!prototype)
        return;
    const bool showsInherited = old ? GetText() == old->GetText() : !HasText();
    if (!showsInherited)
        return;
    Content* mine = GetContent();
    const Content* theirs = prototype->GetContent();
    if (!mine || !theirs || mine == theirs)
        return;
    *mine = *theirs;
    Changed(kChangeText);
    Index();
}

void CNode::ClonePrototypeChildren(const Node* prototype) {
    if (!prototype || !prototype->HasChildren() ||
        !prototype->GetBoolean("PrototypeBequeathsChildren") || !CanReceiveChildren() ||
        prototype->IsAgent() || IsDescendedFrom(prototype) ||
        Original()->IsDescendedFrom(prototype))
        return;
    int copied = 0;
    for (Node* child = prototype->Son(); child && copied < kMostBequeathedChildren;
         child = child->Brother(), ++copied) {
        Node* copy = child->Clone(false);
        copy->SetPrototype(child->GetPrototype(), false);
        copy->SetName(child->Name());
        copy->DoMoveTo(this, YoungestSon());
        copy->SetDouble("Xpos", child->GetDouble("Xpos"));
        copy->SetDouble("Ypos", child->GetDouble("Ypos"));
    }
}

// Names

std::string CNode::MakeName() const { return MakeName(GetText()); }

std::string CNode::MakeName(const std::string& text) {
    std::string line = Parser::Trim(text);
    const std::size_t cut = line.find_first_of("\r\n\t.");
    if (cut != std::string::npos)
        line.erase(line[cut] == '.' ? cut + 1 : cut);
    if (Characters(line) <= kLongestName)
        return line;
    std::istringstream words(line);
    std::string result, word;
    while (words >> word) {
        const std::size_t length = Characters(result);
        if (length > kLongestName || length + Characters(word) > kLongestName + 1)
            break;
        if (!result.empty())
            result += ' ';
        result += word;
    }
    return result + kEllipsis;
}

// Settings read from attributes

int CNode::GetNameAlignment() const {
    std::string alignment = GetString("NameAlignment");
    downcase(alignment);
    if (alignment == "left")
        return -2;
    if (alignment == "right")
        return -1;
    return alignment == "center" ? 1 : 0;
}

PColor CNode::GetColor(const std::string& name) const {
    // "normal" hands the question to the prototype; a chain that comes round again ends as
    // one without a prototype.
    std::vector<const Node*> asked;
    const Node* note = this;
    for (;;) {
        const std::string text = note->GetString(name);
        if (text.empty())
            return PColor::Black();
        if (text != "normal") {
            RGBColor rgb;
            return PColor::FromString(text, rgb) ? PColor(rgb) : TranslateColor(text);
        }
        asked.push_back(note);
        const Node* prototype = note->GetPrototype();
        if (!prototype || std::find(asked.begin(), asked.end(), prototype) != asked.end())
            return TranslateColor(note->GetDefaultAsString(name));
        note = prototype;
    }
}

void CNode::SetColor(const PColor& colour) {
    Set("Color", Value::ForColor(colour));
    Changed(kChangeNote);
}

void CNode::SetColor(const std::string& text) {
    if (text == "normal")
        Remove("Color");
    else
        Set("Color", text);
    Changed(kChangeNote);
}

RGBColor CNode::TextColor() const { return GetColor("TextColor").GetRGBColor(); }

void CNode::GetTextColors(PColor& text, PColor& background) const {
    text = TextColor();
    background = GetColor("TextBackgroundColor");
}

int CNode::NameFont() const {
    const std::string name = GetString("NameFont");
    if (name.empty())
        return 1;
    const int number = Prefs::GetFontNumber(name);
    return number == 0 ? 1 : number;
}

void CNode::UpdateFromNetwork(bool force) {
    if (IsAlias() || !GetBoolean("AutoFetch"))
        return;
    if (GetString("AutoFetchCommand").empty() && GetString("URL").empty())
        return;
    if (!force) {
        // "LastFetched" is a local date, so now is too.
        const long long now = toolbox::CurrentLocalSeconds();
        // Unsigned, so a time in the future counts as long ago.
        const auto since = (unsigned long long)(now - GetDate("LastFetched"));
        if (since < kFetchInterval)
            return;
    }
    if (Hypertext* h = GetHypertext())
        h->FetchFromNetwork(this);
}

namespace {

// A name the exporter would join to its folder and so leave it, or hide in it.
bool LeavesFolder(const std::string& name) {
    return name == "." || name == ".." ||
           name.find_first_of(std::string("/:\0", 3)) != std::string::npos;
}

} // namespace

std::string CNode::ExportFileName() const {
    const std::string name = Original()->GetString("HTMLExportFileName");
    if (name.empty() || LeavesFolder(name))
        return DefaultFileName();
    return name;
}

bool CNode::IsExportable() const {
    if (!IsSeparator())
        return true;
    return IsContainer() || (HasText() && !IsUntitled());
}

bool CNode::CanBeExported() const {
    const bool root = GetHypertext() ? GetHypertext()->Root() == this : IsRoot();
    return !root && IsExportable() && !GetBoolean("HTMLDontExport");
}

std::string CNode::OpenParagraphMarkup(int index, char first) const {
    if (first == '\t')
        return GetString("HTMLIndentedParagraphStart");
    return GetString(index == 0 ? "HTMLFirstParagraphStart" : "HTMLParagraphStart");
}

std::string CNode::CloseParagraphMarkup(int index, char first) const {
    if (first == '\t')
        return GetString("HTMLIndentedParagraphEnd");
    return GetString(index == 0 ? "HTMLFirstParagraphEnd" : "HTMLParagraphEnd");
}

// Identity

void CNode::SetID(const NodeID& id) {
    Node::SetID(id.GetID(), id.GetCreator());
    WriteID();
    // A note given its identity is in the document's index, also one read from a record.
    if (Hypertext* h = GetHypertext())
        h->AddNode(this);
}

void CNode::WriteID() {
    // Written on this note itself, never forwarded to an original.
    const bool forwarding = CanForward();
    CanForward(false);
    SetUnsigned("ID", GetID().GetID());
    Set("Creator", CreatorValue(GetID().GetCreator()));
    CanForward(forwarding);
}

// Sorting

bool CNode::SortNow() {
    // Fewer than two children never reorder; asked of every container above each changed
    // note, so the test must not count a long list of children.
    if (!Son() || !Son()->Brother())
        return false;
    Attribute* primary = SortAttribute();
    if (!primary || !primary->IsValid())
        return false;
    Attribute* secondary = GetAttribute(GetString("SortAlso"));
    if (secondary && !secondary->IsValid())
        secondary = nullptr;
    std::vector<Tree*> children;
    for (Node* child = Son(); child; child = child->Brother())
        children.push_back(child);
    const AttributeValueComparator order(primary, secondary, GetBoolean("SortBackward"),
                                         GetBoolean("SortBackwardAlso"), GetString("SortTransform"),
                                         GetString("SortAlsoTransform"));
    // Only a new order is news, and only a new order is linked again: the document sorts
    // every container after most edits, and a long list in order is walked once.
    if (!order.Sort(children))
        return false;
    ArrangeChildren([&](std::vector<Tree*>& sons) { sons.swap(children); });
    Changed(kChangeChildren);
    return true;
}

// Hiding

// The aliases hidden with the note are among its aliases (one that goes leaves both lists),
// so a note without any leaves the list of hidden ones alone: most notes have none.
void CNode::WillHide(bool hide) {
    if (!hide || IsAlias() || !HasAliases())
        return;
    mHiddenAliases.reset();
    // Aliases already hidden on their own stay so when the note shows again.
    for (AliasNode* alias : Aliases()) {
        if (alias->IsHidden())
            continue;
        if (!mHiddenAliases)
            mHiddenAliases = std::make_unique<NodeVector>();
        mHiddenAliases->push_back(alias);
        alias->Hide(true);
    }
}

void CNode::DidHide(bool hide) {
    if (hide || IsAlias() || !HasAliases())
        return;
    // Shown again, they are the tree's once more, and no longer this note's to delete.
    const NodeVector shown = HiddenAliases();
    mHiddenAliases.reset();
    for (int i = 0; i < shown.size(); ++i) {
        if (Node* alias = shown.at(i))
            alias->Hide(false);
    }
}
