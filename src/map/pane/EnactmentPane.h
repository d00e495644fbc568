#pragma once
// The map pane as its animations reach it: pictures of a note or of the whole pane, notes
// shifted sideways until the next layout, the dimming outside the link neighbourhood, and
// the pane's own drawing. A map pane that plays animations offers this beside MapPane.

#include "platform/SRect.h"

#include <memory>

class EnactmentStage;
class Node;
class Offscreen;

class EnactmentPane {
public:
    virtual ~EnactmentPane() = default;

    // The note's rectangle in pane coordinates; empty when it is not shown.
    virtual SRect GetRect(Node* note) = 0;
    // A new image of the note as drawn; null when it is not shown.
    virtual std::unique_ptr<Offscreen> DrawItemOffscreen(Node* note) = 0;
    // Draws the whole pane into the image.
    virtual void DrawOffscreen(Offscreen* image) = 0;
    // Keeps the note's laid-out rectangles dx pixels right of their place until the next
    // layout.
    virtual void ShiftNode(Node* note, int dx) = 0;
    // The pane's picture changed: cached layers are drawn again.
    virtual void Enacting() = 0;
    virtual double NeighborhoodOpacity() const = 0;
    virtual void SetNeighborhoodOpacity(double opacity) = 0;
    // Whether the fading of the link neighbourhood applies.
    virtual bool EnactNeighborhoods() const = 0;
    // Cancels (false) or allows a pending redraw.
    virtual void DontRefresh(bool on) = 0;

    // The pane as a framework pane.
    virtual SRect PortFrame() const = 0;
    virtual SRect LocalFrame() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool FocusDraw() = 0;
    virtual void DrawSelf() = 0;
    // Puts what was drawn on the screen.
    virtual void ToScreen() = 0;
    virtual void Refresh() = 0;
    virtual void ScrollPinnedImageTo(long x, long y, bool refresh) = 0;

    // The stage of the pane's scale animations.
    virtual EnactmentStage* Stage() = 0;
};
