// The application's note window: making it, its layout, going to a note, the sidebar, title
// and key-attributes toggles, and the messages and commands it handles.

#include "windows/text/LarchTextSpace.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "language/Action.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "model/Value.h"
#include "platform/SMenu.h"
#include "platform/Window.h"
#include "text/AbstractTitlePane.h"
#include "text/FgvWTextView.h"
#include "text/FontWindow.h"
#include "text/TextDisplay.h"
#include "text/TextHelper.h"
#include "text/TextPaneLinks.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/KeyAttributesMenu.h"
#include "views/TextPolicy.h"
#include "windows/secondary/FileButton.h"
#include "windows/secondary/NoteFile.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/AttributeTable.h"
#include "windows/text/Editor.h"
#include "windows/text/LarchTitlePane.h"
#include "windows/text/TextPrinting.h"
#include "windows/text/TextSidebar.h"

#include <algorithm>
#include <vector>

namespace {

// The tool menu's items.
constexpr long kToolKeyAttributes = 1;
// These values are the items' places in the menu counted from 1, in the order BuildToolMenu adds
// them and as ToolButton reads them, so a new or moved item must change in all three places.
constexpr long kToolSidebar = 2;
constexpr long kToolTitle = 3;

} // namespace

// The pane pointers are still null here; FinishCreateSelf looks the panes up once they exist.
LarchTextSpace::LarchTextSpace(ResIDT windowID, const std::string& title, Rect globalBounds,
                               LCommander* superCommander)
    : TextSpace(windowID, title, globalBounds, superCommander),
      mBackground(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey) {}

// Defined here because the header only declares KeyAttributesMenu and TextPrinting, and the
// unique_ptr members need the complete types to destroy them.
LarchTextSpace::~LarchTextSpace() = default;

// The static initializer makes the window and pane registrations once, however often this is
// called. The entry in WindowMakers is made again on each call.
void LarchTextSpace::Register() {
    TextSpace::Register();
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<LarchTextSpace>(r.id, r.title, r.bounds, super);
            });
        TextSidebar::RegisterClass();
        LarchTitlePane::RegisterClass();
        AttributeListTable::RegisterClass();
        AttributeTable::RegisterClass();
        FileButton::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(
        WindowMakers::Set::kApplication, kViewKind,
        [](Hypertext* hypertext, Node* note, HypertextDoc* document) -> HypertextView* {
            // Under its document, so that its changes are undone there.
            return Create(hypertext, note, document);
        });
}

// The cast gives null when the window made is of another class, and ThrowIfNil_ turns that into an
// exception, so callers get a usable window or none at all.
LarchTextSpace* LarchTextSpace::Create(Hypertext* hypertext, Node* note, LCommander* super) {
    return ThrowIfNil_(
        dynamic_cast<LarchTextSpace*>(CreateTextSpace(hypertext, note, super, true, kWindowID)));
}

// Finds the panes and starts listening to them. A pane that the resource lacks leaves its pointer
// null, which is why later methods test each pointer before using it.
void LarchTextSpace::FinishCreateSelf() {
    TextSpace::FinishCreateSelf();
    SetTextPolicy(new TextPolicy(this));
    mKeyAttributes = Get<AttributeListTable>(kKeyAttributesID);
    if (mKeyAttributes) {
        mKeyAttributes->SetViewer(this);
        mKeyAttributes->SetTextTraitsID(0);
        mKeyAttributes->AddListener(this);
    }
    mSidebar = Get<TextSidebar>(kSidebarID);
    if (mSidebar)
        mSidebar->SetViewer(this);
    mAttributeTable = Get<AttributeTable>(kAttributeTableID);
    if (mAttributeTable) {
        mAttributeTable->SetViewer(this);
        mAttributeTable->SetDoubleClickMsg(msg_AttributeDoubleClick);
        mAttributeTable->SetClickMsg(msg_AttributeClick);
    }
    mLinkMenu = Get<LBevelButton>(kLinkMenuID);
    mFileButton = Get<FileButton>(kFileButtonID);
    if (mFileButton)
        mFileButton->AddListener(this);
    // Measures the row for buttons from the resource's own layout: a window ending at 400 with its
    // content ending at 380 gives 20. This must come before the first AdjustPanePositions, which
    // resizes the content by this margin. Without a content view the margin stays 0.
    if (auto* content = dynamic_cast<LView*>(FindPaneByID(kContentID)))
        mBottomMargin = SInt16(std::max(0, GetFrame().bottom - content->GetFrame().bottom));
    // Made even when the button is missing; DoGoTo builds the menu only after it has found the
    // button.
    mKeyAttributesMenu = std::make_unique<KeyAttributesMenu>(KeyAttributesButton());
    for (PaneIDT id : {kLinkMenuID, kKeyAttributesMenuID, kWebButtonID, kToolMenuID,
                       kSidebarButtonID, kMakeNoteID})
        if (auto* control = Get<LControl>(id))
            control->AddListener(this);
    // These controls are looked up through the sidebar, and their ids arrive in ListenToMessage as
    // messages just like those of the window's own controls.
    if (mSidebar)
        for (PaneIDT id : {TextSidebar::kPrototypeID, TextSidebar::kCategoryID,
                           TextSidebar::kInfoButtonID})
            if (auto* control = mSidebar->Get<LControl>(id))
                control->AddListener(this);
    if (auto* title = dynamic_cast<LarchTitlePane*>(GetTitlePane()))
        title->AddListener(this);
    Window(this).AllowForDock();
}

LBevelButton* LarchTextSpace::KeyAttributesButton() const {
    return Get<LBevelButton>(kKeyAttributesMenuID);
}

void LarchTextSpace::SetPrinting(std::unique_ptr<TextPrinting> printing) {
    mPrinting = std::move(printing);
}

// A printer given through SetPrinting is used as it is; otherwise the usual one is made at the
// first call and kept. Setting a null printer brings back that default.
TextPrinting& LarchTextSpace::Printing() {
    if (!mPrinting)
        mPrinting = std::make_unique<TextPrinting>();
    return *mPrinting;
}

// What the note says

bool LarchTextSpace::SidebarFor(const Node* note) const {
    return note && note->GetBoolean("TextSidebar");
}

// No note counts as read-only, so an empty window never becomes editable through this test.
bool LarchTextSpace::ReadOnly(const Node* note) const {
    return !note || note->GetBoolean("ReadOnly");
}

// The viewed note's own value decides, and only a window without a note falls back on the base
// class. The two title colours follow the same pattern.
bool LarchTextSpace::ShowTitle() const {
    if (const Node* note = Viewing())
        return note->GetBoolean("ShowTitle");
    return TextSpace::ShowTitle();
}

PColor LarchTextSpace::TitleForegroundColor() const {
    if (const Node* note = Viewing())
        return note->GetColor("TitleForegroundColor");
    return TextSpace::TitleForegroundColor();
}

PColor LarchTextSpace::TitleBackgroundColor() const {
    if (const Node* note = Viewing())
        return note->GetColor("TitleBackgroundColor");
    return TextSpace::TitleBackgroundColor();
}

// Layout

SInt16 LarchTextSpace::SidebarWidth() const { return SidebarVisible() ? kSidebarWidth : 0; }

// A width of 449 is too narrow and 450 is enough.
bool LarchTextSpace::TooNarrowForSidebar() const {
    const Rect frame = GetFrame();
    return frame.right - frame.left < kNarrowestForSidebar;
}

// Works from its arguments alone and touches no pane. For width 600, height 400, a title of size
// 1, the sidebar and 48 for key attributes, the title takes 24, the text starts at top 72 and left
// 200, and the content is top 72, left 200, bottom 400, right 600.
LarchTextSpace::Layout LarchTextSpace::LayoutFor(SInt16 width, SInt16 height, bool showTitle,
                                                 int titleSize, bool sidebar,
                                                 SInt16 keyAttributesHeight) {
    Layout layout;
    layout.title = showTitle ? SInt16(12 * titleSize + 12) : 0;
    layout.sidebar = sidebar ? kSidebarWidth : 0;
    layout.keyAttributes = std::max<SInt16>(0, keyAttributesHeight);
    const SInt16 top = SInt16(layout.title + layout.keyAttributes);
    // The maxima keep the rectangle from turning inside out: with top 72 and height 50 the bottom
    // becomes 72, so the text's view is empty, not negative.
    layout.content = Rect{top, layout.sidebar, std::max(top, height),
                          std::max(layout.sidebar, width)};
    return layout;
}

// Brings every pane into line with the current state: it works out one Layout and then sizes,
// places, shows or hides each pane from it. Methods that change the title, sidebar or key
// attributes call it afterwards instead of moving panes themselves.
void LarchTextSpace::AdjustPanePositions() {
    const Rect window = GetFrame();
    const SInt16 width = SInt16(window.right - window.left);
    const SInt16 height = SInt16(window.bottom - window.top);
    AbstractTitlePane* titlePane = GetTitlePane();
    LPane* titleView = titlePane ? titlePane->View() : nullptr;
    // A missing title pane counts as a hidden title, so no band is left empty for it.
    const bool showTitle = titleView && ShowTitle();
    const Prefs* prefs = Preferences();
    // Stays 0 when the table is hidden or missing, and is also 0 when there are no attribute
    // names; the table is then hidden below and the text moves up.
    SInt16 rows = 0;
    if (mKeyAttributes && mKeyAttributesVisible)
        rows = SInt16(mKeyAttributes->CellHeight() * mKeyAttributeNames.size());
    // The margin comes off the height first, so the text ends above the buttons. Of SidebarWidth
    // only zero or not zero matters here; the width used is kSidebarWidth.
    const Layout layout =
        LayoutFor(width, SInt16(std::max(0, height - mBottomMargin)), showTitle, prefs ? prefs->mTitleSize : 1,
                  mSidebar && SidebarWidth() != 0, rows);
    if (titleView) {
        if (showTitle) {
            titleView->ResizeFrameTo(width, layout.title);
            titleView->PlaceInSuperFrameAt(0, 0);
            titleView->Show();
        } else {
            titleView->Hide();
        }
    }
    if (mSidebar) {
        // The flag is set from the layout, so it agrees with what is on the screen even if an
        // override of SidebarWidth gives 0.
        mSidebarVisible = layout.sidebar != 0;
        if (mSidebarVisible) {
            mSidebar->ResizeFrameTo(kSidebarWidth,
                                    SInt16(std::max(0, height - mBottomMargin - layout.title)));
            mSidebar->PlaceInSuperFrameAt(0, layout.title);
        } else {
            mSidebar->Hide();
        }
    }
    if (mKeyAttributes) {
        if (layout.keyAttributes == 0) {
            mKeyAttributes->Hide();
        } else {
            // The table takes only the width right of the sidebar, while the sidebar itself begins
            // directly under the title and runs beside the table.
            mKeyAttributes->ResizeFrameTo(SInt16(width - layout.sidebar), layout.keyAttributes);
            mKeyAttributes->PlaceInSuperFrameAt(layout.sidebar, layout.title);
            mKeyAttributes->SetTableWidths();
            mKeyAttributes->Show();
            mKeyAttributes->Refresh();
        }
    }
    if (auto* content = dynamic_cast<LView*>(FindPaneByID(kContentID))) {
        // The text pane's place in the port is taken before its superview moves and again
        // afterwards, and the difference is passed to the pane. If the content moves down by 24,
        // the pane is told 0 across and 24 down. Reading it later would lose the old position.
        Rect before{};
        FgvWTextView* pane = GetFgvWTextView();
        if (pane)
            pane->CalcPortFrameRect(before);
        const Rect& c = layout.content;
        content->ResizeFrameTo(SInt16(c.right - c.left), SInt16(c.bottom - c.top));
        content->PlaceInSuperFrameAt(c.left, c.top);
        if (pane) {
            Rect after{};
            pane->CalcPortFrameRect(after);
            pane->MovedWithSuperView(after.left - before.left, after.top - before.top);
            const Rect frame = pane->GetFrame();
            // Grows or shrinks the pane by the difference from the content's size: a pane 400 wide
            // in a content 600 wide gets 200 more.
            pane->ResizeFrameBy(SInt16(c.right - c.left - (frame.right - frame.left)),
                                SInt16(c.bottom - c.top - (frame.bottom - frame.top)), false);
        }
        content->Refresh();
    }
    // The buttons keep to the row below the text.
    for (PaneIDT id : {kSoundButtonID, kScriptButtonID, kLinkMenuID, kFileButtonID,
                       kKeyAttributesMenuID, kWebButtonID, kToolMenuID, kSidebarButtonID,
                       kMakeNoteID})
        if (LPane* button = GetPane(id))
            button->PlaceInSuperFrameAt(button->GetFrame().left, SInt16(height - mBottomMargin));
    // SidebarVisible also tests the pointer, so mSidebar needs no test of its own here.
    if (SidebarVisible()) {
        mSidebar->Show();
        mSidebar->Refresh();
    }
    Refresh();
}

void LarchTextSpace::DoSetBounds(const Rect& bounds) {
    // The base class goes first so that the width test below sees the new frame.
    TextSpace::DoSetBounds(bounds);
    // Hiding goes through ToggleSidebar, which also records the choice in the note, so widening
    // the window again does not by itself bring the sidebar back.
    if (TooNarrowForSidebar() && SidebarVisible())
        ToggleSidebar();
    // The sidebar command's name and state depend on the width, so the menus have to ask for them
    // again.
    LCommander::sUpdateCommandStatus = true;
    AdjustPanePositions();
    // Zooming changes the height only.
    mZoomWidth = SInt16(bounds.right - bounds.left);
}

void LarchTextSpace::ToggleSidebar() { ToggleSidebarFor(GetParentNode()); }

// The note is a parameter because DoGoTo calls this while the window still views the note being
// left, and the choice must not be written into that one.
void LarchTextSpace::ToggleSidebarFor(Node* owner) {
    if (!mSidebar)
        return;
    if (!mSidebarVisible) {
        mSidebarVisible = true;
        const Rect frame = GetFrame();
        const int width = frame.right - frame.left;
        // Showing the sidebar may widen the window to the least width: at 400 the right edge moves
        // by 50. The call names TextSpace's version because this class's DoSetBounds would lay out
        // the panes, and could toggle the sidebar again, in the middle of the change.
        if (width < kNarrowestForSidebar) {
            Rect bounds = GetGlobalBounds();
            bounds.right = SInt16(bounds.right + kNarrowestForSidebar - width);
            TextSpace::DoSetBounds(bounds);
        }
        // If the window did not get wide enough after all, the sidebar stays hidden, and that is
        // what the note records.
        if (TooNarrowForSidebar())
            mSidebarVisible = false;
    } else {
        mSidebarVisible = false;
    }
    if (owner)
        owner->SetBoolean("TextSidebar", mSidebarVisible);
    AdjustPanePositions();
    BuildToolMenu();
}

void LarchTextSpace::ToggleTitle() {
    // Read before anything changes, since ShowTitle looks at the very attribute that is set below.
    const bool shown = ShowTitle();
    if (!shown)
        SetTitlePane();
    if (Node* note = Viewing())
        note->SetBoolean("ShowTitle", !shown);
    AdjustPanePositions();
    BuildToolMenu();
}

// Kept in the window and not in the note, so the choice holds as the window goes from note to
// note.
void LarchTextSpace::ToggleKeyAttributes() {
    mKeyAttributesVisible = !mKeyAttributesVisible;
    AdjustPanePositions();
    BuildToolMenu();
}

// Each item names what choosing it will do, so the menu has to be rebuilt after every toggle and
// every visit. Clearing first keeps a rebuild from adding a second set of items.
void LarchTextSpace::BuildToolMenu() {
    auto* popup = Get<LPopupButton>(kToolMenuID);
    if (!popup)
        return;
    std::unique_ptr<SMenu> menu = SMenu::Create(static_cast<LMenuController*>(popup));
    menu->Clear();
    menu->AddUTF(mKeyAttributesVisible ? "Hide Key Attributes" : "Show Key Attributes", 0);
    menu->AddUTF(SidebarVisible() ? "Hide Sidebar" : "Show Sidebar", 0);
    menu->AddUTF(ShowTitle() ? "Hide Title" : "Show Title", 0);
    popup->LMenuController::SetCurrentMenuItem(1);
}

void LarchTextSpace::ToolButton(long item) {
    switch (item) {
    case kToolKeyAttributes:
        ToggleKeyAttributes();
        break;
    case kToolSidebar:
        // ToggleSidebarFor would widen a narrow window to make room; chosen from this menu, the
        // item does nothing instead.
        if (!TooNarrowForSidebar())
            ToggleSidebar();
        break;
    case kToolTitle:
        ToggleTitle();
        break;
    default:
        break;
    }
}

// Going to a note

void LarchTextSpace::RunVisit(Node* note) {
    // Comes ahead of the rule; notes that are not a CNode skip it.
    if (auto* fetched = dynamic_cast<CNode*>(note))
        fetched->UpdateFromNetwork(false);
    if (const Value* rule = note->Get(std::string("Rule")))
        if (Action* action = rule->AsAgentAction(note->GetHypertext())) {
            // The guard lasts until the end of this block, so it covers what the action does to
            // the note but not the ReadCount written after it.
            StIgnoreChanges quiet(note);
            std::vector<std::string> groups;
            action->Apply(note, groups);
        }
    // Goes up by one on each DoGoTo to a note, from 4 to 5 for instance, even when that note is
    // already shown. DoRedraw does not come through here and leaves the count alone.
    note->Set("ReadCount", Value::ForInt(SInt32(note->GetLong("ReadCount") + 1)));
}

// The full visit. The given note is replaced by its original, and a hidden one is treated as no
// note, which empties the window's controls. The rule runs before the text is loaded, and what
// depends on the loaded note, such as editing and the web and file buttons, is set after it.
void LarchTextSpace::DoGoTo(Node* given, long where) {
    Node* note = given ? given->Original() : nullptr;
    if (note && note->IsHidden())
        note = nullptr;
    // Done while Viewing() is still the note being left, so that an unfinished title edit does not
    // carry over to the next one.
    if (AbstractTitlePane* title = GetTitlePane())
        title->CloseEditor();
    // Must come before the base class loads the note, so that the window shows what the rule has
    // changed.
    if (note)
        RunVisit(note);
    UpdateLinkMenu(note);
    LayoutTable(note);
    if (mSidebar) {
        mSidebar->ForNode(note);
        // The note coming in decides; the note going out keeps what it said.
        if (SidebarFor(note) != SidebarVisible())
            ToggleSidebarFor(note);
    }
    if (LBevelButton* button = KeyAttributesButton()) {
        if (note) {
            mKeyAttributesMenu->Build(note);
            button->Enable();
        } else {
            button->Disable();
        }
    }
    // A visit loads the note afresh even when it is the one shown.
    ForceGoTo(true);
    TextSpace::DoGoTo(note, where);
    // Typing needs a note, one that is not read-only, and a window that can edit; any one of these
    // missing makes the display read-only.
    if (TextDisplay* display = GetDisplay())
        display->BeEditable(note && !ReadOnly(note) && CanEdit());
    EnableWebButton();
    EnableFileButton();
    if (mSidebar)
        mSidebar->EnablePane(TextSidebar::kInfoButtonID, true);
    if (note && note->GetBoolean("ViewInBrowser"))
        ViewInBrowser();
    // The menu object is temporary and lives only to the end of this statement, so
    // BuildAttributeMenu must not keep the pointer it gets.
    if (mSidebar)
        if (auto* popup = mSidebar->Get<LPopupButton>(TextSidebar::kCategoryID))
            BuildAttributeMenu(SMenu::Create(static_cast<LMenuController*>(popup)).get());
    BuildToolMenu();
}

void LarchTextSpace::InscribeUnlessWritten() {
    if (Viewing() && !HasRemembered())
        Inscribe();
}

// Reloads the viewed note, whatever note is passed. It calls the base class's DoGoTo directly, so
// the rule does not run and the sidebar stays as it is.
void LarchTextSpace::DoRedraw(const Node*) {
    Node* note = Viewing();
    TextDisplay* display = GetDisplay();
    // Taken before the reload so that the user returns to the same spot: a selection from 10 to 25
    // comes back at 10.
    const long start = display ? display->GetSelection().Start() : 0;
    // Pending typing has to reach the note before the reload, which shows the note's own text
    // again.
    InscribeUnlessWritten();
    ForceGoTo(true);
    TextSpace::DoGoTo(note, start);
    if (display)
        display->BeEditable(note && !ReadOnly(note) && CanEdit());
    EnableWebButton();
}

// Change notification

bool LarchTextSpace::IsLayoutNeeded(const Node* note, unsigned long flags) {
    // A null note names no particular note, so it is taken to concern this window too.
    if (!note)
        return true;
    const Node* parent = GetParentNode();
    if (!parent || note->IsHidden() || parent->IsHidden())
        return false;
    // Both sides are reduced to their originals, so a change reported through one alias still
    // reaches a window opened on another. Only changes to the text or to being hidden count.
    return note->Original() == parent->Original() &&
           (flags & (Node::kChangeHidden | Node::kChangeText)) != 0;
}

bool LarchTextSpace::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // Changes to other notes, or of other kinds, are left to the base class.
    if (note && note == Viewing() && (flags & (Node::kChangeDefinitions | Node::kChangeValue | Node::kChangeText)))
        return true;
    return TextSpace::IsUpdateNeeded(note, flags);
}

// Brings the links, link menu, attribute list and web button up to date without a new visit. They
// are redone for the viewed note, whichever note changed.
void LarchTextSpace::Update(const Node* note) {
    HypertextView::Update(note);
    if (TextDisplay* display = GetDisplay())
        if (display->Links())
            display->Links()->UpdateLinks(Viewing());
    UpdateLinkMenu(Viewing());
    UpdateAttributeList();
    EnableWebButton();
}

void LarchTextSpace::Renamed(Node* note) {
    AbstractTitlePane* title = GetTitlePane();
    if (note && note == Viewing() && title)
        title->SetText(note->Name());
}

// Activation, drawing and menus

void LarchTextSpace::ActivateSelf() {
    // The selection the pane had is where the user comes back to.
    if (TextDisplay* display = GetDisplay())
        mActiveSelection = display->GetSelection();
    TextSpace::ActivateSelf();
}

// The typed text goes into the note before the window gives way, so that whatever comes forward
// next reads the current text.
void LarchTextSpace::DeactivateSelf() {
    Inscribe();
    TextSpace::DeactivateSelf();
}

// The window draws nothing itself: its background is grey until the sidebar gives its own.
void LarchTextSpace::DrawSelf() {
    mBackground = PColor(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey);
}

void LarchTextSpace::AddMenus() {
    Node* place = MyPlace();
    // Gives the menus a selection to work on, but leaves an existing one alone.
    if (place && !GetSelectedCell())
        DoSelect(place, false);
    TextSpace::AddMenus();
}

void LarchTextSpace::RemoveMenus() { TextSpace::RemoveMenus(); }

void LarchTextSpace::SetInitialFocus() {
    if (FgvWTextView* pane = GetFgvWTextView())
        LCommander::SwitchTarget(pane);
}

void LarchTextSpace::DoSwitchPanes() {
    FgvWTextView* pane = GetFgvWTextView();
    // Moves the focus back and forth: to the text when it lacks the focus, otherwise to the key
    // attributes. A window without a text pane goes straight to the table, and one without a table
    // stays in the text.
    if (pane && !pane->LCommander::IsTarget()) {
        LCommander::SwitchTarget(pane);
    } else if (mKeyAttributes) {
        mKeyAttributes->SelectFirstCell();
        LCommander::SwitchTarget(mKeyAttributes);
    }
}

void LarchTextSpace::AboutToEdit() {
    if (FgvWTextView* pane = GetFgvWTextView())
        pane->Deactivate();
}

// Messages and commands

void LarchTextSpace::ListenToMessage(MessageT message, void* param) {
    // Controls report with their pane id as the message, so pane ids and msg_ constants share one
    // set of numbers and must not collide. What param points to depends on the message: an SInt32
    // for menu items, a C string for title edits, an FSSpec for a dropped file, a LinkRecord for a
    // web link. A new case must agree with its sender.
    switch (message) {
    case msg_MakeWebLink:
        MakeWebLink(static_cast<LinkRecord*>(param));
        return;
    case kToolMenuID:
        // A missing item becomes 0, which matches no tool and so does nothing.
        ToolButton(param ? *static_cast<SInt32*>(param) : 0);
        return;
    case TextSidebar::kPrototypeID:
        ChoosePrototype();
        return;
    case TextSidebar::kInfoButtonID:
        GetInfoFor(Viewing());
        return;
    case TextSidebar::kCategoryID:
        UpdateAttributeList();
        return;
    case kMakeNoteID:
        MakeNote();
        return;
    case kSidebarButtonID:
        if (!TooNarrowForSidebar())
            ToggleSidebar();
        return;
    case kKeyAttributesMenuID:
        EditTable();
        return;
    case kLinkMenuID:
        DoLinkMenu(param ? *static_cast<SInt32*>(param) : 0);
        return;
    case msg_LinkMenuDragged:
        TrackLinkTool();
        return;
    case FileButton::msg_FileDropped:
        // A drop needs both a note to hold the file and a file specification; otherwise it is
        // ignored. The button is brought up to date only after the file is stored.
        if (Node* note = Viewing(); note && param) {
            NoteFile::Store(*note, SFile(*static_cast<const FSSpec*>(param)));
            EnableFileButton();
        }
        return;
    case msg_EditDone:
        if (param)
            DoRename(std::string(static_cast<const char*>(param)));
        return;
    // Renames as msg_EditDone does, then also puts the user into the text.
    case msg_EditReturnText:
        if (param) {
            DoRename(std::string(static_cast<const char*>(param)));
            SetInitialFocus();
        }
        return;
    case kWebButtonID:
        ViewInBrowser();
        return;
    default:
        TextSpace::ListenToMessage(message, param);
    }
}

// Handlers are asked in turn and the first to return true ends the search: font commands, then the
// text helper, then the sidebar, then the base class.
bool LarchTextSpace::ObeyCommand(CommandT command, void* param) {
    if (FontWindow::ObeyCommand(command, param))
        return true;
    if (TextHelper* helper = GetTextHelper(); helper && helper->ObeyCommand(Viewing(), command, param))
        return true;
    if (command == cmd_ToggleSidebar) {
        ToggleSidebar();
        return true;
    }
    return TextSpace::ObeyCommand(command, param);
}

void LarchTextSpace::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                       UInt16& mark, std::string& name) {
    usesMark = false;
    // Font commands come first here as in ObeyCommand, so one object both describes and carries
    // out a command.
    if (FontWindow::FindCommandStatus(command, enabled, usesMark, mark, name))
        return;
    if (command == cmd_AlwaysEnabled) {
        enabled = true;
        return;
    }
    if (command == cmd_ToggleSidebar) {
        if (!mSidebar) {
            enabled = false;
        } else if (TooNarrowForSidebar()) {
            enabled = false;
            // The replaced name tells the user why the command is disabled.
            name = "Too narrow for sidebar";
        } else {
            enabled = true;
            name = SidebarVisible() ? "Hide sidebar" : "Show sidebar";
        }
        return;
    }
    TextSpace::FindCommandStatus(command, enabled, usesMark, mark, name);
}

// Printing

void LarchTextSpace::Print() {
    FgvWTextView* pane = GetFgvWTextView();
    if (!pane || !Viewing())
        return;
    // Puts pending typing into the note before the text is printed.
    Inscribe();
    WEReference we = pane->GetWEHandle();
    const bool checking = pane->CheckingSpelling();
    if (checking)
        WESetTSMHilite(0, WEGetTextLength(we), 0, we);
    // Checking is off while printing and is put back to its earlier state on both ways out. A
    // failure in printing still reaches the caller, but only after the setting is restored.
    pane->SetCheckAsYouType(false);
    try {
        Printing().Print(we, GetDescriptor());
    } catch (...) {
        pane->SetCheckAsYouType(checking);
        throw;
    }
    pane->SetCheckAsYouType(checking);
}

// The comma expression calls Register while the program's globals are being initialized, so no
// other code has to call it. The language does not fix the order of that across source files, so
// Register must not count on globals defined elsewhere being ready.
[[maybe_unused]] const bool sRegistered = (LarchTextSpace::Register(), true);
