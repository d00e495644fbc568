// Renaming a note, or changing a column's value, where it is drawn: a press held on the
// title opens the window's one-line editor over it; the editor's keys commit the text as an
// undoable action and may move on to the next, previous or a new sibling note.

#include "map/pane/MapPane.h"

#include "actions/ChangeAttributeAction.h"
#include "actions/NodeDeleteAction.h"
#include "actions/RenameAction.h"
#include "app/Prefs.h"
#include "foundation/Change.h"
#include "foundation/Parser.h"
#include "hypertext/Hypertext.h"
#include "map/pane/EditRequest.h"
#include "map/pane/MouseTrack.h"
#include "map/pane/StLayoutDisabled.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/SPortPoint.h"
#include "text/FontWindow.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/text/TextUnits.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "windows/text/Editor.h"

namespace {

// A note rectangle this high or lower has no room for an editor.
constexpr int kLeastEditableHeight = 8;
// Pixels about the title that its ring and selection frame reach.
constexpr int kTitleSlop = 4;
// FrameEditor draws the ring this far outside the editor and ReframeEditor refreshes the same
// margin. If the two differed, edges of an old ring could stay on screen.
constexpr int kRingSlop = 2;
constexpr int kRingRadius = 5;
constexpr int kRingGray = 3;

// The list of brothers is walked from the father's first son, keeping the one before. With sons A,
// B and C, C gives B and A gives null. A null note, or one with no father, also gives null.
Node* ElderBrother(const Node* note) {
    Node* father = note ? note->Father() : nullptr;
    Node* elder = nullptr;
    for (Node* n = father ? father->Son() : nullptr; n && n != note; n = n->Brother())
        elder = n;
    return elder;
}

} // namespace

// The editor and its note.

void MapPane::SetEditor(Editor* editor) {
    // The pane listens to at most one editor at a time. Setting the same one again does nothing,
    // and passing null leaves the pane without editing. A new editor is hidden and emptied of its
    // note before the pane starts to listen.
    if (editor == mEditor)
        return;
    if (mEditor)
        mEditor->RemoveListener(this);
    mEditor = editor;
    if (!mEditor)
        return;
    mEditor->Hide();
    mEditor->Current(nullptr);
    mEditor->AddListener(this);
}

// HasNode is asked before the pointer is handed out, so a note deleted while its editor was open
// comes back as null. The methods here start from this rather than from the editor's Current when
// they mean to use the note.
Node* MapPane::EditedNote() const {
    Node* note = mEditor ? mEditor->Current() : nullptr;
    Hypertext* hypertext = GetHypertext();
    return note && hypertext && hypertext->HasNode(note) ? note : nullptr;
}

bool MapPane::EditingName() const {
    const Node* note = EditedNote();
    return note && !note->IsHidden();
}

void MapPane::ReleaseLayout() { mLayoutOff.reset(); }

// This throws away whatever the editor holds, so the text and attribute must be read first, as
// CloseEditor does. The layout is released even when there is no editor.
void MapPane::PutEditorAway() {
    if (mEditor) {
        mEditor->Hide();
        mEditor->Current(nullptr);
        mEditor->Clear();
    }
    ReleaseLayout();
}

// The press held still.

UInt32 MapPane::DelayTime() const {
    const int delay = mDrawingPolicy ? mDrawingPolicy->EditDelay() : 30;
    return UInt32(delay) + toolbox::Display::Get().DoubleClickTicks();
}

// Nothing opens here. The request stores the tick at which it falls due, and PollEditRequest opens
// the editor later. A new request replaces a pending one, so only the latest press can lead to an
// edit.
void MapPane::EditRequest(Node* note, int column, const std::string& attribute,
                          const SPoint& where) {
    if (!mEditor || !note)
        return;
    mEditRequest = std::make_unique<::EditRequest>(this, note, column, attribute, where,
                                                   toolbox::Clock::Ticks() + DelayTime());
}

void MapPane::CancelEditRequest() { mEditRequest.reset(); }

void MapPane::DontEditIfMoved(const SLocalPoint& p) {
    if (mEditRequest && mEditRequest->HasMoved(p.point))
        CancelEditRequest();
}

// Meant to be called repeatedly while a press may be pending. The request ends when the button
// comes up or the mouse moves, waits while the due tick is not reached, and otherwise opens the
// editor and puts the selection at the pressed point.
void MapPane::PollEditRequest() {
    // An editor put away by someone else lets the document lay out again.
    if (mLayoutOff && !EditingName())
        ReleaseLayout();
    if (!mEditRequest)
        return;
    if (!Button()) {
        CancelEditRequest();
        return;
    }
    if (toolbox::Clock::Ticks() < mEditRequest->Due())
        return;
    FocusDraw();
    if (mEditRequest->HasMoved(map_pane::MouseNow())) {
        CancelEditRequest();
        return;
    }
    // Opening the editor closes any other edit, which drops the request: keep what it holds.
    const ::EditRequest request = *mEditRequest;
    CancelEditRequest();
    Hypertext* hypertext = GetHypertext();
    // The note may have been deleted or lost its layout record during the wait, so both are
    // checked before its pointer is used.
    if (!hypertext || !hypertext->HasNode(request.Note()) || !FindInfoFor(request.Note()))
        return;
    EditName(request.Note(), request.Column(), request.Attribute());
    EditAt(request.Where());
    // The record is looked up again because opening the editor can commit another edit and run a
    // layout. The refreshed area reaches 4 pixels past the title on each side: a title of 100 by
    // 20 refreshes 108 by 28.
    if (const LayoutInfo* info = FindInfoFor(request.Note())) {
        SRect r = info->titleRect;
        r.Inset(-kTitleSlop, -kTitleSlop);
        const toolbox::Region area = toolbox::Region::FromRect(*PortRectOf(r).GetMacRect());
        RefreshRgn(&area);
    }
}

// Opening.

void MapPane::EditAt(const SPoint& p) {
    Node* note = EditedNote();
    const LayoutInfo* info = note && EditingName() ? FindInfoFor(note) : nullptr;
    if (!info)
        return;
    // The editor counts from the title's top left corner. A press at (120, 45) on a title whose
    // corner is (100, 40) becomes (20, 5).
    const SPoint corner = info->titleRect.TopLeft();
    mEditor->SetSelection(SPoint(p.x - corner.x, p.y - corner.y));
}

// Opens the editor on one attribute of a note, or does nothing when the viewer forbids editing. It
// first commits any other open edit, then fills and shows the editor, makes it the target, and
// switches off the document's layout until the edit closes.
void MapPane::EditName(Node* note, int column, const std::string& attribute) {
    Hypertext* hypertext = GetHypertext();
    if (!mEditor || !mViewer || !hypertext || !mViewer->CanEdit() ||
        !mViewer->InPlaceEditing(note) || !mDrawingPolicy)
        return;
    LayoutInfo* info = note && hypertext->HasNode(note) ? FindInfoFor(note) : nullptr;
    const Attribute* a = note ? note->GetAttribute(attribute) : nullptr;
    // A height of 8 is refused and 9 is accepted. A note without a layout record, or an attribute
    // that is absent or not editable, is refused too, and any edit already open is closed.
    if (!info || info->rect.Height() <= kLeastEditableHeight || !a || !a->IsEditable()) {
        // What was typed into an open editor is kept before it goes.
        if (EditingName())
            CloseEditor(true);
        PutEditorAway();
        return;
    }
    SRect r;
    int indent = 0;
    // Column 0 is the title, which has its own rectangle and a left indent. Other columns take the
    // column's rectangle and no indent.
    if (column == 0) {
        r = mDrawingPolicy->TitleEditingRect(info, info->rect, 0);
        indent = mDrawingPolicy->TitleEditingIndent(info, info->rect, 0);
    } else {
        r = mDrawingPolicy->ColumnRect(info, info->rect, column);
    }
    // A font size of zero in the record means none was set there, so the drawing policy's size for
    // the note is used.
    const int size = info->titleFontSize ? info->titleFontSize : mDrawingPolicy->TextSize(note);
    // The same note and attribute are already in the editor. If it is showing, nothing is touched,
    // so the typed text and selection stay. If it was hidden, it is placed and shown again without
    // SetText, which would replace the typing with the stored value.
    if (mEditor->Current() == note && mEditor->GetAttribute() == attribute) {
        if (mEditor->IsShown())
            return;
        mEditor->At(this, r, column, attribute);
        mEditor->SetFont(note->GetString("NameFont"), size);
        mEditor->Show();
        mEditor->SelView();
        return;
    }
    // The edit on another note or attribute is committed before the editor is loaded again, since
    // SetText below replaces its contents.
    CloseEditor(true);
    mViewer->ClearTypeahead();
    // Closing may have deleted an empty new note, or left the editor where it was.
    if (!hypertext->HasNode(note) || mEditor->Current() == note)
        return;
    // Closing can run a layout that was held back, so the record found earlier may no longer be
    // valid.
    info = FindInfoFor(note);
    if (!info)
        return;
    // Marks a note being created, so that DeleteMistakenNote may remove it if its name is left
    // empty. Notes edited at other times are never marked here.
    if (mCreating)
        mMadeForEditing = note;
    {
        StColorState colours;
        mEditor->Hide();
        mEditor->Current(note);
        mEditor->At(this, r, column, attribute);
        mEditor->SetView(mViewer);
        mEditor->SetText(note->GetString(attribute));
        mEditor->SetFont(note->GetString("NameFont"), size);
        mEditor->CanGrow(mLayoutPolicy && mLayoutPolicy->EditorCanGrow());
        const PColor background = mDrawingPolicy->GetBackgroundColor(note, GetParent());
        mEditor->SetForeAndBackColor(nullptr, &background.GetRGBColor());
        mEditor->SetColor(mDrawingPolicy->GetFontColor(note));
        mEditor->SetAlignment(note->IsSeparator() ? 1 : 0);
        const Prefs* prefs = mViewer->GetPreferences();
        mEditor->SetCheckAsYouType(prefs && prefs->mDynamicSpelling != 0);
        mEditor->LeftMargin(indent);
        mEditor->Show();
    }
    Refresh();
    SwitchTarget(mEditor);
    // From here Layout only records that a pass is needed. The guard is held until ReleaseLayout,
    // and an existing one is kept rather than replaced.
    if (!mLayoutOff)
        mLayoutOff = std::make_unique<StLayoutDisabled>(hypertext);
}

void MapPane::EditInPlace() {
    Node* note = GetSelectedCell();
    const LayoutInfo* info = note ? FindInfoFor(note) : nullptr;
    if (!info)
        return;
    // Only the name is edited from here, in column 0. EditName may refuse or may run a layout, so
    // the record is fetched afresh before the title is refreshed.
    EditName(note, 0, "Name");
    if ((info = FindInfoFor(note))) {
        SRect r = info->titleRect;
        r.Inset(-kTitleSlop, -kTitleSlop);
        const toolbox::Region area = toolbox::Region::FromRect(*PortRectOf(r).GetMacRect());
        RefreshRgn(&area);
    }
    // A press still waiting would otherwise open the editor a second time when it falls due.
    CancelEditRequest();
}

void MapPane::EditorEOL() {
    const Prefs* prefs = mViewer ? mViewer->GetPreferences() : nullptr;
    if (mEditor && mViewer->CanEdit() && prefs && prefs->mInPlaceEditing)
        mEditor->AtEnd();
}

void MapPane::ContinueEditing(const TextSpan& span) {
    if (mEditor)
        mEditor->Select(span);
}

// The note is only remembered. CloseEditor opens its text window once the name is committed,
// provided the note still exists.
void MapPane::TextWindowForNewNote(Node* note) {
    if (mEditor)
        mTextWindowNote = note;
}

void MapPane::UpdateTitleRect(Node* note) {
    LayoutInfo* info = FindInfoFor(note);
    // A title rectangle already set is left alone; only an empty one is filled in from the drawing
    // policy.
    if (!info || !info->titleRect.IsEmpty() || !mDrawingPolicy)
        return;
    SRect r = mDrawingPolicy->TitleRect(info, info->rect);
    r.SetLeft(r.Left() + 6);
    info->titleRect = r;
}

// Closing.

void MapPane::CancelEditor() {
    if (!mEditor)
        return;
    mEditor->Cancel();
    ReleaseLayout();
}

// Ends the edit and keeps the text: read the editor, post the change, put the editor away, make
// the pane the target, perhaps delete an empty new note, then tell the viewer and run a waiting
// layout. Other methods call it before they move on, so it must cope with no edit being open.
void MapPane::CloseEditor(bool mayDeleteEmpty) {
    Hypertext* hypertext = GetHypertext();
    // Declared first so that it is destroyed last, after the change, a possible deletion and the
    // layout at the end.
    StChanges batch(hypertext);
    CancelEditRequest();
    Node* note = EditedNote();
    if (!mEditor || !note || note->IsHidden()) {
        // A note gone from the document only takes the editor with it.
        if (mEditor && mEditor->Current()) {
            PutEditorAway();
            mTextWindowNote = nullptr;
            mMadeForEditing = nullptr;
        }
        return;
    }
    // The text, the attribute and the old value are all copied now. PutEditorAway clears the
    // editor, and the posted action changes what the note returns.
    const std::string text = mEditor->Get();
    const std::string attribute = mEditor->GetAttribute();
    const std::string old = note->GetString(attribute);
    // Unchanged text posts nothing, so opening and closing an editor leaves no undo step. A name
    // goes through RenameAction and other attributes through ChangeAttributeAction.
    if (text != old) {
        if (attribute == "Name")
            PostAction(new RenameAction(note, text));
        else
            PostAction(new ChangeAttributeAction(note, attribute, text));
    }
    // Put away before the pane is the target again, so the editor's last word finds no edit.
    PutEditorAway();
    SwitchTarget(this);
    FocusDraw();
    UnframeEditor(GetDC());
    if (mayDeleteEmpty && attribute == "Name")
        DeleteMistakenNote(note, text, old);
    // A new note that got through its first edit is an ordinary note from now on, and emptying its
    // name later will not delete it.
    if (note == mMadeForEditing)
        mMadeForEditing = nullptr;
    // The note may have just been deleted. From here its pointer may be compared, but it is used
    // only when this is true.
    const bool stillThere = hypertext && hypertext->HasNode(note);
    if (note == mTextWindowNote && stillThere && mViewer)
        mViewer->TextWindowForNewNote(note);
    mTextWindowNote = nullptr;
    if (stillThere && mViewer)
        mViewer->Renamed(note);
    // A pass refused while the editor was open runs now, once.
    LayoutIfNeeded();
}

// Removes a new note that was given no name. Both the old and the new name must be empty, and the
// note must be the one marked by EditName. Having text, a display expression or a prototype keeps
// it, as does being an adornment or a separator.
void MapPane::DeleteMistakenNote(Node* note, const std::string& newName,
                                 const std::string& oldName) {
    Hypertext* hypertext = GetHypertext();
    if (!newName.empty() || !oldName.empty() || !note || note != mMadeForEditing || !hypertext ||
        !hypertext->HasNode(note))
        return;
    if (note->HasText() || note->IsAdornment() || note->IsSeparator() ||
        !note->GetString("DisplayExpression").empty() || note->GetPrototype())
        return;
    // The elder brother must be found before the deletion, while the note is still in its father's
    // list. Selecting it then leaves the user near the place of the deleted note; a first son has
    // none, and the selection is left alone.
    Node* elder = ElderBrother(note);
    mMadeForEditing = nullptr;
    PostAction(new NodeDeleteAction(note));
    if (elder && hypertext->HasNode(elder))
        Select(elder, false, false);
}

// The edit is committed first, so the name being cut is the text that was typed. With "Alpha Beta"
// and offset 5, the note keeps "Alpha" and a new sibling is made with "Beta", the space being
// trimmed.
void MapPane::CloseEditorAndSplit(long offset) {
    Node* note = EditedNote();
    CloseEditor(true);
    Hypertext* hypertext = GetHypertext();
    if (!note || !hypertext || !hypertext->HasNode(note) || !mViewer)
        return;
    // The offset counts the editor's UTF-16 units; the name is cut between characters.
    const std::u16string units = toolbox::text::TextUnits::FromUTF8(note->Name());
    // An offset at either end leaves nothing to put in one of the halves, so no sibling is made.
    // The typed name has been committed all the same.
    if (offset <= 0 || offset >= long(units.size()))
        return;
    std::size_t cut = std::size_t(offset);
    // A character beyond U+FFFF takes two units, the first in the range D800 to DBFF. If the cut
    // falls between them it moves back by one: in the units a, D83D, DE00, b, offset 2 becomes 1,
    // and the pair goes whole to the new sibling.
    if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF)
        --cut;
    if (cut == 0)
        return;
    const std::string head = Parser::Trim(toolbox::text::TextUnits::ToUTF8(units.substr(0, cut)));
    const std::string tail = Parser::Trim(toolbox::text::TextUnits::ToUTF8(units.substr(cut)));
    note->SetName(head);
    mViewer->CreateSiblingFor(note, tail);
    // Tells ListenToMessage that a sibling was really made. The early returns above leave it
    // false.
    mSplitMade = true;
}

// The note can't be laid out while its editor is open, so the edit is closed, the note is laid out
// and drawn at its new size, and the editor is opened again in the new rectangle.
void MapPane::GrowEditor(LayoutInfo* info) {
    Node* note = info ? info->node : nullptr;
    if (!mEditor || !note || note != EditedNote())
        return;
    // Closing clears the editor, so the selection, column and attribute are saved for opening it
    // again.
    const TextSpan selection = mEditor->Selection();
    const int column = mEditor->GetColumn();
    const std::string attribute = mEditor->GetAttribute();
    CloseEditor(true);
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !hypertext->HasNode(note))
        return;
    if (LayoutInfo* record = FindInfoFor(note); record && mLayoutPolicy)
        mLayoutPolicy->ChangedSize(record);
    Layout(false);
    RedrawImmediately(note);
    EditName(note, column, attribute);
    // The selection is put back only if the editor really opened on this note, since EditName can
    // refuse.
    if (mEditor->Current() == note)
        mEditor->Select(selection);
}

// The editor's messages.

void MapPane::ListenToMessage(MessageT message, void* param) {
    // The pointer is compared and then dropped, with no call made on the dying editor.
    if (message == msg_BroadcasterDied && mEditor && param == static_cast<LBroadcaster*>(mEditor)) {
        // The window's editor went first: there is no editing from here on.
        mEditor = nullptr;
        ReleaseLayout();
        return;
    }
    // This is a range test, so the editor's messages must keep their numbers between msg_EditDone
    // and msg_EditSplit. One added outside that range would be ignored.
    if (!mEditor || message < msg_EditDone || message > msg_EditSplit)
        return;
    Hypertext* hypertext = GetHypertext();
    // Taken before any case closes the editor, because afterwards EditedNote returns null.
    Node* node = EditedNote();
    // Asks the document afresh at each call, since closing the editor may delete the note.
    auto stillThere = [&] { return node && hypertext && hypertext->HasNode(node); };
    CommandPolicy* commands = mViewer ? mViewer->GetCommands() : nullptr;
    auto editSelection = [&] {
        if (Node* selected = GetSelectedCell())
            EditName(selected, 0, "Name");
    };
    // Here the note only shows that an edit was open. It is not used as a pointer, so it may have
    // been deleted; the commands move, and whatever is then selected gets the editor.
    auto move = [&](bool next) {
        if (!node || !commands)
            return;
        next ? commands->GoNext() : commands->GoPrevious();
        editSelection();
    };
    switch (message) {
    case msg_EditDone:
        CloseEditor(true);
        break;
    case msg_EditShiftReturn:
        CloseEditor(true);
        if (stillThere() && mViewer) {
            mViewer->CreateSiblingFor(node);
            editSelection();
        }
        break;
    case msg_EditTab:
    case msg_EditDown:
        CloseEditor(true);
        move(true);
        break;
    case msg_EditShiftTab:
    case msg_EditUp:
        CloseEditor(true);
        move(false);
        break;
    case msg_EditEnter:
        CloseEditor(true);
        // Commands come from the viewer, so a non-null value also means that mViewer can be used
        // on the next line.
        if (stillThere() && commands)
            commands->Rename(node, mViewer->AllowSeparators());
        break;
    case msg_EditGrew:
        if (node)
            GrowEditor(FindInfoFor(node));
        break;
    case msg_EditSplit:
        // Cleared before and after, so a split that was refused does not open an editor on the old
        // selection.
        mSplitMade = false;
        // The parameter is the offset itself carried in a pointer's place, and must not be
        // dereferenced.
        CloseEditorAndSplit(reinterpret_cast<long>(param));
        // The new sibling, selected as it was made, is named next.
        if (mSplitMade)
            editSelection();
        mSplitMade = false;
        break;
    default:
        break;
    }
}

// The ring about the open editor.

void MapPane::FrameEditor(DC* dc) {
    if (!mEditor || !EditingName())
        return;
    Rect frame;
    mEditor->CalcPortFrameRect(frame);
    // The editor reports its frame in port coordinates, while the ring is drawn in the pane's
    // local ones. Only the corner is converted; the width and height are taken over unchanged.
    const SPoint topLeft = PortToLocalPoint(SPoint(frame.left, frame.top));
    SRect ring(topLeft.x, topLeft.y, topLeft.x + (frame.right - frame.left),
               topLeft.y + (frame.bottom - frame.top));
    ring.Inset(-kRingSlop, -kRingSlop);
    MapPolicy* policy = GetMapPolicy();
    const PColor ground = policy ? policy->MapBackgroundColor() : PColor::White();
    // With a Quartz context the ring is drawn through it. Otherwise QuickDraw is used.
    if (dc && dc->GetCG()) {
        ring.Fill(dc, ground, 1.0);
        PColor::Gray(kRingGray).Stroke(dc);
        dc->PenSize(1.0);
        ring.FrameRounded(dc, kRingRadius);
        return;
    }
    StColorState colours;
    StPenState pen;
    ring.Fill(ground);
    RGBForeColor(&PColor::Gray(kRingGray).GetRGBColor());
    PenNormal();
    ring.FrameRounded(kRingRadius);
}

void MapPane::ReframeEditor() {
    Node* note = EditedNote();
    const LayoutInfo* info = note ? FindInfoFor(note) : nullptr;
    if (!info || !mEditor)
        return;
    const Rect frame = mEditor->GetFrame();
    // The size comes from the editor and the position from the title. An editor of 100 by 20 on a
    // title at (50, 60) refreshes from (48, 58) to (152, 82).
    SRect r(0, 0, frame.right - frame.left, frame.bottom - frame.top);
    r.Offset(info->titleRect.TopLeft());
    r.Inset(-kRingSlop, -kRingSlop);
    const toolbox::Region area = toolbox::Region::FromRect(*PortRectOf(r).GetMacRect());
    RefreshRgn(&area);
}

void MapPane::UnframeEditor(DC*) {
    Node* note = mEditor ? mEditor->Current() : nullptr;
    Hypertext* hypertext = GetHypertext();
    const LayoutInfo* info =
        note && hypertext && hypertext->HasNode(note) ? FindInfoFor(note) : nullptr;
    if (!info)
        return;
    SRect r = info->rect;
    r.Inset(-kTitleSlop, -kTitleSlop);
    const toolbox::Region area = toolbox::Region::FromRect(*PortRectOf(r).GetMacRect());
    RefreshRgn(&area);
}

// The font panel follows the selection.

void MapPane::UpdateFontWindow() {
    if (!mViewer || !mViewer->IsActive())
        return;
    const NodeVector selected = SelectedNotes();
    if (selected.size() == 0)
        return;
    std::string font;
    const Node* last = nullptr;
    for (int i = 0; i < selected.size(); ++i) {
        const Node* note = selected[i];
        if (!note)
            continue;
        const std::string name = note->GetString("NameFont");
        if (font.empty())
            font = name;
        else if (name != font)
            return;
        last = note;
    }
    MapPolicy* policy = GetMapPolicy();
    if (font.empty() || !last || !policy)
        return;
    TextStyle style;
    style.tsFont = toolbox::FontCatalog::Get().FamilyNumber(font).value_or(SInt16(1));
    // MapTextSize is a percentage of the map's text size, and the fraction is dropped: 12 at 150
    // gives 18, and 12 at 110 gives 13.
    style.tsSize = SInt16(int(policy->GetTextSize() * last->GetDouble("MapTextSize") / 100.0));
    FontWindow::Set(style);
}
