#pragma once
// The definition of a named, typed note attribute (not a value): its name, type code, flags
// and the change flags a change of its value reports. Definitions form a tree per document;
// one with sons is a category. The definition decides how a note's value of it is read,
// written and removed.

#include "foundation/Tree.h"
#include "model/Value.h"
#include "toolbox/framework/MacTypes.h"

#include <atomic>
#include <string>

class Hypertext;
class Node;

class Attribute : public TTree<Attribute*> {
public:
    // The name is normalised; a given parent takes the new attribute as its last son.
    Attribute(const std::string& name, Attribute* parent, int type);
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;
    // Destroys the whole subtree.
    ~Attribute() override;

    // The note's value: never none for a valid attribute.
    virtual const Value* ValueFor(const Node* note) const = 0;
    // The note's value as the text the note itself holds, for a caller that only reads it
    // while the note stays as it is; none for an attribute whose value is made on asking.
    virtual const std::string* TextOf(const Node*) const { return nullptr; }
    // The note's own or inherited value, or none.
    virtual const Value* ImmediateValue(const Node* note) const = 0;
    // Takes the value over.
    virtual void Set(Node* note, const Value* value) const = 0;
    virtual void Remove(Node* note) const = 0;

    virtual bool IsAttributeCategory() const { return HasChildren(); }
    // Takes the value over.
    virtual void SetDefault(const Value* value);
    // Read in the attribute's type; a file inside the application's own bundle is refused.
    virtual void SetDefault(const std::string& text);
    virtual void SetDefaultBoolean(bool b);
    // Borrowed; the note lets subclasses answer per note.
    virtual const Value* GetDefaultValue(const Node* note) const;
    virtual const Value* GetTheDefaultValue() const;
    virtual std::string GetDefaultValueAsString(const Node* note) const;
    virtual std::string GetDefaultValueAsString() const;
    virtual std::string GetDefaultValueAsXML(const Hypertext* hypertext) const;
    // Sets up a new note's value of this attribute.
    virtual void NewlyCreated(Node* note);
    // Whether NewlyCreated may do anything at all: a new note is told only of those.
    virtual bool CaresForNewNotes() const { return false; }
    virtual void SetEditable(bool editable) { mEditable = editable; }
    virtual bool IsEditable() const { return mEditable; }
    virtual bool IsHidden() const { return mHidden; }
    virtual void Hide(bool hidden) { mHidden = hidden; }
    virtual bool IsValid() const { return true; }
    virtual bool IsPreferenceAttribute() const { return false; }
    // Below the category "User".
    virtual bool IsUserAttribute() const;
    virtual int GetKind() const { return 0; }
    virtual bool VisibleInEditor() const { return mVisibleInEditor; }
    virtual void VisibleInEditor(bool visible) { mVisibleInEditor = visible; }
    // ASCII letters and digits stay, white space is dropped, anything else becomes "_".
    virtual void SetName(const std::string& name);
    virtual void SetType(int type) {
        mType = type;
        Redefined();
    }
    virtual int GetType() const { return mType; }
    virtual bool IsString() const { return mType == 0; }
    virtual bool IsSet() const { return mType == 8; }
    // Whether the program runs the value by itself: an action, a query or a command line.
    // Data from outside (an imported outline, a pasted table) never sets such a value.
    virtual bool HoldsCode() const;
    virtual void BeSequential(bool sequential) {
        mSequential = sequential;
        Redefined();
    }
    virtual bool IsSequential() const { return mSequential; }
    virtual unsigned long GetChangeFacets() const { return mChangeFacets; }
    virtual void Changes(unsigned long facets) { mChangeFacets = facets; }
    virtual bool CanInherit() const { return mCanInherit; }
    virtual void CanInherit(bool can) { mCanInherit = can; }
    virtual void Changed() const {}
    // Numbers every note of the document, for a sequential number attribute.
    virtual void Initialize(Hypertext* hypertext);
    // Display formatting hooks.
    virtual std::string Reformat(const std::string& text) const { return text; }
    virtual std::string Deformat(const std::string& text) const { return text; }
    virtual void InitializeSequentialValue(Node* note);

    const std::string& GetName() const { return mName; }
    // Counts the writes of this attribute's values, on any note, and of its default: what was
    // read of it stays true while the count stays the same.
    unsigned long Revision() const { return mRevision; }
    // Grows whenever any attribute is made or destroyed, or changes its type or numbering:
    // what is worked out from the definitions can tell that it is still current.
    static unsigned long long DefinitionGeneration() {
        return sDefinitions.load(std::memory_order_relaxed);
    }

    // Attribute type codes, as the typed reading of values knows them.
    static constexpr int kStringType = Value::kString;
    static constexpr int kColorType = Value::kColor;
    static constexpr int kNumberType = Value::kNumber;
    static constexpr int kFileType = Value::kFile;
    static constexpr int kBooleanType = Value::kBoolean;
    static constexpr int kDateType = Value::kDate;
    static constexpr int kUnsignedType = Value::kUnsigned;
    static constexpr int kActionType = Value::kAction;
    static constexpr int kSetType = Value::kSet;
    static constexpr int kURLType = Value::kURL;
    static constexpr int kRectangleType = Value::kRectangle;

    static bool IsValidAttributeName(const std::string& name) { return !name.empty(); }
    static std::string NormalisedName(const std::string& name);

    // Whether no note's own values hold one under this attribute's name, in any document:
    // every note then answers none for it, itself or through its prototypes, without looking.
    bool HeldByNone() const { return mHeldUnderName->load(std::memory_order_relaxed) == 0; }
    // The value every note answers, when it is known to be the same for all without asking
    // any of them; none when notes must be asked one by one.
    virtual const Value* ValueForEveryNote() const { return nullptr; }

protected:
    void Revised() const { ++mRevision; }
    static void Redefined() { sDefinitions.fetch_add(1, std::memory_order_relaxed); }

private:
    std::string mName;
    int mType;
    bool mEditable = true;
    bool mSequential = false;
    bool mHidden = false;
    bool mVisibleInEditor = true;
    bool mCanInherit = true;
    unsigned long mChangeFacets = 0;
    mutable unsigned long mRevision = 0;
    // Value tables count their entries under the entry's attribute: those made with this very
    // attribute, and those made with any attribute of its name (shared by all of that name,
    // and moved with this one's entries on a rename). An attribute destroyed while tables
    // still hold its values leaves its count behind, for those entries to come off as they go.
    // The counts are shared between documents, which may be read on threads of their own.
    friend class ValueTable;
    static void CountEntry(const Attribute* a, long change);
    mutable std::atomic<long> mHeldHere{0};
    std::atomic<long>* mHeldUnderName = nullptr;
    // How many destroyed attributes' entries remain in tables.
    inline static std::atomic<long> sOutlived{0};
    // Documents may be read on threads of their own.
    inline static std::atomic<unsigned long long> sDefinitions{0};
};

// Orders the attribute tree by name, byte by byte.
class AttributeNameComparator : public TreeComparison {
public:
    bool operator()(const Tree* a, const Tree* b) const override;
    // Takes pointers to attribute pointers: a missing first sorts after, a missing second
    // before.
    virtual int Compare(const void* a, const void* b, unsigned long sizeA,
                        unsigned long sizeB) const;
};

// Orders sorted containers of attributes by name, byte by byte.
struct AttributeComparator {
    bool operator()(const Attribute* a, const Attribute* b) const {
        return a->GetName() < b->GetName();
    }
};
