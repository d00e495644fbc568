/*
 * Keeps the tree of attribute definitions together with a map from name to attribute, and fills
 * menus by walking that tree. The Create functions all pass through Make, which looks the name up,
 * builds the attribute under its parent and hands it to AddAttribute to be entered and put in
 * order. Sorting is done at once, or put off until the outermost Batch ends. Each change to the
 * map takes a new number from a count shared by all tables, which tells holders of looked-up
 * attributes to look again.
 */
#include "model/Props.h"

#include "model/BasicAttribute.h"
#include "model/NameAttribute.h"
#include "model/PreferenceAttribute.h"
#include "model/PrototypeAttribute.h"
#include "model/TextAttribute.h"
#include "model/Value.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LException.h"

#include <algorithm>

namespace {

constexpr const char* kUser = "User";
constexpr const char* kSystem = "System";
constexpr const char* kHTML = "HTML";
constexpr const char* kDontSort = "don't sort";

// After `a` and its descendants, in a walk that ends where `a` has no younger brother.
Attribute* PastSubtree(const Attribute* a) { return a->Brother(); }

// One count for every table, so that no two tables share a generation.
unsigned long long sGenerations = 0;

} // namespace

Props::Props() { MakeRoot(); }

// The null attribute hangs below the root, so it goes with the tree and must not be deleted
// separately; the map holds plain pointers.
Props::~Props() { delete mRoot; }

// Both attributes are entered in the map like any other, and the new generation makes attributes
// kept from an earlier tree count as out of date.
void Props::MakeRoot() {
    mRoot = new BasicAttribute(kRootName, nullptr, false, Value::kString);
    mNull = new ::NullAttribute(kNullName, mRoot);
    mNames[mRoot->GetName()] = mRoot;
    mNames[mNull->GetName()] = mNull;
    mGeneration = ++sGenerations;
}

// The map and the waiting categories point into the deleted tree, so both are emptied before the
// new root is entered. mBatches is left alone: a Batch still open will count itself down later.
void Props::Clear() {
    delete mRoot;
    mNames.clear();
    mWaiting.clear();
    MakeRoot();
}

void Props::Sort() { mRoot->Sort(TreeComparator(new AttributeNameComparator)); }

void Props::NewlyCreated(Node* note) {
    if (note == nullptr)
        Throw_(err_AssertFailed);
    // Of the many definitions, only a few numbers and dates set up a new note: they are
    // gathered once for as long as the definitions stay as they are.
    if (const auto now = Attribute::DefinitionGeneration(); mNewNoteGeneration != now) {
        mNewNoteAttributes.clear();
        for (Attribute* a = mRoot; a != nullptr; a = a->Next())
            if (a->CaresForNewNotes())
                mNewNoteAttributes.push_back(a);
        mNewNoteGeneration = now;
    }
    for (Attribute* a : mNewNoteAttributes)
        a->NewlyCreated(note);
}

// The answer is never null, so callers test IsValid instead. The name must match exactly; Make
// normalises it before coming here.
Attribute* Props::GetAttribute(const std::string& name) const {
    const auto found = mNames.find(name);
    return found != mNames.end() ? found->second : mNull;
}

const UserTextAttributes& Props::UserTexts() const {
    // Adding the two counts gives a single number that moves when either one grows, so the kept
    // set is told both of new names and of changed definitions.
    mUserTexts.For(GetAttribute(kUser), mGeneration + Attribute::DefinitionGeneration());
    return mUserTexts;
}

bool Props::Has(const Attribute* attribute) const {
    return attribute != nullptr && attribute->IsDescendedFrom(mRoot) && !attribute->IsHidden();
}

// The attribute must already hang below its parent, since its brothers and father are read here. A
// name already in the map now stands for the new attribute.
void Props::AddAttribute(Attribute* attribute) {
    if (attribute == nullptr)
        Throw_(err_AssertFailed);
    mNames[attribute->GetName()] = attribute;
    mGeneration = ++sGenerations;
    if (attribute->IsRoot())
        return;
    // Its brothers stand in name order, each put there as it came: only the new one can be
    // out of place, most often last where it belongs.
    const std::string& name = attribute->GetName();
    const Attribute* elder = attribute->ElderBrother();
    const Attribute* younger = attribute->Brother();
    // Looking at the two neighbours is enough. With "Color" and "Width" in place, a new "Zoom" at
    // the end returns here, while a new "Height" at the end is less than its elder "Width" and
    // leads to a sort. Equal names count as being in order.
    if ((!elder || !(name < elder->GetName())) && (!younger || !(younger->GetName() < name)))
        return;
    Attribute* category = attribute->Father();
    if (mBatches > 0) {
        // Each category waits once, however many of its sons came out of order.
        if (std::find(mWaiting.begin(), mWaiting.end(), category) == mWaiting.end())
            mWaiting.push_back(category);
        return;
    }
    category->Sort(TreeComparator(new AttributeNameComparator));
}

void Props::SortWaiting() {
    std::vector<Attribute*> waiting;
    // The list is taken over whole, so mWaiting is already empty when the sorting starts.
    waiting.swap(mWaiting);
    for (Attribute* category : waiting)
        category->Sort(TreeComparator(new AttributeNameComparator));
}

// Batches nest by counting: with two open, the inner one's end brings the count from 2 to 1 and
// sorts nothing, and the outer one's end brings it to 0 and sorts. A null table is allowed; any
// other must outlive the batch.
Props::Batch::Batch(Props* props) : mProps(props) {
    if (mProps)
        ++mProps->mBatches;
}

Props::Batch::~Batch() {
    if (mProps && --mProps->mBatches == 0)
        mProps->SortWaiting();
}

void Props::RemoveAttribute(Attribute* attribute) {
    if (attribute == nullptr)
        Throw_(err_AssertFailed);
    const auto found = mNames.find(attribute->GetName());
    // The name may meanwhile stand for a later attribute, whose entry must stay. The entry is
    // found by the attribute's present name, so call this before that name changes or the
    // attribute is deleted.
    if (found != mNames.end() && found->second == attribute)
        mNames.erase(found);
    mGeneration = ++sGenerations;
}

bool Props::SetDefault(const std::string& name, const std::string& text) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute->IsValid())
        return false;
    attribute->SetDefault(text);
    return true;
}

// Calls `make` only when the name is free. An attribute found below the parent is answered as it
// is: its kind, type and editability are not compared with what was asked for.
Attribute* Props::Make(const std::string& name, Attribute* parent,
                       const std::function<Attribute*(Attribute*)>& make) {
    // Looked up as the attribute would be named, so that a name written with blanks or
    // punctuation finds the attribute it made before instead of making a second one.
    if (parent == nullptr)
        return nullptr; // an attribute outside the tree would have no owner
    Attribute* existing = GetAttribute(Attribute::NormalisedName(name));
    if (!existing->IsValid()) {
        Attribute* made = make(parent);
        AddAttribute(made);
        return made;
    }
    return existing->IsDescendedFrom(parent) ? existing : nullptr;
}

template <typename Kind>
Attribute* Props::MakeKind(const std::string& name, const std::string& parentName) {
    // An undefined parent name gives the null attribute rather than a null pointer, so Make goes
    // on and builds below it.
    return Make(name, GetAttribute(parentName),
                [&](Attribute* p) -> Attribute* { return new Kind(name, p); });
}

Attribute* Props::CreateBasicAttribute(const std::string& name, Attribute* parent, bool editable,
                                       int type) {
    return Make(name, parent, [&](Attribute* p) -> Attribute* {
        return new BasicAttribute(name, p, editable, type);
    });
}

Attribute* Props::CreateBasicAttribute(const std::string& name, const std::string& parentName,
                                       bool editable, int type) {
    return CreateBasicAttribute(name, GetAttribute(parentName), editable, type);
}

Attribute* Props::CreateBasicAttribute(const std::string& name) {
    return CreateBasicAttribute(name, mRoot, false, Value::kString);
}

Attribute* Props::CreatePreferenceAttribute(const std::string& name, const std::string& parentName,
                                            int preferenceIndex, bool editable, int type) {
    return Make(name, GetAttribute(parentName), [&](Attribute* p) -> Attribute* {
        return new PreferenceAttribute(name, p, preferenceIndex, editable, type);
    });
}

Attribute* Props::CreateNameAttribute(const std::string& name, const std::string& parentName) {
    return MakeKind<::NameAttribute>(name, parentName);
}

Attribute* Props::CreateTextAttribute(const std::string& name, const std::string& parentName) {
    return MakeKind<TextAttribute>(name, parentName);
}

Attribute* Props::CreatePrototypeAttribute(const std::string& name, const std::string& parentName) {
    return MakeKind<PrototypeAttribute>(name, parentName);
}

Attribute* Props::CreateParentAttribute(const std::string& name, const std::string& parentName) {
    return MakeKind<ParentAttribute>(name, parentName);
}

// An attribute with children serves as a heading, so it can't be chosen. The count after adding is
// the new item's number, as items count from 1.
void Props::AddToMenu(SMenu* menu, Attribute* attribute) {
    menu->AddUTF(attribute->GetName(), 0);
    if (attribute->HasChildren())
        menu->Disable(menu->GetCount());
}

void Props::AddWalk(SMenu* menu, Attribute* first, bool editableOnly, bool builtIn) {
    Attribute* a = first;
    while (a != nullptr) {
        // The "User" attributes have their own section, filled by AddAllToMenu before this walk.
        if (builtIn && a->GetName() == kUser)
            return;
        // A hidden attribute is passed over alone, its children still being visited; one not
        // visible in the editor, or "HTML" in the built-in walk, is passed over with everything
        // below it.
        if (!a->IsValid() || a->IsHidden()) {
            a = a->Next();
            continue;
        }
        if (!a->VisibleInEditor() || (builtIn && a->GetName() == kHTML)) {
            a = PastSubtree(a);
            continue;
        }
        // "System" gets no line of its own. An attribute dropped here for not being editable still
        // has its children walked, so they can appear without their heading.
        if (!(builtIn && a->GetName() == kSystem) && !(editableOnly && !a->IsEditable()))
            AddToMenu(menu, a);
        a = a->Next();
    }
}

void Props::AddAllToMenu(SMenu* menu, bool editableOnly) {
    Attribute* user = GetAttribute(kUser);
    if (user->IsValid() && user->HasChildren()) {
        menu->Add(kUser, 0);
        menu->Disable(menu->GetCount());
        AddWalk(menu, user->Son(), editableOnly, false);
        menu->AddSeparator();
    }
    Attribute* system = GetAttribute(kSystem);
    if (system->IsValid())
        AddWalk(menu, system, editableOnly, true);
}

void Props::BuildMenu(SMenu* menu, bool editableOnly) {
    const int current = menu->GetCurrentItem();
    menu->Clear();
    menu->Add(kDontSort, 0);
    menu->AddSeparator();
    AddAllToMenu(menu, editableOnly);
    menu->SetCurrentItem(current);
}

void Props::BuildMenu(SMenu* menu, const std::string& categoryName) {
    const int current = menu->GetCurrentItem();
    // The text is read before Clear, as the number alone would not tell whether the same attribute
    // is still there afterwards.
    const std::string currentText = current > 0 ? menu->GetString(current) : std::string();
    const Attribute* category = GetAttribute(categoryName);
    if (menu->GetCount() > 0 && category->Son() != nullptr &&
        category->Son()->GetName() == menu->GetString(1))
        return;
    menu->Clear();
    for (const Attribute* a = category->Son(); a != nullptr; a = a->Brother()) {
        if (!a->IsValid() || a->IsHidden() || !a->VisibleInEditor())
            continue;
        menu->AddUTF(a->GetName(), 0);
        if (!a->IsEditable())
            menu->Italic(menu->GetCount());
    }
    // The choice returns only if its number still carries the same text: "Width" at 3 is chosen
    // again if it is still at 3, but not if it has moved to 4.
    if (current > 0 && current <= menu->GetCount() && menu->GetString(current) == currentText)
        menu->SetCurrentItem(current);
}

void Props::BuildTypesMenu(SMenu* menu) {
    if (menu->GetCount() != 0)
        return;
    const int current = menu->GetCurrentItem();
    for (const Attribute* a = GetAttribute(kSystem)->Son(); a != nullptr; a = a->Brother()) {
        // Being not editable and having children is what marks a category here, so one with
        // nothing in it is left out.
        if (a->IsValid() && !a->IsHidden() && a->VisibleInEditor() && !a->IsEditable() &&
            a->HasChildren())
            menu->AddUTF(a->GetName(), 0);
    }
    menu->Add(kUser, 0);
    if (current != 0)
        menu->SetCurrentItem(current);
}
