#pragma once
// Paints the anchors of a note text pane's text links: the link colour, or the visited-link
// colour once the destination was read, and the plain text colour again while the colours
// are hidden. Reaches the pane only through its text display, which owns one.

#include "toolbox/gfx/QuickDraw.h"

class Link;
class PColor;
class TextDisplay;
class TextPolicy;
class TextSpan;

class LinkPainter {
public:
    explicit LinkPainter(TextDisplay* display) : mDisplay(display) {}
    LinkPainter(const LinkPainter&) = delete;
    LinkPainter& operator=(const LinkPainter&) = delete;
    virtual ~LinkPainter() = default;

    // Shows the colours again when the policy shows them always.
    virtual void RefreshColoredTextLinks() const;
    virtual void ShowColoredTextLinks() const;
    virtual void HideColoredTextLinks() const;
    virtual bool LinkColorsAreHidden() const { return mHidden; }
    virtual void LinkColorsAreHidden(bool hidden) { mHidden = hidden; }
    // Colours the span's characters: shown, in the visited colour when its flag is set, else
    // the link colour; hidden, in the text colour, but only over characters that show a link
    // colour. Answers whether it coloured anything.
    virtual bool ColorTextSpan(TextSpan* span, const PColor& text, const PColor& link,
                               const PColor& visited, bool show);
    // While the user edits, colours that show always are taken off once.
    virtual void HideLinkColorsWhileEditing();
    virtual bool ShowLinkColorsNow() const { return false; }
    virtual TextPolicy* GetTextPolicy() const;
    virtual bool ColoredTextLinks(const RGBColor& text, const RGBColor& link,
                                  const RGBColor& visited, bool show) const;
    virtual PColor ActiveLinkColor(const Link* link) const;
    virtual PColor LinkColor(const Link* link) const;

private:
    // Whether the span shows one of the two link colours anywhere.
    bool ShowsLinkColor(const TextSpan& span, const PColor& link, const PColor& visited) const;

    TextDisplay* mDisplay; // not owned
    bool mHidden = false;
};
