#include "model/Attribute.h"

#include "foundation/CharacterClass.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Value.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

// Entries of value tables, counted by attribute name. Tables find their entries by name, so
// attributes of one name (in two documents, or one deleted and made again) share a count.
// Names are few and the counts live as long as the program.
std::atomic<long>* HeldUnder(const std::string& name) {
    static std::mutex guard;
    static auto* counts = new std::unordered_map<std::string, std::atomic<long>>;
    std::lock_guard<std::mutex> lock(guard);
    return &counts->try_emplace(name, 0).first->second;
}

// The counts of attributes destroyed while value tables still held entries made with them.
struct Outlived {
    std::atomic<long>* underName;
    long here;
};

std::mutex sOutlivedGuard;

std::unordered_map<const Attribute*, Outlived>& OutlivedCounts() {
    static auto* counts = new std::unordered_map<const Attribute*, Outlived>;
    return *counts;
}

} // namespace

Attribute::Attribute(const std::string& name, Attribute* parent, int type) : mType(type) {
    SetName(name);
    // Entries left by a destroyed attribute at this address now read as this one's.
    if (sOutlived.load(std::memory_order_relaxed) != 0) {
        std::lock_guard<std::mutex> lock(sOutlivedGuard);
        if (const auto found = OutlivedCounts().find(this); found != OutlivedCounts().end()) {
            const long here = found->second.here;
            found->second.underName->fetch_sub(here, std::memory_order_relaxed);
            mHeldUnderName->fetch_add(here, std::memory_order_relaxed);
            mHeldHere.store(here, std::memory_order_relaxed);
            OutlivedCounts().erase(found);
            sOutlived.fetch_sub(1, std::memory_order_relaxed);
        }
    }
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
    if (const long here = mHeldHere.load(std::memory_order_relaxed); here != 0) {
        std::lock_guard<std::mutex> lock(sOutlivedGuard);
        OutlivedCounts()[this] = {mHeldUnderName, here};
        sOutlived.fetch_add(1, std::memory_order_relaxed);
    }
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

void Attribute::SetName(const std::string& name) {
    std::string normalised = NormalisedName(name);
    std::atomic<long>* counted = HeldUnder(normalised);
    // Entries already made with this attribute are found under its new name from now on.
    if (mHeldUnderName != nullptr && counted != mHeldUnderName) {
        const long here = mHeldHere.load(std::memory_order_relaxed);
        counted->fetch_add(here, std::memory_order_relaxed);
        mHeldUnderName->fetch_sub(here, std::memory_order_relaxed);
    }
    mHeldUnderName = counted;
    mName = std::move(normalised);
}

void Attribute::CountEntry(const Attribute* a, long change) {
    // The attribute itself is not reached until it is known to be alive.
    if (sOutlived.load(std::memory_order_relaxed) != 0) {
        std::lock_guard<std::mutex> lock(sOutlivedGuard);
        if (const auto found = OutlivedCounts().find(a); found != OutlivedCounts().end()) {
            found->second.underName->fetch_add(change, std::memory_order_relaxed);
            if ((found->second.here += change) == 0) {
                OutlivedCounts().erase(found);
                sOutlived.fetch_sub(1, std::memory_order_relaxed);
            }
            return;
        }
    }
    a->mHeldHere.fetch_add(change, std::memory_order_relaxed);
    a->mHeldUnderName->fetch_add(change, std::memory_order_relaxed);
}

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
