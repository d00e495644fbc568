/*
 * Carries settings between a note and the dialog of its property sheet. FillFrom and SortOf load
 * them from the note, the Show methods put them in the panes, the Adapt methods replace them when
 * another prototype is chosen, and ReadSort and WriteSort take the sort settings back out of the
 * panes and into the note. Writing goes through the SetIfNotInherited forms, which compare with
 * mPrototype, so the chosen prototype has to be in place before them. PrototypeAt reads the list
 * that ShowPrototypes keeps, so the pop-up has to be filled before an item can be looked up.
 */
#include "actions/AbstractSpec.h"

#include "actions/PrototypeMenu.h"
#include "actions/SheetDialog.h"
#include "hypertext/Hypertext.h"
#include "language/Action.h"
#include "language/AgentQuery.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PDialog.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LPopupButton.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

// The text as a decimal integer; none when it does not start with one.
std::optional<long> DecimalInteger(const std::string& text) {
    // Leading blanks and trailing text are accepted: "12px" gives 12, while "" and "px" give none.
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise turn a good number into none.
    errno = 0;
    const long n = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE)
        return std::nullopt;
    return n;
}

} // namespace

AbstractSpec::~AbstractSpec() = default;

// Empty also stands for an attribute that is not valid, so a caller cannot tell a missing default
// from an empty one.
std::string AbstractSpec::DocumentDefault(const Hypertext* hypertext,
                                          const std::string& attribute) {
    if (hypertext == nullptr)
        return {};
    const Attribute* a = hypertext->GetAttribute(attribute);
    return a != nullptr && a->IsValid() ? a->GetDefaultValueAsXML(hypertext) : std::string();
}

// The comparison is with the sheet's prototype, which may not yet be the note's. With "a"
// inherited, writing "b" sets it on the note; writing "a" to a note that shows "b" removes the
// note's own value.
void AbstractSpec::SetIfNotInherited(Node* note, const std::string& attribute,
                                     const std::string& value) const {
    const std::string inherited = mPrototype ? mPrototype->GetString(attribute)
                                             : DocumentDefault(note->GetHypertext(), attribute);
    if (inherited != value)
        note->Set(attribute, value);
    else if (note->GetString(attribute) != value)
        note->Remove(attribute);
}

void AbstractSpec::SetIfNotInherited(Node* note, const std::string& attribute, bool value) const {
    // Stays unset when there is neither a prototype nor a document, which is different from
    // inheriting false.
    std::optional<bool> inherited;
    if (mPrototype)
        inherited = mPrototype->GetBoolean(attribute);
    else if (note->GetHypertext())
        inherited = note->GetDefaultAsBoolean(attribute);
    const bool current = note->GetBoolean(attribute);
    // With nothing to inherit from, only a change is written.
    if (!inherited ? current != value : *inherited != value)
        note->SetBoolean(attribute, value);
    else if (current != value)
        note->Remove(attribute);
}

void AbstractSpec::SetIfNotInheritedInt(Node* note, const std::string& attribute,
                                        long value) const {
    // A default that is not a number, such as an empty one, leaves this unset; the value is then
    // written only when the note shows another.
    std::optional<long> inherited;
    if (mPrototype)
        inherited = mPrototype->GetLong(attribute);
    else
        inherited = DecimalInteger(DocumentDefault(note->GetHypertext(), attribute));
    // Compared as doubles so that a fraction counts as a difference: a note showing 2.5 differs
    // from the value 2, and its own value is not taken for the whole number.
    const bool differs = note->GetDouble(attribute) != double(value);
    if (!inherited ? differs : *inherited != value)
        note->SetLong(attribute, value);
    else if (differs)
        note->Remove(attribute);
}

bool AbstractSpec::ToBoolean(const std::string& text) const {
    // Other texts count as true, "0" and "FALSE" among them.
    return !(text.empty() || text == "false" || text == "False");
}

bool AbstractSpec::HasImmediate(Node* note, const std::string& attribute) const {
    // A null note has no value of its own, so a sheet without a note can ask too.
    return note != nullptr && note->HasImmediate(attribute);
}

void AbstractSpec::AdaptToPrototype(PDialog& dialog, Node* prototype, const std::string& attribute,
                                    std::string& value, long pane) const {
    // Choosing no prototype leaves both the value and its pane alone.
    if (prototype == nullptr)
        return;
    const std::string adapted = prototype->GetString(attribute);
    // The test is against the sheet's value, not the pane's content; when they agree the pane is
    // left untouched.
    if (adapted == value)
        return;
    value = adapted;
    SheetDialog::ShowIn(dialog, pane, value);
}

void AbstractSpec::AdaptToPrototype(PDialog& dialog, Node* prototype, const std::string& attribute,
                                    bool& value, long pane) const {
    if (prototype == nullptr)
        return;
    const bool adapted = prototype->GetBoolean(attribute);
    if (adapted == value)
        return;
    value = adapted;
    dialog.SetCheckbox(pane, value);
}

void AbstractSpec::AdaptPopupToPrototype(PDialog& dialog, Node* prototype,
                                         const std::string& attribute, std::string& value,
                                         long pane) const {
    if (prototype == nullptr)
        return;
    const std::string adapted = prototype->GetString(attribute);
    if (adapted == value)
        return;
    value = adapted;
    // The choice is found by its text, so the value has to be the title of an item in the pop-up.
    dialog.SelectUTF8PopupButtonChoice(pane, value);
}

bool AbstractSpec::ValidateAction(Hypertext* hypertext, const std::string& text) const {
    // The action is built for this check alone and goes away with the expression.
    return text.empty() || AgentAction(hypertext, text).IsValid();
}

bool AbstractSpec::ValidateQuery(Hypertext* hypertext, const std::string& text) const {
    if (text.empty())
        return true;
    AgentQuery query(hypertext, nullptr, text, true);
    // Validity is asked after parsing, since it is the parse that judges the text.
    query.Parse();
    return query.IsValid();
}

void AbstractSpec::SetPrototype(Node* note, Node* prototype) {
    if (note != nullptr)
        note->SetPrototype(prototype, true);
}

void AbstractSpec::ShowPrototypes(SheetDialog& dialog, Hypertext* hypertext, Node* note,
                                  long pane) {
    // Null when the dialog has no such pop-up; the list is still built then, with a menu made from
    // no control.
    auto* prototypes = dialog.Get<LPopupButton>(pane);
    // The menu is a temporary that lives until the end of this statement, long enough for the
    // items to be added but not to be kept. List and menu come from the same build, which keeps
    // item numbers and list positions in step.
    mPrototypeList = BuildPrototypeMenu(
        hypertext, mPrototype, note,
        SMenu::Create(prototypes ? static_cast<LMenuController*>(prototypes) : nullptr).get());
}

bool AbstractSpec::AcceptActions(SheetDialog& dialog, Hypertext* hypertext,
                                 std::initializer_list<long> panes) const {
    // Stops at the first text that fails, so the panes after it are not looked at until the user
    // accepts again.
    for (long pane : panes) {
        if (!ValidateAction(hypertext, dialog.ReadText(pane))) {
            dialog.Reject(pane);
            return false;
        }
    }
    return true;
}

std::vector<Node*> AbstractSpec::BuildPrototypeMenu(Hypertext* hypertext, Node* currentPrototype,
                                                    Node* note, SMenu* menu) {
    // A note still to be made stands in the set as none.
    PrototypeMenu prototypes(menu, hypertext, currentPrototype, note, NodeVector({note}));
    // Has to come before Build, which makes both the items and the list returned below.
    prototypes.IncludePrivateNotes(true);
    prototypes.Build();
    return prototypes.GetPrototypeList();
}

Node* AbstractSpec::PrototypeAt(int item) const {
    const int index = item - PrototypeMenu::kFirstPrototypeItem;
    // Items up to the separator would give a negative index, so they are turned away before the
    // cast to an unsigned one. With two prototypes, item 3 is index 0, item 4 is index 1, and item
    // 5 gives null.
    if (item <= PrototypeMenu::kNoneItem + 1 || index >= int(mPrototypeList.size()))
        return nullptr;
    return mPrototypeList[std::size_t(index)];
}

void AbstractSpec::FillFrom(Node* note) {
    // The note must not be null. The prototype comes from the original, whereas the flag below is
    // asked of the note itself.
    mPrototype = note->Original()->GetPrototype();
    mNewNote = false;
    mIsPrototype = note->CanBePrototype();
}

SortSettings AbstractSpec::SortOf(const Node* note) {
    // Filled by position: the order must follow the fields of SortSettings, and two strings
    // swapped here would still compile.
    return SortSettings{note->GetString("Sort"),          note->GetString("SortAlso"),
                        note->GetString("SortTransform"), note->GetString("SortAlsoTransform"),
                        note->GetBoolean("SortBackward"), note->GetBoolean("SortBackwardAlso")};
}

void AbstractSpec::ShowSort(SheetDialog& dialog, const SortSettings& sort, const SortPanes& panes) {
    // The attribute menus are built for the document and then show the setting; the transform
    // menus already have their items and only need a choice.
    dialog.FillSortMenu(panes.sort, sort.sort);
    dialog.FillSortMenu(panes.sortAlso, sort.sortAlso);
    dialog.SelectPopupButtonChoice(panes.transform, sort.transform);
    dialog.SelectPopupButtonChoice(panes.alsoTransform, sort.alsoTransform);
    dialog.SetCheckbox(panes.backward, sort.backward);
    dialog.SetCheckbox(panes.backwardAlso, sort.backwardAlso);
}

void AbstractSpec::ReadSort(const SheetDialog& dialog, SortSettings& sort, const SortPanes& panes) {
    // SortChoice is the counterpart of FillSortMenu, whose first item, "don't sort", is not an
    // attribute; the transforms are read as plain item texts.
    sort.sort = dialog.SortChoice(panes.sort);
    sort.sortAlso = dialog.SortChoice(panes.sortAlso);
    sort.transform = dialog.GetPopupButtonChoice(panes.transform);
    sort.alsoTransform = dialog.GetPopupButtonChoice(panes.alsoTransform);
    sort.backward = dialog.GetCheckbox(panes.backward);
    sort.backwardAlso = dialog.GetCheckbox(panes.backwardAlso);
}

void AbstractSpec::AdaptSortToPrototype(PDialog& dialog, Node* prototype, SortSettings& sort,
                                        const SortPanes& panes) const {
    // Each setting is compared and shown separately, so only the panes whose value changes are
    // touched. A null prototype changes none of the six.
    AdaptPopupToPrototype(dialog, prototype, "Sort", sort.sort, panes.sort);
    AdaptPopupToPrototype(dialog, prototype, "SortAlso", sort.sortAlso, panes.sortAlso);
    AdaptPopupToPrototype(dialog, prototype, "SortTransform", sort.transform, panes.transform);
    AdaptPopupToPrototype(dialog, prototype, "SortAlsoTransform", sort.alsoTransform,
                          panes.alsoTransform);
    AdaptToPrototype(dialog, prototype, "SortBackward", sort.backward, panes.backward);
    AdaptToPrototype(dialog, prototype, "SortBackwardAlso", sort.backwardAlso, panes.backwardAlso);
}

void AbstractSpec::WriteSort(Node* note, const SortSettings& sort) const {
    // Each attribute is decided separately, so a note may own its "Sort" and still inherit
    // "SortBackward". The two directions are bool and pick the boolean form.
    SetIfNotInherited(note, "Sort", sort.sort);
    SetIfNotInherited(note, "SortAlso", sort.sortAlso);
    SetIfNotInherited(note, "SortTransform", sort.transform);
    SetIfNotInherited(note, "SortAlsoTransform", sort.alsoTransform);
    SetIfNotInherited(note, "SortBackward", sort.backward);
    SetIfNotInherited(note, "SortBackwardAlso", sort.backwardAlso);
}
