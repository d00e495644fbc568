#pragma once
// A press held on a title or a column cell that opens the in-place editor once it has stayed
// down, and still, long enough. At most one is pending in a pane, which owns it.

#include "platform/SPoint.h"
#include "toolbox/framework/MacTypes.h"

#include <string>

class MapPane;
class Node;

class EditRequest {
public:
    // A mouse this far from the press, or farther, has moved.
    static constexpr int kStillDistance = 2;

    EditRequest(MapPane* pane, Node* note, int column, const std::string& attribute,
                const SPoint& where, UInt32 due);
    virtual ~EditRequest() = default;

    MapPane* Pane() const { return mPane; }
    UInt32 Due() const { return mDue; }
    Node* Note() const { return mNote; }
    int Column() const { return mColumn; }
    const SPoint& Where() const { return mWhere; }
    const std::string& Attribute() const { return mAttribute; }
    // Whether the pane point lies outside the square about the press.
    bool HasMoved(const SPoint& p) const;

private:
    MapPane* mPane; // not owned
    UInt32 mDue;
    Node* mNote; // not owned
    int mColumn;
    SPoint mWhere;
    std::string mAttribute;
};
