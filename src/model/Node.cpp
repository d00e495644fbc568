/*
 * Keeps one note of a document: its values by attribute, its text, its place in the tree and its
 * standing in the document's registries. Values named by a caller are found through an Attribute,
 * which may redirect the access, as it does for the name of an alias; DoGet, DoSet and DoRemove
 * work on the stored map itself and set off the recounts and change reports that hang on it. Moves
 * a user asks for are posted as actions, while MoveInto relinks the tree at once. Hiding,
 * re-homing and destruction take a note out of the selection and the registries in a fixed order,
 * and go through subtrees without recursion.
 */
#include "model/Node.h"

#include "actions/NodeDuplicateAction.h"
#include "actions/NodeMoveAction.h"
#include "actions/RenameAction.h"
#include "foundation/Change.h"
#include "foundation/CharacterClass.h"
#include "foundation/SFile.h"
#include "foundation/SetList.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/Views.h"
#include "language/Action.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/NodeVector.h"
#include "model/Prefetch.h"
#include "model/Props.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/Value.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/DateTime.h"
#include "toolbox/text/LatinASCII.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_set>

const std::string Node::kEntryScript = "EntryScript";
const std::string Node::kExitScript = "ExitScript";

namespace {

// Dates are local seconds since 1904, as every other date the program keeps.
long long Now1904() { return toolbox::CurrentLocalSeconds(); }

// Visits the subtree of top without recursion: before(n) as each note is reached, after(n)
// once its children are done. Each step reads the tree as it is then, so a visit may take
// notes out of the part not yet walked. The notes visited next, the first son and the next
// brother, are asked for while a note is visited: a large subtree lies scattered in memory.
template <typename Before, typename After> void WalkSubtree(Node* top, Before before, After after) {
    // With sons A and B under top and C under A, the calls run: before top, A, C; after C, A;
    // before B; after B, top.
    Node* n = top;
    for (;;) {
        if (Node* son = n->Son())
            prefetch::Note(son);
        // A brother of top lies outside the subtree and is never visited, so it is not asked for.
        if (n != top)
            if (Node* brother = n->Brother())
                prefetch::Note(brother);
        before(n);
        // The son is read again here, since before(n) may have changed the children.
        if (Node* son = n->Son()) {
            n = son;
            continue;
        }
        // Climbs from a finished note until one has a next brother. The brother and father are
        // read after after(n) returns, so that call must neither delete n nor unlink it.
        for (;;) {
            after(n);
            if (n == top)
                return;
            if (Node* brother = n->Brother()) {
                n = brother;
                break;
            }
            n = n->Father();
        }
    }
}

} // namespace

// Construction

Node::Node(Hypertext* hypertext)
    : mHypertext(hypertext), mID(hypertext), mContent(std::make_unique<Content>()) {
    // The busy bytes reach the identity's number, after its table of virtual functions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, mID) + sizeof(void*) + sizeof(UInt32) <= kBusyBytes);
#pragma GCC diagnostic pop
    // Without a document there is no registry to hold values.
    if (!mHypertext)
        return;
    // The values go in before AddNode, so the document takes in a note that already has its dates
    // and a place at the origin.
    StampTimes();
    SetDouble("Xpos", 0.0);
    SetDouble("Ypos", 0.0);
    mHypertext->AddNode(this);
}

Node::Node(const char* name, Node* parent, Node* after, double x, double y)
    : mHypertext(parent ? parent->GetHypertext() : nullptr), mID(mHypertext),
      mContent(std::make_unique<Content>()) {
    // A null name counts as an empty one. Name, father, dates and place are all set before AddNode
    // at the end.
    SetName(name ? name : "");
    DoMoveToInternal(parent, after, x, y);
    StampTimes();
    // A new note keeps the place it was given, not the snapped one.
    SetDouble("Xpos", x);
    SetDouble("Ypos", y);
    if (mHypertext)
        mHypertext->AddNode(this);
}

Node::Node(Node* parent, Node* after, FromFile)
    : mHypertext(parent->GetHypertext()), mID(mHypertext), mContent(std::make_unique<Content>()) {
    // No position is set here, as the last argument tells MoveInto; FiledAsRead later gives the
    // origin to a coordinate that still has no value.
    MoveInto(parent, after, 0, 0, false);
    // While changes accumulate, the note stays unregistered until FiledAsRead adds it with its
    // values in place.
    if (mHypertext && !mHypertext->AccumulatingChanges())
        mHypertext->AddNode(this);
}

// Fills in what a note read from a file still lacks, then registers it. Only values the note
// itself holds count as present, so an inherited one does not stop the filling in. For a null
// attribute the value made for it is deleted by Set.
void Node::FiledAsRead(const ReadNames& names) {
    if (!HasImmediate(names.name))
        SetName("");
    // A new note's place is the origin, snapped, which is the origin.
    for (const Attribute* a : {names.x, names.y})
        if (!HasImmediate(a))
            Set(a, Value::ForDouble(0.0));
    const bool hasCreated = HasImmediate(names.created);
    const bool hasModified = HasImmediate(names.modified);
    const Attribute* created = names.created;
    const Attribute* modified = names.modified;
    // A date already held is kept. With only Created present, Modified becomes the present moment;
    // with neither, both get the same moment.
    if (!hasCreated || !hasModified) {
        const Value* now = Value::ForDate(Now1904());
        if (!hasCreated && !hasModified) {
            Set(created, now->Clone());
            Set(modified, now);
        } else {
            Set(hasCreated ? modified : created, now);
        }
    }
    if (mHypertext)
        mHypertext->AddNode(this);
}

void Node::StampTimes() {
    // One date value, shared by both.
    const Value* now = Value::ForDate(Now1904());
    Set("Created", now->Clone());
    Set("Modified", now);
}

void Node::StampModified() {
    // Modified is never set earlier than Created, even when the clock has been turned back: with
    // Created at 500 and the clock at 400, it becomes 500.
    Set("Modified", Value::ForDate(std::max(Now1904(), Created())));
}

Node::~Node() {
    // Nothing of the tree's destruction reaches the views.
    StIgnoreChanges ignoring(GetChangeHolder());
    // The document hears of the destruction first, while the note still has its values, links and
    // place in the tree.
    if (mHypertext)
        mHypertext->Destroying(this);
    // No alias keeps pointing at a note that is gone.
    for (AliasNode* alias : Aliases())
        alias->OriginalGone();
    if (!mHidden && mHypertext) {
        if (SelectionPolicy* selection = mHypertext->Selection())
            selection->Deselect(this);
    }
    // From here on Changed returns at once for this note, so unhooking it reports nothing in its
    // name.
    mHidden = true;
    Unhook();
    // Descendants go leaf by leaf, without recursion, so that a tree of any depth can go.
    for (Node* n = Son(); n != nullptr;) {
        // Goes down to a leaf, unhooks and deletes it, then looks at its father again, which has
        // one son fewer. With sons A and B and C under A, the order is C, A, B. The father is read
        // before the unhooking, which would lose it.
        if (Node* son = n->Son()) {
            n = son;
            continue;
        }
        Node* up = n->Father();
        n->Unhook();
        delete n;
        n = up == this ? Son() : up;
    }
    if (mHypertext) {
        if (LinkManager* links = mHypertext->Links())
            for (Link* link : links->ListLinks(this, true))
                delete link;
    }
    // The map owns one reference to each value and gives it up here; clearing the map alone would
    // only drop the pointers.
    for (auto& [attribute, value] : mValues)
        value->Delete();
    mValues.clear();
    if (mHypertext) {
        // The same three steps, in the same order, take a note out of its old document in ReHome.
        mHypertext->NoteLeaving(this);
        mHypertext->RemoveNode(this);
        mHypertext->ForgetNode(this);
    }
}

// Aliases

std::vector<AliasNode*> Node::Aliases() const { return mAliases.All(); }

void Node::AliasMade(AliasNode* alias) { mAliases.Add(alias); }

void Node::AliasGone(AliasNode* alias) { mAliases.Remove(alias); }

// Document access

ChangeHolder* Node::GetChangeHolder() const { return mHypertext; }

Prefs* Node::GetPreferences() const { return mHypertext ? mHypertext->GetPreferences() : nullptr; }

SoundPolicy* Node::GetSoundPolicy() const {
    // The policy is made at the first request. Once SetSoundPolicy has been called none is made
    // here, so a null given there stays null.
    if (!mSound && !mSoundGiven)
        mSound = std::make_unique<SoundPolicy>(const_cast<Node*>(this));
    return mSound.get();
}

// The note takes ownership of the policy and deletes the one it had. Handing back the policy
// already held must skip the reset, which would delete it and keep the dangling pointer.
void Node::SetSoundPolicy(SoundPolicy* policy) {
    mSoundGiven = true;
    if (policy != mSound.get())
        mSound.reset(policy);
}

// Follows the same rules as the sound policy: made on demand, unless one, or null, was given.
ScriptingPolicy* Node::GetScriptingPolicy() const {
    if (!mScript && !mScriptGiven)
        mScript = std::make_unique<ScriptingPolicy>(const_cast<Node*>(this));
    return mScript.get();
}

void Node::SetScriptingPolicy(ScriptingPolicy* policy) {
    mScriptGiven = true;
    if (policy != mScript.get())
        mScript.reset(policy);
}

bool Node::CanEdit() const { return mHypertext && mHypertext->CanEdit(); }

void Node::ValidateHypertext() const {
    if (mHypertext)
        mHypertext->Validate();
}

Node* Node::FindNodeNamed(const std::string& name) const {
    return mHypertext ? mHypertext->FindNodeNamed(name) : nullptr;
}

// Identity

void Node::SetID(unsigned long number, const std::string& creator) {
    // The index files a note under its number: take it out while the number changes.
    const bool registered = mHypertext && mHypertext->HoldsNode(*this);
    if (registered)
        mHypertext->RemoveNode(this);
    mID = NodeID(number, creator);
    // A note the index did not hold, such as a hidden one, gets its new number without being
    // filed.
    if (registered)
        mHypertext->AddNode(this);
}

bool Node::equal(const Node& other) const {
    // A hidden note equals no note, not even itself.
    return !mHidden && !other.mHidden && mID.Equal(other.mID);
}

bool Node::equal(unsigned long number, const std::string& creator) const {
    return !mHidden && mID.Equal(number, creator);
}

// Attributes and values

Attribute* Node::GetAttribute(const std::string& name) const {
    // Without a document or its attribute table this throws, and so does each getter and setter
    // that takes a name. The zero or empty results of the getters stand for a missing value, not
    // for a missing document.
    ThrowIf_(!mHypertext || !mHypertext->Attributes());
    // Most names come without the sign: look them up as they stand, copying nothing.
    if (!name.starts_with("$"))
        return mHypertext->Attributes()->GetAttribute(name);
    return mHypertext->Attributes()->GetAttribute(name.substr(1));
}

bool Node::HasAttribute(const std::string& name) const {
    const Attribute* a = GetAttribute(name);
    return a && a->IsValid() && !a->IsAttributeCategory();
}

// The attribute decides where the value comes from: NameAttribute, for one, answers with the value
// of the note's original. DoGet skips that step.
const Value* Node::Get(const Attribute* a) const { return a ? a->ValueFor(this) : nullptr; }

const Value* Node::Get(const std::string& name) const { return Get(GetAttribute(name)); }

std::string Node::GetString(const std::string& name) const {
    const Value* v = Get(name);
    return v ? v->AsString() : std::string();
}

std::string Node::GetShortString(const std::string& name) const {
    const Value* v = Get(name);
    return v ? v->AsShortString() : std::string();
}

double Node::GetDouble(const std::string& name) const {
    // A missing value and a stored zero look alike to the caller; Get tells them apart by
    // returning null.
    const Value* v = Get(name);
    return v ? v->AsDouble() : 0.0;
}

long Node::GetLong(const std::string& name) const {
    const Value* v = Get(name);
    return v ? v->AsLong() : 0;
}

long Node::GetLong(const Attribute* a) const {
    const Value* v = Get(a);
    return v ? v->AsLong() : 0;
}

unsigned long Node::GetUnsignedLong(const std::string& name) const {
    const Value* v = Get(name);
    return v ? v->AsUnsignedLong() : 0;
}

bool Node::GetBoolean(const std::string& name) const {
    const Value* v = Get(name);
    return v && v->AsBoolean();
}

long long Node::GetDate(const std::string& name) const {
    const Value* v = Get(name);
    return v ? v->AsDate() : 0;
}

SFile Node::GetFile(const std::string& name) const {
    const Value* v = Get(name);
    return v ? v->AsFile() : SFile::NoFile();
}

std::string Node::GetDefaultAsString(const std::string& name) const {
    const Attribute* a = GetAttribute(name);
    const Value* v = a && a->IsValid() ? a->GetDefaultValue(this) : nullptr;
    return v ? v->AsString() : std::string();
}

bool Node::GetDefaultAsBoolean(const std::string& name) const {
    const Attribute* a = GetAttribute(name);
    const Value* v = a && a->IsValid() ? a->GetDefaultValue(this) : nullptr;
    return v ? v->AsBoolean() : false;
}

std::string Node::EvaluateActionFor(const std::string& name, const Node* other) const {
    if (!other)
        return {};
    // The expression is this note's own, but it is evaluated with the other note as its subject.
    // No other note, or no expression, gives an empty text.
    const std::string expression = GetString(name);
    if (expression.empty())
        return {};
    // Evaluation reads the other note; what it may change there is the expression's doing.
    return Action::Evaluate(const_cast<Node*>(other), expression);
}

// Takes over the value in every case: with no attribute to receive it, it is deleted here, so a
// caller must not use or delete v afterwards.
void Node::Set(const Attribute* a, const Value* v) {
    if (!a) {
        if (v)
            v->Delete();
        return;
    }
    a->Set(this, v);
    // Only a string in a user attribute has the note indexed again; other values skip that work.
    if (a->IsUserAttribute() && a->GetType() == Value::kString)
        Index();
}

void Node::Set(const Attribute* a, const std::string& text) {
    // A null attribute throws here, before a value is made, while the overload taking a value
    // quietly deletes it.
    ThrowIfNil_(a);
    Set(a, Value::Create(text));
}

void Node::Set(const std::string& name, const Value* v) {
    Attribute* a = GetAttribute(name);
    // An attribute that exists but is not valid is replaced by a new string attribute of that name
    // before the value is set. If that fails too, the value is deleted below, as the caller has
    // already given it up.
    if (a && !a->IsValid())
        a = mHypertext->Attributes()->CreateBasicAttribute(name, "Fablegrove", false,
                                                           Value::kString);
    if (!a || !a->IsValid()) {
        if (v)
            v->Delete();
        return;
    }
    Set(a, v);
}

void Node::Set(const std::string& name, const std::string& text) {
    if (const Attribute* a = GetAttribute(name))
        Set(a, text);
}

void Node::SetSet(const std::string& name, const std::string& text) {
    const Attribute* a = GetAttribute(name);
    // For a set attribute, a text that starts with one of these signs edits the present list:
    // "+red" is handed, sign and all, to SetList, and the result is stored. "red", or an empty
    // text, replaces the whole value. The emptiness test must come before text[0] is looked at.
    if (a && a->IsSet() && !text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == '~')) {
        SetList items(GetString(name), ';');
        items.Add(text, ';');
        Set(name, items.ToString(";"));
        return;
    }
    Set(name, text);
}

void Node::SetDouble(const std::string& name, double d) {
    Set(GetAttribute(name), Value::ForDouble(d));
}

void Node::SetLong(const std::string& name, long n) { Set(GetAttribute(name), Value::ForInt(n)); }

void Node::SetUnsigned(const std::string& name, unsigned long n) {
    Set(GetAttribute(name), Value::ForUnsigned(n));
}

void Node::SetBoolean(const std::string& name, bool b) { Set(name, Value::ForBoolean(b)); }

void Node::Remove(const Attribute* a) {
    if (a && a->IsValid())
        a->Remove(Original());
}

void Node::Remove(const std::string& name) { Remove(GetAttribute(name)); }

// Decides whether a stored value goes into the file. The order matters: a date or a sequential
// value is written before the name is looked at, and ID and Creator are left out before the
// question of inheritance comes up. A value that cannot be inherited is always written, as no
// comparison with another note could replace it.
bool Node::NeedToWrite(const ValueMap::value_type& entry) const {
    const Attribute* a = entry.first;
    const Value* v = entry.second;
    if (a->IsHidden())
        return false;
    if (a->GetType() == Value::kDate || a->IsSequential())
        return true;
    const std::string& name = a->GetName();
    if (name == "ID" || name == "Creator")
        return false;
    if (!a->CanInherit())
        return true;
    // On an agent a true value here is written even when it equals the inherited one.
    if (name == "HTMLExportChildren" && IsAgent() && v->AsBoolean())
        return true;
    // A value equal to the one the note would inherit is left out. With a prototype the comparison
    // is with the prototype's value, which may itself be inherited, and not with the attribute's
    // default: a note holding 5 whose prototype gives 7 writes 5 even when the default is 5.
    if (const Node* prototype = GetPrototype())
        return !v->equal(prototype->Get(a));
    return !v->equal(a->GetDefaultValue(this));
}

bool Node::HasImmediate(const Attribute* a) const { return a && mValues.count(a) != 0; }

bool Node::HasImmediate(const std::string& name) const { return HasImmediate(GetAttribute(name)); }

// True when neither the note nor any prototype along the chain holds a value. Prototypes can form
// a ring, so each note seen is remembered and the walk ends at the first repeat, with true if none
// on the ring held one.
bool Node::UsesDefault(const Attribute* a) const {
    std::vector<const Node*> seen;
    for (const Node* n = this; n; n = n->GetPrototype()) {
        if (std::find(seen.begin(), seen.end(), n) != seen.end())
            break;
        seen.push_back(n);
        if (n->HasImmediate(a))
            return false;
    }
    return true;
}

const Value* Node::DoGetImmediate(const Attribute* a) const {
    const auto it = mValues.find(a);
    return it != mValues.end() ? it->second : nullptr;
}

const Value* Node::DoGet(const Attribute* a) const {
    // Neither this note nor any prototype can hold a value of a name no note holds.
    if (a != nullptr && a->HeldByNone())
        return nullptr;
    // The note's own value hides its prototype's, which is asked only when the note holds none.
    if (const Value* own = DoGetImmediate(a))
        return own;
    return InheritFromPrototype(a);
}

namespace {

bool IsPrototypeMark(const Attribute* a) { return a && a->GetName() == "IsPrototype"; }
bool IsRule(const Attribute* a) { return a && a->GetName() == "Rule"; }

} // namespace

// Stores a value in this very note and takes over its reference. The new value is in the map
// before the recounts and the change report run, so whatever reads the note from there finds the
// new state.
void Node::DoSet(const Attribute* a, const Value* v) {
    if (mHypertext)
        mHypertext->ContentChanged();
    auto& slot = mValues[a];
    // A counted value handed back as its own copy only gives up the old reference.
    if (slot)
        slot->Delete();
    slot = v;
    if (IsPrototypeMark(a)) {
        // Set for any value of the mark, even a false one, and left as it is by DoRemove: it says
        // that a mark may be held, not that one is.
        mMayHoldMark = true;
        PrototypeUseChanged();
    }
    if (IsRule(a) && mHypertext)
        mHypertext->RuleHeld(this, true);
    Changed(a);
}

void Node::DoRemove(const Attribute* a) {
    if (mHypertext)
        mHypertext->ContentChanged();
    const auto it = mValues.find(a);
    // Removing a value the note does not hold leaves the map alone, but the recounts and the
    // report below still run.
    if (it != mValues.end()) {
        it->second->Delete();
        mValues.erase(it);
    }
    if (IsPrototypeMark(a))
        PrototypeUseChanged();
    if (IsRule(a) && mHypertext)
        mHypertext->RuleHeld(this, false);
    Changed(a);
}

// Looks only at the values stored here, so a rule inherited from a prototype does not count.
bool Node::HoldsRule() const {
    for (const auto& [attribute, value] : mValues)
        if (IsRule(attribute))
            return true;
    return false;
}

void Node::PrototypeUseChanged() {
    if (mHypertext)
        mHypertext->RecountPrototypeUse(this);
}

// Keywords

bool Node::HasKeyword(const std::string& name) const {
    const Attribute* a = GetAttribute(name);
    return a && a->IsValid() && HasKeyword(a);
}

bool Node::HasKeyword(const Attribute* a) const {
    const Value* v = Get(a);
    // A keyword is an attribute whose value reads as a number other than 0. The value may be
    // inherited, and a hidden note has no keywords.
    return !mHidden && v && v->AsLong() != 0;
}

namespace {

Attribute* KeywordAttribute(Hypertext* hypertext, const std::string& name) {
    if (!hypertext || !hypertext->Attributes())
        return nullptr;
    return hypertext->Attributes()->CreateBasicAttribute(name, "Fablegrove", false, Value::kString);
}

} // namespace

bool Node::AddKeyword(const std::string& name) {
    if (const Attribute* a = KeywordAttribute(mHypertext, name))
        AddKeyword(a);
    return true;
}

bool Node::AddKeyword(const Attribute* a) {
    // A keyword that already holds, through a prototype too, is not stored again and reports
    // nothing. The result is true either way and does not tell whether anything changed.
    if (!HasKeyword(a)) {
        Set(a, Value::ForInt(1));
        Changed(kChangeNote);
    }
    return true;
}

bool Node::RemoveKeyword(const std::string& name) {
    if (const Attribute* a = KeywordAttribute(mHypertext, name))
        RemoveKeyword(a);
    return true;
}

bool Node::RemoveKeyword(const Attribute* a) {
    if (HasKeyword(a)) {
        Changed(kChangeNote);
        Remove(a);
    }
    return true;
}

// Change reporting

void Node::Changed(unsigned long flags) {
    if (flags == 0 || !mHypertext)
        return;
    // A hidden note is silent, except while HiddenOne reports the hiding itself.
    if (mHidden && !mReportingHidden)
        return;
    mHypertext->Changed(this, flags);
}

void Node::Changed(const Attribute* a) {
    if (a)
        Changed(a->GetChangeFacets());
}

void Node::ChangedAttribute(const std::string& name) {
    const Attribute* a = GetAttribute(name);
    if (a && a->IsValid())
        Changed(a);
}

void Node::UpdateAgentsNow() {
    if (mHypertext)
        mHypertext->UpdateAgentsNow();
}

// Names

Attribute* Node::NameAttribute() const {
    return mHypertext ? mHypertext->GetNameAttribute() : nullptr;
}

std::string Node::Name() const {
    const Node* original = Original();
    // Both steps lead to the original, here and again in NameAttribute. Without a document there
    // is no name attribute, and the name is empty.
    const Value* v = original->Get(NameAttribute());
    return v ? v->AsString() : std::string();
}

bool Node::IsUntitled() const {
    const std::string name = Name();
    if (name.empty())
        return true;
    const Attribute* a = NameAttribute();
    const Value* d = a ? a->GetDefaultValue(this) : nullptr;
    // A note whose name was typed to match the default counts as untitled too, as only the texts
    // are compared.
    return d && d->AsString() == name;
}

void Node::SetName(const std::string& name) {
    // The original holds the name and is indexed under it, while the change is reported for the
    // note it was made through, which may be an alias.
    Original()->Set("Name", name);
    Changed(kChangeNote);
    Original()->Index();
}

Node* Node::FindChildNamed(const std::string& name) const {
    // Looks at direct children only, adornments among them; the match is exact, and the first of
    // several with the same name wins.
    for (Node* child = Son(); child; child = child->Brother()) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

namespace {

// Length in characters of a UTF-8 text.
std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    // Counts each byte except the continuation bytes, whose top two bits are 10. The letter é is
    // the bytes C3 A9, of which only C3 counts, so it makes one character.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

std::string Node::DisplayName() const {
    static const std::string kDisplayExpression = "DisplayExpression";
    const std::string expression = GetString(kDisplayExpression);
    if (expression.empty())
        return Name();
    // Evaluating reads the note and never changes it.
    std::string shown = Action::Evaluate(const_cast<Node*>(this), expression);
    // An expression that yields nothing falls back on the name, so a faulty or empty result does
    // not leave the note blank.
    return shown.empty() ? Name() : shown;
}

// The caller gives the action away. A document receives it through its own PostAction; without one
// it is carried out at once by Redo and then deleted.
void Node::PostAction(LAction* action) {
    if (!action)
        return;
    if (mHypertext) {
        mHypertext->PostAction(action);
        return;
    }
    std::unique_ptr<LAction> owned(action);
    owned->Redo();
}

std::string Node::DefaultFileName() const {
    static const std::string kDropped = "/\\?%*:|'><.&^+=()!,[]{}\"` ";
    const bool lower = Original()->GetBoolean("HTMLFileNameLowerCase");
    std::string result;
    // Letters with a plain Latin spelling keep it rather than vanish with the rest.
    for (char c : toolbox::text::LatinASCII(Name())) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == 0)
            break;
        // Control characters, what is left outside ASCII, and the listed signs, the space among
        // them, are dropped: "My Note: 1" becomes "MyNote1".
        if (u <= 31 || u >= 128 || kDropped.find(c) != std::string::npos)
            continue;
        result += lower ? char(ascii::ToLower(u)) : c;
    }
    // A limit below 8, or none set, counts as 8. Every character kept is a single ASCII byte, so
    // cutting by bytes cannot split one.
    const long limit = std::max(8L, GetLong("HTMLFileNameMaxLength"));
    if (long(result.size()) > limit)
        result.resize(std::size_t(limit));
    return result;
}

// Makes a short name from a text. Up to 23 characters stay as they are; beyond that, whole words
// are gathered while the result and the next word come to at most 24 characters, not counting the
// space between them. "The quick brown fox jumps over it" gives "The quick brown fox jumps...": 19
// and 5 make 24, but "over" would make 29.
std::string Node::MakeName(const std::string& text) {
    constexpr std::size_t kWholeText = 23;
    constexpr std::size_t kWords = 24;
    if (Characters(text) <= kWholeText)
        return text;
    std::istringstream in(text);
    std::string result, word;
    while (in >> word) {
        if (Characters(result) + Characters(word) > kWords)
            break;
        if (!result.empty())
            result += ' ';
        result += word;
    }
    return result + "...";
}

// Text

std::string Node::GetText() const { return GetContent()->GetText(); }

UnicodeString Node::GetUnicodeText() const { return UnicodeString(GetContent()->GetText(), true); }

long Node::UnicodeTextSize() const { return long(GetUnicodeText().size()); }

long Node::TextSize() const { return GetContent()->TextSize(); }

// A picture without a word of text still counts as text, while a hidden note has none.
bool Node::HasText() const { return !mHidden && (TextSize() != 0 || CountPictures() != 0); }

void Node::SetText(const std::string& text) {
    // The content changes first, so that both the report and the indexing work from the new text.
    // AppendText keeps the same order.
    GetContent()->SetText(text);
    Changed(kChangeText);
    Index();
}

void Node::AppendText(const std::string& text) {
    GetContent()->AppendText(text);
    Changed(kChangeText);
    Index();
}

void Node::SetRTF(Handle rtf) {
    GetContent()->SetRTF(rtf);
    Changed(kChangeText);
    Index();
}

void Node::SetRTF(const std::string& rtf) { GetContent()->SetRTF(rtf); }

std::string Node::GetRTF() const { return GetContent()->GetRTF(); }

void Node::SetStrike(const std::vector<TextSpan>& spans) { GetContent()->SetStrike(spans); }

void Node::ForPicture(Handle picture) { GetContent()->ForPicture(picture); }

UInt16 Node::CountPictures() const { return GetContent()->CountPictures(); }

long Node::WordCount() const {
    Hypertext* hypertext = GetHypertext();
    Views* views = hypertext ? hypertext->ViewMaker() : nullptr;
    long words = 0;
    // When the views can give a count for this note, that one is used; otherwise the stored
    // content is counted.
    if (views && views->TypedWordCount(this, words))
        return words;
    return GetContent()->WordCount();
}

HypertextView* Node::TextWindow() const {
    Hypertext* hypertext = GetHypertext();
    Views* views = hypertext ? hypertext->ViewMaker() : nullptr;
    return views ? views->TextWindowOf(this) : nullptr;
}

long Node::RecursiveWordCount() const {
    long words = 0;
    // An alias answers for itself (it counts nothing of its original's).
    WalkSubtree(
        const_cast<Node*>(this),
        [&](Node* n) {
            // The test against this is needed: called for the starting note itself,
            // RecursiveWordCount would start the same walk again without end.
            words += n != this && n->IsAlias() ? n->RecursiveWordCount() : n->WordCount();
        },
        [](Node*) {});
    return words;
}

void Node::downcase(std::string& text) {
    for (char& c : text)
        c = char(ascii::ToLower(static_cast<unsigned char>(c)));
}

bool Node::Find(const char* target, long& position, bool caseSensitive) const {
    // The order of the tests settles the edge cases: no target is never found, an empty one always
    // is, even in a note without text, and only then does the text matter.
    if (!target)
        return false;
    if (!*target)
        return true;
    if (!HasText())
        return false;
    position = 0;
    std::string text = GetText();
    std::string wanted = target;
    if (!caseSensitive) {
        downcase(text);
        downcase(wanted);
    }
    return text.find(wanted) != std::string::npos;
}

// Tree and structure

Node* Node::begin() const { return mHypertext ? mHypertext->Root() : nullptr; }

NodeVector Node::Children() const {
    // Hidden children are listed here as long as they hang in the tree, while Adornments leaves
    // hidden ones out.
    NodeVector children;
    for (Node* child = Son(); child; child = child->Brother()) {
        if (!child->IsAdornment())
            children.push_back(child);
    }
    return children;
}

NodeVector Node::Adornments() const {
    NodeVector adornments;
    for (Node* child = Son(); child; child = child->Brother()) {
        if (child->IsAdornment() && !child->IsHidden())
            adornments.push_back(child);
    }
    return adornments;
}

// The list includes the note itself, unless it is an adornment, and is empty for a note without a
// father.
NodeVector Node::Siblings() const { return Father() ? Father()->Children() : NodeVector(); }

bool Node::IsContainer() const {
    for (Node* child = Son(); child; child = child->Brother()) {
        // A note whose children are all adornments is no container.
        if (!child->IsAdornment())
            return true;
    }
    return false;
}

bool Node::IsSeparator() const { return GetBoolean("Separator"); }

bool Node::CanBePrototype() const { return GetBoolean("IsPrototype"); }

// Selection

bool Node::IsSelected() const {
    return mHypertext && mHypertext->Selection() && mHypertext->Selection()->IsSelected(this);
}

void Node::Select(bool extend) {
    if (!mHidden && mHypertext && mHypertext->Selection())
        mHypertext->Selection()->SetSelection(this, extend);
}

void Node::ToggleSelection() {
    if (mHidden || !mHypertext || !mHypertext->Selection())
        return;
    if (IsSelected())
        mHypertext->Selection()->Deselect(this);
    else
        mHypertext->Selection()->SetSelection(this, true);
}

// Moving, hiding and re-homing

void Node::MoveTo(Node* parent, double x, double y, bool duplicate, bool, const NodeVector&) {
    // Nothing moves here: the work is posted as an action, and a document that cannot be edited
    // gets none. The two unnamed arguments play no part.
    ThrowIfNil_(parent);
    if (!CanEdit())
        return;
    if (duplicate)
        PostAction(new NodeDuplicateAction(this, parent, x, y));
    else
        PostAction(new NodeMoveAction(this, parent, x, y));
}

// A move to just behind the present elder brother would change nothing and is not posted. A null
// after asks for the first place and is always posted, since the parent may be another one; a copy
// is posted wherever it is to go.
void Node::MoveTo(Node* parent, Node* after, bool duplicate, bool, const NodeVector&) {
    ThrowIfNil_(parent);
    if (!CanEdit())
        return;
    if (duplicate)
        PostAction(new NodeDuplicateAction(this, parent, after));
    else if (after == nullptr || after != ElderBrother())
        PostAction(new NodeMoveAction(this, parent, after));
}

void Node::DoMoveTo(Node* parent, Node* after) {
    double x = 0.0, y = 0.0;
    // The map place is worked out from the two notes this one will stand between in the outline;
    // next is null when after is null or the last child.
    Node* next = after ? after->Brother() : nullptr;
    CalculateMapPosition(parent, after, next, x, y);
    DoMoveToInternal(parent, after, x, y);
}

void Node::DoMoveTo(Node* parent, double x, double y) {
    if (!parent)
        return;
    // Here the map decides the outline: PreceedsInMap names the child that this place comes after,
    // and the note is linked behind it.
    DoMoveToInternal(parent, parent->PreceedsInMap(this, x, y), x, y);
}

void Node::DoMoveToInternal(Node* parent, Node* after, double x, double y) {
    MoveInto(parent, after, x, y, true);
}

void Node::MoveInto(Node* parent, Node* after, double x, double y, bool place) {
    // Refuses, without a word to the caller, a move to no parent, behind a note that is not a
    // child of the parent, or behind itself. A null after means the first place.
    if (!parent || (after && after->Father() != parent) || after == this)
        return;
    StChanges batch(this);
    AboutToMove(parent, after, x, y);
    bool reparented = false;
    // The old father is told while the note still hangs under it, since linking it in below
    // changes what Father() returns. The document is changed before that, so that the note enters
    // the new tree as one of its own.
    if (mHypertext != parent->GetHypertext()) {
        if (Node* father = Father())
            father->Changed(kChangeChildren);
        SetHypertext(parent->GetHypertext());
    } else {
        // Reparented stays false for a move between documents; only a change of father within one
        // document sets it.
        reparented = Father() != parent;
        if (Node* father = Father())
            father->Changed(kChangeChildren);
    }
    if (place)
        SetPosition(x, y);
    if (after)
        after->AddBrother(this);
    else
        parent->AddFirstSon(this);
    // JustMoved runs once the links are in place, and so can read the new father; the reports
    // follow it.
    JustMoved(reparented);
    parent->Changed(kChangeChildren);
    Changed(kChangeNote);
}

void Node::SetHypertext(Hypertext* hypertext) {
    if (hypertext == mHypertext)
        return;
    // A link cannot join two documents: the links within the subtree go with it, made again
    // in the new document; those to notes left behind are deleted with the move.
    std::vector<Node*> subtree;
    // The subtree is listed before anything is changed, as both its links and its notes are needed
    // to tell inner links from outer ones.
    WalkSubtree(
        this, [&](Node* n) { subtree.push_back(n); }, [](Node*) {});
    const std::unordered_set<const Linked*> inside(subtree.begin(), subtree.end());
    std::vector<Link*> links;
    std::unordered_set<const Link*> seen;
    if (LinkManager* manager = mHypertext ? mHypertext->Links() : nullptr) {
        for (const Node* end : subtree) {
            for (Link* link : manager->ListLinks(end, true)) {
                // A link between two notes of the subtree is listed at both its ends. It is taken
                // only once, or the loop below would delete it twice.
                if (seen.insert(link).second)
                    links.push_back(link);
            }
        }
    }
    std::vector<LinkRecord> kept;
    for (Link* link : links) {
        // The record is taken while the link still exists, as the link is deleted next. Only a
        // link with both ends in the subtree is kept: with A and B moving and C staying, A to B is
        // made again and A to C is gone.
        if (hypertext && inside.count(link->Source()) && inside.count(link->Dest()))
            kept.emplace_back(link);
        delete link;
    }
    // Children before their father, as the notes join the new document.
    WalkSubtree(
        this, [](Node*) {}, [hypertext](Node* n) { n->ReHome(hypertext); });
    // The links are made only now that both their ends belong to the new document. When the notes
    // leave for no document, nothing was kept and the null pointer is not used.
    for (const LinkRecord& record : kept)
        hypertext->CreateLink(record);
}

void Node::ReHome(Hypertext* hypertext) {
    if (mHypertext) {
        // The old document keeps no selection of a note that is no longer its own.
        if (SelectionPolicy* selection = mHypertext->Selection())
            selection->Deselect(this);
        mHypertext->NoteLeaving(this);
        mHypertext->RemoveNode(this);
        mHypertext->ForgetNode(this);
        Hypertext* old = mHypertext;
        // The note is cut loose before the recounts, so that the old document counts it as a note
        // that is no longer its own.
        mHypertext = nullptr;
        old->RecountPrototypeUse(this);
        old->RuleHeld(this, false);
    }
    if (hypertext) {
        mHypertext = hypertext;
        // The number is made unique before AddNode, because the index files the note under it.
        mID.MakeUnique(hypertext);
        mHypertext->AddNode(this);
        PrototypeUseChanged();
        mHypertext->RuleHeld(this, HoldsRule());
    }
}

void Node::Hide(bool hide) {
    // A call that asks for the present state does nothing, so the counts and registries are not
    // changed twice.
    if (!CanEdit() || mHidden == hide || !mHypertext)
        return;
    if (SelectionPolicy* selection = mHypertext->Selection(); selection && IsSelected())
        selection->Deselect(this);
    StChanges batch(mHypertext);
    DoHide(hide);
    // The note leaves the tree only after the walk, since HiddenOne still reports to its father.
    // Its descendants stay linked below it and are hidden one by one.
    if (hide)
        Unhook();
}

void Node::DoHide(bool hide) {
    // Each note is changed on the way down, before its children, and reported on the way up, after
    // them, so that a father is reported when its whole subtree is in the new state.
    WalkSubtree(
        this, [hide](Node* n) { n->HideOne(hide); }, [hide](Node* n) { n->HiddenOne(hide); });
}

void Node::HideOne(bool hide) {
    // The document is told before any state changes, while the note is still filed as it was.
    if (mHypertext)
        mHypertext->AboutToRefile(this);
    WillHide(hide);
    if (mHypertext) {
        if (SelectionPolicy* selection = mHypertext->Selection())
            selection->Deselect(this);
        if (hide)
            mHypertext->IsBeingHidden(this);
    }
    // The flag turns before the links and prototype counts are brought up to date, so that they
    // work from the new state.
    mHidden = hide;
    if (mHypertext) {
        if (LinkManager* links = mHypertext->Links()) {
            links->VisibilityChanged(this);
            // A hidden prototype is no note's prototype. While no shown note uses one, none
            // counts a prototype that hiding could take away; shown again, a prototype is
            // counted by every note that has it, while any note has one.
            if (hide ? mHypertext->UsingPrototypes() : mHypertext->HasPrototypeHeirs())
                for (Link* link : links->ListLinksFrom(this, true))
                    if (link->IsPrototype())
                        if (Node* dest = link->DestNode())
                            dest->PrototypeUseChanged();
        }
        PrototypeUseChanged();
        if (hide) {
            // A hidden note leaves the registries but keeps its document, values and links, which
            // is what lets it be shown again.
            mHypertext->NoteLeaving(this);
            mHypertext->RemoveNode(this);
        } else
            mHypertext->AddNode(this);
    }
}

void Node::HiddenOne(bool hide) {
    if (hide) {
        // The note is already hidden here, and Changed would drop its report; the flag lets just
        // this one through.
        mReportingHidden = true;
        Changed(kChangeHidden);
        mReportingHidden = false;
    } else {
        Changed(kChangeNote);
    }
    // The father is reported too, as its list of shown children has changed.
    if (Node* father = Father())
        father->Changed(kChangeChildren);
    DidHide(hide);
}

LinkBundle Node::OutboundLinks() const {
    LinkManager* links = mHypertext ? mHypertext->Links() : nullptr;
    return links ? links->ListLinksFrom(this, false) : LinkBundle();
}

LinkBundle Node::InboundLinks() const {
    LinkManager* links = mHypertext ? mHypertext->Links() : nullptr;
    return links ? links->ListLinksTo(this, false) : LinkBundle();
}

bool Node::HasTextLinks() const {
    const LinkBundle out = OutboundLinks();
    return std::any_of(out.begin(), out.end(), [](const Link* l) { return l->IsTextLink(); });
}

// The root can never be deleted, whatever the document allows.
bool Node::CanBeDeleted() const { return CanEdit() && !(mHypertext && mHypertext->Root() == this); }

// Names in the outline

std::string Node::PathName() const {
    // The line is gathered from the note upward and read backward. The root adds no name: it gives
    // "/", and a note b inside a top note a gives "/a/b/".
    std::vector<const Node*> line;
    for (const Node* n = this; n && !n->IsRoot(); n = n->Father())
        line.push_back(n);
    std::string path = "/";
    for (auto n = line.rbegin(); n != line.rend(); ++n)
        path += (*n)->Name() + "/";
    return path;
}

std::string Node::GetSectionNumber() const {
    // Each level gives the note's place among its siblings, counted from 1 and read from the top
    // down: the third child of the second top note is "2.3". The root has an empty number.
    std::vector<int> places;
    for (const Node* n = this; n && !n->IsRoot(); n = n->Father())
        places.push_back(n->CountElderSiblings() + 1);
    std::string number;
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (!number.empty())
            number += '.';
        number += std::to_string(*place);
    }
    return number;
}

void Node::Rename(bool) {
    if (IsRoot() || !CanEdit())
        return;
    std::string name = Name();
    // The present name is offered and replaced by the answer; when AskForName returns false,
    // nothing is posted and the name stays.
    if (mHypertext && mHypertext->AskForName(name))
        PostAction(new RenameAction(this, name));
}

std::string Node::GetExportString(const Attribute* a, const std::string& format) const {
    // No attribute or no value gives an empty text. The document is passed along with the format
    // and is null for a note without one.
    const Value* v = a ? Get(a) : nullptr;
    return v ? v->AsExportString(format, mHypertext) : std::string();
}

std::string Node::GetExportString(const std::string& name, const std::string& format) const {
    const Value* v = Get(name);
    return v ? v->AsExportString(format, mHypertext) : std::string();
}
