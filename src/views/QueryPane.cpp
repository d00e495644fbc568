/*
 * Builds the text of a query from an attribute pop-up, an operator pop-up and a value field. The
 * pane listens to its three controls, adjusts one pop-up to suit the other and passes changes on
 * as its own two messages; a listener then calls Get for the query. Get works from the operator's
 * item number, so the order of the menu items and the cases here must agree. The attribute menu is
 * rebuilt for each document, which is why its choice is carried over by text.
 */
#include "views/QueryPane.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

namespace {

constexpr UInt32 kReturnKey = 13;
constexpr UInt32 kEnterKey = 3;
constexpr int kTextOrName = 1;

const char* const kAttributeItems[] = {"Text or Name", "Text", "Name"};

// The opening of the query for operators 7 to 17.
const char* OperatorFunction(int op) {
    // Item 7 is the first entry and item 17 the last, so items 11 and 12 are "first(" and "last(",
    // the two that Get closes with a count.
    static const char* const kFunctions[] = {
        "inside(",   "descendedFrom(", "linkedTo(", "linkedFrom(", "first(",    "last(",
        "contains(", "word(",          "between(",  "indented(",   "similarTo("};
    return op >= 7 && op <= 17 ? kFunctions[op - 7] : nullptr;
}

// The value as the query parser reads it back: a ")" that closes nothing and a trailing "\"
// would end the value's group early, so each takes a backslash; balanced parentheses and
// escapes stay as typed.
std::string Escaped(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    int depth = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\') {
            out += c;
            // The character after a backslash is copied without being looked at, so a typed "\)"
            // neither gains a second backslash nor changes the depth. By contrast "a)b" becomes
            // "a\)b", and "(a)" stays as it is.
            out += i + 1 < value.size() ? value[++i] : '\\';
        } else if (c == ')' && depth == 0) {
            out += "\\)";
        } else {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            out += c;
        }
    }
    return out;
}

} // namespace

QueryPane::QueryPane(PaneIDT paneID, Rect frame, LCommander* superCommander)
    : LView(paneID, frame), EPane(this), LCommander(superCommander) {
    // Whole pixels only: a width of 200 gives columns of 66, with the last 2 pixels left over.
    const SInt16 third = SInt16((frame.right - frame.left) / 3);
    const SInt16 height = SInt16(frame.bottom - frame.top);
    AddSubPane(std::make_unique<LPopupButton>(kAttributePopup, Rect{0, 0, height, third},
                                              kAttributePopup, 0));
    AddSubPane(std::make_unique<LPopupButton>(kOperatorPopup,
                                              Rect{0, third, height, SInt16(2 * third)},
                                              kOperatorPopup, kOperatorMenuID));
    AddSubPane(std::make_unique<LEditText>(kValueField,
                                           Rect{0, SInt16(2 * third), height, SInt16(3 * third)},
                                           this, std::string(), 255, kValueField));
    // The attribute pop-up holds at least its fixed items, even before a document is known.
    BuildAttributeMenu(nullptr);
    // Comes after the controls and the attribute items exist, since it looks both up. Called from
    // a constructor, it runs this class's version even when a derived class overrides it.
    FinishCreateSelf();
}

void QueryPane::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<QueryPane>(r.paneID, r.frame, commander);
            });
        return true;
    }();
    (void)registered;
}

void QueryPane::FinishCreateSelf() {
    // The value field is no control, but it broadcasts its changes as the pop-ups do.
    for (PaneIDT id : {kOperatorPopup, kAttributePopup, kValueField})
        if (auto* control = EPane::Get<LBroadcaster>(id))
            control->AddListener(this);
    ChangedKeyword();
    LatentSub(kValueField);
}

void QueryPane::ActivateText() {
    ThrowIfNil_(EPane::Get<LEditText>(kValueField));
    SwitchTargetTo(kValueField);
    EPane::SelectAll(kValueField);
}

void QueryPane::BuildAttributeMenu(Hypertext* hypertext) {
    auto* popup = EPane::Get<LPopupButton>(kAttributePopup);
    if (!popup)
        return;
    // Read before the items are deleted, since the choice is found again by its text.
    const std::string chosen = GetUTF8PopupButtonChoice(kAttributePopup);
    popup->DeleteAllMenuItems();
    for (const char* item : kAttributeItems)
        popup->AppendMenu(item);
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    if (Attribute* user = props ? props->GetAttribute("User") : nullptr) {
        if (user->HasChildren())
            popup->GetMenu()->AppendItems("-");
        // A category names no value to compare.
        for (Attribute* a = user; a; a = a->Next())
            if (a != user && !a->IsAttributeCategory() && a->IsValid() && !a->IsHidden() &&
                a->IsEditable())
                popup->AppendUTF8Menu(a->GetName());
    }
    // The control's own value may point past the shorter menu; the new items start at 1.
    popup->LMenuController::SetCurrentMenuItem(1);
    for (SInt16 i = 1; i <= popup->GetMenuItemCount(); ++i)
        if (popup->GetMenu()->GetItem(i)->text == chosen) {
            // An attribute's number can differ between documents, so the text decides. When
            // nothing matches, the first item stays chosen.
            popup->LMenuController::SetCurrentMenuItem(i);
            break;
        }
}

std::string QueryPane::GetFindString() const { return GetUTF8EditText(kValueField); }

std::string QueryPane::Get() const {
    const std::string value = Escaped(GetUTF8EditText(kValueField));
    const int op = GetCurrentMenuItem(kOperatorPopup);
    const std::string opText = GetPopupButtonChoice(kOperatorPopup);
    const bool either = GetCurrentMenuItem(kAttributePopup) == kTextOrName;
    const std::string name = GetUTF8PopupButtonChoice(kAttributePopup);
    // Each side of an "either" comparison is closed on its own, so the query parses.
    auto compare = [&](const std::string& how) {
        // Item 5 with the value "cat" gives "(($Text!=cat)|($Name!=cat))"; with only Name chosen
        // it gives "$Name!=cat".
        if (either)
            return "(($Text" + how + value + ")|($Name" + how + value + "))";
        return "$" + name + how + value;
    };
    switch (op) {
    case 1:
        // For "cat" this is "(Text(cat)|Name(cat))", or "Name(cat)" when Name alone is chosen.
        return either ? "(Text(" + value + ")|Name(" + value + "))" : name + "(" + value + ")";
    case 2:
    case 3:
    case 4:
        // These three items write their own menu text into the query as the comparison sign, so
        // rewording them changes the query.
        return compare(opText);
    case 5:
        return compare("!=");
    default:
        break;
    }
    // The attribute plays no part here: item 7 gives "inside(cat)" and item 11 "first(cat,1)". An
    // item with no function, such as 6, yields an empty query.
    if (const char* function = OperatorFunction(op))
        return function + value + (op == 11 || op == 12 ? ",1)" : ")");
    return {};
}

bool QueryPane::HasQuery(int characters) const {
    int count = 0;
    for (unsigned char c : GetUTF8EditText(kValueField))
        count += (c & 0xC0) != 0x80;
    return count >= characters;
}

void QueryPane::AddListener(LListener* listener) {
    // The base class is named because a plain call would come straight back here. Taking the
    // listener off the controls keeps it from hearing their raw messages beside the pane's.
    LBroadcaster::AddListener(listener);
    for (PaneIDT id : {kAttributePopup, kOperatorPopup, kValueField})
        if (auto* control = EPane::Get<LBroadcaster>(id))
            control->RemoveListener(listener);
}

void QueryPane::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kOperatorPopup:
        // The pop-ups are settled before the broadcast, so a listener that calls Get at once reads
        // the final state.
        ChangedOperator();
        BroadcastMessage(msg_Search, this);
        break;
    case kAttributePopup:
        ChangedKeyword();
        BroadcastMessage(msg_Search, this);
        break;
    case kValueField:
        BroadcastMessage(msg_TextChanged, this);
        break;
    default:
        break;
    }
}

bool QueryPane::HandleKeyPress(const EventRecord& event) {
    const UInt32 key = event.message & 0xFF;
    // Only the first press searches; the repeats of a held key arrive as another event kind and go
    // to the base class.
    if (event.what == keyDown && (key == kReturnKey || key == kEnterKey)) {
        BroadcastMessage(msg_Search, this);
        return true;
    }
    return LCommander::HandleKeyPress(event);
}

// Both pop-ups return to their first items, so after setting "cat" the query is
// "(Text(cat)|Name(cat))".
void QueryPane::Set(const std::string& text) {
    SetUTF8EditText(kValueField, text);
    SelectPopupButtonChoice(kAttributePopup, 1);
    SelectPopupButtonChoice(kOperatorPopup, 1);
}

// Choosing the combined item puts the operator back to the first one. Another operator picked
// afterwards stays, and Get then writes both sides.
void QueryPane::ChangedKeyword() {
    if (GetCurrentMenuItem(kAttributePopup) == kTextOrName)
        SelectPopupButtonChoice(kOperatorPopup, 1);
}

void QueryPane::ChangedOperator() {
    EPane::Enable(kAttributePopup, GetCurrentMenuItem(kOperatorPopup) <= kLastAttributeOperator);
}
