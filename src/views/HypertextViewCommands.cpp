// The document window's commands, menu states, keys, typeahead and the messages it hears
// from its panes, buttons and the toolbar.

#include "views/HypertextView.h"

#include "actions/HoistAction.h"
#include "actions/UnhoistAction.h"
#include "app/Prefs.h"
#include "hypertext/BuiltInPrototypes.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "views/MapPolicy.h"

#include <memory>

// Turns menu commands, key presses and pane messages into calls on the window, its command and map
// policies, and the hypertext. ObeyCommand carries out a command on a target note chosen from the
// selection or, failing that, from the window's own note. FindCommandStatus decides beforehand
// whether the menu offers it, judging mostly by MyPlace() and the selection count, without that
// fallback. Keys and messages reach the same policies directly, and the space key goes back
// through ObeyCommand. Commands with no case here pass to LWindow, while unknown messages are
// dropped.
class CAppleScript;
class Link;

namespace {

// Kinds of note the hypertext makes.
constexpr int kNoteKind = 0;
constexpr int kAgentKind = 1;
constexpr int kAdornmentKind = 2;

// The most notes whose text windows one command opens.
constexpr int kMostTextWindows = 50;
// Wheel deltas are in lines; the hooks scroll in pixels.
constexpr int kWheelStep = 10;
// The character code a Control-E key press sends, E being the fifth letter. Typeahead looks for
// two of them in a row.
constexpr short kControlE = 5;

constexpr short kSpaceKey = 0x20;

// Command numbers of the menus and the toolbar.
enum : CommandT {
    cmd_NoteSelected = 208,
    cmd_Always = 212,
    cmd_Backup = 1002,
    cmd_OpenText = 1008,
    cmd_Outline = 1009,
    cmd_Map = 1010,
    cmd_Chart = 1013,
    cmd_Treemap = 1017,
    cmd_Magnify = 1040,
    cmd_Shrink = 1041,
    cmd_Rename = 1042,
    cmd_NewSibling = 1045,
    cmd_NewChild = 1046,
    cmd_Navigate = 1049,
    cmd_Roadmap = 1050,
    cmd_GetInfo = 1052,
    cmd_LinkView = 1053,
    cmd_PromoteNote = 1065,
    cmd_DemoteNote = 1066,
    cmd_Promote = 1067,
    cmd_Demote = 1068,
    cmd_GoUp = 1072,
    cmd_NewLink = 1073,
    cmd_GoToOriginal = 1205,
    cmd_ExpandView = 1206,
    cmd_NewAgent = 1207,
    cmd_NewAdornment = 1208,
    cmd_NewNote = 1210,
    cmd_AlignLeft = 1220,
    cmd_AlignCenter = 1221,
    cmd_AlignRight = 1222,
    cmd_Wheel = 1223,
    cmd_PostToWeblog = 1225,
    cmd_RecentPosts = 1226,
    cmd_WheelShift = 1228,
    cmd_Lock = 1231,
    cmd_Hoist = 1232,
    cmd_Unhoist = 1233,
    cmd_WheelHorizontal = 1234,
    cmd_WheelHorizontalShift = 1235,
    cmd_FontPanel = 1241,
    cmd_NoteTool = 1250,
    cmd_NoteToolInside = 1251,
    cmd_MakeAlias = 1500,
    cmd_HTMLView = 1509,
    cmd_SmoothTextView = 1510,
    cmd_Person = 1580,
    cmd_Event = 1581,
    cmd_Template = 1582,
    cmd_Task = 1583,
    cmd_Code = 1584,
    // Commands 5000 to 5003 form one run, because ObeyCommand turns the number into an index by
    // subtracting cmd_MultiMap. The run must stay unbroken and free of other commands.
    cmd_MultiMap = 5000,
    cmd_MultiMapLast = 5003,
};

// Messages of the panes, buttons and toolbar.
enum : MessageT {
    // Messages are numbered apart from commands, and an equal number does not promise equal
    // handling. 1207 makes an agent in both, but the command starts from SelectedTarget() and the
    // message from GetSelectedCell().
    msg_GoUp = 6,
    msg_GoRight = 7,
    msg_GoLeft = 9,
    msg_OpenView = 10,
    msg_TextLink = 1000,
    msg_PlainLink = 1001,
    msg_Backup = 1002,
    msg_BrowseLinks = 1006,
    msg_GoFirst = 1007,
    msg_GraphicsLink = 1012,
    msg_NoteTool = 1022,
    msg_LinkTool = 1025,
    msg_NoteToolInside = 1027,
    msg_Magnify = 1040,
    msg_Shrink = 1041,
    msg_Navigate = 1049,
    msg_NewAgent = 1207,
    msg_NewAdornment = 1208,
    msg_HideToolbar = 1213,
    msg_ShowToolbar = 1214,
    msg_OpenText = 3000,
    msg_GoToNote = 3003,
    msg_GoDown = 3004,
    msg_GoInside = 3007,
    msg_SoundChoice = 3020,
    msg_SoundDropped = 3022,
    msg_ScriptChoice = 3024,
    msg_ScriptDropped = 3025,
    msg_Scale = 3029,
    msg_ExpandView = 3037,
    msg_FileChoice = 3045,
};

// Null when there is no hypertext, when it has no view maker, or when its view maker is of another
// class, so callers test the result before using it.
FablegroveViews* ViewsOf(const Hypertext* hypertext) {
    return hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
}

// The 32-bit number a message or command parameter points to; 0 without one.
SInt32 ValueAt(void* param) { return param ? *static_cast<const SInt32*>(param) : 0; }

} // namespace

// Picks the one note that stands for the selection. MyPlace() wins; failing that, a selection of
// two or more is searched twice, first for a direct child of mParent and then for any deeper
// descendant. If a grandchild is listed before a child, the child is still returned. A single
// selected cell without MyPlace() gives null.
Node* HypertextView::SelectedTarget() const {
    if (Node* note = MyPlace())
        return note;
    const NodeVector selected = GetSelectedCells();
    if (selected.size() > 1) {
        for (Node* note : selected)
            if (note && mParent && note->Father() == mParent)
                return note;
        for (Node* note : selected)
            if (note && mParent && note != mParent && note->IsDescendedFrom(mParent))
                return note;
    }
    return nullptr;
}

// Widens SelectedTarget() step by step: the window's note, then the hypertext's first node, then
// its root. The window's note comes before the document-wide choices so that a command stays
// within what the window shows. The result can still be null, for instance without a hypertext.
Node* HypertextView::CommandTarget() const {
    if (Node* note = SelectedTarget())
        return note;
    if (mParent)
        return mParent;
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return nullptr;
    if (Node* first = hypertext->FirstNode())
        return first;
    return hypertext->Root();
}

// Makes a note next to the given one, under the same father. A root has no father to hold a
// sibling, so a root, like a null note, sends the new one into mParent instead, placed by last.
// The last argument is ignored whenever a note other than the root is given, and without mParent
// the fallback makes nothing.
void HypertextView::CreateBeside(int kind, Node* note, Node* last) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    if (note && !note->IsRoot())
        hypertext->CreateAt(kind, note->Father(), note, false, false);
    else if (mParent)
        hypertext->CreateAt(kind, mParent, last, false, false);
}

bool HypertextView::ObeyCommand(CommandT command, void* param) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return false;
    ResIDT menu = 0;
    SInt16 item = 0;
    // A synthetic command stands for a menu item that has no command number of its own, so it is
    // told apart by menu and item. This test comes before the switch, whose cases are all ordinary
    // numbers.
    if (IsSyntheticCommand(command, menu, item)) {
        if (!FontMenu::IsFontMenu(menu))
            return LWindow::ObeyCommand(command, param);
        GetCommands()->SetFont(FontMenu::ChosenFont(item));
        return true;
    }
    Node* target = CommandTarget();
    FablegroveViews* views = ViewsOf(hypertext);
    // The commands that open a view of the target go on up the chain without one.
    auto openView = [&](auto open) {
        if (!target)
            return false;
        // With a target but no FablegroveViews the command still counts as handled, so it is not
        // offered further up although nothing opens.
        if (views)
            open(views);
        return true;
    };
    switch (command) {
    case cmd_Print:
        Print();
        return true;
    case cmd_Backup:
        GetCommands()->Backup();
        return true;
    case cmd_OpenText:
        // The target serves only as a test here; the notes to open are taken from the selected
        // cells.
        if (!target)
            return false;
        GetCommands()->OpenTextSpaces(GetSelectedCells());
        return true;
    case cmd_Outline:
        if (!target)
            return false;
        OpenOutline(target);
        return true;
    case cmd_Map:
        // CloseEditor() sits inside the lambda, so the editor stays open when there is no target
        // or no view maker to open a map.
        return openView([&](FablegroveViews* v) {
            CloseEditor();
            v->MapFor(target);
        });
    case cmd_Chart:
        return openView([&](FablegroveViews* v) { v->Chart(target); });
    case cmd_Treemap:
        // Uses the target's Original(), where the other views are given the target itself.
        return openView([&](FablegroveViews* v) { v->Treemap(target->Original()); });
    case cmd_Magnify:
        GetMapPolicy()->Magnify();
        return true;
    case cmd_Shrink:
        GetMapPolicy()->Shrink();
        return true;
    case cmd_Rename:
        GetCommands()->Rename(target, AllowSeparators());
        return true;
    case cmd_NewSibling:
        CreateSiblingFor(target);
        return true;
    case cmd_NewChild:
        CreateChildFor(target);
        return true;
    case cmd_Navigate:
        GetCommands()->Navigate();
        return true;
    case cmd_Roadmap:
        return openView([&](FablegroveViews* v) { v->Roadmap(target); });
    case cmd_GetInfo:
        return GetInfoFor(target);
    case cmd_LinkView:
        return openView([&](FablegroveViews* v) { v->LinkView(target); });
    case cmd_PromoteNote:
        // A sender may name the note in param, and it then takes precedence over the target.
        // cmd_Promote and cmd_Demote below ignore param and use the target.
        PromoteChildren(param ? static_cast<Node*>(param) : target);
        return true;
    case cmd_DemoteNote:
        DemoteSiblings(param ? static_cast<Node*>(param) : target);
        return true;
    case cmd_Promote:
        PromoteChildren(target);
        return true;
    case cmd_Demote:
        DemoteSiblings(target);
        return true;
    case cmd_GoUp:
        GetCommands()->GoUp();
        return true;
    case cmd_NewLink:
        StartNewLink();
        return true;
    case cmd_GoToOriginal:
        GoToOriginal(target);
        return true;
    case cmd_ExpandView:
        ExpandView();
        return true;
    case cmd_NewAgent:
        // With nothing selected the new note goes into the window's note, where the window
        // shows it, not beside that note.
        CreateBeside(kAgentKind, SelectedTarget(), nullptr);
        return true;
    case cmd_NewAdornment:
        MakeAdornmentOrSeparator(GetSelectedCell());
        return true;
    case cmd_NewNote: {
        Node* beside = SelectedTarget();
        // Nothing can stand beside a root, so a selected root counts as no selection and the note
        // goes into mParent.
        if (beside && beside->IsRoot())
            beside = nullptr;
        Node* parent = beside ? beside->Father() : mParent;
        if (!parent)
            return true;
        // The neighbours are recorded before CreateAt because nothing it returns is used here; the
        // new note is found by seeing which link changed. With children A, B and A selected, next
        // is B; if the new note N lands after A, A's brother becomes N and N is named. After a
        // cancel it is still B, and nothing is named. In an empty parent, Son() goes from null to
        // N, so the second test catches it before the third.
        const Node* first = parent->Son();
        const Node* last = parent->YoungestSon();
        const Node* next = beside ? beside->Brother() : nullptr;
        hypertext->CreateAt(kNoteKind, parent, beside, false, AllowSeparators());
        // The window names the note that was made, wherever the model put it; none when the
        // user cancelled the sheet.
        if (beside && beside->Brother() != next)
            Renamed(beside->Brother());
        else if (!beside && parent->Son() != first)
            Renamed(parent->Son());
        else if (!beside && parent->YoungestSon() != last)
            Renamed(parent->YoungestSon());
        return true;
    }
    case cmd_AlignLeft:
        hypertext->AlignSelection("Left");
        return true;
    case cmd_AlignCenter:
        hypertext->AlignSelection("Center");
        return true;
    case cmd_AlignRight:
        hypertext->AlignSelection("Right");
        return true;
    case cmd_Wheel:
        // A delta of 3 lines becomes 30 pixels and -2 becomes -20; a missing param counts as 0.
        MouseWheel(kWheelStep * ValueAt(param));
        return true;
    case cmd_WheelShift:
        MouseWheelShift(kWheelStep * ValueAt(param));
        return true;
    case cmd_WheelHorizontal:
        MouseWheelHorizontal(kWheelStep * ValueAt(param));
        return true;
    case cmd_WheelHorizontalShift:
        MouseWheelHorizontalShift(kWheelStep * ValueAt(param));
        return true;
    case cmd_PostToWeblog:
        hypertext->PostToWeblog();
        return true;
    case cmd_RecentPosts:
        hypertext->GetRecentPosts();
        return true;
    case cmd_Lock:
        GetCommands()->ToggleLock(GetSelectedCells());
        return true;
    case cmd_Hoist:
        // Hoisting is given MyPlace(), not the target, so the window's note is not put in place of
        // a missing selection.
        PostAction(new HoistAction(MyPlace(), this));
        return true;
    case cmd_Unhoist:
        PostAction(new UnhoistAction(this));
        return true;
    case cmd_FontPanel:
        if (param)
            FontPanelSelection(*static_cast<const FontPanelData*>(param));
        return true;
    case cmd_NoteTool:
        NoteTool(false);
        return true;
    case cmd_NoteToolInside:
        NoteTool(true);
        return true;
    case cmd_MakeAlias:
        MakeAliasFor(GetSelectedCells());
        return true;
    case cmd_HTMLView:
        if (views)
            views->HTMLView(target);
        return true;
    case cmd_SmoothTextView:
        if (views)
            views->SmoothTextView(target);
        return true;
    case cmd_Person:
        BuiltInPrototypes(hypertext).ForPerson();
        return true;
    case cmd_Event:
        BuiltInPrototypes(hypertext).ForEvent();
        return true;
    case cmd_Template:
        BuiltInPrototypes(hypertext).ForTemplate();
        return true;
    case cmd_Task:
        BuiltInPrototypes(hypertext).ForTask();
        return true;
    case cmd_Code:
        BuiltInPrototypes(hypertext).ForCode();
        return true;
    default:
        break;
    }
    // The run is tested as a range after the switch: 5002 gives 5002 - 5000 = 2 as the second
    // argument of MultiMapFor.
    if (command >= cmd_MultiMap && command <= cmd_MultiMapLast)
        return openView(
            [&](FablegroveViews* v) { v->MultiMapFor(target, command - cmd_MultiMap); });
    return LWindow::ObeyCommand(command, param);
}

// Fills in the state of one menu item. Marks are off unless the font menu turns them on, and name
// is changed here only for cmd_Lock. A command added to ObeyCommand needs a case here too, or its
// state is left to LWindow.
void HypertextView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                      std::string& name) {
    usesMark = false;
    ResIDT menu = 0;
    SInt16 item = 0;
    if (IsSyntheticCommand(command, menu, item)) {
        if (!FontMenu::IsFontMenu(menu)) {
            LWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
            return;
        }
        enabled = true;
        // MarkItem is told the current font before GetCurrentItem() is read, so that the
        // comparison is made against that font. Other items get a mark of 0, which clears an
        // earlier check.
        FontMenu::MarkItem(CurrentFont());
        usesMark = true;
        mark = item == FontMenu::GetCurrentItem() ? FontMenu::kCheckMark : 0;
        return;
    }
    Hypertext* hypertext = GetHypertext();
    Node* selected = MyPlace();
    const int count = GetSelectedCells().size();
    // Missing preferences count as views not being allowed.
    const bool allowViews = mPreferences && mPreferences->mAllowViews != 0;
    const bool editable = CanEdit();
    const bool selectedNotRoot = selected && !selected->IsRoot();
    switch (command) {
    case cmd_Print:
        enabled = CanPrint();
        return;
    case cmd_NoteSelected:
    case cmd_AlignLeft:
    case cmd_AlignCenter:
    case cmd_AlignRight:
    case cmd_NoteTool:
        enabled = selected != nullptr;
        return;
    case cmd_Always:
    case cmd_Wheel:
    case cmd_WheelShift:
    case cmd_WheelHorizontal:
    case cmd_WheelHorizontalShift:
    case cmd_MultiMapLast:
        enabled = true;
        return;
    case cmd_Backup: {
        History* history = hypertext ? hypertext->GetHistory() : nullptr;
        enabled = history && history->CanBackup();
        return;
    }
    case cmd_OpenText:
        // Both ends are included: 50 selected notes leave the command enabled, while 51 or none
        // disable it.
        enabled = allowViews && count >= 1 && count <= kMostTextWindows;
        return;
    case cmd_Outline:
    case cmd_Map:
    case cmd_Chart:
    case cmd_Treemap:
    case cmd_GetInfo:
    // These are 5000 to 5002; 5003 is enabled above, whatever the preference says.
    case cmd_MultiMap:
    case cmd_MultiMap + 1:
    case cmd_MultiMap + 2:
        enabled = allowViews;
        return;
    case cmd_Magnify:
        enabled = GetMapPolicy()->CanMagnify();
        return;
    case cmd_Shrink:
        enabled = GetMapPolicy()->CanShrink();
        return;
    case cmd_Rename:
        enabled = editable && selectedNotRoot;
        return;
    case cmd_NewSibling:
    case cmd_NewChild:
        enabled = editable && selected;
        return;
    case cmd_Navigate:
        enabled = GetCommands()->CanNavigate();
        return;
    case cmd_Roadmap:
        enabled = allowViews && selectedNotRoot;
        return;
    case cmd_LinkView:
        enabled = selected && !selected->OutboundLinks().empty();
        return;
    case cmd_Promote:
        enabled = editable && selectedNotRoot && selected->HasChildren();
        return;
    case cmd_Demote:
        // Only the next sibling is asked about, not those after it. The test for Brother() must
        // come first so that AcceptsDrop is not handed a null note.
        enabled = editable && selectedNotRoot && selected->Brother() &&
                  selected->AcceptsDrop(selected->Brother());
        return;
    case cmd_GoUp:
        // Going up stays possible with nothing selected; only a selected root disables it.
        enabled = !selected || !selected->IsRoot();
        return;
    case cmd_NewLink:
        enabled = editable && count == 1;
        return;
    case cmd_GoToOriginal:
        enabled = selected && selected->IsAlias();
        return;
    case cmd_ExpandView:
    case cmd_NewAdornment:
        // Windows that offer these enable them themselves.
        enabled = false;
        return;
    case cmd_NewAgent:
    case cmd_NewNote:
    case cmd_Person:
    case cmd_Event:
    case cmd_Template:
    case cmd_Task:
    case cmd_Code:
        enabled = editable;
        return;
    case cmd_PostToWeblog:
        enabled = hypertext && hypertext->CanPostToWeblog() && count > 0;
        return;
    case cmd_RecentPosts:
        enabled = hypertext && hypertext->CanPostToWeblog();
        return;
    case cmd_Lock:
        name = LockMenuString();
        // enabled has to be worked out before the fallback title is put in. Once name holds "Lock"
        // it is no longer empty, and the item would be enabled with nothing to lock.
        enabled = editable && !name.empty();
        if (name.empty())
            name = "Lock";
        return;
    case cmd_NoteToolInside:
        enabled = selected && selected->CanReceiveChildren();
        return;
    case cmd_MakeAlias:
        enabled = CanMakeAliases(GetSelectedCells());
        return;
    default:
        LWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}

// Returns true when the key is used up. Movement keys go to the command policy, and what is left
// feeds the typeahead buffer.
bool HypertextView::HandleKeyPress(const EventRecord& event) {
    CommandPolicy* commands = GetCommands();
    // The low byte of the message is the character code and the next byte is the key code. An up
    // arrow arriving as 0x7E1E is reduced to 0x1E.
    switch (short(event.message & 0xFF)) {
    case kPageUpCharCode:
        commands->PageUp();
        return true;
    case kPageDownCharCode:
        commands->PageDown();
        return true;
    case kLeftArrowCharCode:
        commands->GoLeft();
        return true;
    case kRightArrowCharCode:
        commands->GoRight();
        return true;
    case kUpArrowCharCode:
        commands->GoUp();
        return true;
    case kDownArrowCharCode:
        commands->GoDown();
        return true;
    case kSpaceKey:
        // Space opens the selected notes' text; with nothing selected it falls through and is
        // typed into the buffer like a letter.
        if (!GetSelectedCells().empty()) {
            ObeyCommand(cmd_OpenText, nullptr);
            return true;
        }
        [[fallthrough]];
    case kBackspaceCharCode:
        // The buffer hears of it; the key still goes on up the chain.
        return Typeahead(event) || LWindow::HandleKeyPress(event);
    default:
        // The result is dropped on purpose of the return below: the key is used up here even if
        // the buffer refused it, as it does with the command key down.
        Typeahead(event);
        return true;
    }
}

// Adds the key to the buffer and returns whether it was taken. A key pressed with the command key
// leaves the buffer as it was.
bool HypertextView::Typeahead(const EventRecord& event) {
    if (event.modifiers & cmdKey)
        return false;
    const auto key = UInt8(event.message & charCodeMask);
    // A key beyond ASCII types the text the screen gave it (one it cannot give in Mac Roman
    // comes with no code at all); text left from an earlier key is never taken for it.
    const std::string& typed = toolbox::Display::Get().KeyText();
    // In UTF-8 a first byte of 0xC0 or more opens a multi-byte character, so plain ASCII text
    // fails the test. An é with code 0x8E and text C3 A9 is wide. A following "a", code 0x61, is
    // not, even if C3 A9 is still there.
    const bool wide = (key == 0 || key >= 0x80) && !typed.empty() && UInt8(typed[0]) >= 0xC0;
    const bool taken =
        wide ? mTypeahead->Typeahead(short(key), typed) : mTypeahead->Typeahead(short(key));
    // Read after the key has been added, so that the second Control-E counts at once. The length
    // test keeps both index expressions inside the buffer.
    const std::string& buffer = mTypeahead->Get();
    const std::size_t length = buffer.size();
    if (length >= 2 && buffer[length - 1] == kControlE && buffer[length - 2] == kControlE)
        EasterEgg();
    return taken;
}

std::string HypertextView::TypeaheadString() const { return mTypeahead->Get(); }

void HypertextView::ClearTypeahead() { mTypeahead->Clear(); }

// Renames MyPlace() only, where cmd_Rename would fall back to the window's note.
void HypertextView::DoEnterKey() {
    if (CanEdit())
        GetCommands()->Rename(MyPlace(), AllowSeparators());
}

// The message decides what param points to: a 32-bit number, a node, a C string, a link, a Handle
// or a unique_ptr. The casts are unchecked, so sender and case must agree on the type. A message
// without a case does nothing.
void HypertextView::ListenToMessage(MessageT message, void* param) {
    CommandPolicy* commands = GetCommands();
    Hypertext* hypertext = GetHypertext();
    switch (message) {
    case msg_GoUp:
        commands->GoUp();
        return;
    case msg_GoRight:
        commands->GoRight();
        return;
    case msg_GoLeft:
        commands->GoLeft();
        return;
    case msg_OpenView:
        commands->OpenView();
        return;
    case msg_TextLink:
        commands->FollowTextLink(ValueAt(param));
        return;
    case msg_PlainLink:
        // A null param is replaced by an empty string, so the policy is not passed a null pointer.
        commands->FollowPlainLink(param ? static_cast<const char*>(param) : "");
        return;
    case msg_Backup:
        commands->Backup();
        return;
    case msg_BrowseLinks:
        commands->BrowseLinks();
        return;
    case msg_GoFirst:
        if (hypertext)
            GoTo(hypertext->FirstNode(), 0, false);
        return;
    case msg_GraphicsLink:
        commands->FollowGraphicsLink(static_cast<const Link*>(param));
        return;
    case msg_NoteTool:
        NoteTool(false);
        return;
    case msg_LinkTool:
        TrackLinkTool();
        return;
    case msg_NoteToolInside:
        NoteTool(true);
        return;
    case msg_Magnify:
        GetMapPolicy()->Magnify();
        return;
    case msg_Shrink:
        GetMapPolicy()->Shrink();
        return;
    case msg_Navigate:
        commands->Navigate();
        return;
    case msg_NewAgent:
        CreateBeside(kAgentKind, GetSelectedCell(), nullptr);
        return;
    case msg_NewAdornment:
        // The youngest son matters only when no note, or a root, is selected: the adornment then
        // goes into mParent after its last child. With children A, B and nothing selected, B is
        // passed as the neighbour.
        CreateBeside(kAdornmentKind, GetSelectedCell(), mParent ? mParent->YoungestSon() : nullptr);
        return;
    case msg_HideToolbar:
        if (hypertext)
            hypertext->ShowingToolbar(false);
        return;
    case msg_ShowToolbar:
        if (hypertext)
            hypertext->ShowingToolbar(true);
        return;
    case msg_OpenText:
        if (FablegroveViews* views = ViewsOf(hypertext); views && param)
            views->TextSpace(static_cast<Node*>(param));
        return;
    case msg_GoToNote:
        if (param)
            GoTo(static_cast<Node*>(param), 0, false);
        return;
    case msg_GoDown:
        commands->GoDown();
        return;
    case msg_GoInside:
        if (param)
            commands->GoInside(static_cast<Node*>(param));
        return;
    case msg_SoundChoice:
        // The numbers have gaps, and a choice without a case, such as 3 or 7, does nothing.
        switch (ValueAt(param)) {
        case 1:
            PlaySound();
            break;
        case 2:
            StopSound();
            break;
        case 4:
            CopySound();
            break;
        case 5:
            PasteSound();
            break;
        case 6:
            ClearSound();
            break;
        case 8:
            RecordSound();
            break;
        default:
            break;
        }
        return;
    case msg_SoundDropped:
        // param is the address of a Handle, not the Handle itself, hence the extra dereference.
        if (param)
            SetSound(*static_cast<Handle*>(param));
        return;
    case msg_ScriptChoice:
        switch (ValueAt(param)) {
        case 1:
            PlayScript();
            break;
        case 3:
            ClearScript();
            break;
        default:
            break;
        }
        return;
    // param is the address of the sender's unique_ptr. release() empties it, so the sender's
    // pointer will not delete the script that SetScript now holds.
    case msg_ScriptDropped:
        // The script is taken over only here; one nobody takes stays with the button.
        if (auto* script = static_cast<std::unique_ptr<CAppleScript>*>(param))
            SetScript(script->release());
        return;
    case msg_Scale:
        // A missing param leaves the scale alone; without this test ValueAt would supply 0 as the
        // new scale.
        if (param)
            GetMapPolicy()->SetScale(ValueAt(param));
        return;
    case msg_ExpandView:
        ExpandView();
        return;
    case msg_FileChoice:
        switch (ValueAt(param)) {
        case 1:
            LaunchFile();
            break;
        case 3:
            ClearFile();
            break;
        case 4:
            BrowseFile();
            break;
        default:
            break;
        }
        return;
    default:
        return;
    }
}
