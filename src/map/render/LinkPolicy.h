#pragma once
// How a pane routes and draws its links: a policy chooses where each laid-out link attaches
// to its notes and draws it, its arrowhead and its label.

class DC;
class LinkInfo;
class SRect;

class LinkPolicy {
public:
    LinkPolicy() = default;
    LinkPolicy(const LinkPolicy&) = delete;
    LinkPolicy& operator=(const LinkPolicy&) = delete;
    virtual ~LinkPolicy() = default;

    virtual void Layout(LinkInfo& info) = 0;
    virtual void LayoutLink(LinkInfo& info) = 0;
    virtual void LayoutInStub(LinkInfo& info) = 0;
    virtual void LayoutOutStub(LinkInfo& info) = 0;
    // On the current port.
    virtual void Draw(const LinkInfo& info) = 0;
    virtual void Draw(DC*, const LinkInfo&) {}
    // The line and its arrowhead; the label is drawn apart, once, over all the lines.
    virtual void DrawLink(const LinkInfo& info) = 0;
    virtual void DrawLink(DC* dc, const LinkInfo& info) = 0;
    virtual void DrawInStub(const LinkInfo& info) = 0;
    virtual void DrawOutStub(const LinkInfo& info) = 0;
    virtual void DrawPathname(const LinkInfo& info) = 0;
    virtual void DrawPathname(DC* dc, const LinkInfo& info) = 0;
    // Everything drawing the routed link may touch, in pane pixels: its route, arrowhead and
    // label. Generous rather than tight: a paint draws only the links whose reach meets it.
    virtual SRect Reach(const LinkInfo& info) const;
    virtual void SetTextSize(int size) { textSize = size; }
    // Links outside a highlighted neighbourhood are drawn this opaque.
    virtual void SetNeighborhoodOpacity(double opacity) { neighborhoodOpacity = opacity; }
    virtual double NeighborhoodOpacity() const { return neighborhoodOpacity; }

    int textSize = 10;
    double neighborhoodOpacity = 1.0;
};
