#pragma once
// How one note looks in a hierarchical view and which part of it lies under a point: the
// common base of the map, outline, chart, treemap and list looks. It sizes notes to their
// titles, draws the base title, and holds the colours, borders, bevels, fills, shadows,
// badges and icons that every look shares. Each policy owns its drawing context and its
// cache of named fills.

#include "platform/PColor.h"
#include "platform/SFont.h"
#include "platform/SRect.h"

#include <memory>
#include <string>

class ColumnLayout;
class DC;
class Fills;
class LayoutInfo;
class LayoutMap;
class LView;
class Node;
class SPoint;
struct OpaqueATSUStyle;
struct ShapeRecord;
namespace toolbox {
class Region;
}

class DrawingPolicy {
public:
    static constexpr int kNothingPart = 0;
    static constexpr int kTitlePart = 1;
    static constexpr int kBodyPart = 2;
    static constexpr int kBackgroundPart = 3;
    static constexpr int kLinkHandlePart = 8;
    // Parts above this lie outside the body: the resize handles.
    static constexpr int kLastBodyPart = 99;

    // Bevel types.
    static constexpr int kNoBevel = 0;
    static constexpr int kRaisedBevel = 2;
    static constexpr int kPlainBevel = 3;

    // Map units are this many pixels at the standard zoom.
    static constexpr double kStandardScale = 36.0;

    DrawingPolicy();
    DrawingPolicy(const DrawingPolicy&) = delete;
    DrawingPolicy& operator=(const DrawingPolicy&) = delete;
    virtual ~DrawingPolicy();

    // Ticks a press on a title lasts before the title editor opens.
    virtual int EditDelay() const { return 30; }
    // Draws into the given context, which the caller keeps; the policy holds a fresh port
    // context afterwards.
    virtual void Draw(DC* dc, const LayoutInfo* info, const SRect& update, LayoutMap& map,
                      bool flag, bool active);
    virtual void Draw(const LayoutInfo* info, const SRect& update, LayoutMap& map, bool flag,
                      bool active);
    // The note's body in the rectangle; the base draws no shape.
    virtual void DrawNode(const LayoutInfo*, const SRect&, unsigned char) const {}
    virtual void SelectedNode(LView*, Node*, Node*, LayoutMap&) {}
    virtual void Finish(LayoutMap&, const Node*, const SRect&) const {}
    virtual bool TrackWidget(const LayoutInfo*) const { return false; }
    virtual bool TrackCheckbox(const LayoutInfo*) const { return false; }
    // The part of the note under the point; the body wherever the policy draws no part.
    virtual int GetPart(const LayoutInfo*, const SPoint&) const { return kBodyPart; }
    virtual bool PartIsOutsideBody(int part) const {
        return part == kLinkHandlePart || part > kLastBodyPart;
    }
    virtual int BackgroundPart() const { return 0; }
    // Channel by channel, each sum halved with the remainder dropped.
    virtual PColor Tint(const PColor& a, const PColor& b) const;
    virtual void SetTextSize(int size) { mTextSize = size; }
    virtual bool CanShowAdornments() const { return false; }
    virtual bool CanDropOnSelf() const { return true; }
    virtual int ScaledBorder(const Node* node, double scale) const;
    virtual int ScaledBorder(const LayoutInfo* info) const;
    virtual PColor GetFontColor(const Node* node) const;
    virtual PColor GetBackgroundColor(const Node* node, const Node* viewed) const;
    virtual PColor GetBorderColor(const Node* node) const;
    // In map units: the width or height at which the note's name fits its title.
    virtual double GetWidthFor(const LayoutInfo* info, const SRect& r, int scale) const;
    virtual double GetHeightFor(const LayoutInfo* info, const SRect& r, int scale) const;
    virtual void DragHighlightRegionFor(toolbox::Region& region, LayoutInfo* info, int) const;
    virtual SRect TitleRect(const LayoutInfo*, const SRect& r) const { return r; }
    virtual SRect BodyRect(const LayoutInfo*, const SRect& r) const { return r; }
    // Everything drawing the note may touch, in pane pixels: its rectangle with its shadow,
    // its selection marks, tabs and widgets. Generous rather than tight: what is drawn again
    // after a change covers this area of every note that meets it.
    virtual SRect DrawnBounds(const LayoutInfo* info) const;
    virtual SRect ColumnRect(const LayoutInfo* info, const SRect& r, int) const {
        return TitleRect(info, r);
    }
    virtual SRect TitleEditingRect(const LayoutInfo* info, const SRect& r, int) const {
        return TitleRect(info, r);
    }
    virtual int TitleEditingIndent(const LayoutInfo*, const SRect&, int) const { return 0; }
    virtual SRect GetLinkWidgetRect(const LayoutInfo*, const SRect&) const {
        return SRect(-1, -1, -1, -1);
    }
    virtual void ExpandVertical(LayoutInfo*) {}
    virtual void ExpandHorizontal(LayoutInfo*) {}
    virtual void FontSizeFactor(Node*, int) const {}
    // Takes the context over.
    virtual void SetDC(DC* dc);
    virtual void UseCheckbox(bool) {}
    virtual bool HasCheckbox() const { return false; }
    virtual void UseColumnLayout(ColumnLayout*) {}
    virtual int ColumnHitBy(const LayoutInfo*, const SPoint&) const { return 0; }
    virtual std::string GetColumn(int) const { return "Name"; }
    virtual void SetNeighborhoodOpacity(double) {}
    virtual double NeighborhoodOpacity() const { return 1.0; }
    virtual bool CanEnactNeighborhoods() const { return false; }
    virtual SFont ChooseFont(const Node* node) const;
    virtual int TextSize(const Node* node) const;
    virtual PColor ChooseTextColor(const Node* node, const PColor& background) const;
    virtual bool IsDivider(const LayoutInfo* info) const;
    // Style bits: 1 bold, 2 italic.
    virtual int TitleFace(const Node* node) const;
    virtual SRect TitleDrawingRect(const LayoutInfo* info, double scale, const SRect& r) const;
    virtual void DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) const;
    virtual std::string TruncatedTitle(const std::string& title, const SRect&) const {
        return title;
    }
    virtual double MinimumHeightFor(const LayoutInfo* info, const SRect& r, int scale) const;
    virtual int BevelType(const Node* node) const;
    // The body with its bevel, shadow and fill; alpha runs from 0 to 65535.
    virtual void BevelRect(const LayoutInfo* info, const SRect& r, int alpha, bool barOnly,
                           bool withShadow, bool noBorder) const;
    virtual void FillWithGradient(const LayoutInfo* info, const SRect& r) const;
    virtual void FillWithGradient(const LayoutInfo* info, const SRect& r,
                                  const std::string& pattern) const;
    virtual void FillWithGradient(const LayoutInfo* info, const SRect& r, const PColor& c) const;
    virtual void FillBackground(const LayoutInfo* info, const SRect& r, const PColor& c) const;
    virtual void BevelRect(const LayoutInfo* info, const SRect& r, const PColor& frame,
                           const PColor& color, const PColor& color2, const std::string& pattern,
                           int border, int bevelType, int alpha, bool inside) const;
    virtual void BevelBar(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawFill(const LayoutInfo* info, const SRect& r) const;
    virtual PColor ChooseTextColor(const Node* node, const PColor& background, const PColor& light,
                                   const PColor& dark) const;
    virtual bool IsBarPattern(const std::string& pattern) const;
    virtual bool IsPlot(const std::string& pattern) const;
    virtual void DrawGraph(const LayoutInfo* info, const std::string& pattern, const SRect& r,
                           const PColor& first, const PColor& second) const;
    // The second colour is the bar, the first the rest.
    virtual void BarRect(const Node* node, const SRect& r, const std::string& pattern,
                         const PColor& first, const PColor& second) const;
    // Later drawing blends at level / 65535.
    virtual void Opaque(unsigned long level) const;
    virtual void DrawShadow(const LayoutInfo* info, const SRect& r) const;
    virtual void SetShadow(const LayoutInfo* info) const;
    virtual void DrawTextIndicator(const Node* node, const SRect& r) const;
    virtual void DrawDogEar(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawLinkWidget(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawIcon(const Node* node, const SRect& r, bool) const;
    virtual void DrawBadge(const Node* node, const SRect& r, bool) const;
    // Whether the policy sizes notes to their titles.
    virtual bool CanComputeSize() const { return false; }
    virtual void DoFill(const LayoutInfo* info, const std::string& pattern, const SRect& r,
                        const PColor& first, const PColor& second) const;
    // The age tint: blue fading to white within a day, then yellowing by each tenfold age.
    virtual PColor Yellowed(const Node* node) const;
    virtual double Opacity(const LayoutInfo*) const { return 1.0; }
    // A title style at the size, with the leading when it is 0 or more; none without a note.
    virtual std::shared_ptr<OpaqueATSUStyle> CreateStyleFor(const LayoutInfo* info, int size,
                                                            int leading) const;

    DC* GetDC() const { return mDC; }
    int GetTextSize() const { return mTextSize; }
    bool IsActive() const { return mActive != 0; }
    Fills* GetFills() const { return mFills.get(); }

protected:
    // The height the text needs wrapped into the rectangle in the font; sizing measures
    // through this alone.
    virtual int NeededHeight(const SFont& font, const std::string& text, const SRect& r) const;
    // What the shapes read of a layout record.
    static ShapeRecord RecordOf(const LayoutInfo* info);

    int mTextSize = 12;
    int mActive = 0;

private:
    // Owned unless borrowed for one Draw.
    std::unique_ptr<DC> mOwnedDC;
    DC* mDC = nullptr;
    // Declared after the context, so it goes first.
    std::unique_ptr<Fills> mFills;
};
