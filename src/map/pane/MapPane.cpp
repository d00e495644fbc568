/*
 * Holds the map's layout records and answers from them where a note lies, whether it can be
 * selected and which note comes before or after it. The pane owns its drawing, layout and link
 * policies; changing one, or the margins or an expansion, updates that state first and then calls
 * Layout. The viewer supplies the document, selection, window and preferences, and may be absent,
 * so what depends on it falls back to null, empty or a default.
 */
#include "map/pane/MapPane.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/EditRequest.h"
#include "map/pane/MapScale.h"
#include "map/pane/StLayoutDisabled.h"
#include "map/render/ColumnLayout.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "map/render/MapArtist.h"
#include "map/render/MapDrawingPolicy.h"
#include "map/render/MapLayout.h"
#include "map/render/MapLayoutPolicy.h"
#include "map/render/PlainLinkPolicy.h"
#include "map/views/KeyPolicy.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Offscreen.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/Window.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <unordered_set>

// The scale starts with no layout policy, and the pane has no layout or drawing policy until
// FinishCreateSelf, which is why later methods test for null.
MapPane::MapPane(PaneIDT paneID, Rect frame)
    : LView(paneID, frame), EPane(this), LDragAndDrop(this),
      mLinkPolicy(std::make_unique<PlainLinkPolicy>()),
      mMapScale(std::make_shared<MapScale>(nullptr, kStandardSetting)),
      mDC(std::make_unique<QuickdrawDC>(this)) {
    // The pane's local coordinates are its image's from the start.
    ResizeImageTo(0, 0, false);
}

MapPane::MapPane(const toolbox::PaneResource& r) : MapPane(r.paneID, r.frame) {
    if (!r.visible)
        Hide();
}

MapPane::~MapPane() {
    // Cleanup builds a MapLayout from the policies and the column layout, so it must run before
    // they are destroyed.
    Cleanup();
    StopRepeating();
    StopIdling();
    mColumnLayout.reset();
    mDrawingPolicy.reset();
    mLayoutPolicy.reset();
    mLinkPolicy.reset();
    mDC.reset();
    mArtist.reset();
}

void MapPane::RegisterClass() {
    // The registration runs while a function static is initialised, so it happens once however
    // often this is called.
    static const bool registered = (RegisterPaneClass<MapPane>(), true);
    (void)registered;
}

void MapPane::FinishCreateSelf() {
    mColumnLayout = std::make_unique<ColumnLayout>(ColumnString(), this);
    // Installing the drawing policy does not lay out, unlike SetDrawingPolicy. SetLayoutPolicy
    // does, so the column layout and drawing policy must be in place before it.
    InstallDrawingPolicy(new MapDrawingPolicy);
    SetLayoutPolicy(new MapLayoutPolicy(mDefaultInteriorScale));
    SetOrigin();
    SetScale(GetScaleSetting(), true);
    // A tick is about a sixtieth of a second, so a double-click time of 30 ticks gives a hold of
    // 60, about one second.
    mMenuHoldTime = 2 * toolbox::Display::Get().DoubleClickTicks();
}

void MapPane::InstallDrawingPolicy(DrawingPolicy* policy) {
    // Resetting the pointer to the object it already owns would delete that object and leave the
    // pointer dangling; the policy setters return early for the same reason.
    if (policy != mDrawingPolicy.get())
        mDrawingPolicy.reset(policy);
}

// The policies.

void MapPane::SetDrawingPolicy(DrawingPolicy* policy) {
    if (policy == mDrawingPolicy.get())
        return;
    mDrawingPolicy.reset(policy);
    Layout(false);
}

void MapPane::SetLinkPolicy(LinkPolicy* policy) {
    if (policy == mLinkPolicy.get())
        return;
    mLinkPolicy.reset(policy);
    Layout(false);
}

void MapPane::SetLayoutPolicy(LayoutPolicy* policy) {
    if (policy == mLayoutPolicy.get())
        return;
    // The setting is read before the policy changes so that the map keeps its scale; one outside 1
    // to kLargestSetting becomes the standard setting.
    int setting = mMapScale->Setting();
    if (setting < 1 || setting > kLargestSetting)
        setting = kStandardSetting;
    mLayoutPolicy.reset(policy);
    mMapScale->SetPolicy(policy);
    SetScale(setting, false);
    ChangingLayout();
    ScrollImageTo(0, 0, false);
    if (LView* super = GetSuperView())
        super->SubImageChanged(this);
    Layout(false);
}

MapPolicy* MapPane::GetMapPolicy() const { return mViewer ? mViewer->GetMapPolicy() : nullptr; }

// The viewer and the document.

Hypertext* MapPane::GetHypertext() const { return mViewer ? mViewer->GetHypertext() : nullptr; }

Node* MapPane::GetParent() const { return mViewer ? mViewer->GetParentNode() : nullptr; }

// The argument is not read, since GetParent asks the viewer; this drops the old records and lays
// out anew.
void MapPane::SetParent(Node*) {
    Cleanup();
    Layout(false);
}

std::unique_ptr<MapLayout> MapPane::MakeLayout() {
    return std::make_unique<MapLayout>(this, mLayoutPolicy.get(), mDrawingPolicy.get(),
                                       mColumnLayout.get());
}

std::unique_ptr<MapArtist> MapPane::MakeArtist() {
    return std::make_unique<MapArtist>(this, &mLayoutMap, mLinkPointers, mColumnLayout.get());
}

// Unlike ChangingLayout, this also empties the layout map, so the notes' records are gone until a
// layout makes them again.
void MapPane::Cleanup() {
    MakeLayout()->CleanupLinks(mLinks);
    mLinkPointers.clear();
    mLastDescribed = nullptr;
    mLayoutMap.Clear();
}

Node* MapPane::GetSelectedCell() const {
    SelectionPolicy* selection = mViewer ? mViewer->Selection() : nullptr;
    return selection ? selection->GetSelectedCell() : nullptr;
}

NodeVector MapPane::SelectedNotes() const {
    SelectionPolicy* selection = mViewer ? mViewer->Selection() : nullptr;
    return selection ? selection->GetSelectedCells() : NodeVector();
}

bool MapPane::IsSelected(const Node* note) const { return note && note->IsSelected(); }

// Null means that the note has no layout record, which callers take as not laid out.
LayoutInfo* MapPane::FindInfoFor(const Node* note) const { return mLayoutMap.Get(note); }

bool MapPane::IsInView(const Node* note) const {
    const LayoutInfo* info = FindInfoFor(note);
    return info && info->visible;
}

bool MapPane::IsInside(const LayoutInfo* info) const { return info && info->inside; }

bool MapPane::Enacted() const {
    const Prefs* prefs = mViewer ? mViewer->GetPreferences() : nullptr;
    return prefs && prefs->mMapEnacted != 0;
}

// Targeting and commands.

void MapPane::ProcessCommand(long command, void* param) {
    if (Window* window = mViewer ? mViewer->GetWindow() : nullptr)
        window->ProcessCommand(command, param);
}

void MapPane::BeTarget() { RedrawSelectedCells(); }

void MapPane::DontBeTarget() { RedrawSelectedCells(); }

// Link animation pauses while a name is being edited, but the pending edit request is polled
// either way, so a still press can come due without a mouse event.
void MapPane::SpendTime(const EventRecord&) {
    if (!EditingName())
        AnimateLinks();
    PollEditRequest();
}

// Change notification.

void MapPane::ViewHasChanged() {
    if (mArtist)
        mArtist->ChangedLayout();
}

void MapPane::ChangingLayout() {
    MakeLayout()->CleanupLinks(mLinks);
    mLinkPointers.clear();
    if (mViewer && mLayoutPolicy)
        mLayoutPolicy->ChangingLayout(mLayoutMap, GetParent());
}

void MapPane::LayoutIfNeeded() {
    if (mLayoutNeeded)
        Layout(false);
}

void MapPane::ChangedSize(const Node* note) {
    LayoutInfo* info = FindInfoFor(note);
    if (!info || !mLayoutPolicy)
        return;
    // For a note that can be a prototype the policy gets the whole layout map, since the change
    // may reach other notes. Neither branch calls Layout.
    if (note->CanBePrototype())
        mLayoutPolicy->ChangedSize(mLayoutMap);
    else
        mLayoutPolicy->ChangedSize(info);
}

void MapPane::AdaptToNewSurroundings() {
    if (mLayoutPolicy && mLayoutPolicy->LayoutAfterResize()) {
        mLayoutPolicy->ChangedSize(mLayoutMap);
        Layout(false);
    }
}

void MapPane::ResizeFrameTo(SInt16 width, SInt16 height) {
    LView::ResizeFrameTo(width, height);
    SetOrigin();
}

SRect MapPane::AdjustedPageRect(const SRect& r, double scale) const {
    return mLayoutPolicy ? mLayoutPolicy->AdjustedPageRect(r, scale) : r;
}

// Margins.

int MapPane::GetMargin() const {
    if (mMarginsInhibited)
        return 0;
    return mLayoutPolicy ? mLayoutPolicy->AllowMargin() : 0;
}

int MapPane::BottomMargin() const { return mLayoutPolicy ? mLayoutPolicy->BottomMargin() : 0; }

void MapPane::InhibitMargins(bool on) {
    if (on == mMarginsInhibited)
        return;
    mMarginsInhibited = on;
    Layout(false);
}

double MapPane::Leading(bool printing) const {
    const Prefs* prefs = mViewer ? mViewer->GetPreferences() : nullptr;
    // The cast makes the preference signed: a stored 65534 reads as -2.
    const double leading = prefs ? double(SInt16(prefs->mOutlineLeading)) : 0.0;
    return printing && mViewer ? mViewer->ScaleForPrinting(leading) : leading;
}

void MapPane::NewBounds(const SRect& bounds, long dx, long dy) {
    // The image takes its new size before it scrolls, by the opposite of the shift: dx 10 and dy 0
    // scroll it by -10 and 0.
    ResizeImageTo(bounds.Width(), bounds.Height(), false);
    if (dx != 0 || dy != 0)
        ScrollImageBy(-dx, -dy, false);
}

// Navigation and expansion, as the key policies and the commands ask.

bool MapPane::CanSelect(const Node* note) const {
    if (!note)
        return false;
    // While layout is disabled the records may lag behind the document, so any note that is not
    // null is accepted.
    if (Hypertext* hypertext = GetHypertext(); hypertext && !hypertext->GetLayoutIsEnabled())
        return true;
    const LayoutInfo* info = FindInfoFor(note);
    return info && info->visible && !info->inside;
}

bool MapPane::IsExpanded(const Node* note) const {
    const LayoutInfo* info = FindInfoFor(note);
    return info && info->expanded;
}

void MapPane::ExpandNode(Node* note, bool expand, bool flag) {
    LayoutInfo* info = FindInfoFor(note);
    // Toggling only when the state differs makes a repeated request harmless.
    if (info && (info->expanded != 0) != expand)
        ToggleExpand(info, false, flag);
}

bool MapPane::CanExpand() const { return mLayoutPolicy && mLayoutPolicy->CanExpand(); }

void MapPane::ToggleExpand(LayoutInfo* info, bool a, bool b) {
    if (!info || !info->node || !mLayoutPolicy)
        return;
    // The selection moves up to the note first, so that collapsing it cannot leave a hidden
    // descendant selected.
    if (Node* selected = GetSelectedCell(); selected && selected->IsDescendedFrom(info->node))
        info->node->Select();
    Rect frame = GetFrame();
    mLayoutPolicy->Expand(GetScale(), info->node, GetParent(), mLayoutMap, frame, a, b);
    Layout(false);
}

int MapPane::Indentation() const { return mLayoutPolicy ? mLayoutPolicy->Indentation() : 0; }

// With child A1 and next brother B, an expanded A leads to A1. A collapsed A, or one with no
// record, skips its subtree: the climb starts at A itself and takes the first brother found,
// giving B, or null once it reaches the root.
Node* MapPane::DoNodeAfter(const Node* note) const {
    if (!note)
        return nullptr;
    if (note->HasChildren()) {
        if (const LayoutInfo* info = FindInfoFor(note); info && info->expanded)
            return note->Son();
        for (const Node* n = note; n && !n->IsRoot(); n = n->Father())
            if (Node* next = n->Brother())
                return next;
        return nullptr;
    }
    return note->Next();
}

Node* MapPane::NodeAfter(const Node* note) const {
    Node* next = DoNodeAfter(note);
    // Notes without a record are stepped over until one that is laid out turns up or the outline
    // ends.
    while (next && !FindInfoFor(next))
        next = DoNodeAfter(next);
    return next;
}

Node* MapPane::DoNodeBefore(const Node* note) const {
    Node* p = note ? note->Previous() : nullptr;
    if (!p)
        return nullptr;
    // The climb does not stop at the first collapsed ancestor, because one farther out hides it as
    // well. If the previous note is R, in collapsed Q, in collapsed P, the answer is P.
    Node* highest = nullptr;
    for (Node* a = p; a && !a->IsRoot(); a = a->Father())
        if (const LayoutInfo* info = FindInfoFor(a); info && !info->expanded)
            highest = a;
    return highest ? highest : p;
}

Node* MapPane::NodeBefore(const Node* note) const {
    // The starting note must be laid out itself, which NodeAfter does not ask.
    if (!FindInfoFor(note))
        return nullptr;
    Node* before = DoNodeBefore(note);
    while (before && !before->IsRoot() && !FindInfoFor(before))
        before = DoNodeBefore(before);
    // The root is never returned; reaching it means there is no note before.
    return before && !before->IsRoot() ? before : nullptr;
}

void MapPane::ShiftNode(Node* note, int x) {
    LayoutInfo* info = FindInfoFor(note);
    if (!info || info->shift == x)
        return;
    // The shift is measured from the laid-out place, not added up: going from 10 to 25 moves the
    // rectangle by 15, and a later 0 puts it back.
    info->rect.Offset(short(x - info->shift), 0);
    info->shift = x;
}

SRect MapPane::GetRect(Node* note) {
    const LayoutInfo* info = FindInfoFor(note);
    return info ? info->rect : SRect();
}

MapItem MapPane::FindNodeAt(const SLocalPoint& p, bool inside) const {
    MapItem item(p, this, mLayoutMap, inside);
    // The first hit is then refined with a tolerance that never falls below kLeastHitTolerance,
    // however small mHitTolerance is.
    item.ResolveConflicts(p, std::max(mHitTolerance, kLeastHitTolerance), mLayoutMap);
    return item;
}

// The pane as its animations reach it.

SRect MapPane::PortFrame() const {
    Rect r;
    CalcPortFrameRect(r);
    return SRect(r);
}

SRect MapPane::LocalFrame() const {
    Rect r;
    CalcLocalFrameRect(r);
    return SRect(r);
}

void MapPane::ToScreen() {
    // Drawing into a buffered window port appears on the screen once the buffer is flushed.
    if (Window* window = mViewer ? mViewer->GetWindow() : nullptr)
        window->FlushPortBuffer();
}
