#pragma once
// The link neighbourhood of a selection, worked out once: the selected notes with the notes
// their visible links lead to, and the laid-out links that leave the selection. It flags
// what it holds on a pane's layout records and laid-out links, and is then discarded.

#include "model/NodeVector.h"

#include <vector>

class LinkInfo;
class MapPane;

class Neighborhood {
public:
    Neighborhood(const NodeVector& selection, const std::vector<LinkInfo*>& laidOutLinks);
    virtual ~Neighborhood() = default;

    // True when it has no notes or no links.
    virtual bool IsEmpty() const;
    virtual void MarkNodes(MapPane* pane);
    virtual void MarkLinks(MapPane* pane);

    const NodeVector& Notes() const { return mNotes; }
    const std::vector<LinkInfo*>& Links() const { return mLinks; }

private:
    // A link that is shown and leaves a selected note.
    static bool LeavesSelection(const LinkInfo* info);

    NodeVector mNotes;
    std::vector<LinkInfo*> mLinks; // not owned
};
