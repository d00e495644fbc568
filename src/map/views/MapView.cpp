/*
 * Runs a window that shows one note's children through a map pane, and keeps window, pane and
 * hypertext in step. CreateFrom builds it from a resource, FinishCreateSelf finds the sub-panes
 * and wires up the pane, then ForHypertext and SetParent attach the content. Navigation goes
 * through MapDoGoTo to SetParent, which passes the viewed note on to the title, the pane and the
 * up button. Typed letters end in DoTypeahead, which selects a child or makes one. Much of the
 * rest hands calls to mPane, which is null until FinishCreateSelf has found it.
 */
#include "map/views/MapView.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/pane/Matcher.h"
#include "map/pane/TypeaheadIndex.h"
#include "map/render/BezierLinkPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/MapKeyPolicy.h"
#include "map/views/StatusText.h"
#include "model/Node.h"
#include "platform/QuartzDC.h"
#include "platform/UReanimator.h"
#include "platform/Window.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/MapCommandPolicy.h"
#include "views/MapMapPolicy.h"
#include "windows/text/Editor.h"

#include <memory>

MapView::MapView(ResIDT windowID, const std::string& title, Rect globalBounds,
                 LCommander* superCommander)
    : HypertextView(windowID, title, globalBounds, superCommander) {
    // LarchMapView inherits this constructor, so its windows carry the same view kind.
    mViewKind = kViewKind;
}

// Defaulted here and not in the header because destroying the unique_ptr needs the full
// TypeaheadIndex type, which the header only declares.
MapView::~MapView() = default;

MapView* MapView::CreateMap(Hypertext* hypertext, Node* note, LCommander* commander) {
    return CreateFrom(kWindowID, hypertext, note, commander);
}

MapView* MapView::CreateFrom(ResIDT windowID, Hypertext* hypertext, Node* note,
                             LCommander* commander) {
    LCommander::SetDefaultCommander(commander);
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(windowID, commander);
    // If the window is no MapView this throws while the unique_ptr still owns it, so the window is
    // deleted on the way out.
    auto* view = ThrowIfNil_(dynamic_cast<MapView*>(window.get()));
    // The window owns itself from here: closing it deletes it.
    window.release();
    UReanimator::LinkListenerToBroadcasters(view, view);
    view->ForHypertext(hypertext);
    // The viewed note is set directly, before GoTo, because a note without children gives GoTo
    // only null, from which no parent could be worked out.
    view->SetParent(note);
    if (note)
        view->SetPreferences(note->GetPreferences());
    view->GoTo(note ? note->Son() : nullptr, 0, false);
    if (Window* w = view->GetWindow())
        w->Show();
    return view;
}

void MapView::Register() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<MapView>(r.id, r.title, r.bounds, super);
            });
        StatusText::RegisterClass();
        Editor::RegisterClass();
        MapPane::RegisterClass();
        return true;
    }();
    (void)registered;
    // Stands outside the static, so it runs on every call, including the one
    // LarchMapView::Register makes.
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateMap(hypertext, note, document);
                           });
}

char MapView::lc(char c) { return Matcher::lc(c); }

void MapView::FinishCreateSelf() {
    // A window resource may lack any of these four controls: a failed cast leaves null, which the
    // users of each field test for. The map pane below is required, and its absence throws.
    mUpButton = dynamic_cast<LControl*>(FindPaneByID(kUpButtonID));
    mStatus = dynamic_cast<StatusText*>(FindPaneByID(kStatusID));
    mScaleButton = dynamic_cast<LBevelButton*>(FindPaneByID(kScaleButtonID));
    mCleanupButton = dynamic_cast<LBevelButton*>(FindPaneByID(kCleanupButtonID));
    if (Window* w = GetWindow())
        w->AllowForDock();
    mPane = ThrowIfNil_(dynamic_cast<MapPane*>(FindPaneByID(kMapPaneID)));
    mPane->SetViewer(this);
    mPane->SetKeyPolicy(new MapKeyPolicy);
    // An editor the pane already has is kept; otherwise the window's own is looked up by ID, and
    // the result may be null.
    if (!mPane->GetEditor())
        mPane->SetEditor(dynamic_cast<Editor*>(FindPaneByID(MapPane::editorPaneID)));
    mPane->AddListener(this);
    // Keys reach the pane first whenever the window is active, then go on up to the window.
    mPane->SetSuperCommander(this);
    SetLatentSub(mPane);
    AllowForReadOnly();
}

void MapView::ForHypertext(Hypertext* hypertext) {
    HypertextView::ForHypertext(hypertext);
    AllowForReadOnly();
}

void MapView::AllowForReadOnly() {
    if (!mCleanupButton || !mCleanupButton->IsShown() || CanEdit())
        return;
    const Rect button = mCleanupButton->GetFrame();
    mCleanupButton->Hide();
    if (mStatus) {
        const Rect status = mStatus->GetFrame();
        mStatus->ResizeFrameTo(SInt16(status.right - status.left + button.right - button.left),
                               SInt16(status.bottom - status.top));
    }
}

void MapView::SetPreferencesSelf() {
    if (!GetPreferences())
        return;
    if (mPane)
        mPane->SetLinkPolicy(new BezierLinkPolicy);
    Refresh();
}

CommandPolicy* MapView::CreateCommandPolicy() { return new MapCommandPolicy(this); }

MapPolicy* MapView::CreateMapPolicy() { return new MapMapPolicy(this); }

void MapView::ListenToMessage(MessageT message, void* param) {
    // Every message drops a pending request to edit a title, even one that is then left to the
    // base.
    if (mPane)
        mPane->CancelEditRequest();
    switch (message) {
    case kCleanupMessage:
        // A message without its parameter is swallowed: nothing is done and the base does not hear
        // it.
        if (param)
            Cleanup(*static_cast<const SInt32*>(param));
        return;
    case kTrashMessage:
        if (param)
            AttemptToDelete(static_cast<Node*>(param));
        return;
    case kSetScaleMessage:
        // The setting is held to the pane's steps there.
        if (mPane && param)
            mPane->SetScale(*static_cast<const SInt32*>(param), true);
        return;
    default:
        HypertextView::ListenToMessage(message, param);
        return;
    }
}

// Going to notes.

bool MapView::CanGoTo(Node* note, long) const { return note && !note->IsRoot(); }

// Going to a note means viewing its father with the note shown inside; a note without a father is
// viewed itself. Moving from one child to its sibling leaves the viewed note as it was, so
// selecting is enough, while a note under another father changes it and needs a layout. A null
// note keeps the viewed note and passes null to Select.
void MapView::MapDoGoTo(Node* note, long) {
    if (mPane)
        mPane->CancelEditRequest();
    // Read before SetParent, which would otherwise make the comparison below always equal.
    Node* before = GetParentNode();
    if (note)
        SetParent(note->Father() ? note->Father() : note);
    if (mPane) {
        if (GetParentNode() == before)
            mPane->Select(note, true, false);
        else
            mPane->Layout(false);
    }
    EnableUpButton();
}

void MapView::SetParent(Node* note) {
    // Null is let through even when nothing is viewed, so the title, pane and up button are still
    // brought up to date.
    if (note && note == GetParentNode())
        return;
    // The base call comes first because the title, the pane and the up button all read the viewed
    // note back through GetParentNode.
    HypertextView::SetParent(note);
    SetWindowTitle();
    if (mPane) {
        mPane->SetParent(GetParentNode());
        mPane->ScrollToRememberedPlace();
    }
    EnableUpButton();
}

void MapView::EnableUpButton() {
    if (!mUpButton)
        return;
    const Node* viewed = GetParentNode();
    if (viewed && !viewed->IsRoot())
        mUpButton->Enable();
    else
        mUpButton->Disable();
}

void MapView::DoSelect(Node* note, bool extend) {
    ThrowIfNil_(GetHypertext());
    // The base call replaces the selection, so the old note has to be remembered here to be
    // redrawn without its highlight. Selecting the same note again redraws it once, not twice.
    Node* before = GetSelectedCell();
    HypertextView::DoSelect(note, extend);
    if (mPane) {
        if (before)
            mPane->Redraw(before);
        if (note && note != before)
            mPane->Redraw(note);
    }
}

void MapView::ExpandViewSelf(Node* note) {
    if (note)
        DoSelect(note->Father(), false);
}

std::string MapView::WindowTitle() const {
    const Node* viewed = GetParentNode();
    return TitleWith(kTitlePrefix, viewed ? viewed->Name() : std::string());
}

std::string MapView::TitleWith(const char* prefix, const std::string& name) const {
    const Node* viewed = GetParentNode();
    if (!viewed)
        return prefix;
    // Tests the root's own Name, not the name passed in, so a caller that passes a display name
    // gets the same placeholder.
    if (viewed->IsRoot() && viewed->Name().empty())
        return prefix + std::string("<entire document>");
    return prefix + name;
}

// Changes.

bool MapView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    // With no particular note to judge by, the whole map is laid out.
    if (!note)
        return true;
    if (flags & (0x02 | 0x40))
        return true;
    // These flags matter only for the viewed note or one the pane shows. Flags 0x20 on a note out
    // of view give false, while 0x22 gives true because the test above has already caught the
    // 0x02.
    if (flags & (0x01 | 0x20 | 0x200))
        return note == GetParentNode() || IsInView(note);
    return false;
}

bool MapView::IsInView(const Node* note) const { return mPane && mPane->IsInView(note); }

void MapView::Renamed(Node* note) {
    const Prefs* prefs = GetPreferences();
    if (!note || !prefs || !mPane)
        return;
    // Modes other than 2 and 3 leave the note's size alone.
    if (prefs->mExpandMode == 2)
        mPane->ExpandHorizontal(note);
    else if (prefs->mExpandMode == 3)
        mPane->ExpandVertical(note);
}

// Kept out of the header because converting to LPopupButton needs the full LBevelButton type,
// which is only declared there.
LPopupButton* MapView::GetScaleButton() const { return mScaleButton; }

Rect MapView::ImageBoundsForPicture() const {
    return mPane ? *mPane->ImageBoundsForPicture().GetMacRect() : Rect{};
}

Handle MapView::MapPicture() { return mPane ? mPane->AsPicture() : nullptr; }

void MapView::DrawIn(DC& dc) {
    if (mPane)
        mPane->DrawIn(&dc);
}

// The search starts at the note itself, so an adornment passed in comes straight back; to step
// onward, pass its next sibling.
Node* MapView::NextAdornment(Node* note) const {
    for (Node* n = note; n; n = n->Brother())
        if (n->IsAdornment())
            return n;
    return nullptr;
}

// Also tests the note itself first, then walks back through the elder siblings.
Node* MapView::PreviousAdornment(Node* note) const {
    for (Node* n = note; n; n = n->ElderBrother())
        if (n->IsAdornment())
            return n;
    return nullptr;
}

double MapView::StandardScale() const { return mPane ? mPane->StandardScale() : 1.0; }

void MapView::DrawStatusContainerLine() const {
    if (!mStatus || !mStatus->FocusDraw())
        return;
    QuartzDC dc(mStatus);
    if (!dc.GetCG())
        return;
    Rect local;
    mStatus->CalcLocalFrameRect(local);
    StatusText::DrawRule(dc, SRect(local));
}

// Typeahead and the status line.

void MapView::HandleBackspace() {
    if (CanEdit())
        AttemptToDelete();
}

void MapView::ShowTypeahead() { Tell(TypeaheadString()); }

void MapView::DoTypeahead() {
    const std::string typed = TypeaheadString();
    Node* viewed = GetParentNode();
    if (typed.empty() || !viewed || !mPane)
        return;
    // The buffer holds the keys' platform characters; names are UTF-8.
    const std::string text = UnicodeString::UTF8FromMacRoman(typed);
    // With no children there is nothing to match, so where in-place editing applies the typed text
    // becomes the name of a first child.
    if (InPlaceEditing(viewed) && !viewed->HasChildren()) {
        CreateTypedChild(viewed, text);
        return;
    }
    if (!mTypeaheadIndex)
        mTypeaheadIndex = std::make_unique<TypeaheadIndex>();
    // An untitled child stands for no typed text: the choice of nothing is no note.
    Node* choice = mTypeaheadIndex->Choice(
        Matcher::Lower(text), viewed->GetHypertext(), mPane->GetLayoutMap(), viewed,
        [&](Matcher& matcher) { AddTypeaheadCandidates(matcher, viewed); });
    // When nothing matches, the selection and the status line stay as they are.
    if (!choice)
        return;
    mPane->Select(choice, true, false);
    Tell(choice);
}

// Uses mPane unchecked: DoTypeahead has tested it before the index can call back here. Children
// without a layout record, or with one not marked visible, are left out and so cannot be chosen by
// typing.
void MapView::AddTypeaheadCandidates(Matcher& matcher, Node* viewed) const {
    for (Node* child = viewed->Son(); child; child = child->Brother())
        if (LayoutInfo* info = mPane->FindInfoFor(child); info && info->visible)
            matcher.Add(*info);
}

bool MapView::CreateTypedChild(Node* viewed, const std::string& text) {
    Hypertext* hypertext = GetHypertext();
    if (!viewed || !hypertext || !mPane)
        return false;
    // Made directly, not as an action, in one batch of changes.
    Node* made = nullptr;
    {
        // Making and naming the note share one batch, which closes at the inner brace, before the
        // pane is asked to measure the title and open the editor.
        StChanges batch(hypertext);
        made = hypertext->MakeNode("", viewed, nullptr, 0, 0);
        if (made)
            made->SetName(text);
    }
    if (!made)
        return false;
    // The order matters: the title's rectangle is updated for the new name, the editor opens on
    // that title, and only then is there an editor whose caret can go to the end.
    mPane->UpdateTitleRect(made);
    mPane->EditName(made, 0, "Name");
    mPane->EditorEOL();
    return true;
}

// Note names are UTF-8 and go through SetUTF8; the string overload below passes its text to Set
// unconverted, as suits the typeahead buffer's platform characters. A null note clears the line.
void MapView::Tell(const Node* note) {
    if (mStatus)
        mStatus->SetUTF8(note ? note->DisplayName() : std::string());
}

void MapView::Tell(const std::string& text) {
    if (mStatus)
        mStatus->Set(text);
}

// Handed on to the pane.

void MapView::LayoutIfNeeded() {
    if (mPane)
        mPane->LayoutIfNeeded();
}

void MapView::SetExpansionState(const std::string& state) {
    if (mPane)
        mPane->SetExpansionState(state);
}

void MapView::CancelEditRequest() {
    if (mPane)
        mPane->CancelEditRequest();
}

void MapView::CancelEditor() {
    if (mPane)
        mPane->CancelEditor();
}

void MapView::CloseEditor() {
    if (mPane)
        mPane->CloseEditor(true);
}

void MapView::PrepareToUpdate() {
    if (mPane)
        mPane->PrepareToUpdate();
}

// The note is ignored: any request lays out the whole map.
void MapView::DoRedraw(const Node*) {
    if (mPane)
        mPane->Layout(false);
}

void MapView::ScrollTo(Node* note) {
    if (mPane)
        mPane->ScrollTo(note, true);
}

void MapView::NewlyCreated(Node* note) { ScrollTo(note); }

// The vertical step is negated, so a d of 3 scrolls the image by -3. With Shift held the same
// wheel scrolls sideways instead.
void MapView::MouseWheel(int d) {
    if (mPane)
        mPane->ScrollPinnedImageBy(0, -d, true);
}

void MapView::MouseWheelShift(int d) {
    if (mPane)
        mPane->ScrollPinnedImageBy(d, 0, true);
}

void MapView::MouseWheelHorizontal(int d) {
    if (mPane)
        mPane->ScrollPinnedImageBy(-d, 0, true);
}

// Shift turns the horizontal wheel to the vertical axis, which makes this the same scroll as the
// plain wheel.
void MapView::MouseWheelHorizontalShift(int d) {
    if (mPane)
        mPane->ScrollPinnedImageBy(0, -d, true);
}
