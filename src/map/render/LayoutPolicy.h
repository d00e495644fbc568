#pragma once
// The geometry strategy of a hierarchical view: which notes a pane lays out, how large each
// one is and where it goes, what lies under a point, where a dropped or new note lands, and
// which margins the pane keeps. The base answers hold for every operation a policy does not
// replace.

#include "map/render/Scalable.h"
#include "toolbox/framework/MacTypes.h"

class ColumnLayout;
class ConstNodeVector;
class LayoutInfo;
class LayoutMap;
class Node;
class NodeVector;
class SLocalPoint;
class SPoint;
class SRect;

class LayoutPolicy : public Scalable {
public:
    LayoutPolicy() = default;
    LayoutPolicy(const LayoutPolicy&) = delete;
    LayoutPolicy& operator=(const LayoutPolicy&) = delete;

    double MinScale() const override { return 6.0; }
    double StandardScale() const override { return 36.0; }
    ~LayoutPolicy() override = default;
    virtual void Prepare(double scale, const Node* parent, LayoutMap& map, const Rect& frame,
                         int arrowSize);
    // Before another policy takes the pane over: records keep only their note and expansion.
    virtual void ChangingLayout(LayoutMap& map, const Node* parent);
    virtual void Layout(double scale, const Node* parent, LayoutMap& map, const Rect& frame) = 0;
    virtual void Expand(double, const Node*, const Node*, LayoutMap&, Rect&, unsigned char,
                        unsigned char) {}
    // The record under the point; with deep false the miniatures in interiors are passed by.
    virtual LayoutInfo* FindNodeAt(const SLocalPoint& point, const LayoutMap& map, bool deep);
    // A selected note whose rectangle lies within reach of the point, for its handles.
    virtual LayoutInfo* FindNodeNear(const SLocalPoint& point, const LayoutMap& map, int slack);
    virtual int ArrowSize() const { return 6; }
    virtual double Scale(double scale, double value) const;
    virtual double Unscale(double scale, double value) const;
    virtual void ChangedSize(LayoutInfo*) {}
    virtual void ChangedSize(LayoutMap&) {}
    virtual int BottomMargin() const { return 0; }
    virtual bool LayoutAfterResize() { return false; }
    virtual bool CanAnimateScale() const { return false; }
    // Pixels around the notes; -1 is half the pane's size, so any note can be centred.
    virtual int AllowMargin() const { return -1; }
    virtual bool DrawItemsInTreeOrder() const { return false; }
    virtual void MoveTo(double, Node*, int, Point, Node*, LayoutMap&, const Rect&, bool, bool,
                        const NodeVector&) {}
    virtual bool CanCreateIn(const Node* parent) const { return parent != nullptr; }
    virtual bool CanCreateAt(double scale, const Point& p, Node* parent, double& x, double& y);
    virtual void SetTextSize(int size) { textSize = size; }
    virtual bool CanScroll() const { return true; }
    virtual bool CanExpand() const { return false; }
    virtual void ChooseScrollLoc(const Rect& r, long& h, long& v) const;
    virtual SPoint ChooseScrollLoc(const Rect& r) const;
    // The shown notes outside interiors, in map order, a few more than a menu holds at most.
    virtual NodeVector NodesForContextualMenu(LayoutMap& map);
    // The note's subtree, every note after its descendants.
    virtual void ListPostOrder(const Node* node, ConstNodeVector& list, bool top) const;
    virtual void SetSpacing(int, int) {}
    virtual SRect AdjustedPageRect(const SRect& r, double) const;
    virtual void SetPageHeight(int height) { pageHeight = height; }
    virtual NodeVector RangeSelect(Node* a, Node* b, LayoutMap& map);
    virtual bool Optimize(Node*, LayoutMap&) { return true; }
    virtual void RecordScrollPosition(Node*, double, double) {}
    virtual bool UpdateLayout(double, LayoutInfo*, LayoutMap&, const Rect&) { return true; }
    virtual bool EditorCanGrow() const { return false; }
    virtual void WithColumnLayout(ColumnLayout*) {}
    virtual void UseCheckbox(bool) {}
    virtual int Indentation() const { return 0; }
    virtual void Initialize() {}
    virtual void CalcSize(double scale, LayoutInfo* info, const Rect& frame);
    virtual bool CanLayout(const Node* node) const;
    virtual bool InitiallyExpanded(const Node* node, const Node* parent) const {
        return node == parent;
    }
    // b is one of a's later siblings, so a is drawn over it.
    virtual bool IsAbove(Node* a, Node* b) const;
    virtual NodeVector DoRangeSelect(Node* first, Node* last, LayoutMap& map);
    // Whether Prepare leaves the map holding the records of the notes it places, placed, and
    // no other, so that a pass need not mark and sweep them; Layout then moves none of them.
    virtual bool RenewsRecords() const { return false; }

    int textSize = 12;
    int pageHeight = 0;

protected:
    // Whether records keep the title heights measured by earlier passes; a policy that says
    // so clears them itself when a note's size changes.
    virtual bool KeepsTitleHeights() const { return false; }
    // The note's record for a new pass: made when missing, shown as CanLayout says and
    // expanded as InitiallyExpanded says, its title to be measured again unless the policy
    // keeps title heights.
    LayoutInfo* PrepareRecord(const Node* note, const Node* parent, LayoutMap& map,
                              int arrowSize) const;

    // A menu lists no more notes than this, and one more shows that others were left out.
    static constexpr int kMenuNotes = 100;
};
