/*
 * Implements rectangle, shape and text drawing for both the port and drawing contexts. Overloads
 * without a DC work on the current port, and those with one work on that context, which must not
 * be null. The class has no fields, so the methods affect one another only through the port, the
 * context and the rectangles passed in.
 */
#pragma once
// Rectangles on the drawing port.

#include "platform/SRect.h"

class SRectMac : public SRectImpl {
public:
    void Inset(SRect& r, int dx, int dy) override;
    void Offset(SRect& r, int dx, int dy) override;
    bool IsEmpty(const SRect& r) override;
    SRect Union(const SRect& a, const SRect& b) override;
    // Returns a new rectangle and leaves both arguments as they were, unlike Inset and Offset.
    SRect Intersection(const SRect& a, const SRect& b) override;
    void Frame(const SRect& r) override;
    void Paint(const SRect& r) override;
    void PaintTransparent(unsigned long level, const SRect& r) override;
    void Invert(const SRect& r) override;
    void Erase(const SRect& r) override;
    void PaintRounded(const SRect& r, int radius) override;
    void FrameRounded(const SRect& r, int radius) override;
    // The implementation does not read the state argument. It narrows the current port's clip and
    // does not widen it again, so restoring the clip is up to the caller.
    void ClipRounded(const SRect& r, int radius, StClipRgnState& state) override;
    void PaintRounded(DC* dc, const SRect& r, int radius) override;
    void FrameRounded(DC* dc, const SRect& r, int radius) override;
    void ClipRounded(DC* dc, const SRect& r, int radius) override;
    void ClipOval(const SRect& r, StClipRgnState& state) override;
    void ClipOval(DC* dc, const SRect& r) override;
    void ClipDiamond(const SRect& r, StClipRgnState& state) override;
    void ClipLeftTag(const SRect& r, StClipRgnState& state) override;
    void ClipLeftTag(DC* dc, const SRect& r) override;
    // The tag methods that take a context have no port fallback, so they draw nothing on the
    // port's own context.
    void FrameLeftTag(DC* dc, const SRect& r) override;
    void PaintLeftTag(DC* dc, const SRect& r) override;
    void ClipRightTag(const SRect& r, StClipRgnState& state) override;
    void FrameOval(const SRect& r) override;
    void FrameOval(DC* dc, const SRect& r) override;
    void PaintOval(const SRect& r) override;
    void PaintOval(DC* dc, const SRect& r) override;
    void EraseOval(const SRect& r) override;
    void FrameDiamond(DC* dc, const SRect& r) override;
    void PaintDiamond(DC* dc, const SRect& r) override;
    void ClipDiamond(DC* dc, const SRect& r) override;
    bool PtInRect(SPoint p, const SRect& r) override;
    void DrawString(const std::string& text, int just, const SRect& r) override;
    int NeededHeight(DC* dc, const UnicodeString& text, const SRect& r) override;
    void DrawTruncatedString(const std::string& text, int just, const SRect& r) override;
    void DrawString(DC* dc, const std::string& text, int just, const SRect& r) override;
    // Draws nothing when the text is empty or the context has no CGContext. The style may be null,
    // as the plain-text overload passes it.
    void DrawString(DC* dc, const UnicodeString& text, int just, const SRect& r,
                    OpaqueATSUStyle* style) override;
    void DrawString(DC* dc, const std::string& text, OpaqueATSUStyle* style,
                    const SRect& r) override;
    void DrawTruncatedString(DC* dc, const std::string& text, int just, const SRect& r) override;
    void DrawTruncatedString(DC* dc, const UnicodeString& text, int just, const SRect& r) override;
    int MeasureString(DC* dc, const UnicodeString& text) override;
    // The four path methods only build the current path; the caller must fill, stroke or clip with
    // it next, before another path is begun.
    void RoundedPath(DC* dc, const SRect& r, int radius) override;
    void OvalPath(DC* dc, const SRect& r) override;
    void DiamondPath(DC* dc, const SRect& r) override;
    void LeftTagPath(DC* dc, const SRect& r) override;
};
