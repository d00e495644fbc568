#pragma once
// The look of the application's maps: notes with wrapped titles and their text, agents and
// containers with a title bar and their children in miniature, translucent adornments, badges,
// the prototype tab, selection handles and the widgets a selected note offers, and where each
// click on a note lands.

#include "map/render/MapDrawingPolicy.h"
#include "toolbox/framework/MacTypes.h"

#include <string>

class PNGImage;
class SShape;

class LarchMapDrawingPolicy : public MapDrawingPolicy {
public:
    // Parts of the widgets a selected note offers.
    static constexpr int kLinkWidgetPart = 9;
    static constexpr int kLockPart = 12;
    static constexpr int kStickyPart = 13;
    static constexpr int kPrototypeTabPart = 14;
    static constexpr int kBadgePart = 17;
    static constexpr int kTitleEdgePart = 19;
    static constexpr int kLeafPart = 20;
    static constexpr int kLeafShapePart = 21;
    static constexpr int kLeafDirectionPart = 22;
    static constexpr int kFirstHandlePart = 100;

    LarchMapDrawingPolicy() = default;
    ~LarchMapDrawingPolicy() override = default;

    int EditDelay() const override { return 60; }
    using DrawingPolicy::Draw;
    void Draw(const LayoutInfo* info, const SRect& update, LayoutMap& map, bool selected,
              bool active) override;
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char expanded) const override;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    bool PartIsOutsideBody(int part) const override;
    int BackgroundPart() const override { return kBackgroundPart; }
    bool CanShowAdornments() const override { return true; }
    PColor GetFontColor(const Node* node) const override;
    PColor GetBackgroundColor(const Node* node, const Node* viewed) const override;
    SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
    SRect BodyRect(const LayoutInfo* info, const SRect& r) const override;
    SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const override;
    void ExpandVertical(LayoutInfo* info) override;
    void ExpandHorizontal(LayoutInfo* info) override;
    void FontSizeFactor(Node* node, int size) const override;
    void SetNeighborhoodOpacity(double x) override { mNeighborhoodOpacity = x; }
    double NeighborhoodOpacity() const override { return mNeighborhoodOpacity; }
    bool CanEnactNeighborhoods() const override { return true; }
    void DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) const override;
    bool CanComputeSize() const override { return true; }
    double Opacity(const LayoutInfo* info) const override;

    virtual PColor BlendedTextColor(const Node* node, const PColor& background) const;
    virtual PColor BodyTextColor(const Node* node, const PColor& background) const;
    virtual int ChooseAlignment(const Node* node) const;
    virtual SRect TitleBarRect(const LayoutInfo* info, const SRect& r) const;
    virtual SRect BadgeRect(const LayoutInfo* info, const SRect& r) const;
    virtual SRect PrototypeRect(const Node* node, const SRect& r) const;
    // The plain map's miniature stays reachable; this look draws children through the other.
    using MapDrawingPolicy::DrawInteriorNode;
    virtual void DrawInteriorNode(const LayoutInfo* info, const SRect& body, LayoutMap& map) const;
    virtual void DrawPicture(const Node* node, const SRect& r, double scale) const;
    virtual void DrawBody(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawAgentBody(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawContainerBody(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawAdornmentBody(const LayoutInfo* info, const SRect& r, double scale) const;
    virtual void DrawHandles(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawWidgets(const LayoutInfo* info, const Rect& r) const;
    virtual void DrawLeafWidget(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawLeafDirectionWidget(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawLeafShapeWidget(const LayoutInfo* info, const SRect& r) const;
    virtual void DrawAdornmentBorder(const LayoutInfo* info, const SRect& r, double scale) const;
    virtual void DrawLock(const Node* node, const Rect& r) const;
    virtual void DrawSticky(const Node* node, const Rect& r) const;
    virtual void DrawPrototypeTab(const LayoutInfo* info, const SRect& r) const;
    virtual SRect GetLockWidgetRect(const Node* node, const Rect& r) const;
    virtual PNGImage& GetLockImage(const Node* node) const;
    virtual PNGImage& GetStickyImage(const Node* node) const;
    virtual SRect GetStickyWidgetRect(const Node* node, const Rect& r) const;
    virtual SRect GetLeafWidgetRect(const LayoutInfo* info, const SRect& r) const;
    virtual SRect GetLeafDirectionWidgetRect(const LayoutInfo* info, const SRect& r) const;
    virtual SRect GetLeafShapeWidgetRect(const LayoutInfo* info, const SRect& r) const;
    virtual bool IsLeaf(const std::string& shape) const;
    virtual void DrawText(const LayoutInfo* info, const SRect& r, bool selected) const;
    virtual bool DrawingText(const LayoutInfo* info, const SRect& r) const;
    virtual SRect TextDrawingBox(const LayoutInfo* info, const SRect& r) const;
    virtual bool IsRectangular(const Node* node) const;
    virtual SRect ResizeHandleRect(const Node* node, const Rect& r, int index) const;
    virtual void DrawItem(const LayoutInfo* info, const Rect& update, LayoutMap& map,
                          bool selected) const;
    virtual void DrawCollection(const LayoutInfo* info, const Rect& update, LayoutMap& map,
                                bool selected) const;
    virtual void DrawAdornment(const LayoutInfo* info, const Rect& update, LayoutMap& map,
                               bool selected) const;
    virtual void BodyOverlay(const LayoutInfo* info, const SRect& body) const;
    virtual double StandardScale() const { return kStandardScale; }
    virtual bool HasPrototypeTab(const LayoutInfo* info) const;
    virtual int TitleBarHeight(const LayoutInfo* info) const;
    // The note's text with every carriage return doubled, so paragraphs stand apart.
    virtual std::string GetText(const LayoutInfo* info) const;
    virtual void FormatText(const LayoutInfo* info, const SRect& box, int size) const;
    virtual bool HasTable(const LayoutInfo* info) const;
    virtual bool IsTransparent(const Node* node, const std::string& attribute) const;
    virtual bool IsAutomatic(const Node* node, const std::string& attribute) const;

    // The text cut to the characters a box holds at about 7 by 7 pixels each; a character
    // is never split.
    static std::string FittedText(const std::string& text, const SRect& box);
    int Corner() const { return mCorner; }
    // A collection's interior: its colour over its map background, a quarter of it, nearly
    // two thirds inside another interior, where a miniature must stand out.
    PColor InteriorColor(const LayoutInfo* info) const;
    // The point size of an adornment's title at the scale; 0 when it is too small to draw.
    double AdornmentTitleSize(const LayoutInfo* info, double scale) const;
    // The strength of ring i, from 0, of a raised adornment border b rings wide.
    static double RingStrength(int ring, int border);

protected:
    // The body text size of the record's note at its scale.
    int BodyTextSize(const LayoutInfo* info) const;
    // The container's interior scale divides sizes inside it when it is above 0.
    static double InteriorScaleOf(const LayoutInfo* info);
    // The outline, tinted interior, title bar and frame of an agent or a container.
    void DrawCollectionBody(const LayoutInfo* info, const SRect& r, const SShape& outline) const;

    // The radius of agent and container outlines; reduced while an interior is drawn.
    mutable int mCorner = 0;
    double mNeighborhoodOpacity = 0.25;
};
