// The layout pass and the painting of the map pane.

#include "map/pane/MapPane.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapScale.h"
#include "map/render/ColumnLayout.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "map/render/MapArtist.h"
#include "map/render/MapLayout.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Offscreen.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/Window.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "windows/text/Editor.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The view preference "MapFont" at 24 points on the context, as the painter expects it.
void SelectMapFont(DC* dc, const HypertextView* viewer) {
    const Prefs* prefs = viewer ? viewer->GetPreferences() : nullptr;
    if (dc && prefs)
        dc->SetFont(prefs->mMapFont, 24);
}

} // namespace

// Places the notes and then their links, and asks for a repaint. Records from the previous pass
// may be replaced, so callers must look up a LayoutInfo again afterwards.
void MapPane::Layout(bool printing) {
    Hypertext* hypertext = GetHypertext();
    if (!mViewer || !mLayoutPolicy || !mDrawingPolicy || !hypertext)
        return;
    // An open editor holds the layout off this way. The request is remembered, not lost, and
    // CloseEditor runs it through LayoutIfNeeded.
    if (!hypertext->GetLayoutIsEnabled()) {
        mLayoutNeeded = true;
        return;
    }
    mLayoutNeeded = false;
    // The column layout and the painter are made on the first pass and kept. Until the painter
    // exists, the drawing methods return without drawing.
    if (!mColumnLayout)
        mColumnLayout = std::make_unique<ColumnLayout>(ColumnString(), this);
    if (!mArtist)
        mArtist = MakeArtist();
    ViewHasChanged();
    hypertext->UpdateOutlineOrder();

    const bool checkbox = mViewer->HasCheckbox();
    mDrawingPolicy->UseCheckbox(checkbox);
    mColumnLayout->Using(this);
    mLayoutPolicy->UseCheckbox(checkbox);

    const std::unique_ptr<MapLayout> pass = MakeLayout();
    MapLayout& layout = *pass;
    layout.SetScale(mMapScale->Scale());
    layout.SetPrinting(printing);

    layout.CleanupLinks(mLinks);
    // These are plain pointers into mLinks, so they are dropped as soon as links may have been
    // removed. LayoutLinks fills them again.
    mLinkPointers.clear();
    mLayoutMap.CleanupDeletedNodes(hypertext);
    // The last described record is known only by its address, which may be freed or used again by
    // this pass.
    mLastDescribed = nullptr;
    FocusDraw();

    Node* parent = GetParent();
    if (!parent)
        return;
    // The layout depends on the frame's size, never on where the image is scrolled.
    const SRect local = LocalFrame();
    const SRect frame(0, 0, local.Width(), local.Height());
    mHitTolerance = layout.ArrowSize();
    layout.SetPageSize(mViewer->PageHeight());
    layout.SetSpacing(0.0, Leading(printing));
    if (MapPolicy* policy = GetMapPolicy())
        layout.SetTextSize(int(policy->GetTextSize()));
    // Notes are placed as if the image were not scrolled, and then moved by the image offset. With
    // an offset of (-30, -50), a note laid out at (100, 80) ends at (70, 30). Bounds are
    // calculated before the move and receive the offset as an argument.
    layout.Layout(parent, mLayoutMap, frame);
    mImageBounds = layout.CalculateBounds(mLayoutMap, mImageOffset, frame);
    mPictureBounds = layout.GetImageBoundsWithoutMargin();
    mLayoutMap.Offset(mImageOffset.x, mImageOffset.y);
    mShadowRect = layout.ShadowRect(parent->GetDouble("InteriorScale"), parent);
    // The shadow is not in the layout map, so it needs the same move of its own to stay with the
    // notes.
    mShadowRect.Offset(mImageOffset);
    // Links are routed last, once the notes are at their final places.
    LayoutLinks(layout);
    // While a whole-map picture is being made, margins are inhibited, and that passing layout must
    // not repaint the window.
    if (!mMarginsInhibited && !mDontRefresh)
        Refresh();
}

void MapPane::Optimize(int rounds) {
    Node* parent = GetParent();
    if (!parent || !mLayoutPolicy || !mDrawingPolicy)
        return;
    const std::unique_ptr<MapLayout> pass = MakeLayout();
    pass->SetScale(mMapScale->Scale());
    // Each round improves on the positions left by the one before. A null link policy is passed
    // when links are not drawn. A count of zero or less changes nothing but still refreshes.
    for (int round = 0; round < rounds; ++round)
        pass->Optimize(parent, mLayoutMap, mLinks, NotDrawingLinks() ? nullptr : mLinkPolicy.get());
    Refresh();
}

LinkBundle MapPane::LinksOfLaidOutNotes() const {
    LinkBundle links;
    Hypertext* hypertext = GetHypertext();
    LinkManager* manager = hypertext ? hypertext->Links() : nullptr;
    if (!manager)
        return links;
    // Every routed link has an end among the laid-out notes: only their lists are read. A
    // link between two of them comes twice, side by side once the links are in order.
    for (const auto& [note, info] : mLayoutMap)
        if (info && info->node)
            manager->AddLinks(info->node, true, links);
    // Sorting by order and then by pointer puts two copies of a link next to each other, even when
    // different links share an order. The pairs (7, A), (3, B), (7, A) become B, A, A, and
    // comparing with the last one kept leaves B, A.
    std::vector<std::pair<unsigned long long, Link*>> ordered;
    ordered.reserve(links.size());
    for (Link* link : links)
        if (link)
            ordered.emplace_back(link->Order(), link);
    std::sort(ordered.begin(), ordered.end());
    links.clear();
    for (const auto& [order, link] : ordered)
        if (links.empty() || links.back() != link)
            links.push_back(link);
    return links;
}

void MapPane::LayoutLinks(MapLayout& layout) {
    if (NotDrawingLinks()) {
        layout.CleanupLinks(mLinks);
        mLinkPointers.clear();
        return;
    }
    // Replacing mLinks frees the old records, so the pointers the painter uses must be rebuilt
    // before anything is drawn.
    mLinks = layout.LayoutLinks(mLayoutMap, LinksOfLaidOutNotes(), mLinkPolicy.get());
    mLinkPointers.clear();
    mLinkPointers.reserve(mLinks.size());
    for (const auto& info : mLinks)
        mLinkPointers.push_back(info.get());
    UpdateNeighborhood(false);
}

// Painting.

void MapPane::SetDC(DC* dc) {
    if (dc != mDC.get())
        mDC.reset(dc);
}

bool MapPane::IsPrinting() const { return mViewer && mViewer->IsPrinting(); }

// With no painter yet, links count as not drawn, and LayoutLinks routes none.
bool MapPane::NotDrawingLinks() const { return !mArtist || mArtist->NotDrawingLinks(); }

void MapPane::ApplyForeAndBackColors() const {
    if (IsPrinting())
        return;
    RGBForeColor(&mForegroundColor.GetRGBColor());
    RGBBackColor(&mBackgroundColor.GetRGBColor());
    if (mDC) {
        mDC->Stroke(mForegroundColor);
        if (CGContext* cg = mDC->GetCG())
            cg->SetRGBFillColor(mForegroundColor.Red() / 65536.0,
                                mForegroundColor.Green() / 65536.0,
                                mForegroundColor.Blue() / 65536.0, mForegroundColor.Alpha());
    }
}

void MapPane::ApplyForeAndBackColors() { std::as_const(*this).ApplyForeAndBackColors(); }

bool MapPane::FocusDraw() { return LView::FocusDraw(); }

// Painting goes through a Quartz context made for this one pass, and a QuickDraw one is left in
// place afterwards. The ring is drawn after the map so that the map doesn't cover it.
void MapPane::DrawSelf() {
    if (!FocusDraw())
        return;
    SetDC(new QuartzDC(static_cast<LPane*>(this)));
    SelectMapFont(mDC.get(), mViewer);
    DrawMap(LocalFrame(), PortFrame());
    if (EditingName())
        FrameEditor(mDC.get());
    SetDC(new QuickdrawDC(this));
}

void MapPane::DrawMap(const SRect& frame, const SRect& update) {
    if (!mArtist)
        return;
    mArtist->SetLinks(mLinkPointers);
    mArtist->SetLayout(mLayoutMap);
    if (mLayoutPolicy && mLayoutPolicy->DrawItemsInTreeOrder())
        mArtist->UseTreeOrder(true);
    mArtist->Draw(frame, update);
}

void MapPane::PrepareToDraw() {
    if (!mArtist)
        return;
    mArtist->Prepare();
    mArtist->SetLinks(mLinkPointers);
    mArtist->SetLayout(mLayoutMap);
}

void MapPane::PrepareToUpdate() {
    if (!HasEditor())
        return;
    // An edit left open on a note no longer selected is committed first.
    if (EditingName() && GetEditor()->Current() != GetSelectedCell())
        CloseEditor(true);
    ViewHasChanged();
}

void MapPane::DrawItem(const LayoutInfo* info, const SRect& bounds) {
    if (!mArtist)
        return;
    mArtist->Prepare();
    // Only for this note: the painter's layers stay those of the pane's frame.
    const SRect painted = mArtist->Bounds();
    mArtist->SetBounds(bounds);
    mArtist->DrawItem(mDC.get(), info);
    mArtist->SetBounds(painted);
}

// There are three ways to repaint a note. This one refreshes its area of the pane, RedrawNow
// invalidates the area in the window, and RedrawImmediately draws the note at once.
void MapPane::Redraw(const Node* note) {
    if (const LayoutInfo* info = FindInfoFor(note)) {
        // The painter draws again, into its cached layers, only what the note covers.
        const SRect r = NoteChanged(note, info->rect);
        toolbox::Region area = toolbox::Region::FromRect(*PortRectOf(r).GetMacRect());
        RefreshRgn(&area);
    }
}

// The painter is told of the change before it is asked for the pending area, which is then joined
// with the given one. Without a painter the given rectangle comes back unchanged.
SRect MapPane::NoteChanged(const Node* note, const SRect& around) {
    if (!mArtist)
        return around;
    mArtist->ChangedNote(note);
    const SRect pending = mArtist->PendingArea();
    return pending.IsEmpty() ? around : pending.Union(around);
}

SRect MapPane::PortRectOf(const SRect& local) const {
    return SRect(LocalToPortPoint(local.TopLeft()), LocalToPortPoint(local.BotRight()));
}

void MapPane::RedrawNow(const Node* note) {
    if (!FocusDraw())
        return;
    const LayoutInfo* info = FindInfoFor(note);
    // Notes whose record is marked inside are not redrawn on their own, here or in
    // RedrawImmediately.
    if (!info || info->inside)
        return;
    SRect r = info->rect;
    const bool adornment = info->IsAdornment();
    // Other notes get some room around them for what is drawn past their edge; adornments are
    // repainted at their exact rectangle.
    if (!adornment)
        r.Inset(-kRedrawSlop, -kRedrawSlop);
    r = NoteChanged(note, r);
    if (Window* window = mViewer ? mViewer->GetWindow() : nullptr)
        window->Invalidate(PortRectOf(r));
}

void MapPane::RedrawImmediately(const Node* note) {
    const LayoutInfo* info = FindInfoFor(note);
    // An adornment is not drawn on the spot but invalidated, so the window paints it in its turn
    // along with the rest.
    if (info && info->IsAdornment()) {
        RedrawNow(note);
        return;
    }
    if (!FocusDraw() || !info || info->inside)
        return;
    // The next paint of the layers shows the note as drawn here.
    NoteChanged(note, info->rect);
    SetDC(new QuartzDC(static_cast<LPane*>(this)));
    PrepareToDraw();
    mDC->Save();
    SRect r = info->rect;
    r.Inset(-kRedrawSlop, -kRedrawSlop);
    // The background wipes the old drawing first. The clip then keeps the new one within the same
    // rectangle, and Restore removes it.
    r.Fill(mDC.get(), PColor::GetBackground(), 1.0);
    r.Clip(mDC.get());
    DrawItem(info, r);
    mDC->Restore();
    SetDC(new QuickdrawDC(this));
}

void MapPane::RedrawSelectedCells() {
    for (Node* note : SelectedNotes())
        Redraw(note);
}

bool MapPane::NodeIsVisible(const LayoutInfo* info) const {
    if (!info)
        return false;
    // True only if the whole note is in view. One cut by the frame's edge has an intersection
    // smaller than itself and gives false.
    return info->rect.Intersect(LocalFrame()) == info->rect;
}

void MapPane::AnimateLinks() {
    if (!Enacted() || mLinks.empty() || !IsVisible())
        return;
    Hypertext* hypertext = GetHypertext();
    LinkManager* manager = hypertext ? hypertext->Links() : nullptr;
    bool advanced = false;
    for (const auto& info : mLinks) {
        if (!info->Neighborhood() || !info->IsVisible())
            continue;
        // A link deleted from the document must not be followed. Layout rebuilds mLinks, which
        // this loop is walking, so the method has to return straight after it.
        if (!manager || !manager->Has(info->link)) {
            Layout(false);
            UpdateNeighborhood(true);
            return;
        }
        info->AdvanceAnimation(3);
        advanced = true;
    }
    // The whole pane is drawn again, but only when at least one visible link of the neighborhood
    // moved.
    if (advanced && FocusDraw())
        DrawSelf();
}

void MapPane::DrawOffscreen(Offscreen* image) {
    if (!image || !mArtist || !image->BeginDrawing())
        return;
    SetDC(new QuartzDC(image));
    SelectMapFont(mDC.get(), mViewer);
    const SRect bounds = image->Bounds();
    DrawMap(bounds, bounds);
    // The context on the image is replaced before drawing on the image ends, so it doesn't outlive
    // the surface it draws to.
    SetDC(new QuickdrawDC(this));
    image->EndDrawing();
}

// While a whole-map picture is drawn: the margins off, and afterwards the layout, the origin
// fields and the scroll position the user had.
class MapPane::StWholeMap {
public:
    explicit StWholeMap(MapPane& pane)
        : mPane(pane), mScroll(pane.ScrollPosition()), mOrigin(pane.mOrigin),
          mOffset(pane.mImageOffset) {
        mPane.InhibitMargins(true);
    }
    ~StWholeMap() {
        // The margins come back first. The saved origin, offset and scroll position follow, so
        // that they replace anything which that switch has changed.
        mPane.InhibitMargins(false);
        mPane.mOrigin = mOrigin;
        mPane.mImageOffset = mOffset;
        mPane.ScrollImageTo(mScroll.x, mScroll.y, false);
    }
    StWholeMap(const StWholeMap&) = delete;
    StWholeMap& operator=(const StWholeMap&) = delete;

private:
    MapPane& mPane;
    const SPoint mScroll;
    const SPoint mOrigin;
    const SPoint mOffset;
};

// Expects mDC to be set to the target already, as both callers do. Clip and font last only until
// Restore.
void MapPane::DrawWholeMap(const SRect& r) {
    const MapPolicy* policy = GetMapPolicy();
    mDC->Save();
    r.Clip(mDC.get());
    r.Fill(mDC.get(), policy ? policy->MapBackgroundColor() : mBackgroundColor, 1.0);
    SelectMapFont(mDC.get(), mViewer);
    DrawMap(r, r);
    mDC->Restore();
}

Handle MapPane::AsPicture() {
    if (!mArtist)
        return nullptr;
    std::string picture;
    {
        // The inner block ends before the handle is made, so the user's view is restored first.
        // The early returns restore it as well.
        StWholeMap whole(*this);
        // Measured after the margins are switched off, so the picture is sized for the map without
        // them.
        const SRect bounds = ImageBoundsForPicture();
        if (bounds.IsEmpty())
            return nullptr;
        std::unique_ptr<Offscreen> image = Offscreen::Create(bounds);
        LGWorld* world = image ? image->GetMac() : nullptr;
        if (!world || !image->BeginDrawing())
            return nullptr;
        // The painter caches layers, so the view is marked changed both before the picture and
        // after it. Otherwise one could be drawn from the layers of the other.
        ViewHasChanged();
        SetDC(new QuartzDC(image.get()));
        DrawWholeMap(bounds);
        SetDC(new QuickdrawDC(this));
        ViewHasChanged();
        image->EndDrawing();
        // Read only after drawing on the image has ended. An empty result gives the caller a null
        // handle.
        picture = toolbox::PictureFromSurface(world->GetMacGWorld()->GetCanvas()->Surface());
    }
    return picture.empty() ? nullptr : NewHandleFrom(picture);
}

void MapPane::DrawIn(DC* dc) {
    if (!dc || !mArtist)
        return;
    SRect bounds = ImageBoundsForPicture();
    bounds.Offset(SPoint(-mImageOffset.x, -mImageOffset.y));
    ViewHasChanged();
    // The context is lent: the pane's own is set aside and given back, never freed here.
    std::unique_ptr<DC> own = std::move(mDC);
    mDC.reset(dc);
    // Gives the pane its own context back on leaving. The lent one is let go with release, since
    // reset would delete an object that belongs to the caller.
    struct GiveBack {
        MapPane& pane;
        std::unique_ptr<DC>& own;
        ~GiveBack() {
            (void)pane.mDC.release();
            pane.mDC = std::move(own);
            pane.ViewHasChanged();
        }
    } giveBack{*this, own};
    // Declared after giveBack and so destroyed before it: the scroll position is restored while
    // the lent context is still in place.
    StWholeMap whole(*this);
    dc->Save();
    // Brings the map's corner to the context's origin. With bounds starting at (40, 25),
    // everything shifts by (-40, -25).
    if (CGContext* cg = dc->GetCG())
        cg->TranslateCTM(-bounds.Left(), -bounds.Top());
    DrawWholeMap(bounds);
    dc->Restore();
}

void MapPane::Debug(const std::string& text) const { std::fprintf(stderr, "%s\n", text.c_str()); }

void MapPane::Debug(long n) const { Debug(std::to_string(n)); }

void MapPane::Debug(long a, long b) const { Debug(std::to_string(a) + "," + std::to_string(b)); }

std::unique_ptr<Offscreen> MapPane::DrawItemOffscreen(Node* note) {
    LayoutInfo* info = FindInfoFor(note);
    // Only this form, which starts from a note, refuses one that is not visible. The form taking a
    // record draws whatever it is given.
    if (!info || !info->visible)
        return nullptr;
    return DrawItemOffscreen(info);
}

std::unique_ptr<Offscreen> MapPane::DrawItemOffscreen(LayoutInfo* info) {
    if (!info || !mArtist)
        return nullptr;
    // The image is exactly the note's rectangle, and the caller owns it. Null means there was no
    // painter or no image to draw on.
    std::unique_ptr<Offscreen> image = Offscreen::Create(info->rect);
    if (!image || !image->BeginDrawing())
        return nullptr;
    SetDC(new QuartzDC(image.get()));
    SelectMapFont(mDC.get(), mViewer);
    DrawItem(info, info->rect);
    SetDC(new QuickdrawDC(this));
    image->EndDrawing();
    return image;
}
