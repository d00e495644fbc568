#pragma once
// The map settings of a document window (zoom step, label size and font, background colour,
// links and shadows, adornments and separators, expansion of containers, scroll place) as its
// panes, drawing code and commands ask for them. The answers here are those of a window with
// a plain map; the map windows and the hierarchical windows have policies of their own.

#include "platform/PColor.h"
#include "toolbox/framework/MacTypes.h"

class HypertextView;
class MapPane;
class Node;
class NodeVector;
class Prefs;

class MapPolicy {
public:
    // The zoom steps run from 1 to 9.
    static constexpr int kLargestScale = 9;

    explicit MapPolicy(const HypertextView* view) : mView(view) {}
    MapPolicy(const MapPolicy&) = delete;
    MapPolicy& operator=(const MapPolicy&) = delete;
    virtual ~MapPolicy() = default;

    virtual const Prefs* GetPreferences() const;
    virtual PColor MapBackgroundColor() const;
    // The label size when set, else the preference.
    virtual int GetTextSize() const;
    // 0 returns to the preference.
    virtual void SetTextSize(int size) { mTextSize = size; }
    virtual int Font() const;
    // The current port takes the label font and size.
    virtual void PrepareToDraw() const;
    virtual int GetScale() const;
    virtual void SetScale(int scale);
    virtual bool DrawingShadow() const { return false; }
    virtual bool DrawingLinks() const;
    virtual bool CanPastePicture() const { return false; }
    virtual bool HasAdornments() const { return false; }
    virtual bool HasSeparators() const { return false; }
    virtual bool CanMagnify() const { return true; }
    virtual bool CanShrink() const { return true; }
    virtual void Magnify();
    virtual void Shrink();
    virtual bool CanItemMenuCreateChildren() const { return true; }
    virtual void GetMapScrollPosition(SPoint32& p) const { p = mScrollPosition; }
    virtual void SetMapScrollPosition(const SPoint32& p) { mScrollPosition = p; }
    // Remembers where the map stands now.
    virtual void UpdateScrollPosition();
    // Scrolls the window's map so that the note shows.
    virtual void ScrollTo(const Node*) {}
    virtual void DontRecordScroll(bool) {}
    virtual bool IsExpanded(const Node* note) const;
    // Expands or collapses the note's children in the window's map.
    virtual void ExpandNode(Node* note, bool expand);
    // The containers at or below the parent note that are collapsed, or expanded, appended
    // in outline order; answers how many were appended.
    virtual int CollapsedNodes(NodeVector& notes) const;
    virtual int ExpandedNodes(NodeVector& notes) const;

protected:
    const HypertextView* GetView() const { return mView; }
    MapPane* GetPane() const;

private:
    int Containers(NodeVector& notes, bool expanded) const;

    const HypertextView* mView; // not owned
    SPoint32 mScrollPosition;
    int mTextSize = 0;
};
