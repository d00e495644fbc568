/*
 * Answers layout, colour and selection questions from plain public fields, which a test fills in
 * before it runs link or picture code against them. Offsets and points convert into each other by
 * integer arithmetic on fixed cells, so expected positions can be worked out by hand. Colour calls
 * write into one string per character, and both matching and ColouredAs read those same strings
 * back. SetLength has to come first, because it sizes that store. The collaborators are raw
 * pointers that start null and are not deleted here, so the test must keep them alive while the
 * display uses them.
 */
#pragma once
// A shown note text laid out on a grid, for the pane's link and picture objects: every
// character is kCharWidth wide, every line kLineHeight high and holds kPerLine characters.
// It records the colours set on each character, the pictures and movies added and the
// insertion point each went in at.

#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "support/NullTextDisplay.h"
#include "text/LinkPainter.h"
#include "text/TextPaneLinks.h"
#include "toolbox/framework/ByteOrder.h"
#include "views/TextPolicy.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// A text policy with the settings a test gives it.
struct FakeTextPolicy : TextPolicy {
    FakeTextPolicy() : TextPolicy(nullptr) {}
    bool alwaysShow = true;
    bool frames = false;
    bool magnify = true;
    long leftMargin = 0;
    long spacing = 0;
    // The four defaults differ from one another (black, blue, purple, red), so a test can tell
    // from the recorded bytes which role a character was painted in.
    PColor text{0, 0, 0}, link{0, 0, 0xFFFF}, visited{0x8000, 0, 0x8000}, active{0xFFFF, 0, 0};
    PColor TextColor() const override { return text; }
    PColor TextLinkColor() const override { return link; }
    PColor VisitedLinkColor() const override { return visited; }
    PColor ActiveLinkColor() const override { return active; }
    bool AlwaysShowColoredTextLinks() const override { return alwaysShow; }
    bool ShowLinkFrames() const override { return frames; }
    bool MagnifyPictures() const override { return magnify; }
    long LeftMargin(const Node*) const override { return leftMargin; }
    long Spacing(const Node*) const override { return spacing; }
};

struct FakeTextDisplay : NullTextDisplay {
    static constexpr int kCharWidth = 10;
    static constexpr int kLineHeight = 20;
    static constexpr int kPerLine = 10;

    FakeTextPolicy* policy = nullptr;
    TextPanePictures* pictures = nullptr;
    TextPaneLinks* links = nullptr;
    LinkPainter* painter = nullptr;
    Hypertext* document = nullptr;
    Node* note = nullptr;
    // Change this through SetLength: the colour loops are bounded by length but index colours, so
    // a larger value set here alone would make them read past the vector.
    long length = 0;
    double scale = 1.0;
    bool canEdit = true, canEditContent = true;
    std::set<const Node*> read;
    std::vector<std::string> colours; // 6 bytes a character; empty for none set
    int colourings = 0;
    // Also the insertion point: AddPicture and AddMovie record its start and leave it where it is,
    // so two additions without a Select between them share one position.
    TextSpan selection{0, 0};
    struct Added {
        long at;
        bool movie;
        int width, height; // a picture's
        short number;      // a movie's
    };
    std::vector<Added> added;
    std::vector<long> plain; // the characters the link colour was taken off
    // Objects, such as pictures, that stand for one character over a frame of their own.
    struct Object {
        Rect frame;
        long offset;
    };
    std::vector<Object> objects;

    // Drops all earlier colouring too, since assign replaces every entry with an empty string.
    void SetLength(long n) {
        length = n;
        colours.assign(std::size_t(n), std::string());
    }
    // Packs red, green and blue as two big-endian bytes each, the layout in which colours are
    // stored, so they compare as strings on a host of either byte order. Pure blue {0, 0, 0xFFFF}
    // becomes 00 00 00 00 FF FF.
    static std::string Bytes(const PColor& c) {
        const RGBColor rgb = c.GetRGBColor();
        std::string b(6, '\0');
        toolbox::PutUInt16BE(b.data(), rgb.red);
        toolbox::PutUInt16BE(b.data() + 2, rgb.green);
        toolbox::PutUInt16BE(b.data() + 4, rgb.blue);
        return b;
    }
    // The characters shown in the colour.
    std::string ColouredAs(const PColor& c) const {
        std::string marks;
        for (const std::string& at : colours)
            marks += at == Bytes(c) ? 'x' : '.';
        return marks;
    }

    TextPolicy* GetTextPolicy() const override { return policy; }
    TextPanePictures* Pictures() const override { return pictures; }
    TextPaneLinks* Links() const override { return links; }
    LinkPainter* GetLinkPainter() const override { return painter; }
    Hypertext* GetHypertext() const override { return document; }
    Node* Viewing() const override { return note; }
    bool HasRead(const Node* n) const override { return read.contains(n); }
    double ScaleFactor() const override { return scale; }
    bool CanEdit() const override { return canEdit; }
    bool CanEditContent() const override { return canEditContent; }
    long GetTextLength() const override { return length; }
    bool FocusDraw(LPane*) override { return true; }
    // Twenty lines of 20 by ten characters of 10, in the order top, left, bottom, right. GetPoint
    // does not clip to it: offset 200 lies at v 400, on the bottom edge.
    Rect Bounds() const override { return Rect{0, 0, 400, kCharWidth * kPerLine}; }
    TextSpan GetSelection() const override { return selection; }
    void Select(const TextSpan& span) override { selection = span; }

    void GetPoint(long offset, short, LongPt& point, short& height) const override {
        offset = std::clamp(offset, 0L, length);
        point =
            LongPt{SInt32(offset / kPerLine * kLineHeight), SInt32(offset % kPerLine * kCharWidth)};
        height = kLineHeight;
    }
    LongPt GetPosition(long offset) const override {
        LongPt p;
        short h = 0;
        // The 50 has no effect, as GetPoint ignores its second argument.
        GetPoint(offset, 50, p, h);
        return p;
    }
    long TextOffset(const LongPt& p) const override {
        for (const Object& o : objects)
            if (p.v >= o.frame.top && p.v < o.frame.bottom && p.h >= o.frame.left &&
                p.h < o.frame.right)
                return o.offset;
        const long line = std::max(0L, long(p.v) / kLineHeight);
        // Column 10 is allowed, so a point at or beyond the right edge gives the offset after the
        // line's last character, which is also the first of the next line. The result is then
        // capped at length.
        const long column = std::clamp(long(p.h) / kCharWidth, 0L, long(kPerLine));
        return std::min(line * kPerLine + column, length);
    }

    OSErr SetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value,
                          std::size_t size) override {
        // Other attributes are accepted but neither stored nor counted, so colourings counts
        // colour calls alone, including those whose range turns out empty.
        if (tag != FourCC("colr") || size != 6)
            return noErr;
        ++colourings;
        for (SInt32 i = std::max<SInt32>(start, 0); i < end && i < SInt32(length); ++i)
            colours[std::size_t(i)].assign(static_cast<const char*>(value), 6);
        return noErr;
    }
    OSErr MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t size, UInt32 count,
                          const void* values, Boolean& present,
                          Boolean& continuous) const override {
        // These are also the answers for an empty range. Otherwise present means that some
        // character has one of the count colours, and continuous that all of them equal the first.
        // For red, red, unset, asked about red, present is true and continuous false.
        present = false;
        continuous = true;
        if (tag != FourCC("colr") || size != 6)
            return noErr;
        const char* v = static_cast<const char*>(values);
        for (SInt32 i = std::max<SInt32>(start, 0); i < end && i < SInt32(length); ++i) {
            const std::string& c = colours[std::size_t(i)];
            if (c != colours[std::size_t(std::max<SInt32>(start, 0))])
                continuous = false;
            for (UInt32 k = 0; k < count; ++k)
                if (c == std::string(v + k * 6, 6))
                    present = true;
        }
        return noErr;
    }

    // Only notes the request; the stored colours stay as they are.
    void DontColor(long offset) override { plain.push_back(offset); }
    // As the pane does: every span of its links through the painter.
    bool ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                          bool show) override {
        if (links == nullptr || painter == nullptr)
            return false;
        bool any = false;
        // The |= does not short-circuit, so later spans are still painted after one has returned
        // true.
        for (const auto& span : links->TextLinkSpans())
            any |= painter->ColorTextSpan(span.get(), text, link, visited, show);
        return any;
    }
    OSErr AddPicture(PicHandle, const SPoint& size) override {
        added.push_back({selection.Start(), false, size.x, size.y, 0});
        return noErr;
    }
    void AddMovie(Handle, short number) override {
        added.push_back({selection.Start(), true, 0, 0, number});
    }
};

} // namespace testsupport
