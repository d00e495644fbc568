// The lite window's commands in all four modes: its menus, the font panel, the shared text
// commands while the note pane shows, the mode, creation, check box and column commands, and
// the text operations it hands to the shared text commands.

#include "map/views/WispMapView.h"

#include "document/BorderMenu.h"
#include "document/StyleMenu.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/MapPane.h"
#include "map/views/AbstractMapPane.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PColor.h"
#include "text/FgvWTextView.h"
#include "text/FontPanelData.h"
#include "text/FontWindow.h"
#include "text/TextDisplay.h"
#include "text/TextHelper.h"
#include "views/CommandPolicy.h"
#include "views/TextPolicy.h"

namespace {

constexpr UInt16 kCheck = 0x12;

enum : CommandT {
    cmd_BorderItem = 202,
    cmd_ShapeItem = 203,
    cmd_ShapeMenuItem = 206,
    cmd_FindAgain = 1070,
    cmd_NewAgent = 1207,
    cmd_NewAdornment = 1208,
    cmd_NewNote = 1210,
    cmd_NewOutlineNote = 1245,
    cmd_Swallowed = 1553,
    cmd_Checkboxes = 1575,
    cmd_ShowColumns = 1576,
};

// The creation kinds of the new-note commands.
constexpr int kNoteKindOfNote = 0;
constexpr int kAgentKind = 1;
constexpr int kAdornmentKind = 2;
constexpr int kOutlineNoteKind = 3;

// The mode a mode command switches to; 0 for any other command.
int ModeOf(CommandT command) {
    // Several command numbers lead to one mode: 1009 and 5000 both give outline mode, which is 2.
    // No mode has the value 0, so ObeyCommand can use the result directly as its condition.
    switch (command) {
    case 1008:
    case 5003:
    case 5004:
    case 5005:
        return WispMapView::kNoteMode;
    case 1009:
    case 5000:
        return WispMapView::kOutlineMode;
    case 1013:
    case 5001:
        return WispMapView::kChartMode;
    case 1010:
    case 5002:
        return WispMapView::kMapMode;
    default:
        return 0;
    }
}

} // namespace

// Offers the command to its takers in a fixed order, and the first that accepts it ends the
// search: style menu colours, the map window for other synthetic commands, the font window, the
// shared text commands, the mode commands, then the window's own cases. What is left goes to
// LarchMapView. Moving a step changes who wins when two takers know the same command.
bool WispMapView::ObeyCommand(CommandT command, void* param) {
    ResIDT menu = 0;
    SInt16 item = 0;
    const bool synthetic = IsSyntheticCommand(command, menu, item);
    if (synthetic && StyleMenu::Is(menu)) {
        TextPolicy* policy = GetTextPolicy();
        Node* viewed = Viewing();
        // Item 1 stands for the text policy's own colour, with black when there is no policy.
        // Other items name a colour that the viewed note translates, so without a note nothing is
        // set, yet the command still counts as obeyed.
        if (item == 1)
            SetFontColor(policy ? policy->TextColor() : PColor::Black());
        else if (viewed)
            SetFontColor(viewed->TranslateColor(StyleMenu::ChosenColorName(menu, item)));
        return true;
    }
    // The border colour and shape menus are the map window's.
    if (synthetic)
        return LarchMapView::ObeyCommand(command, param);
    if (FontWindow::ObeyCommand(command, param))
        return true;
    // The helper comes before the mode and creation commands, but only while the note pane shows,
    // so a hidden note pane cannot take a command meant for the map.
    if (NoterShows() && mHelper && mHelper->ObeyCommand(Current(), command, param))
        return true;
    if (const int mode = ModeOf(command)) {
        SwitchTo(mode);
        return true;
    }
    switch (command) {
    case cmd_FindAgain:
        GetCommands()->FindAgain(false, false);
        return true;
    case cmd_NewNote:
        CreateNoteOfKind(kNoteKindOfNote, true);
        return true;
    case cmd_NewAgent:
        CreateNoteOfKind(kAgentKind, true);
        return true;
    case cmd_NewAdornment:
        CreateNoteOfKind(kAdornmentKind, false);
        return true;
    case cmd_NewOutlineNote:
        CreateNoteOfKind(kOutlineNoteKind, false);
        return true;
    // Returning true here keeps the command from reaching LarchMapView.
    case cmd_Swallowed:
        return true;
    case cmd_Checkboxes:
        mCheckboxes = !mCheckboxes;
        // HasCheckbox now answers differently, so the map has to be laid out anew.
        if (MapPane* map = GetMapPane())
            map->Layout(false);
        return true;
    case cmd_ShowColumns:
        ShowColumns(!mColumnsShown);
        return true;
    default:
        return LarchMapView::ObeyCommand(command, param);
    }
}

// The text helper answers first, and its answer is final when it returns true. usesMark is cleared
// up front so that a case that sets only enabled leaves no mark switched on by the caller.
void WispMapView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                    std::string& name) {
    usesMark = false;
    if (NoterShows() && mHelper &&
        mHelper->FindCommandStatus(Current(), command, enabled, usesMark, mark, name))
        return;
    ResIDT menu = 0;
    SInt16 item = 0;
    // Synthetic menu items that the helper has not taken are answered by the map window; none of
    // them may fall into the switch below.
    if (IsSyntheticCommand(command, menu, item)) {
        LarchMapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    // Sets usesMark even when the setting is off, so that a mark of 0 removes an earlier check
    // instead of leaving it in the menu.
    const auto tick = [&](bool on) {
        usesMark = true;
        mark = on ? kCheck : 0;
    };
    switch (command) {
    case cmd_BorderItem:
    case cmd_ShapeItem:
    case cmd_ShapeMenuItem:
        enabled = true;
        return;
    case cmd_NewNote:
    case cmd_NewAgent:
        enabled = CanEdit();
        return;
    // Adornments can be made from the menu only in map mode, and outline notes, below, only in
    // outline mode; both also need a document that can be edited.
    case cmd_NewAdornment:
        enabled = mMode == kMapMode && CanEdit();
        return;
    case cmd_NewOutlineNote:
        enabled = mMode == kOutlineMode && CanEdit();
        return;
    case cmd_Checkboxes:
        enabled = true;
        tick(mCheckboxes);
        return;
    case cmd_ShowColumns:
        enabled = true;
        tick(mColumnsShown);
        return;
    default:
        LarchMapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}

// Passes the kind straight on to Hypertext::CreateAt, then finds the new note by its place in the
// tree, since no result is taken from that call. The place looked at must therefore match the
// place asked for.
void WispMapView::CreateNoteOfKind(int kind, bool goTo) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    Node* selected = GetSelectedCell();
    // With no selection, or with the root selected, there is no sibling to stand beside. The note
    // goes into the window's container and is looked up as its youngest son.
    if (!selected || selected->IsRoot()) {
        Node* parent = GetParentNode();
        hypertext->CreateAt(kind, parent, nullptr, false, false);
        if (goTo && parent)
            if (Node* made = parent->YoungestSon())
                DoGoTo(made, 0);
        return;
    }
    // Here the selected note is the neighbour, so the new note is looked up as its next brother.
    hypertext->CreateAt(kind, selected->Father(), selected, false, false);
    if (goTo)
        if (Node* made = selected->Brother())
            DoGoTo(made, 0);
}

// In note mode the choice belongs to the text alone: without a helper it is dropped, not passed on
// to the map window.
void WispMapView::FontPanelSelection(const FontPanelData& data) {
    if (mMode == kNoteMode) {
        if (mHelper)
            mHelper->FontPanelSelection(Current(), &data);
        return;
    }
    LarchMapView::FontPanelSelection(data);
}

// Without a note the new one follows the container's last child, or becomes its first child when
// the container is empty. The container itself gets a child, because a sibling would land outside
// the view; any other note gets a sibling.
void WispMapView::CreateNear(Node* note) {
    Node* parent = GetParentNode();
    if (!note) {
        if (!parent)
            return;
        if (Node* last = parent->YoungestSon())
            CreateSiblingFor(last);
        else
            CreateChildFor(parent);
        return;
    }
    if (note == parent)
        CreateChildFor(parent);
    else
        CreateSiblingFor(note);
}

// Menus

void WispMapView::AddMenus() {
    LarchMapView::AddMenus();
    // Removed before it is installed, so that a border menu left from an earlier call does not end
    // up there twice.
    BorderMenu::Remove();
    BorderMenu::Install();
    UpdateMenus();
}

void WispMapView::InstallStyleMenu() {
    // The flag pairs each Install with one Remove. SwitchTo calls this on every change to note
    // mode and RemoveStyleMenu on every change to another mode, so repeated calls must do nothing.
    if (mStyleMenuInstalled)
        return;
    StyleMenu::Install();
    mStyleMenuInstalled = true;
}

void WispMapView::RemoveStyleMenu() {
    if (!mStyleMenuInstalled)
        return;
    StyleMenu::Remove();
    mStyleMenuInstalled = false;
}

// Outline columns

void WispMapView::ShowColumns(bool on) {
    // The setting is kept even without a map pane, and ShowColumnHeader reads it at the next
    // change of mode. The header is adjusted last, once the setting and the map agree.
    mColumnsShown = on;
    if (MapPane* map = GetMapPane())
        map->ShowColumns(on);
    AdjustColumnHeader();
}

void WispMapView::Columns(const std::string& spec) {
    // An empty specification also turns the columns off, so the setting follows from the text
    // given.
    mColumnsShown = !spec.empty();
    if (MapPane* map = GetMapPane())
        map->Columns(spec);
    AdjustColumnHeader();
}

std::string WispMapView::ColumnString() const {
    MapPane* map = GetMapPane();
    // Answers with an empty string while the columns are off, even if the map still holds a
    // specification. Handing the result back to Columns therefore restores the off state too.
    return mColumnsShown && map ? map->ColumnString() : std::string();
}

// Target panes

void WispMapView::SelectTextPane() {
    FgvWTextView* text = GetFgvWTextView();
    if (!text)
        return;
    // The pane becomes the target first, then the insertion point goes to the end of the text, so
    // typing continues after what is there.
    LCommander::SwitchTarget(text);
    text->EndOfText();
}

void WispMapView::SelectTypingPane() {
    if (mNoter)
        mNoter->SelectTypingPane();
}

void WispMapView::DoSwitchPanes() {
    if (mNoter)
        mNoter->DoSwitchPanes();
}

// Text operations

int WispMapView::Justification() const { return mHelper ? mHelper->Justification(MyPlace()) : 0; }

void WispMapView::SetJustification(int justification) {
    if (mHelper)
        mHelper->SetJustification(MyPlace(), justification);
}

bool WispMapView::HasStyle(unsigned char face) const { return mHelper && mHelper->HasStyle(face); }

void WispMapView::SetStyle(unsigned char face) {
    if (mHelper && CanEdit())
        mHelper->SetStyle(face);
}

bool WispMapView::FontColorIs(const PColor& color) const {
    return mHelper && mHelper->FontColorIs(color);
}

bool WispMapView::HasFontSize(short size) const { return mHelper && mHelper->HasFontSize(size); }

void WispMapView::SetFontSize(int size) {
    if (mHelper && CanEdit())
        mHelper->SetFontSize(Current(), size);
}

void WispMapView::SetPlainStyle() {
    if (mHelper)
        mHelper->SetPlainStyle(Current());
}

void WispMapView::Magnify() {
    if (mHelper && CanEdit())
        mHelper->Magnify(Current());
}

void WispMapView::Shrink() {
    if (mHelper && CanEdit())
        mHelper->Shrink(Current());
}

void WispMapView::SetFontColor(const PColor& color) {
    // The style menu branch of ObeyCommand comes here without asking whether the document can be
    // edited, so this check is what stops a colour change in one that cannot.
    if (mHelper && CanEdit())
        mHelper->SetFontColor(color);
}

void WispMapView::RemoveLineBreaks() {
    if (mHelper)
        mHelper->RemoveLineBreaks();
}

TextSpan WispMapView::GetTextSelection() const {
    const TextDisplay* display = GetTextDisplay();
    // Without a text display the answer is an empty span at 0, which a caller cannot tell from an
    // insertion point at the start of the text.
    return display ? display->GetSelection() : TextSpan(0, 0);
}

void WispMapView::EvaluateSelectedText() {
    if (mHelper)
        mHelper->EvaluateSelectedText(Current());
}

void WispMapView::Google() {
    if (mHelper)
        mHelper->Google();
}

void WispMapView::Dictionary() {
    if (mHelper)
        mHelper->Dictionary();
}

void WispMapView::InsertShortDate() {
    if (mHelper)
        mHelper->InsertShortDate();
}

void WispMapView::InsertTime() {
    if (mHelper)
        mHelper->InsertTime();
}

void WispMapView::InsertShortDateTime() {
    if (mHelper)
        mHelper->InsertShortDateTime();
}

void WispMapView::MakeWebLink(LinkRecord* record) {
    // ListenToMessage casts its parameter to a record without looking at it, so a null record has
    // to be caught here.
    if (mHelper && CanEdit() && record && Viewing())
        mHelper->MakeWebLink(Current(), record);
}
