/*
 * Sets up the application's map pane, follows its changes of target and activation, and draws the
 * shadow of the container on show. FinishCreateSelf installs the drawing, layout, link and key
 * policies that give the map its look and behaviour. Activation starts the repeating task, and
 * deactivation or destruction stops it. DrawShadow takes its background colour from the map policy
 * and draws nothing without one.
 */
#include "map/pane/CMapPane.h"

#include "map/render/BezierLinkPolicy.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "model/CNode.h"
#include "platform/PColor.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/NeighborhoodEnactment.h"
#include "windows/text/Editor.h"

#include <algorithm>

namespace {

// The shadow's colour: the map's background a little darker.
constexpr double kShadowFade = 0.8333333;

} // namespace

CMapPane::CMapPane(PaneIDT paneID, Rect frame) : MapPane(paneID, frame) {
    // Set in both constructors, because FinishCreateSelf later hands this value to the layout
    // policy.
    mDefaultInteriorScale = kInteriorScale;
}

CMapPane::CMapPane(const toolbox::PaneResource& r) : MapPane(r) {
    mDefaultInteriorScale = kInteriorScale;
}

// A pane can be destroyed while it is still repeating, so the task is stopped here as well.
CMapPane::~CMapPane() { StopRepeating(); }

void CMapPane::RegisterClass() {
    // The comma expression lets a static initialiser do the registering, so further calls change
    // nothing.
    static const bool registered = (RegisterPaneClass<CMapPane>(), true);
    (void)registered;
}

void CMapPane::FinishCreateSelf() {
    SetOrigin();
    Columns(std::string());
    InstallDrawingPolicy(new LarchMapDrawingPolicy);
    SetLayoutPolicy(new LarchMapLayoutPolicy(mDefaultInteriorScale));
    SetLinkPolicy(new BezierLinkPolicy);
    SetKeyPolicy(new LarchMapKeyPolicy);
    mMenuHoldTime = 2 * toolbox::Display::Get().DoubleClickTicks();
    // Titles are edited in place only where the window holds an editor.
    if (LWindow* window = GetHostWindow())
        SetEditor(dynamic_cast<Editor*>(window->FindPaneByID(editorPaneID)));
}

void CMapPane::BeTarget() {
    // The base class goes first, so listeners are told once its part of the change is done.
    MapPane::BeTarget();
    BroadcastMessage(kBecameTarget, nullptr);
}

void CMapPane::DontBeTarget() {
    MapPane::DontBeTarget();
    BroadcastMessage(kStoppedBeingTarget, nullptr);
}

void CMapPane::ActivateSelf() {
    RedrawNow(GetSelectedCell());
    UpdateNeighborhood(true);
    StartRepeating();
}

void CMapPane::DeactivateSelf() {
    if (!FocusDraw())
        return;
    StopRepeating();
    if (const LayoutInfo* info = FindInfoFor(GetSelectedCell())) {
        SRect r = info->rect;
        // A negative inset grows the rectangle, so two more units on each side are redrawn with
        // the note.
        r.Inset(-2, -2);
        const toolbox::Region area = toolbox::Region::FromRect(*PortRectOf(r).GetMacRect());
        RefreshRgn(&area);
    }
    NeighborhoodEnactment(GetViewer(), 1.0).Run();
}

void CMapPane::DrawShadow() {
    Node* parent = GetParent();
    MapPolicy* policy = GetMapPolicy();
    if (!parent || parent->IsRoot() || !policy || !policy->DrawingShadow())
        return;
    const SRect shadow = GetShadowRect();
    const PColor colour = policy->MapBackgroundColor().Fade(kShadowFade);
    StColorState colours;
    RGBForeColor(&colour.GetRGBColor());
    Rect r = *shadow.GetMacRect();
    FrameRect(&r);
    // A second frame two pixels further in gives a double outline.
    InsetRect(&r, 2, 2);
    FrameRect(&r);
    const Rect& outer = *shadow.GetMacRect();
    // The title band is a quarter of the height. At 80 pixels the line lies 20 below the top and
    // the name is set at size 16; below 20 pixels the size falls to zero or less and the name is
    // left out.
    const SInt16 band = SInt16((outer.bottom - outer.top) / 4);
    const SInt16 line = SInt16(outer.top + band);
    MoveTo(SInt16(outer.left + 3), line);
    LineTo(SInt16(outer.right - 3), line);

    const std::string name = parent->Name();
    const SInt16 size = SInt16(band - 4);
    if (size <= 0 || name.empty())
        return;
    StTextState text;
    TextFont(SInt16(parent->NameFont()));
    TextSize(size);
    const SInt16 left = SInt16(outer.left + 4), right = SInt16(outer.right - 4);
    const SInt16 width = TextWidth(name.data(), 0, SInt16(std::min<size_t>(name.size(), 255)));
    SInt16 h = left;
    const auto* concrete = dynamic_cast<const CNode*>(parent);
    // A parent that is no CNode has no alignment to ask for and gets 0, the left edge.
    const int alignment = concrete ? concrete->GetNameAlignment() : 0;
    // -1 aligns right and 1 centres. With left 14, right 94 and a width of 40, h is 54 or 34. The
    // maximum keeps the start of a name that is too wide in view, letting its end run over.
    if (alignment == -1)
        h = SInt16(std::max<int>(left, right - width));
    else if (alignment == 1)
        h = SInt16(std::max<int>(left, (left + right - width) / 2));
    MoveTo(h, SInt16(line - 1 - 2));
    // The same limit of 255 bytes as in the measurement above, so the width fits what is drawn.
    DrawText(name.data(), 0, SInt16(std::min<size_t>(name.size(), 255)));
}
