#include "model/Attribute.h"

#include "foundation/CharacterClass.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Value.h"

Attribute::Attribute(const std::string& name, Attribute* parent, int type) : mType(type) {
    SetName(name);
    if (parent != nullptr)
        parent->AddSon(this);
    Redefined();
}

Attribute::~Attribute() {
    while (Attribute* son = Son()) {
        son->Unhook();
        delete son;
    }
    Unhook();
    Redefined();
}

void Attribute::SetDefault(const Value* value) {
    // Only the stored kinds keep a default; what is handed over is released.
    if (value != nullptr)
        value->Delete();
}

void Attribute::SetDefault(const std::string& text) {
    if (mType == Value::kFile && SFile::IsAppplicationPath(text))
        return;
    SetDefault(Value::Create(mType, text));
}

void Attribute::SetDefaultBoolean(bool b) { SetDefault(Value::ForBoolean(b)); }

const Value* Attribute::GetDefaultValue(const Node*) const { return nullptr; }

const Value* Attribute::GetTheDefaultValue() const { return nullptr; }

std::string Attribute::GetDefaultValueAsString(const Node* note) const {
    const Value* value = GetDefaultValue(note);
    return value ? value->AsString() : std::string();
}

std::string Attribute::GetDefaultValueAsString() const {
    const Value* value = GetTheDefaultValue();
    return value ? value->AsString() : std::string();
}

std::string Attribute::GetDefaultValueAsXML(const Hypertext*) const {
    const Value* value = GetTheDefaultValue();
    return value ? value->AsXML() : std::string();
}

void Attribute::NewlyCreated(Node*) {}

bool Attribute::IsUserAttribute() const {
    for (const Attribute* a = this; a != nullptr && !a->IsRoot() && a->IsValid(); a = a->Father())
        if (a->mName == "User")
            return true;
    return false;
}

void Attribute::SetName(const std::string& name) { mName = NormalisedName(name); }

bool Attribute::HoldsCode() const {
    // The query an agent or a smart adornment runs, and the command lines of fetching and of
    // export, are plain strings; every action-typed attribute is run as an expression.
    static const char* const kCodeStrings[] = {"AgentQuery", "AutoFetchCommand",
                                               "HTMLExportCommand"};
    if (mType == kActionType)
        return true;
    for (const char* name : kCodeStrings)
        if (mName == name)
            return true;
    return false;
}

std::string Attribute::NormalisedName(const std::string& name) {
    // Names are UTF-8: a character beyond ASCII becomes one underscore, whatever its length.
    std::string normalised;
    int continuation = 0;
    for (unsigned char c : name) {
        if (continuation > 0 && (c & 0xC0) == 0x80) {
            --continuation;
            continue;
        }
        continuation = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c < 0x80 && ascii::IsSpace(c))
            continue;
        normalised += c < 0x80 && ascii::IsAlnum(c) ? char(c) : '_';
    }
    return normalised;
}

void Attribute::Initialize(Hypertext* hypertext) {
    if (hypertext == nullptr || mType != Value::kNumber || !mSequential)
        return;
    for (Node* note = hypertext->FirstNode(); note != nullptr; note = note->Next())
        InitializeSequentialValue(note);
}

void Attribute::InitializeSequentialValue(Node* note) {
    if (note == nullptr || note->IsAlias())
        return;
    const Value* counterValue = GetDefaultValue(note);
    const SInt32 counter = counterValue ? counterValue->AsLong() : 0;
    const Value* current = note->DoGet(this);
    if (current != nullptr && current->AsLong() > counter)
        return;
    SetDefault(Value::ForInt(counter + 1));
    Set(note, Value::ForInt(counter + 1));
}

bool AttributeNameComparator::operator()(const Tree* a, const Tree* b) const {
    return static_cast<const Attribute*>(a)->GetName() <
           static_cast<const Attribute*>(b)->GetName();
}

int AttributeNameComparator::Compare(const void* a, const void* b, unsigned long,
                                     unsigned long) const {
    const Attribute* first = a ? *static_cast<const Attribute* const*>(a) : nullptr;
    const Attribute* second = b ? *static_cast<const Attribute* const*>(b) : nullptr;
    if (first == nullptr)
        return 1;
    if (second == nullptr)
        return -1;
    const int order = first->GetName().compare(second->GetName());
    return order == 0 ? 0 : (order < 0 ? -1 : 1);
}
