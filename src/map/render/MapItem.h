#pragma once
// What lies under a point of a map pane: the note, its layout record, the part of it that was
// hit, and the policies that decided so. A short-lived value that owns nothing.

class DrawingPolicy;
class LayoutInfo;
class LayoutMap;
class LayoutPolicy;
class MapPane;
class Node;
class SLocalPoint;

class MapItem {
public:
    MapItem(const SLocalPoint& point, const MapPane* pane, const LayoutMap& map, bool deep);
    MapItem(const MapItem&) = default;
    MapItem& operator=(const MapItem&) = default;
    virtual ~MapItem() = default;

    bool IsInside() const;
    bool IsContainer() const;
    // A click on an adornment's title, body or surface rather than on one of its widgets.
    bool InAdornment() const;
    void Empty();
    // Prefers the handles of a selected note within slack of the point, and a container's
    // title over the miniatures drawn under it.
    void ResolveConflicts(const SLocalPoint& point, int slack, const LayoutMap& map);

    Node* node = nullptr;
    LayoutInfo* info = nullptr;
    int part = 0;
    DrawingPolicy* drawingPolicy = nullptr; // not owned
    LayoutPolicy* layoutPolicy = nullptr;   // not owned
    const MapPane* pane = nullptr;          // not owned
};
