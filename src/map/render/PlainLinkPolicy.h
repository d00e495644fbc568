#pragma once
// Straight links: from a side of the source note to a side of the destination, chosen by how
// the two notes lie, with a filled arrowhead and the link's label a third of the way along.

#include "map/render/LinkPolicy.h"

class PColor;
class SPoint;
class SRect;

class PlainLinkPolicy : public LinkPolicy {
public:
    // Slope codes of the sides a link attaches to; curves leave a note along them.
    static constexpr double kSideSlope = 0.0;
    static constexpr double kBottomSlope = 1000.0;
    static constexpr double kTopSlope = -1000.0;
    // How far a stub reaches out of its note.
    static constexpr int kStubLength = 16;

    void Layout(LinkInfo& info) override;
    void LayoutLink(LinkInfo& info) override;
    void LayoutInStub(LinkInfo& info) override;
    void LayoutOutStub(LinkInfo& info) override;
    void Draw(const LinkInfo& info) override;
    void Draw(DC* dc, const LinkInfo& info) override;
    void DrawLink(const LinkInfo& info) override;
    void DrawLink(DC* dc, const LinkInfo& info) override;
    void DrawInStub(const LinkInfo& info) override;
    void DrawOutStub(const LinkInfo& info) override;
    void DrawPathname(const LinkInfo& info) override;
    void DrawPathname(DC* dc, const LinkInfo& info) override;

    virtual void DrawInStub(DC* dc, const LinkInfo& info);
    virtual void DrawOutStub(DC* dc, const LinkInfo& info);
    virtual void TopPad(const SRect& r, SPoint& p, double& slope) const;
    virtual void BottomPad(const SRect& r, SPoint& p, double& slope) const;
    virtual void LeftPad(const SRect& r, SPoint& p, double& slope) const;
    virtual void RightPad(const SRect& r, SPoint& p, double& slope) const;
    virtual void DoDrawLink(DC* dc, const LinkInfo& info);
    // The link's colour as its source note names it, so the document's named colours apply.
    virtual PColor LinkColor(const LinkInfo& info);
    virtual void ChooseLineStyle(DC* dc, const LinkInfo& info);
    virtual void Dotted(DC* dc);
    virtual void Dashed(DC* dc);
    virtual void DotDashed(DC* dc);
    virtual void Solid(DC* dc);
    // Without a context, on the current port.
    virtual void DrawArrow(DC* dc, const LinkInfo& info, const SPoint& tip, const SPoint& base,
                           int size) const;

protected:
    // The arrowhead at the route's end, its base far enough back along a curve that the head
    // follows the curve's direction.
    void DrawLinkArrow(DC* dc, const LinkInfo& info) const;
    // The stub's segment, ended shortBy pixels early, and its head; on the port without a
    // context.
    void DrawStub(DC* dc, const LinkInfo& info, int shortBy) const;
    // Which two route points the label is anchored between.
    static bool LabelSpan(const LinkInfo& info, SPoint& from, SPoint& to);
};
