#include "model/Node.h"

#include "foundation/STime.h"
#include "hypertext/Hypertext.h"
#include "model/Props.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

const std::string Node::kEntryScript = "EntryScript";
const std::string Node::kExitScript = "ExitScript";

namespace {
constexpr const char* kMadeOnDemand = "Fablegrove";
}

Node::Node(Hypertext* hypertext)
    : mHypertext(hypertext), mID(hypertext), mSound(std::make_unique<SoundPolicy>(this)),
      mScript(std::make_unique<ScriptingPolicy>(this)) {
    if (mHypertext == nullptr)
        return;
    const Value* now = Value::ForDate(STime());
    Set("Created", now->Clone());
    Set("Modified", now);
    Set("Xpos", Value::ForDouble(0.0));
    Set("Ypos", Value::ForDouble(0.0));
    mHypertext->AddNode(this);
}

Node::~Node() {
    while (Node* child = Son()) {
        child->Unhook();
        delete child;
    }
    Unhook();
    for (const auto& [attribute, value] : mValues)
        value->Delete();
    mValues.clear();
    if (mHypertext)
        mHypertext->RemoveNode(this);
}

void Node::SetID(UInt32 number, const std::string& creator) { mID = NodeID(number, creator); }

void Node::SetID(const NodeID& id) { SetID(id.GetID(), id.GetCreator()); }

SInt64 Node::Created() const { return GetDate("Created"); }

SInt64 Node::Modified() const { return GetDate("Modified"); }

ChangeHolder* Node::GetChangeHolder() const { return mHypertext; }

Prefs* Node::GetPreferences() const { return mHypertext ? mHypertext->GetPreferences() : nullptr; }

Attribute* Node::GetAttribute(const std::string& name) const {
    if (mHypertext == nullptr || mHypertext->Attributes() == nullptr)
        Throw_(err_AssertFailed);
    return mHypertext->Attributes()->GetAttribute(name.starts_with('$') ? name.substr(1) : name);
}

bool Node::HasAttribute(const std::string& name) const {
    const Attribute* attribute = GetAttribute(name);
    return attribute->IsValid() && !attribute->IsAttributeCategory();
}

const Value* Node::Get(const Attribute* attribute) const {
    return attribute ? attribute->ValueFor(this) : nullptr;
}

const Value* Node::Get(const std::string& name) const { return Get(GetAttribute(name)); }

std::string Node::GetString(const std::string& name) const {
    const Value* value = Get(name);
    return value ? value->AsString() : std::string();
}

SInt32 Node::GetLong(const std::string& name) const {
    const Value* value = Get(name);
    return value ? value->AsLong() : 0;
}

bool Node::GetBoolean(const std::string& name) const {
    const Value* value = Get(name);
    return value && value->AsBoolean();
}

double Node::GetDouble(const std::string& name) const {
    const Value* value = Get(name);
    return value ? value->AsDouble() : 0.0;
}

SInt64 Node::GetDate(const std::string& name) const {
    const Value* value = Get(name);
    return value ? value->AsDate() : 0;
}

void Node::Set(Attribute* attribute, const Value* value) {
    if (attribute == nullptr) {
        // Nothing keeps it.
        if (value)
            value->Delete();
        return;
    }
    attribute->Set(this, value);
    if (attribute->IsUserAttribute() && attribute->IsString())
        Index();
}

void Node::Set(Attribute* attribute, const std::string& text) {
    ThrowIfNil_(attribute);
    Set(attribute, Value::Create(attribute->GetType(), text));
}

void Node::Set(const std::string& name, const Value* value) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute->IsValid())
        attribute = mHypertext->Attributes()->CreateBasicAttribute(name, kMadeOnDemand, false,
                                                                   Value::kString);
    Set(attribute, value);
}

void Node::Set(const std::string& name, const std::string& text) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute->IsValid())
        attribute = mHypertext->Attributes()->CreateBasicAttribute(name, kMadeOnDemand, false,
                                                                   Value::kString);
    if (attribute == nullptr)
        return;
    Set(attribute, text);
}

void Node::Remove(Attribute* attribute) {
    if (attribute)
        attribute->Remove(this);
}

void Node::Remove(const std::string& name) { Remove(GetAttribute(name)); }

const Value* Node::DoGet(const Attribute* attribute) const {
    if (const Value* own = DoGetImmediate(attribute))
        return own;
    return InheritFromPrototype(attribute);
}

const Value* Node::DoGetImmediate(const Attribute* attribute) const {
    const auto found = mValues.find(attribute);
    return found != mValues.end() ? found->second : nullptr;
}

void Node::DoSet(const Attribute* attribute, const Value* value) {
    auto [entry, added] = mValues.try_emplace(attribute, value);
    if (!added) {
        entry->second->Delete();
        entry->second = value;
    }
    Changed(attribute);
}

void Node::DoRemove(const Attribute* attribute) {
    const auto found = mValues.find(attribute);
    if (found != mValues.end()) {
        found->second->Delete();
        mValues.erase(found);
    }
    Changed(attribute);
}

void Node::Changed(unsigned long flags) {
    if (flags == 0 || mHidden || mHypertext == nullptr)
        return;
    mHypertext->Changed(this, flags);
}

void Node::Changed(const Attribute* attribute) {
    if (attribute)
        Changed(attribute->GetChangeFacets());
}

void Node::SetSoundPolicy(SoundPolicy* policy) {
    if (policy != mSound.get())
        mSound.reset(policy);
}

void Node::SetScriptingPolicy(ScriptingPolicy* policy) {
    if (policy != mScript.get())
        mScript.reset(policy);
}
