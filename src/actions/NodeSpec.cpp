/*
 * Carries a note's editable properties from a document or note, through the dialog, to the note
 * they are written into. A constructor fills the fields, Ask shows them and reads them back after
 * an accepted OK, and Set writes them. Choosing a prototype passes the fields that follow it
 * through the adapting helpers, both when a new note's dialog is prepared and when the pop-up
 * changes. Key attributes use a marker value for the inherited list, which Set turns into removing
 * the note's own value.
 */
#include "actions/NodeSpec.h"

#include "actions/PrototypeMenu.h"
#include "actions/SheetDialog.h"
#include "foundation/SetList.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/ColorMenus.h"
#include "views/KeyAttributesMenu.h"

namespace {

constexpr long kName = 3;
constexpr long kOnAdd = 5;
constexpr long kRule = 6;
constexpr long kDisplayExpression = 7;
constexpr SortPanes kSortPanes{10, 11, 12, 13, 20, 21};
constexpr long kColour = 30;
constexpr long kColourModifier = 31;
constexpr long kColourSwatch = 32;
constexpr long kIsPrototype = 40;
constexpr long kSeparator = 41;
constexpr long kTemplate = 42;
constexpr long kPrototype = 50;
constexpr long kKeyAttributes = 60;

// The key-attribute button's first two items: no key attributes, and the inherited ones.
constexpr int kNoKeysItem = 1;
constexpr int kDefaultKeysItem = 2;

} // namespace

NodeSpec::NodeSpec(Hypertext* hypertext)
    : mName(DocumentDefault(hypertext, "Name")), mOnAdd(DocumentDefault(hypertext, "OnAdd")),
      mDisplayExpression(DocumentDefault(hypertext, "DisplayExpression")),
      mRule(DocumentDefault(hypertext, "Rule")),
      mColor(kNormal), mSort{DocumentDefault(hypertext, "Sort"),
                             DocumentDefault(hypertext, "SortAlso"),
                             DocumentDefault(hypertext, "SortTransform"),
                             DocumentDefault(hypertext, "SortAlsoTransform"),
                             ToBoolean(DocumentDefault(hypertext, "SortBackward")),
                             ToBoolean(DocumentDefault(hypertext, "SortBackwardAlso"))},
      mKeyAttributes(kDefaultKeys) {
    // The cast gives null for a document of another kind, or for none, and no default prototype is
    // then proposed.
    if (auto* larch = dynamic_cast<Larch*>(hypertext))
        mPrototype = larch->GetDefaultPrototype();
    // Makes Ask run DoChoosePrototype before the dialog runs, so that the fields already follow
    // the proposed prototype.
    mNewNote = true;
    mIsPrototype = ToBoolean(DocumentDefault(hypertext, "IsPrototype"));
}

// The note must not be null. An alias is judged by its original for two fields: an original with
// the default colour gives kNormal, and one without immediate key attributes gives kDefaultKeys.
NodeSpec::NodeSpec(Node* note)
    : mName(note->Name()), mOnAdd(note->GetString("OnAdd")),
      mDisplayExpression(note->GetString("DisplayExpression")), mRule(note->GetString("Rule")),
      mColor(note->Original()->UsesDefault("Color") ? std::string(kNormal)
                                                    : note->GetString("Color")),
      mSort(SortOf(note)), mNote(note),
      mKeyAttributes(HasImmediate(note->Original(), "KeyAttributes")
                         ? note->GetString("KeyAttributes")
                         : std::string(kDefaultKeys)),
      mSeparator(note->GetBoolean("Separator")), mTemplate(note->IsTemplate()) {
    FillFrom(note);
}

NodeSpec::~NodeSpec() = default;

void NodeSpec::DoChoosePrototype(PDialog& dialog, Node* prototype) {
    mPrototype = prototype;
    AdaptToPrototype(dialog, prototype, "OnAdd", mOnAdd, kOnAdd);
    AdaptToPrototype(dialog, prototype, "DisplayExpression", mDisplayExpression,
                     kDisplayExpression);
    AdaptToPrototype(dialog, prototype, "Rule", mRule, kRule);
    AdaptSortToPrototype(dialog, prototype, mSort, kSortPanes);
    AdaptToPrototype(dialog, prototype, "Separator", mSeparator, kSeparator);
    AdaptToPrototype(dialog, prototype, "IsTemplate", mTemplate, kTemplate);
}

bool NodeSpec::Ask(Hypertext* hypertext) {
    SheetDialog dialog(kDialogID, hypertext);
    dialog.GetDialog()->SetDescriptor(mNote ? "Rename" : "Create note");

    dialog.ShowText(kName, mName);
    dialog.ShowText(kOnAdd, mOnAdd);
    dialog.ShowText(kDisplayExpression, mDisplayExpression);
    dialog.ShowText(kRule, mRule);
    dialog.SetCheckbox(kIsPrototype, mIsPrototype);
    dialog.SetCheckbox(kTemplate, mTemplate);
    dialog.SetCheckbox(kSeparator, mSeparator);
    dialog.Enable(kSeparator, mSeparatorAllowed);

    ColorMenus& colours = dialog.BindColors(0, kColour, kColourModifier, kColourSwatch);
    colours.Set(mColor);

    ShowPrototypes(dialog, hypertext, mNote, kPrototype);
    if (mNewNote)
        DoChoosePrototype(dialog, mPrototype);

    KeyAttributesMenu keys(dialog.Get<LBevelButton>(kKeyAttributes));
    keys.Build(hypertext, mKeyAttributes);

    ShowSort(dialog, mSort, kSortPanes);

    const auto accept = [&] { return AcceptActions(dialog, hypertext, {kOnAdd, kRule}); };
    // The key attributes are not read back from the dialog at the end as the other fields are, so
    // mKeyAttributes has to be right after each choice.
    const auto hear = [&](MessageT message) {
        if (message == kKeyAttributes) {
            if (keys.IsChecked(kNoKeysItem)) {
                mKeyAttributes.clear();
            } else if (keys.IsChecked(kDefaultKeysItem)) {
                mKeyAttributes = kDefaultKeys;
            } else {
                // With "Color;Width", picking Width leaves "Color". The marker is not dropped
                // here, so "*default" can stand beside picked names until Set takes it out.
                SetList chosen(mKeyAttributes, ';');
                chosen.do_toggle(keys.GetString(keys.GetCurrentItem()));
                mKeyAttributes = chosen.ToString(";");
            }
            // Rebuilt at once, so that the next choice starts from the new list.
            keys.Build(hypertext, mKeyAttributes);
        } else if (message == kPrototype) {
            DoChoosePrototype(dialog, PrototypeAt(dialog.GetCtlValue(kPrototype)));
        }
    };
    if (!dialog.Run(accept, hear))
        return false;

    mName = dialog.ReadText(kName);
    mColor = colours.Get();
    mOnAdd = dialog.ReadText(kOnAdd);
    mDisplayExpression = dialog.ReadText(kDisplayExpression);
    mRule = dialog.ReadText(kRule);
    ReadSort(dialog, mSort, kSortPanes);
    mIsPrototype = dialog.GetCheckbox(kIsPrototype);
    mTemplate = dialog.GetCheckbox(kTemplate);
    mSeparator = dialog.GetCheckbox(kSeparator);
    // A pop-up item past the list keeps the prototype as it is.
    const int item = dialog.GetCtlValue(kPrototype);
    // Items before the first prototype mean no prototype and clear the choice.
    if (item < PrototypeMenu::kFirstPrototypeItem)
        mPrototype = nullptr;
    else if (Node* chosen = PrototypeAt(item))
        mPrototype = chosen;
    return true;
}

void NodeSpec::Set(Node* note) const {
    ThrowIf_(note == nullptr);
    note->SetName(mName);
    SetIfNotInherited(note, "OnAdd", mOnAdd);
    SetIfNotInherited(note, "Rule", mRule);
    SetIfNotInherited(note, "DisplayExpression", mDisplayExpression);
    WriteSort(note, mSort);
    SetIfNotInherited(note, "Separator", mSeparator);
    SetIfNotInherited(note, "IsTemplate", mTemplate);
    // Written only when it differs from what the note already reads, so an unchanged colour is not
    // stored again.
    if (mColor != note->GetString("Color"))
        note->SetColor(mColor);
    // Unlike the two flags above, this one is written without regard to an inherited value.
    note->SetBoolean("IsPrototype", mIsPrototype);
    // The marker alone removes the note's own value. The empty text left by the no-keys item is
    // stored as it is, so the note has an own but empty list. The marker together with Width is
    // stored as "Width".
    if (mKeyAttributes != kDefaultKeys) {
        SetList keys(mKeyAttributes, ';');
        keys.do_remove(kDefaultKeys);
        note->Set("KeyAttributes", keys.ToString(";"));
    } else {
        note->Remove("KeyAttributes");
    }
    if (note->ChildCount() != 0)
        note->Changed(Node::kChangeChildren);
    // A null prototype is passed on too, so that a choice of none reaches the note.
    note->SetPrototype(mPrototype, true);
}
