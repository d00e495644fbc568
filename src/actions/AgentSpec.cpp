/*
 * Moves an agent's settings from the note into members, through a dialog, and back into a note.
 * The constructor reads the note, Ask edits the members, and Set writes them, so a caller runs Set
 * after Ask answers true. Fields are read back only after an accepted OK, but a prototype chosen
 * in the dialog is kept at once. Two lambdas share the state of the running dialog: one hears its
 * messages, the other decides whether OK may end it.
 */
#include "actions/AgentSpec.h"

#include "actions/SheetDialog.h"
#include "model/Node.h"
#include "platform/SMenu.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/ColorMenus.h"
#include "views/QueryPane.h"

#include <cmath>
#include <limits>

namespace {

constexpr long kName = 3;
constexpr long kQuery = 4;
constexpr long kAction = 5;
constexpr long kRule = 6;
constexpr long kPriority = 22;
constexpr long kColour = 30;
constexpr long kColourModifier = 31;
constexpr long kColourSwatch = 32;
constexpr long kCaseSensitive = 40;
constexpr long kPrototype = 50;
constexpr long kIsPrototype = 51;
constexpr long kCondition = 110;
constexpr SortPanes kSortPanes{10, 11, 12, 13, 20, 21};
constexpr long kQueryPane = 7000;
constexpr long kSecondQueryPane = 7001;

// A stored priority as a whole number, truncated toward zero and kept in 32 bits.
long WholePriority(double value) {
    // NaN fails both range tests below and would reach the cast, whose result is then undefined.
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    // The limits are compared as doubles before the cast, because converting an out-of-range
    // double to an integer is undefined. Thus 1e12 and infinity both give the 32-bit maximum,
    // while -1.9 has already become -1.
    if (whole <= double(std::numeric_limits<SInt32>::min()))
        return std::numeric_limits<SInt32>::min();
    if (whole >= double(std::numeric_limits<SInt32>::max()))
        return std::numeric_limits<SInt32>::max();
    return long(whole);
}

} // namespace

// Items count from 1, which leaves 0 free for no match: priority 10 at index 3 is item 4, and
// priority 7 gives 0.
int AgentSpec::PriorityItem(long priority) {
    for (int i = 0; i < int(std::size(kPriorities)); ++i)
        if (kPriorities[i] == priority)
            return i + 1;
    return 0;
}

AgentSpec::AgentSpec() = default;

// The agent must not be null. A colour the original only has by default is held as "normal" rather
// than as the colour it resolves to.
AgentSpec::AgentSpec(Node* agent)
    : mName(agent->Name()), mQuery(agent->GetString("AgentQuery")),
      mAction(agent->GetString("AgentAction")), mSort(SortOf(agent)),
      mColor(agent->Original()->UsesDefault("Color") ? std::string("normal")
                                                     : agent->GetString("Color")),
      mRule(agent->GetString("Rule")), mCaseSensitive(agent->GetBoolean("AgentCaseSensitive")),
      mNote(agent), mPriority(WholePriority(agent->GetDouble("AgentPriority"))) {
    FillFrom(agent);
}

AgentSpec::~AgentSpec() = default;

void AgentSpec::DoChoosePrototype(PDialog& dialog, Node* prototype) {
    mPrototype = prototype;
    AdaptToPrototype(dialog, prototype, "AgentAction", mAction, kAction);
    AdaptToPrototype(dialog, prototype, "Rule", mRule, kRule);
    AdaptToPrototype(dialog, prototype, "AgentQuery", mQuery, kQuery);
    AdaptSortToPrototype(dialog, prototype, mSort, kSortPanes);
}

bool AgentSpec::Ask(Hypertext* hypertext) {
    SheetDialog dialog(kDialogID, hypertext);

    dialog.ShowText(kName, mName);
    dialog.ShowText(kQuery, mQuery);
    dialog.ShowText(kAction, mAction);
    dialog.SetCheckbox(kCaseSensitive, mCaseSensitive);
    dialog.SetCheckbox(kIsPrototype, mIsPrototype);

    ShowPrototypes(dialog, hypertext, mNote, kPrototype);
    // A new note takes on its preset prototype as if the user had just chosen it; an existing one
    // keeps its own values.
    if (mNewNote)
        DoChoosePrototype(dialog, mPrototype);

    ColorMenus& colours = dialog.BindColors(0, kColour, kColourModifier, kColourSwatch);
    colours.Set(mColor);

    auto* first = dialog.Get<QueryPane>(kQueryPane);
    auto* second = dialog.Get<QueryPane>(kSecondQueryPane);
    for (QueryPane* pane : {first, second}) {
        // Either pane may be missing, so each use of one is guarded; a missing pane adds empty
        // text to the query.
        if (pane) {
            pane->BuildAttributeMenu(hypertext);
            pane->AddListener(&dialog);
        }
    }
    dialog.ShowPane(kSecondQueryPane, false);

    dialog.ShowText(kRule, mRule);
    ShowSort(dialog, mSort, kSortPanes);
    if (const int item = PriorityItem(mPriority))
        dialog.SelectPopupButtonChoice(kPriority, item);

    // A priority none of the items stands for is not changed behind the user's back: OK is
    // refused until one is chosen.
    bool priorityChosen = PriorityItem(mPriority) != 0;
    // The checks run in order and the first failure refuses OK. Captured by reference,
    // priorityChosen shows here what the message handler has set meanwhile.
    const auto accept = [&] {
        if (!AcceptActions(dialog, hypertext, {kAction, kRule}))
            return false;
        if (!priorityChosen) {
            dialog.Reject(kPriority);
            return false;
        }
        // The query pane is a form, not a field: the query it writes is checked where it
        // stands.
        if (!ValidateQuery(hypertext, dialog.ReadText(kQuery))) {
            dialog.Reject(kQuery);
            return false;
        }
        return true;
    };
    const auto hear = [&](MessageT message) {
        switch (message) {
        case kPrototype:
            DoChoosePrototype(dialog, PrototypeAt(dialog.GetCtlValue(kPrototype)));
            break;
        case kCondition:
        case QueryPane::msg_TextChanged:
        case QueryPane::msg_Search: {
            // Item 1 uses the first pane alone. With panes "a" and "b", item 2 writes "a&b" and
            // item 3 "a|b". The result replaces the whole query field, including text typed there
            // by hand.
            const int condition = dialog.GetCtlValue(kCondition);
            dialog.ShowPane(kSecondQueryPane, condition != 1);
            std::string query = first ? first->Get() : std::string();
            if (condition == 2 || condition == 3)
                query += (condition == 2 ? "&" : "|") + (second ? second->Get() : std::string());
            dialog.SetEditText(kQuery, query);
            break;
        }
        case kPriority:
            SysBeep(10);
            priorityChosen = true;
            break;
        default:
            break;
        }
    };
    if (!dialog.Run(accept, hear))
        return false;

    mName = dialog.ReadText(kName);
    mQuery = dialog.ReadText(kQuery);
    mAction = dialog.ReadText(kAction);
    ReadSort(dialog, mSort, kSortPanes);
    mColor = colours.Get();
    mCaseSensitive = dialog.GetCheckbox(kCaseSensitive);
    mRule = dialog.ReadText(kRule);
    mIsPrototype = dialog.GetCheckbox(kIsPrototype);
    const int item = dialog.GetCtlValue(kPriority);
    // The inverse of PriorityItem: item 4 reads index 3, priority 10. An item outside the list
    // leaves the old priority.
    if (item >= 1 && item <= int(std::size(kPriorities)))
        mPriority = kPriorities[item - 1];
    return true;
}

void AgentSpec::Set(Node* agent) const {
    ThrowIf_(agent == nullptr);
    agent->SetName(mName);
    SetIfNotInherited(agent, "AgentQuery", mQuery);
    SetIfNotInherited(agent, "AgentAction", mAction);
    WriteSort(agent, mSort);
    SetIfNotInherited(agent, "AgentCaseSensitive", mCaseSensitive);
    SetIfNotInherited(agent, "Rule", mRule);
    SetIfNotInheritedInt(agent, "AgentPriority", mPriority);
    // Writes only a colour that differs from the one the agent already answers, so an unchanged
    // inherited colour does not become its own.
    if (mColor != agent->GetString("Color"))
        agent->SetColor(mColor);
    agent->SetBoolean("IsPrototype", mIsPrototype);
    SetPrototype(agent, mPrototype);
}
