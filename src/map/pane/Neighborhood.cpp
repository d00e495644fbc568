/*
 * Collects notes and links once in the constructor, then sets flags on layout records and links
 * when the Mark methods are called. Both lists hold plain pointers, so the object must not outlive
 * the notes and links it was built from.
 */
#include "map/pane/Neighborhood.h"

#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LinkInfo.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/Node.h"

Neighborhood::Neighborhood(const NodeVector& selection,
                           const std::vector<LinkInfo*>& laidOutLinks) {
    for (Node* note : selection) {
        if (!note || note->IsAdornment())
            continue;
        mNotes.push_back(note);
        for (Link* link : note->OutboundLinks())
            if (link && link->Visible())
                if (Node* dest = link->DestNode())
                    mNotes.push_back(dest);
    }
    for (LinkInfo* info : laidOutLinks)
        if (LeavesSelection(info))
            mLinks.push_back(info);
}

// Tests the source note's selection state as it is now, not the vector given to the constructor.
// MarkLinks asks again, so a link whose source was deselected in between stays unmarked.
bool Neighborhood::LeavesSelection(const LinkInfo* info) {
    if (!info || !info->link || !info->link->Visible())
        return false;
    const Node* source = info->link->SourceNode();
    return source && source->IsSelected();
}

bool Neighborhood::IsEmpty() const { return mNotes.empty() || mLinks.empty(); }

void Neighborhood::MarkNodes(MapPane* pane) {
    if (!pane)
        return;
    for (const Node* note : mNotes)
        if (LayoutInfo* info = pane->FindInfoFor(note))
            info->neighborhood = 1;
}

void Neighborhood::MarkLinks(MapPane*) {
    for (LinkInfo* info : mLinks)
        if (LeavesSelection(info))
            info->SetNeighborhood(true);
}
