/*
 * Shows one note's dates, counts and attributes, and lets the user edit, reset, create or delete
 * attributes. GoTo sets the note, after which Set fills the figures and the category popup; the
 * chosen category decides the table's rows. Later changes to the note go through Update, which
 * rewrites values in the rows already there. Figures that need a walk through the subtree wait for
 * idle time. Button and table messages arrive in ListenToMessage and act on the selected cell,
 * whose column matters: column 1 means the attribute, column 2 its value in this note.
 */
#include "windows/secondary/CInfoView.h"

#include "actions/DeleteAttributeAction.h"
#include "actions/RemoveAttributeAction.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "foundation/STime.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/Clipboard.h"
#include "platform/PColor.h"
#include "platform/SMenu.h"
#include "platform/UReanimator.h"
#include "text/TitlePane.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/DragFlavors.h"
#include "windows/secondary/AttributeEditor.h"
#include "windows/secondary/InfoView.h"
#include "windows/secondary/SecondaryWindow.h"
#include "windows/secondary/ValueEditor.h"
#include "windows/text/AttributeCategory.h"
#include "windows/text/AttributeTable.h"

#include <algorithm>

namespace {

// Tables narrower than this share their width equally; wider ones keep this for names.
constexpr int kWideTable = 400;
constexpr int kNameColumn = 200;
constexpr int kTableIndent = 10;
constexpr unsigned long kContainerFlag = 0x2;
constexpr unsigned long kNoteFlags = 0x27;

// Throws when the pane is missing or of another type, so a wrong layout fails while the window is
// being made.
template <typename T> T* Required(LView* view, PaneIDT id) {
    return ThrowIfNil_(dynamic_cast<T*>(view->FindPaneByID(id)));
}

} // namespace

CInfoView::CInfoView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Info", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

CInfoView::~CInfoView() = default;

void CInfoView::RegisterClass() {
    static const bool registered = [] {
        RegisterWindowClass<CInfoView>();
        AttributeTable::RegisterClass();
        TitlePane::RegisterClass();
        return true;
    }();
    (void)registered;
    // The two sets differ in one thing: the base maker leaves the window at its layout size, while
    // the application's maker applies the remembered size.
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return InfoView::CreateInfoView(hypertext, note,
                                                               static_cast<LCommander*>(document));
                           });
    WindowMakers::Register(WindowMakers::Set::kApplication, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return Create(hypertext, note, static_cast<LCommander*>(document));
                           });
}

CInfoView* CInfoView::Make(Hypertext* hypertext, Node* note, LCommander* commander,
                           bool remembered) {
    auto* view = MakeSecondaryWindow<CInfoView>(kWindowID, commander);
    view->ForHypertext(hypertext);
    UReanimator::LinkListenerToBroadcasters(view, view);
    // The preferences must be in place before the preferred sizes are asked for, since those are
    // read from them and come back as 0 without them.
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    const int width = view->PreferredWindowWidth();
    const int height = view->PreferredWindowHeight();
    if (remembered && width > 0 && height > 0) {
        const Rect bounds = view->GetGlobalBounds();
        // The remembered size can only enlarge the window: against a layout 500 wide, a remembered
        // 400 leaves 500 and a remembered 600 gives 600.
        view->ResizeWindowTo(SInt16(std::max(width, bounds.right - bounds.left)),
                             SInt16(std::max(height, bounds.bottom - bounds.top)));
    }
    // The note is set before the window shows, so it does not appear empty.
    view->GoTo(note, 0, false);
    view->Show();
    return view;
}

CInfoView* CInfoView::Create(Hypertext* hypertext, Node* note, LCommander* commander) {
    return Make(hypertext, note, commander, true);
}

CInfoView* InfoView::CreateInfoView(Hypertext* hypertext, Node* note, LCommander* commander) {
    // Republishes Make as a public name, so that this function of another class can call it.
    struct Maker : CInfoView {
        using CInfoView::Make;
    };
    return Maker::Make(hypertext, note, commander, false);
}

void CInfoView::FinishCreateSelf() {
    // Only the table and the word count are required. The other panes may be missing from a
    // layout, so the code that uses them tests for nullptr first.
    mTable = Required<AttributeTable>(this, kTable);
    mWordCount = ThrowIfNil_(FindPaneByID(kWordCount));
    mTitle = dynamic_cast<TitlePane*>(FindPaneByID(kTitlePane));
    mCreated = FindPaneByID(kCreated);
    mModified = FindPaneByID(kModified);
    mCreator = FindPaneByID(kCreator);
    mTextSize = FindPaneByID(kTextSize);
    mChildren = FindPaneByID(kChildren);
    mLinks = FindPaneByID(kLinks);
    mWords = FindPaneByID(kWords);
    mDeleteButton = dynamic_cast<LControl*>(FindPaneByID(kDeleteButton));
    mEditButton = dynamic_cast<LControl*>(FindPaneByID(kEditButton));
    mCategory = dynamic_cast<LPopupButton*>(FindPaneByID(kCategory));
    mFrame = FindPaneByID(kFrame);
    // The test keeps the window from being added twice, as the window is also linked to its
    // broadcasters in Make.
    if (!mTable->HasListener(this))
        mTable->AddListener(this);
    if (mCategory && !mCategory->HasListener(this))
        mCategory->AddListener(this);
    mTable->SetViewer(this);
    mTable->SetDoubleClickMsg(kTableDoubleClick);
    mTable->SetClickMsg(kTableClick);
    mTable->SetFirstIndent(kTableIndent);
}

// Following the note.

void CInfoView::DoGoTo(Node* note, long) {
    if (!note || note == GetParentNode())
        return;
    // The note has to be set first: Set and the title both read it through GetParentNode.
    SetParent(note);
    Set();
    // A note just gone to shows all its figures at once.
    ShowSubtreeFigures();
    SetWindowTitle();
}

void CInfoView::Set() {
    ShowNodeInfo();
    ShowAttributes();
}

void CInfoView::Update(const Node* note) {
    ShowNodeInfo();
    // Only the values are rewritten. The rows stay, and with them the selection.
    ReviseAttributes();
    if (!note || note == GetParentNode())
        SetWindowTitle();
}

void CInfoView::DoRedraw(const Node*) {
    Set();
    // Set fills the table only while the category menu is still unbuilt, so the values of rows
    // already there are rewritten separately.
    ReviseAttributes();
}

bool CInfoView::IsInView(const Node* note) const { return !note || note == GetParentNode(); }

bool CInfoView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // A change with no note concerns the whole document.
    if (!note)
        return true;
    const Node* viewed = GetParentNode();
    if (!viewed)
        return false;
    // The father's change matters when it carries the container flag, except when the root is
    // viewed.
    Hypertext* hypertext = GetHypertext();
    if ((!hypertext || viewed != hypertext->Root()) && note == viewed->Father() &&
        (flags & kContainerFlag))
        return true;
    if (note != viewed)
        return false;
    // Any shared bit is enough: flags of 0x4 meet the mask 0x27 and update at once, while 0x8 does
    // not and is left to the base class.
    if (flags & kNoteFlags)
        return true;
    return HypertextView::IsUpdateNeeded(note, flags);
}

std::string CInfoView::WindowTitle() const {
    const Node* note = GetParentNode();
    return "Info: " + (note ? note->DisplayName() : std::string());
}

// Statistics.

void CInfoView::ShowLine(LPane* pane, const std::string& text) {
    if (pane)
        pane->SetUTF8Descriptor(text);
}

// Shows the figures that need only the note itself, and leaves the subtree counts to
// SubtreeChanged, so a run of updates stays cheap.
void CInfoView::ShowNodeInfo() {
    Node* note = GetParentNode();
    if (!note)
        return;
    if (mTitle) {
        mTitle->SetColors(PColor::White(), note->GetColor(), false);
        mTitle->SetFont(Prefs::GetFontNumber(note->GetString("TitleFont")));
        mTitle->Set(note, "Name");
    }
    ShowLine(mCreated, STime(note->Created()).AsShortString());
    ShowLine(mModified, STime(note->Modified()).AsShortString());
    ShowLine(mCreator, note->Creator());
    // A note without content shows 0 for both sizes.
    const Content* content = note->GetContent();
    ShowLine(mTextSize, std::to_string(content ? content->TextSize() : 0));
    ShowLine(mWordCount, std::to_string(content ? content->WordCount() : 0));
    ShowLine(mLinks, std::to_string(note->InboundLinks().size()) + " inbound, " +
                         std::to_string(note->OutboundLinks().size()) + " outbound");
    SubtreeChanged();
}

void CInfoView::SubtreeChanged() {
    // One request is enough: ten changes before the next idle moment lead to a single count.
    if (mSubtreeStale)
        return;
    mSubtreeStale = true;
    StartRepeating();
}

void CInfoView::ShowSubtreeFigures() {
    // The mark is cleared even without a note, so a waiting idle call finds nothing to do. That is
    // also how DoGoTo, which counts at once, avoids a second count.
    mSubtreeStale = false;
    Node* note = GetParentNode();
    if (!note)
        return;
    ShowLine(mChildren, std::to_string(note->ChildCount()) + " children, " +
                            std::to_string(note->Descendants()) + " descendants");
    ShowLine(mWords, std::to_string(note->RecursiveWordCount()) + " words including descendants");
}

void CInfoView::SpendTime(const EventRecord& event) {
    // Idle time is asked for only while a count waits.
    StopRepeating();
    if (mSubtreeStale)
        ShowSubtreeFigures();
    HypertextView::SpendTime(event);
}

// The attribute list.

void CInfoView::ShowAttributes() {
    if (!GetParentNode())
        return;
    if (mCategory) {
        const std::unique_ptr<SMenu> menu = SMenu::Create(static_cast<LMenuController*>(mCategory));
        // Fewer than two items means the menu has not been filled yet. Once it has been, moving to
        // another note keeps the category chosen.
        if (menu->GetCount() < 2)
            BuildAttributeMenu(menu.get());
    }
    // The buttons are set last, after any rebuilding has settled the selection.
    Adjust();
}

void CInfoView::BuildAttributeMenu(SMenu* menu) {
    if (!mTable || !menu || !mCategory)
        return;
    Hypertext* hypertext = GetHypertext();
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    if (!props)
        Throw_(err_NilPointer);
    // The popup's value is read before the menu is filled, so the user's choice can be carried
    // over.
    const int old = mCategory->GetValue();
    props->BuildTypesMenu(menu);
    // The choice is settled in three steps: the old value if the menu still has that item, then
    // the category remembered in the preferences, then the default. With 8 items an old value of 3
    // stays, while 9 becomes 0 and falls through.
    int choice = old >= 1 && old <= menu->GetCount() ? old : 0;
    const Prefs* prefs = GetPreferences();
    if (choice == 0 && prefs && !prefs->mCurrentAttributeClass.empty())
        choice = std::max(menu->IndexOf(prefs->mCurrentAttributeClass), 0);
    if (choice == 0)
        choice = DefaultAttributeChoice(menu);
    mCategory->SetValue(choice);
    // The rows are filled by a direct call, not left to the popup's message.
    UpdateAttributeList();
}

int CInfoView::DefaultAttributeChoice(SMenu* menu) const {
    return AttributeCategory::DefaultChoice(GetHypertext(), menu);
}

void CInfoView::UpdateAttributeList() {
    if (!mCategory)
        return;
    const int value = mCategory->GetValue();
    // Items count from 1, so 0 or less means nothing is chosen and the table stays as it is.
    if (value <= 0)
        return;
    const std::string category =
        SMenu::Create(static_cast<LMenuController*>(mCategory))->GetUTF8String(value);
    // The category is remembered in the document's preferences, where BuildAttributeMenu looks
    // when a later window has no choice of its own.
    if (Prefs* prefs = DocumentPrefs())
        prefs->mCurrentAttributeClass = category;
    ShowAttributesFor(category);
}

void CInfoView::ShowAttributesFor(const std::string& category) {
    if (!mTable)
        return;
    STableCell selected(0, 0);
    // The selection is read before the rows are removed, as it could not be recovered afterwards.
    GetFirstSelectedCell(selected);
    mTable->RemoveAllRows(false);
    mTable->RemoveAllCols(false);
    // Column 1 holds the names and column 2 the values; the rest of the window relies on this
    // order.
    mTable->InsertCols(2, 0, nullptr, 0, false);
    SetColumnWidths();
    mTable->SetFirstIndent(0);
    Hypertext* hypertext = GetHypertext();
    const Attribute* group = hypertext ? hypertext->GetAttribute(category) : nullptr;
    const Prefs* prefs = GetPreferences();
    unsigned long row = 0;
    for (const Attribute* a = group ? group->Son() : nullptr; a; a = a->Brother()) {
        if (!a->VisibleInEditor())
            continue;
        // The row returned is where the next sibling goes. An attribute that is refused gives the
        // row back unchanged, so the next one takes its place.
        row = AddAttribute(a, row, false);
        // The attribute named in the preferences wins over the cell selected before.
        if (prefs && a->GetName() == prefs->mCurrentAttribute)
            selected = STableCell(UInt32(row), 1);
    }
    // A row beyond the new table falls back to the first: row 9 in a table of 4 rows becomes row
    // 1.
    if (selected.row == 0 || selected.row > mTable->CountRows())
        selected.row = 1;
    if (selected.col == 0)
        selected.col = 1;
    // In an empty category even row 1 does not exist, and nothing is selected.
    if (mTable->IsValidCell(selected)) {
        mTable->SelectCell(selected);
        mTable->ScrollCellIntoFrame(selected);
    }
    mTable->Refresh();
}

// Adds the attribute and, by calling itself, everything below it. The result is the row it was
// given, or the row passed in when nothing was added.
unsigned long CInfoView::AddAttribute(const Attribute* attribute, unsigned long row, bool asChild) {
    if (!mTable || !attribute || !attribute->IsValid() || attribute->IsHidden())
        return row;
    const bool group = attribute->Son() != nullptr;
    // A group is listed even when it is not itself visible in the editor, because its children
    // need a row to stand under.
    if (!attribute->VisibleInEditor() && !group)
        return row;
    const UInt32 added = asChild
                             ? mTable->InsertChildRows(1, UInt32(row), nullptr, 0, group, false)
                             : mTable->InsertSiblingRows(1, UInt32(row), nullptr, 0, group, false);
    Node* note = GetParentNode();
    mTable->Set(int(added), attribute,
                note ? note->GetShortString(attribute->GetName()) : std::string());
    // The table adds each child after the ones before it, so they stand in order.
    for (const Attribute* child = attribute->Son(); child; child = child->Brother())
        AddAttribute(child, added, true);
    // The attribute's own row is returned rather than its last child's, so the caller's next
    // sibling is placed beside it and not inside the group.
    return added;
}

void CInfoView::ReviseAttributes() {
    if (!mTable)
        return;
    Node* note = GetParentNode();
    // Wide rows include those inside closed groups, so their values are right when the group is
    // opened.
    for (UInt32 row = 1; row <= mTable->CountWideRows(); ++row) {
        const Attribute* attribute = mTable->GetAttribute(row);
        if (attribute && attribute->IsValid())
            mTable->Set(int(row), attribute,
                        note ? note->GetShortString(attribute->GetName()) : std::string());
    }
    STableCell selected(0, 0);
    // The table's own method is used here, not the window's: SelectCell needs the row as the table
    // counts it, without the conversion to a wide index.
    if (mTable->GetFirstSelectedCell(selected))
        mTable->SelectCell(selected);
    mTable->Refresh();
}

void CInfoView::SetColumnWidths() {
    if (!mTable)
        return;
    const Rect frame = mTable->GetFrame();
    const int width = frame.right - frame.left;
    // A table 300 wide gives 150 to each column; one 500 wide gives 200 to names and 300 to
    // values.
    const int names = width < kWideTable ? width / 2 : kNameColumn;
    mTable->SetColWidth(UInt16(names), 1, 1);
    mTable->SetColWidth(UInt16(std::max(width - names, 0)), 2, 2);
}

// The selection.

bool CInfoView::GetFirstSelectedCell(STableCell& cell) const {
    if (!mTable || !mTable->GetFirstSelectedCell(cell))
        return false;
    // The table counts only the rows on show, whereas attributes are stored by wide index. After a
    // closed group of three children in row 1, the second row on show is wide row 5.
    cell.row = mTable->GetWideOpenIndex(cell.row);
    return cell.row != 0;
}

const Attribute* CInfoView::GetAttribute(unsigned long row) const {
    return mTable ? mTable->GetAttribute(row) : nullptr;
}

std::string CInfoView::SelectedAttribute() const {
    STableCell cell(0, 0);
    if (!GetFirstSelectedCell(cell))
        return {};
    const Attribute* attribute = GetAttribute(cell.row);
    return attribute ? attribute->GetName() : std::string();
}

std::string CInfoView::SelectedValue() const {
    STableCell cell(0, 0);
    if (!GetFirstSelectedCell(cell))
        return {};
    // The value is taken from column 2 whichever column is selected.
    return mTable->GetString(STableCell(cell.row, 2));
}

Attribute* CInfoView::SelectedNoteAttribute() const {
    const std::string name = SelectedAttribute();
    Node* note = GetParentNode();
    if (name.empty() || !note)
        return nullptr;
    // The name is looked up again through the note, so the result is the attribute as this note
    // sees it and not the pointer kept in the table.
    Attribute* attribute = note->GetAttribute(name);
    return attribute && attribute->IsValid() ? attribute : nullptr;
}

bool CInfoView::CanBeDeleted(const Attribute* attribute) const {
    // Only the user's own attributes can be deleted; built-in ones cannot.
    return attribute && attribute->IsValid() && attribute->IsUserAttribute();
}

void CInfoView::Adjust() {
    if (!mDeleteButton || !mEditButton)
        return;
    STableCell cell(0, 0);
    if (!GetFirstSelectedCell(cell)) {
        mDeleteButton->Disable();
        mEditButton->Disable();
        return;
    }
    const bool nameColumn = cell.col == 1;
    // The button deletes the attribute when its name is selected, and drops the note's own value
    // when the value is selected.
    mDeleteButton->SetUTF8Descriptor(nameColumn ? "Delete" : "Use Default");
    const Attribute* a = SelectedNoteAttribute();
    bool canDelete = false, canEdit = false;
    // A user attribute can be deleted from either column. A built-in one selected by name cannot
    // be deleted, and can be edited only if it is not a preference attribute; selected by value,
    // it can be set back to its default. With no attribute both buttons end up disabled.
    if (CanBeDeleted(a)) {
        canDelete = true;
        canEdit = a->IsEditable();
    } else if (nameColumn) {
        canEdit = a && a->IsEditable() && !a->IsPreferenceAttribute();
    } else if (a) {
        canDelete = true;
        canEdit = a->IsEditable();
    }
    mDeleteButton->SetVisible(true);
    canDelete ? mDeleteButton->Enable() : mDeleteButton->Disable();
    canEdit ? mEditButton->Enable() : mEditButton->Disable();
}

// Acting on the selection.

void CInfoView::EditSelected() {
    STableCell cell(0, 0);
    if (!GetFirstSelectedCell(cell))
        return;
    if (cell.col == 1)
        EditSelectedAttribute();
    else
        EditSelectedValue();
}

void CInfoView::EditSelectedAttribute() {
    Attribute* a = SelectedNoteAttribute();
    // These are the rules Adjust applies to the button, tested again because a double click in the
    // table comes here without it.
    if (!a || !a->IsEditable() || a->IsPreferenceAttribute())
        return;
    AttributeEditor editor(GetHypertext(), a, !CanBeDeleted(a));
    editor.Edit(this);
    // Editing a definition can change which rows belong in the list, so it is rebuilt.
    UpdateAttributeList();
}

void CInfoView::EditSelectedValue() {
    ValueEditor::Edit(GetParentNode(), SelectedAttribute());
    // Only a value can have changed, so the rows are kept and rewritten in place.
    ReviseAttributes();
}

void CInfoView::CreateNewAttribute() {
    // With no attribute passed in, the editor starts on a new one.
    AttributeEditor editor(GetHypertext(), nullptr, false);
    editor.Edit(this);
    UpdateAttributeList();
}

void CInfoView::DoDeleteButton() {
    STableCell cell(0, 0);
    if (!GetFirstSelectedCell(cell))
        return;
    // The column decides how far this reaches: column 1 deletes the definition, column 2 removes
    // only this note's value.
    if (cell.col == 1) {
        DeleteAttribute();
        return;
    }
    if (!SelectedNoteAttribute())
        return;
    PostAction(new RemoveAttributeAction(GetParentNode(), SelectedAttribute()));
    ReviseAttributes();
}

void CInfoView::DeleteAttribute() {
    if (!CanBeDeleted(SelectedNoteAttribute()))
        return;
    PostAction(new DeleteAttributeAction(GetParentNode(), SelectedAttribute()));
    // The deleted attribute's row has to go, which rewriting values would not do.
    UpdateAttributeList();
}

// Messages, commands and the window.

void CInfoView::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case kTableDoubleClick:
    case kEditButton:
        EditSelected();
        break;
    case kNewButton:
        CreateNewAttribute();
        break;
    case kDeleteButton:
        DoDeleteButton();
        break;
    case kTableClick:
        Adjust();
        break;
    case kCategory:
        UpdateAttributeList();
        // The new category brings a new selection, so the buttons are set after the list is
        // filled.
        Adjust();
        break;
    default:
        HypertextView::ListenToMessage(message, param);
        break;
    }
}

void CInfoView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                  std::string& name) {
    if (command == cmd_Copy) {
        // Copy is enabled even with nothing selected; the command then leaves the clipboard as it
        // was.
        enabled = true;
        return;
    }
    HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool CInfoView::ObeyCommand(CommandT command, void* param) {
    if (command == cmd_Copy) {
        Copy();
        return true;
    }
    return HypertextView::ObeyCommand(command, param);
}

void CInfoView::Copy() {
    STableCell cell(0, 0);
    // This return has to come before Clear, or an empty selection would wipe what was copied
    // earlier.
    if (!GetFirstSelectedCell(cell))
        return;
    const std::string text = cell.col == 1 ? SelectedAttribute() : SelectedValue();
    Clipboard clipboard;
    clipboard.Clear();
    clipboard.Add(kTextFlavor, UnicodeString::MacRomanFromUTF8(text));
    // Other programs read the text whole, whatever Mac Roman lacks.
    clipboard.Add(kUTF8Flavor, text);
}

void CInfoView::MouseWheel(int delta) {
    if (mTable)
        mTable->MouseWheel(delta);
}

void CInfoView::DoSetBounds(const Rect& bounds) {
    // The old bounds must be read before the base class moves the window, or both differences
    // would be zero.
    const Rect before = GetGlobalBounds();
    HypertextView::DoSetBounds(bounds);
    // The table's frame follows the window's size.
    const int dw = (bounds.right - bounds.left) - (before.right - before.left);
    const int dh = (bounds.bottom - bounds.top) - (before.bottom - before.top);
    if ((dw != 0 || dh != 0) && mTable) {
        // The frame pane and the table grow by the same amount as the window: from 300 to 340
        // wide, each gains 40. The frame may be missing, and no side shrinks below 0.
        for (LPane* pane : {mFrame, static_cast<LPane*>(mTable)}) {
            if (!pane)
                continue;
            const Rect f = pane->GetFrame();
            pane->ResizeFrameTo(SInt16(std::max(f.right - f.left + dw, 0)),
                                SInt16(std::max(f.bottom - f.top + dh, 0)));
        }
    }
    // The widths follow the resized table, so the value column takes up the change once the name
    // column has its fixed width.
    SetColumnWidths();
}

void CInfoView::ClickInGrow(const EventRecord& event) {
    // The base class does the dragging first, so the bounds read next are the new ones. Only this
    // path remembers a size; other resizing leaves the preferences alone.
    HypertextView::ClickInGrow(event);
    const Rect bounds = GetGlobalBounds();
    SetPreferredWindowSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

Prefs* CInfoView::DocumentPrefs() const {
    Hypertext* hypertext = GetHypertext();
    return hypertext ? hypertext->GetPreferences() : nullptr;
}

void CInfoView::SetPreferredWindowSize(int width, int height) {
    if (Prefs* prefs = DocumentPrefs()) {
        // The stored fields are 16 bits wide, so a width of 40000 is kept as 32767 and a negative
        // one as 0.
        prefs->mInfoWindowWidth = SInt16(std::clamp(width, 0, 32767));
        prefs->mInfoWindowHeight = SInt16(std::clamp(height, 0, 32767));
    }
}

int CInfoView::PreferredWindowHeight() const {
    const Prefs* prefs = GetPreferences();
    // Without preferences the answer is 0, which Make takes to mean that no size is remembered.
    return prefs ? prefs->mInfoWindowHeight : 0;
}

int CInfoView::PreferredWindowWidth() const {
    const Prefs* prefs = GetPreferences();
    return prefs ? prefs->mInfoWindowWidth : 0;
}

namespace {
// Initialising this constant registers the classes and both makers as the program loads.
[[maybe_unused]] const bool sRegistered = (CInfoView::RegisterClass(), true);
} // namespace
