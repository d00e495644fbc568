// The dimming of what lies outside the selection's link neighbourhood.

#include "map/pane/MapPane.h"

#include "map/pane/Neighborhood.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LinkPolicy.h"
#include "model/NodeVector.h"
#include "views/HypertextView.h"
#include "views/NeighborhoodEnactment.h"

namespace {

// The opacity of the notes outside the neighbourhood once it has faded in.
constexpr double kDimmed = 0.25;

} // namespace

void MapPane::UpdateNeighborhood(bool animate) {
    // Nothing is marked or animated until the pane is enacted and can take the drawing focus.
    if (!Enacted() || !FocusDraw())
        return;
    if (mViewer && mViewer->IsRoadmap()) {
        // Nothing fades in a roadmap: every note stays in the neighbourhood.
        ClearNeighborhood(Neighborhood(NodeVector(), {}));
        return;
    }
    // The fade back to full opacity runs while the old marks still stand, so the notes dimmed
    // until now are the ones that return. Clearing first would lose track of them.
    if (animate)
        NeighborhoodEnactment(mViewer, 1.0).Run();
    const NodeVector selection = SelectedNotes();
    Neighborhood n(selection, mLinkPointers);
    ClearNeighborhood(n);
    if (n.IsEmpty())
        return;
    // Marking relies on the clear above having set each entry to 0; only what belongs to the new
    // neighbourhood is raised again.
    n.MarkNodes(this);
    n.MarkLinks(this);
    if (animate && !selection.empty())
        NeighborhoodEnactment(mViewer, kDimmed).Run();
}

void MapPane::ClearNeighborhood(const Neighborhood& n) {
    // An empty neighbourhood counts every note as inside, so nothing is dimmed. Otherwise all
    // start outside, at 0, and MarkNodes picks out the members.
    const int everything = n.IsEmpty() ? 1 : 0;
    for (auto& [note, info] : mLayoutMap)
        if (info)
            info->neighborhood = everything;
    for (const auto& info : mLinks)
        info->SetNeighborhood(false);
}

// Goes by the marks in the layout, not by the selection: one nonzero mark is enough for false, and
// a layout without entries gives true.
bool MapPane::NeighborhoodIsEmpty() const {
    for (const auto& [note, info] : mLayoutMap)
        if (info && info->neighborhood)
            return false;
    return true;
}

double MapPane::NeighborhoodOpacity() const {
    return mDrawingPolicy ? mDrawingPolicy->NeighborhoodOpacity() : 1.0;
}

void MapPane::SetNeighborhoodOpacity(double opacity) {
    // Both policies must be there before either is changed, so notes and links keep the same
    // opacity.
    if (!mDrawingPolicy || !mLinkPolicy)
        return;
    mDrawingPolicy->SetNeighborhoodOpacity(opacity);
    mLinkPolicy->SetNeighborhoodOpacity(opacity);
    ViewHasChanged();
}

bool MapPane::EnactNeighborhoods() const {
    return mDrawingPolicy && mDrawingPolicy->CanEnactNeighborhoods() &&
           !(mViewer && mViewer->IsRoadmap()) && !NeighborhoodIsEmpty();
}
