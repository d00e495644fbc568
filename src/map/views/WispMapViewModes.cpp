// The lite window's modes: the switch and the policy set of each mode, going to a note in
// each mode, loading a note's text in note mode, writing it back, and the messages the
// window hears.

#include "map/views/WispMapView.h"

#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/StKeepModified.h"
#include "language/Action.h"
#include "map/pane/MapPane.h"
#include "map/render/ChartLayoutPolicy.h"
#include "map/render/LarchChartDrawingPolicy.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/views/AbstractMapPane.h"
#include "map/views/ChartKeyPolicy.h"
#include "map/views/HMapView.h"
#include "map/views/KeyAttributeTable.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "map/views/OutlineKeyPolicy.h"
#include "map/views/ViewPolicy.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "text/AbstractTitlePane.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "text/WText.h"
#include "toolbox/framework/LTabsControl.h"
#include "views/HMapCommandPolicy.h"
#include "views/HMapPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/MapMapPolicy.h"
#include "views/StDontListen.h"
#include "views/TextCommandPolicy.h"
#include "windows/secondary/FileButton.h"
#include "windows/secondary/NoteFile.h"

#include <optional>
#include <vector>

namespace {

// Engine feature 9: line recalculation held off while a note loads.
constexpr SInt16 kInhibitRecalculation = 9;
// The interior scale of the lite map's containers.
constexpr int kInteriorScale = 3;

} // namespace

// The switch

void WispMapView::SwitchTo(int mode) {
    // Changes the mode in a fixed order: finish any open editor, set the tabs, note the selection,
    // write back the edited text, then exchange policies and panes. The selection is read before
    // the policies change, and the text is written back before mCurrent is cleared.
    MapPane* map = GetMapPane();
    if (map)
        map->CloseEditor(true);
    if (mTabs) {
        // The tabs' own message must not come back as a second switch.
        StDontListen quiet(this);
        mTabs->SetValue(mode);
    }
    const NodeVector selected = GetHypertext() ? GetSelectedCells() : NodeVector();
    // The first selected note is the target; with nothing selected it is the container's first
    // child. The map modes scroll to it, while note mode accepts only a real selection.
    Node* target = !selected.empty() ? selected.at(0) : nullptr;
    if (!target && GetParentNode())
        target = GetParentNode()->Son();
    mMode = mode;
    switch (mode) {
    case kOutlineMode:
    case kChartMode:
        RemoveStyleMenu();
        // Has to come before mCurrent is cleared: DoInscribe writes only the note that mCurrent
        // names, so afterwards the edits would be refused.
        if (mCurrent)
            DoInscribe(mCurrent);
        SetViewPolicy(new HMapViewPolicy(this));
        mCurrent = nullptr;
        HideNoter();
        ShowMap();
        InstallMapPolicies(mode);
        ShowColumnHeader(mode == kOutlineMode);
        ScrollTo(target);
        Refresh();
        return;
    case kMapMode: {
        RemoveStyleMenu();
        // Kept in a local because mCurrent is cleared below, while its container is still needed
        // for SetParent. The root has no father, so after editing it the map stays on the
        // container it had.
        Node* edited = mCurrent;
        if (edited)
            DoInscribe(edited);
        SetViewPolicy(new MapViewPolicy(this));
        // The map shows the container of the note that was being edited.
        if (edited && edited->Father())
            SetParent(edited->Father());
        mCurrent = nullptr;
        HideNoter();
        ShowMap();
        InstallMapPolicies(mode);
        ShowColumnHeader(false);
        // InstallMapPolicies has just put in a new layout policy, so the notes are placed again
        // before the window scrolls to the target.
        if (map)
            map->Layout(false);
        ScrollTo(target);
        Refresh();
        return;
    }
    case kNoteMode:
        InstallStyleMenu();
        // Must be in place before DoGoTo below, which leaves the choice of what to load to the
        // view policy.
        SetViewPolicy(new TextViewPolicy(this));
        HideMap();
        ShowNoter();
        // The fallback to the first child is for scrolling only. With nothing selected, note mode
        // goes to no note instead of opening one the user did not pick.
        if (selected.empty())
            target = nullptr;
        DoGoTo(target, 0);
        mViewKind = kNoteKind;
        SetCommandPolicy(new TextCommandPolicy(this));
        ShowColumnHeader(false);
        AdjustPanePositions();
        Refresh();
        return;
    default:
        return;
    }
}

void WispMapView::ShowColumnHeader(bool on) {
    // The header heads the outline's columns: without any it is left out, and the outline's
    // first row shows at the top.
    if (mColumnHeader)
        mColumnHeader->SetVisible(on && mColumnsShown);
}

// Gives the map pane and the window the set that belongs to the mode and records the view kind, so
// mode 2 ends with kind 214. Outline and chart share the map and command policies and differ in
// drawing, keys and layout. Note mode has no case here, because SwitchTo sets its kind and command
// policy itself.
void WispMapView::InstallMapPolicies(int mode) {
    MapPane* map = GetMapPane();
    if (!map)
        return;
    switch (mode) {
    case kOutlineMode:
        map->SetDrawingPolicy(new LarchOutlineDrawingPolicy);
        SetMapPolicy(new HMapPolicy(this));
        map->SetKeyPolicy(new OutlineKeyPolicy);
        map->SetLayoutPolicy(new LarchOutlineLayoutPolicy);
        SetCommandPolicy(new HMapCommandPolicy(this));
        mViewKind = kOutlineKind;
        return;
    case kChartMode:
        map->SetDrawingPolicy(new LarchChartDrawingPolicy);
        SetMapPolicy(new HMapPolicy(this));
        map->SetKeyPolicy(new ChartKeyPolicy);
        map->SetLayoutPolicy(new ChartLayoutPolicy);
        SetCommandPolicy(new HMapCommandPolicy(this));
        mViewKind = kChartKind;
        return;
    case kMapMode:
        map->SetDrawingPolicy(new LarchMapDrawingPolicy);
        SetMapPolicy(new MapMapPolicy(this));
        map->SetKeyPolicy(new LarchMapKeyPolicy);
        map->SetLayoutPolicy(new LarchMapLayoutPolicy(kInteriorScale));
        SetCommandPolicy(new MapCommandPolicy(this));
        mViewKind = kMapKind;
        return;
    default:
        return;
    }
}

// Going to notes

Node* WispMapView::Viewing() const {
    // Until a view policy is installed, the window counts as viewing its container.
    return mViewPolicy ? mViewPolicy->Viewing() : GetParentNode();
}

void WispMapView::DoGoTo(Node* note, long offset) {
    if (!mViewPolicy)
        return;
    // What the note pane's panes say while the note loads is not the user's.
    auto* noter = dynamic_cast<LListener*>(mNoter);
    // The cast gives null both without a note pane and for a pane that is no listener; in either
    // case there is nothing to silence. The guard has to span the whole GoTo call, since the
    // messages arise while it runs.
    if (noter) {
        StDontListen quiet(noter);
        mViewPolicy->GoTo(note, offset);
    } else {
        mViewPolicy->GoTo(note, offset);
    }
}

// The offset is dropped, as it is a position in text and the tree shows none.
void WispMapView::HMapDoGoTo(Node* note, long) { HMapView::GoToInTree(*this, note); }

void WispMapView::NoterFor(Node* note) const {
    if (mNoter)
        mNoter->For(note);
}

// Loads a note into the note pane. Aliases are replaced by their originals, and a hidden note
// counts as none. The title editor is closed while the previous note is still current. The note is
// updated before the panes read it, so that they show what its rule has changed.
void WispMapView::LarchTextDoGoTo(Node* note, long offset) {
    if (!mNoter)
        return;
    Node* shown = note ? note->Original() : nullptr;
    if (shown && shown->IsHidden())
        shown = nullptr;
    if (auto* title = dynamic_cast<AbstractTitlePane*>(FindPaneByID(kNoteTitleID)))
        title->CloseEditor();
    UpdateBeforeViewing(shown);
    NoterFor(shown);
    LayoutTable(shown);
    TextSpaceDoGoTo(shown, offset);
    // Comes after TextSpaceDoGoTo, which sets editing by the document alone; this adds the note's
    // own ReadOnly flag. With no note the text cannot be edited.
    if (TextDisplay* display = GetTextDisplay())
        display->BeEditable(shown && !ReadOnly(shown) && CanEdit());
    // Last, because the button shows the file of mCurrent, which TextSpaceDoGoTo has only now set.
    EnableFileButton();
}

void WispMapView::EnableFileButton() {
    if (auto* button = dynamic_cast<FileButton*>(FindPaneByID(kFileButtonID)))
        NoteFile::Show(*button, mCurrent);
}

void WispMapView::DoClearFile() { EnableFileButton(); }

void WispMapView::BrowseFile() {
    SFile chosen;
    // Without a current note the test stops at once and no file dialog opens. A cancelled dialog
    // leaves the note as it was.
    if (!mCurrent || !chosen.Choose())
        return;
    NoteFile::Store(*mCurrent, chosen);
    EnableFileButton();
}

void WispMapView::UpdateBeforeViewing(Node* note) {
    if (!note)
        return;
    // The network update comes before the rule, so the rule works on the content just fetched.
    if (auto* networked = dynamic_cast<CNode*>(note))
        networked->UpdateFromNetwork(false);
    const Value* rule = note->Get(std::string("Rule"));
    if (Action* action = rule ? rule->AsAgentAction(note->GetHypertext()) : nullptr;
        action && action->IsValid()) {
        // The rule's changes are the note's own, not the user's.
        StIgnoreChanges ignore(note);
        std::vector<std::string> groups;
        action->Apply(note, groups);
    }
    // Stands outside the guard above and counts every call with a note: a count of 4 becomes 5,
    // and a second call makes it 6.
    note->SetDouble("ReadCount", note->GetDouble("ReadCount") + 1);
}

void WispMapView::LayoutTable(Node* note) {
    if (!mKeyAttributes)
        return;
    // While a pane in the table is active the old names stay, so the rows do not change under
    // someone who is editing one.
    if (!mKeyAttributes->HasActivePane())
        mKeyAttributeNames = KeyAttributesFor(note);
    // The note is lent as the current one while the panes are placed and the table is filled, then
    // the old one is put back. The lasting change is made by TextSpaceDoGoTo.
    Node* was = mCurrent;
    mCurrent = note;
    AdjustPanePositions();
    mKeyAttributes->LayoutTable(note, mKeyAttributeNames);
    mCurrent = was;
}

void WispMapView::TextSpaceDoGoTo(Node* note, long offset) {
    if (note)
        note = note->Original();
    TextDisplay* display = GetTextDisplay();
    if (display)
        display->SearchFor("", false);
    if (!note) {
        Clear();
        return;
    }
    ChooseColors(note);
    // Set even when there is no text display, since the file button and the write-back go by it.
    mCurrent = note;
    if (!display)
        return;
    const bool canEdit = CanEdit();
    // Opened for the load whatever the document allows, then set back to canEdit inside the guard
    // and once more after line recalculation has resumed.
    display->BeEditable(true);
    {
        StFeatureFlag inhibit(kInhibitRecalculation, kWEFeatureSet, GetFgvWTextView());
        display->ForNode(note);
        display->BeEditable(canEdit);
        // An offset of 40 gives the span (40, 0): an insertion point at 40 with nothing selected,
        // which is then scrolled into view.
        display->Select(TextSpan(offset, 0));
        display->ScrollTextTo(offset);
        SetWindowTitle();
    }
    display->BeEditable(canEdit);
}

void WispMapView::ChooseColors(Node* note) {
    // These are the colours used when there is no note; they also keep the last note's colours
    // from staying in an emptied pane.
    PColor foreground = PColor::Black();
    PColor background = PColor::White();
    if (note)
        note->GetTextColors(foreground, background);
    if (FgvWTextView* text = GetFgvWTextView()) {
        const RGBColor fore = foreground.GetRGBColor();
        const RGBColor back = background.GetRGBColor();
        text->SetForeAndBackColors(&fore, &back);
    }
}

bool WispMapView::ReadOnly(const Node* note) const { return !note || note->GetBoolean("ReadOnly"); }

void WispMapView::Clear() {
    FgvWTextView* text = GetFgvWTextView();
    // Moves typing away from the text pane before it is emptied, so that keystrokes do not go into
    // text that belongs to no note.
    if (text && text->LCommander::IsTarget())
        SelectTypingPane();
    mKeyAttributeNames.Clear();
    // From here on DoInscribe refuses any note, so text worth keeping has to be written back
    // before this call.
    mCurrent = nullptr;
    if (TextDisplay* display = GetTextDisplay()) {
        display->Clear();
        display->Refresh();
    }
    SetWindowTitle();
}

// Writing back

void WispMapView::DoInscribe(Node* given) {
    if (!given)
        return;
    Node* note = given->Original();
    FgvWTextView* text = GetFgvWTextView();
    // Only the note the pane holds is written, and never into a document that cannot edit.
    if (note != mCurrent || !text || !CanEdit() || note->IsHidden())
        return;
    // Remembered here because the flag is cleared below, while the choice at the end still depends
    // on it.
    const bool edited = mTextEdited;
    {
        StIgnoreChanges ignore(note);
        if (mTextEdited) {
            note->StampModified();
            note->Changed(Node::kChangeText);
            mTextEdited = false;
        }
        note->LinksNeedToBeRestored(true);
        text->InscribeInto(note, ScaleFactor());
    }
    // Unedited text goes back as it was: the views show it again, the document is no different.
    std::optional<StKeepModified> unchanged;
    // The optional keeps the guard alive beyond this branch, to the end of the method; a plain
    // local here would be gone before the Changed call it is meant to cover.
    if (!edited)
        unchanged.emplace(GetHypertext());
    // Sent after the ignoring scope has ended, so this is the notice that announces the finished
    // text.
    note->Changed(Node::kChangeText);
}

// Messages

void WispMapView::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case msg_NoteMode:
        SwitchTo(kNoteMode);
        return;
    case msg_ModeTab:
        // The parameter points to the tab's value, which is the mode number itself: 3 switches to
        // chart mode. A message without one is ignored.
        if (param)
            SwitchTo(int(*static_cast<const SInt32*>(param)));
        return;
    case msg_TextEdited:
        // Only marks the text as changed; the note itself receives it later, in DoInscribe. The
        // document counts as modified at once, before that write-back.
        mTextEdited = true;
        if (Hypertext* hypertext = GetHypertext())
            hypertext->SetModified(true);
        return;
    case msg_MakeWebLink:
        MakeWebLink(static_cast<LinkRecord*>(param));
        return;
    case FileButton::msg_FileDropped:
        // A drop without a current note is ignored and is not passed on to the map window either.
        if (mCurrent && param) {
            NoteFile::Store(*mCurrent, SFile(*static_cast<const FSSpec*>(param)));
            EnableFileButton();
        }
        return;
    default:
        LarchMapView::ListenToMessage(message, param);
        return;
    }
}
