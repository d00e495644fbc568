/*
 * Holds an adornment's settings while the user edits them in a dialog. The constructor copies them
 * from the adornment, Ask shows them and reads them back once the dialog is accepted, and Set
 * writes them to an adornment in one batch of changes. While the dialog runs, choosing a prototype
 * changes the held values at once through DoChoosePrototype, and the query panes rewrite the query
 * field, whose text is the one that is checked and kept.
 */
#include "actions/AdornmentSpec.h"

#include "actions/AgentSpec.h"
#include "actions/SheetDialog.h"
#include "app/VersionInfo.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/CNode.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/ColorMenus.h"
#include "views/QueryPane.h"

#include <iterator>

namespace {

// Pane numbers of the sheet's dialog. Those of the prototype and condition pop-ups are also the
// messages by which Ask hears of a new choice, so a changed number affects both uses.
constexpr long kQuery = 4;
constexpr long kOnAdd = 5;
constexpr long kRule = 6;
constexpr long kName = 11;
constexpr long kAlignment = 13;
constexpr long kPriority = 22;
constexpr long kColour = 30;
constexpr long kColourModifier = 31;
constexpr long kColourSwatch = 32;
constexpr long kNameColour = 33;
constexpr long kNameColourModifier = 34;
constexpr long kNameColourSwatch = 35;
constexpr long kLock = 40;
constexpr long kIsPrototype = 45;
constexpr long kSticky = 50;
constexpr long kPrototype = 60;
constexpr long kCaseSensitive = 70;
constexpr long kCondition = 110;
// Given in the field order of SortPanes: two attributes, their two transforms, then their two
// directions.
constexpr SortPanes kSortPanes{210, 211, 212, 213, 220, 221};
constexpr long kQueryPane = 7000;
constexpr long kSecondQueryPane = 7001;

// The first version that offers lock and sticky in the sheet.
const Version kLockAndSticky(2, 4, 0);

} // namespace

AdornmentSpec::AdornmentSpec() = default;

// The adornment must not be null. A colour it does not own is held as "normal" instead of the
// inherited colour's name, and mExisting keeps Ask from replacing lock and sticky with the
// document's defaults.
AdornmentSpec::AdornmentSpec(Node* adornment)
    : mNote(adornment), mColor(adornment->UsesDefault("Color") ? std::string("normal")
                                                               : adornment->GetString("Color")),
      mName(adornment->Name()), mNameColor(adornment->GetString("NameColor")),
      mOnAdd(adornment->GetString("OnAdd")), mRule(adornment->GetString("Rule")),
      mLock(adornment->IsLocked()), mSticky(adornment->IsSticky()), mExisting(true),
      mQuery(adornment->GetString("AgentQuery")), mPriority(adornment->GetLong("AgentPriority")),
      mSort(SortOf(adornment)), mCaseSensitive(adornment->GetBoolean("AgentCaseSensitive")) {
    // The alignment can be read only from a CNode; another kind of node keeps the member's initial
    // value.
    if (auto* concrete = dynamic_cast<CNode*>(adornment))
        mNameAlignment = concrete->GetNameAlignment();
    FillFrom(adornment);
}

AdornmentSpec::~AdornmentSpec() = default;

// The names serve both as choices of the pop-up and as the stored "NameAlignment" value, so they
// must agree with AlignmentCode. A code without a name of its own shows as "Normal".
std::string AdornmentSpec::AlignmentString() const {
    switch (mNameAlignment) {
    case -2:
        return "Left";
    case 1:
        return "Center";
    case -1:
        return "Right";
    default:
        return "Normal";
    }
}

// Turns the names of AlignmentString back into codes: "Left" gives -2, and "Normal" or an unknown
// text gives 0.
int AdornmentSpec::AlignmentCode(const std::string& text) {
    if (text == "Left")
        return -2;
    if (text == "Center")
        return 1;
    return text == "Right" ? -1 : 0;
}

bool AdornmentSpec::UsesDefaultValue(const Node* note, const std::string& attribute) const {
    return note != nullptr && note->UsesDefault(attribute);
}

Version AdornmentSpec::ApplicationVersion() const { return VersionInfo::GetVersion(); }

void AdornmentSpec::DoChoosePrototype(PDialog& dialog, Hypertext* hypertext, Node* prototype) {
    mPrototype = prototype;
    // Whatever the prototype, the colour starts again from the inherited one.
    auto* sheet = dynamic_cast<SheetDialog*>(&dialog);
    // Used when the dialog is not a SheetDialog, and gone on return. A SheetDialog keeps its menus
    // in slot 0, where Ask later reads the chosen colour.
    ColorMenus unbound(dialog, hypertext, kColour, kColourModifier, kColourSwatch);
    ColorMenus& colours =
        sheet ? sheet->BindColors(0, kColour, kColourModifier, kColourSwatch) : unbound;
    colours.CanBeTransparent();
    colours.Set("normal");

    AdaptToPrototype(dialog, prototype, "OnAdd", mOnAdd, kOnAdd);
    AdaptToPrototype(dialog, prototype, "Rule", mRule, kRule);
    // A query that belongs to the adornment itself survives a change of prototype; an inherited
    // one is replaced by that of the new prototype.
    if (!HasImmediate(mNote, "AgentQuery"))
        AdaptToPrototype(dialog, prototype, "AgentQuery", mQuery, kQuery);
    AdaptSortToPrototype(dialog, prototype, mSort, kSortPanes);
}

bool AdornmentSpec::Ask(Hypertext* hypertext) {
    SheetDialog dialog(kDialogID, hypertext);

    // A new adornment starts with the document's defaults, asked through its root; without a
    // document or a root the two flags stay as they are.
    if (!mExisting) {
        if (Node* root = hypertext ? hypertext->Root() : nullptr) {
            mLock = root->GetDefaultAsBoolean("Lock");
            mSticky = root->GetDefaultAsBoolean("Sticky");
        }
    }
    dialog.ShowText(kName, mName);
    dialog.ShowText(kQuery, mQuery, false);
    dialog.SetCheckbox(kCaseSensitive, mCaseSensitive);
    dialog.SetCheckbox(kIsPrototype, mIsPrototype);
    dialog.ShowText(kOnAdd, mOnAdd);
    dialog.ShowText(kRule, mRule);

    ShowPrototypes(dialog, hypertext, mNote, kPrototype);
    // Comes after the texts are shown, so that adapted values replace them, and before the colours
    // are set, because it resets the colour menu to "normal" and mColor has to win.
    if (mNewNote)
        DoChoosePrototype(dialog, hypertext, mPrototype);

    ColorMenus& colours = dialog.BindColors(0, kColour, kColourModifier, kColourSwatch);
    colours.CanBeTransparent();
    colours.Set(mColor);
    // Slot 1 is the name's colour and slot 0 the adornment's; the same numbers read them back
    // after the dialog.
    ColorMenus& nameColours =
        dialog.BindColors(1, kNameColour, kNameColourModifier, kNameColourSwatch);
    nameColours.CanBeAutomatic();
    nameColours.Set(mNameColor);

    if (dialog.GetPane(kSortPanes.sort) && dialog.GetPane(kSortPanes.sortAlso))
        ShowSort(dialog, mSort, kSortPanes);
    auto* first = dialog.Get<QueryPane>(kQueryPane);
    auto* second = dialog.Get<QueryPane>(kSecondQueryPane);
    // The form works with both panes or not at all, since a combined query needs the two. The
    // second stays hidden until a condition asks for it.
    const bool queryPanes = first && second;
    if (queryPanes) {
        for (QueryPane* pane : {first, second}) {
            pane->BuildAttributeMenu(hypertext);
            pane->AddListener(&dialog);
        }
        dialog.ShowPane(kSecondQueryPane, false);
    }
    // ShowSort is skipped when a sort pop-up is missing, so the directions are set here for that
    // case too.
    dialog.SetCheckbox(kSortPanes.backward, mSort.backward);
    dialog.SetCheckbox(kSortPanes.backwardAlso, mSort.backwardAlso);
    if (ApplicationVersion() < kLockAndSticky) {
        // The panes are hidden, not removed: they are still filled below and read back on
        // acceptance.
        dialog.ShowPane(kLock, false);
        dialog.ShowPane(kSticky, false);
    }
    // Item 0 means the priority has no item in the pop-up, and then nothing is selected.
    if (const int item = AgentSpec::PriorityItem(mPriority))
        dialog.SelectPopupButtonChoice(kPriority, item);
    dialog.SetCheckbox(kLock, mLock);
    dialog.SetCheckbox(kSticky, mSticky);
    dialog.SelectPopupButtonChoice(kAlignment, AlignmentString());
    dialog.LatentSub(kName);

    const auto accept = [&] {
        // The query pane is a form, not a field: the query it writes is checked where it
        // stands.
        if (!ValidateQuery(hypertext, dialog.ReadText(kQuery))) {
            dialog.Reject(kQuery);
            return false;
        }
        // Reached once the query has passed, so the user is sent to one bad pane at a time.
        return AcceptActions(dialog, hypertext, {kOnAdd, kRule});
    };
    const auto hear = [&](MessageT message) {
        if (message == kPrototype) {
            // The item is looked up in the list ShowPrototypes kept; "none" gives null, which
            // resets the colour and leaves the texts alone.
            DoChoosePrototype(dialog, hypertext, PrototypeAt(dialog.GetCtlValue(kPrototype)));
        } else if ((message == kCondition || message == QueryPane::msg_TextChanged) && queryPanes) {
            const int condition = dialog.GetCtlValue(kCondition);
            dialog.ShowPane(kSecondQueryPane, condition != 1);
            std::string query = first->Get();
            // Condition 2 joins the queries with "&" and 3 with "|": from A and B come A&B or A|B.
            // With any other value the first pane's query stands alone.
            if (condition == 2 || condition == 3)
                query += (condition == 2 ? "&" : "|") + second->Get();
            // Replaces whatever the field held, typed text included.
            dialog.SetEditText(kQuery, query);
        }
    };
    // Until the dialog is accepted, nothing below is read from the panes; values already adapted
    // to a prototype stay adapted even when it is cancelled.
    if (!dialog.Run(accept, hear))
        return false;

    mColor = dialog.Colors(0)->Get();
    mName = dialog.ReadText(kName);
    mNameColor = dialog.Colors(1)->Get();
    mLock = dialog.GetCheckbox(kLock);
    mSticky = dialog.GetCheckbox(kSticky);
    mNameAlignment = AlignmentCode(dialog.GetPopupButtonChoice(kAlignment));
    mIsPrototype = dialog.GetCheckbox(kIsPrototype);
    mOnAdd = dialog.ReadText(kOnAdd);
    mRule = dialog.ReadText(kRule);
    mQuery = dialog.ReadText(kQuery);
    ReadSort(dialog, mSort, kSortPanes);
    mCaseSensitive = dialog.GetCheckbox(kCaseSensitive);
    const int item = dialog.GetCtlValue(kPriority);
    // Items count from 1 and the table from 0, so item 1 takes entry 0. An item outside the table
    // keeps the former priority.
    if (item >= 1 && item <= int(std::size(AgentSpec::kPriorities)))
        mPriority = AgentSpec::kPriorities[item - 1];
    return true;
}

void AdornmentSpec::Set(Node* adornment) const {
    ThrowIf_(adornment == nullptr);
    // Opened before the first write and closed on leaving the method, so that the writes below
    // form one batch, even if one of them throws.
    StChanges batch(adornment);
    if (mColor != adornment->GetString("Color"))
        adornment->SetColor(mColor);
    adornment->SetName(mName);
    // Automatic is the lack of an own name colour, so it is stored by removing the attribute and
    // not as a value.
    if (mNameColor == kAutomatic)
        adornment->Remove("NameColor");
    else
        adornment->Set("NameColor", mNameColor);
    // Lock and sticky become the adornment's own values even when they equal the inherited ones,
    // unlike the settings written through SetIfNotInherited below.
    adornment->SetBoolean("Lock", mLock);
    adornment->SetBoolean("Sticky", mSticky);
    // Code 0 is likewise stored as no value, so "Normal" is not written.
    if (mNameAlignment == 0)
        adornment->Remove("NameAlignment");
    else
        adornment->Set("NameAlignment", AlignmentString());
    SetIfNotInherited(adornment, "OnAdd", mOnAdd);
    SetIfNotInherited(adornment, "Rule", mRule);
    SetIfNotInherited(adornment, "AgentQuery", mQuery);
    SetIfNotInheritedInt(adornment, "AgentPriority", mPriority);
    WriteSort(adornment, mSort);
    SetIfNotInherited(adornment, "AgentCaseSensitive", mCaseSensitive);
    SetIfNotInherited(adornment, "IsPrototype", mIsPrototype);
    // The comparisons above already use the new prototype, but the adornment inherits from it only
    // from here on. If the old prototype's "Rule" is a, the new one's is b and the sheet holds b,
    // the rule is removed above and b shows after this call.
    adornment->SetPrototype(mPrototype, true);
}
