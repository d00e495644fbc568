/*
 * Stores what a held press was aimed at, and tests the mouse against the press point on each axis
 * separately.
 */
#include "map/pane/EditRequest.h"

#include <cstdlib>

EditRequest::EditRequest(MapPane* pane, Node* note, int column, const std::string& attribute,
                         const SPoint& where, UInt32 due)
    : mPane(pane), mDue(due), mNote(note), mColumn(column), mWhere(where), mAttribute(attribute) {}

bool EditRequest::HasMoved(const SPoint& p) const {
    return std::abs(p.x - mWhere.x) > kStillDistance || std::abs(p.y - mWhere.y) > kStillDistance;
}
