// The application map's title bars, titles and body text: the title bar's height and place by
// kind of note, the badge square, the wrapped title, whether a note shows its text, and the
// text or table of children drawn into its body.

#include "foundation/UnicodeString.h"
#include "map/render/ChildTable.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/SShape.h"
#include "map/render/Shape.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <cmath>

namespace {

// Drawing writes what it measured back into the record, which the pane reads later.
LayoutInfo* Writable(const LayoutInfo* info) { return const_cast<LayoutInfo*>(info); }

// The number of UTF-8 characters in the text.
long CharacterCount(const std::string& text) {
    // Each character has exactly one byte that is not of the form 10xxxxxx, so counting those
    // counts characters. In "é", C3 is counted and A9 is skipped, giving 1.
    return long(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

// The result is in pixels. It starts from m, the text size plus 4, so both info and its node must
// be non-null.
int LarchMapDrawingPolicy::TitleBarHeight(const LayoutInfo* info) const {
    const Node* node = info->node;
    const double s = info->scale;
    const int h = info->rect.Height();
    int m = TextSize(node) + 4;
    const double height = node->GetDouble("Height");
    const double th = std::min(node->GetDouble("TitleHeight"), height);
    // A note shorter than one line of title caps the bar at its own scaled height.
    if (height * s < m)
        m = int(height * s);
    if (th == 0) {
        // With no title height set, the bar takes the first of a quarter, a third or a half of the
        // note that exceeds m. With m at 16, a height of 100 gives 25 and a height of 40 gives 20,
        // while a height of 30 fails all three and gets 16.
        for (const double part : {4.0, 3.0, 2.0}) {
            const int candidate = int(std::lround(h / part));
            if (candidate > m)
                return candidate;
        }
        return m;
    }
    const double t = th * s;
    if (t >= m)
        return int(std::lround(t));
    // The requested height is too small for the text here. m is used unless it would take three
    // quarters of the note or more: with m at 16, a height of 20 has a limit of 15, so the bar is
    // 5.
    return m < 0.75 * h ? m : int(std::lround(h / 4.0));
}

// Works from info->rect and ignores the rectangle passed in. Agents and notes with children also
// get the bar stored in titleRect; adornments and childless notes return without storing anything.
SRect LarchMapDrawingPolicy::TitleBarRect(const LayoutInfo* info, const SRect&) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return SRect();
    const SRect& r = info->rect;
    const int b = ScaledBorder(info);
    if (node->IsAdornment())
        return r;
    // Tested before Son(), so an agent with children still has its bar at the bottom.
    if (node->IsAgent()) {
        SRect bar(r.Left() + b / 2, r.Bottom() - TitleBarHeight(info), r.Right() - b / 2,
                  r.Bottom());
        Writable(info)->titleRect = bar;
        return bar;
    }
    if (node->Son()) {
        const int d = b / 2 - 1;
        SRect bar(r.Left() + d, r.Top(), r.Right() - d, r.Top() + TitleBarHeight(info));
        Writable(info)->titleRect = bar;
        return bar;
    }
    SRect bar = r;
    // When no shape is created for the name, the plain rectangle stands.
    if (std::unique_ptr<Shape> shape = Shape::Create(node->GetString("Shape"), node, r))
        bar = shape->AdjustTitleRect(bar);
    bar.Inset(short(b / 2), short(b / 2));
    return bar;
}

// Takes the badge's width off the right of the bar and stores the result over what TitleBarRect
// stored. A bar more than 15 pixels high loses 16 pixels; a lower one loses none, because its
// badge has no size.
SRect LarchMapDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
    SRect t = TitleBarRect(info, r);
    const Node* node = info ? info->node : nullptr;
    if (!node || node->IsAdornment())
        return t;
    if (!node->GetString("Badge").empty())
        t.SetRight(t.Right() - BadgeRect(info, t).Width());
    Writable(info)->titleRect = t;
    return t;
}

// The body is whatever the title leaves: above it for an agent, below it for other notes. A
// childless note's title nearly fills its rectangle, so hardly any body remains.
SRect LarchMapDrawingPolicy::BodyRect(const LayoutInfo* info, const SRect& rect) const {
    const SRect t = TitleRect(info, rect);
    SRect r = rect;
    if (info && info->node && info->node->IsAgent())
        r.SetBottom(t.Top());
    else
        r.SetTop(t.Bottom());
    r.Inset(1, 1);
    return r;
}

// The position depends on the rectangle passed: TitleRect gives the title bar, GetPart the whole
// note. Children are tested before adornment, so an adornment with children still has a badge
// square, at the bottom right.
SRect LarchMapDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    const int k = r.Height() > 15 ? 16 : 0;
    const bool agent = node && node->IsAgent();
    if (node && node->Son() && !agent)
        return SRect(r.Right() - k, r.Bottom() - k, r.Right(), r.Bottom());
    if (node && node->IsAdornment() && !agent)
        return SRect(-1, -1, -1, -1);
    return SRect(r.Right() - k, r.Top(), r.Right(), r.Top() + k);
}

void LarchMapDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& rect, bool) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    DC* dc = GetDC();
    StClipRgnState clip;
    StColorState colours;
    StTextState text;
    dc->Save();
    // Both colours are read before the title's ink and background are installed, since they serve
    // below as the fallback text colour and the colour to mix with.
    const PColor fg = PColor::GetForeground();
    const PColor bg = PColor::GetBackground();
    const bool collection = node->Son() || node->IsAgent();
    const std::string name = node->DisplayName();
    const SRect bar = TitleBarRect(info, rect);
    SRect t = TitleDrawingRect(info, info->scale, rect);
    ClipRect(bar.GetMacRect());
    bar.Clip(dc);
    if (node->IsAgent())
        SAgentShape(rect, mCorner).Clip(dc);
    else if (node->IsContainer())
        SContainerShape(rect, mCorner).Clip(dc);
    if (collection) {
        BevelBar(info, bar);
        DrawFill(info, bar);
    }
    // When the title is too small to draw, titleFontSize and titleHeight keep their earlier
    // values.
    if (t.Height() > 8 && TextSize(node) > 5) {
        int size = TextSize(node);
        if (info->inside) {
            // The size is divided by the interior scale, so 12 at a scale of 4 becomes 3. The test
            // on k prevents a division by zero.
            const double k = InteriorScaleOf(info);
            if (k > 0)
                size = int(size / k);
        }
        ChooseFont(node).Use(dc, size);
        Writable(info)->titleFontSize = size;
        const PColor tc = ChooseTextColor(node, fg);
        PColor ink = tc;
        if (info->inside) {
            const Node* container = node->Father();
            ink = tc.Mix(container ? container->GetColor() : bg, 0.75);
        }
        ink.Foreground();
        ink.Stroke(dc);
        ink.Fill(dc);
        bg.Background();
        const UnicodeString title(name, true);
        // The height is measured once and kept until CalcSize resets it to 0. Measuring needs the
        // font already in use on dc, so this must follow ChooseFont.
        int h = info->titleHeight;
        if (h < 1) {
            h = t.NeededHeight(dc, title);
            Writable(info)->titleHeight = h;
        }
        // A title with body text under it stays at the top; otherwise it is centred by lowering
        // its top, by 20 when a title of 20 sits in 60. DrawingText reads titleHeight, so the
        // height must be stored before this test.
        if (h < 1 || DrawingText(info, rect)) {
            t.SetBottom(t.Top() + h);
        } else {
            const int d = (t.Height() - h) / 2;
            if (d > 0)
                t.SetTop(t.Top() + d);
        }
        const auto style = CreateStyleFor(info, size, int(node->GetDouble("NameLeading")));
        t.Draw(dc, title, ChooseAlignment(node), style.get());
    }
    dc->Restore();
}

int LarchMapDrawingPolicy::BodyTextSize(const LayoutInfo* info) const {
    return info->node->MapBodyFontSize(info->scale);
}

bool LarchMapDrawingPolicy::DrawingText(const LayoutInfo* info, const SRect& rect) const {
    if (!info || info->inside || !info->node)
        return false;
    const Node* node = info->node;
    if (node->IsAdornment() || !IsRectangular(node))
        return false;
    if (!node->HasText() && !HasTable(info))
        return false;
    const int size = BodyTextSize(info);
    if (size <= 1)
        return false;
    const SRect box = TextDrawingBox(info, rect);
    // Longer text needs room for three lines, or one line at least 21 sizes wide. At size 12 that
    // is 36 pixels of height, or 12 of height and 252 of width. Shorter text, or a table on a note
    // without text, needs only 12 by 24.
    if (CharacterCount(node->GetText()) > 26)
        return box.Height() >= 3 * size || (size <= box.Height() && rect.Width() >= 21 * size);
    return rect.Width() >= 2 * size && size <= box.Height();
}

// Starts below the title, so titleHeight must already have been measured. A title of 20 with body
// size 12 puts the top 26 pixels down, the extra 6 being half a line.
SRect LarchMapDrawingPolicy::TextDrawingBox(const LayoutInfo* info, const SRect& rect) const {
    SRect r = rect;
    int size = BodyTextSize(info);
    if (info->inside)
        size = int(size * 0.85);
    int top = r.Top() + info->titleHeight;
    if (size < 15)
        top += size / 2;
    // At least 4 pixels of height remain, even under a title taller than the note. The inset below
    // is skipped at exactly 4, where taking 2 from top and bottom would leave nothing.
    r.SetTop(std::min(top, r.Bottom() - 4));
    const int b = ScaledBorder(info);
    if (b < r.Width() && r.Height() > 4)
        r.Inset(short(b / 2), 2);
    return r;
}

void LarchMapDrawingPolicy::DrawText(const LayoutInfo* info, const SRect& rect, bool) const {
    if (!info || !info->node)
        return;
    const SRect t = TitleDrawingRect(info, info->scale, rect);
    // Returning before Save keeps Save and Restore paired.
    if (!DrawingText(info, t))
        return;
    DC* dc = GetDC();
    dc->Save();
    const SRect box = TextDrawingBox(info, t);
    const int size = BodyTextSize(info);
    box.Clip(dc);
    if (size > 1) {
        dc->Antialias(true);
        StColorState colours;
        StTextState text;
        const Node* node = info->node;
        const PColor c = node->GetColor();
        // Must come before c.Background(): for a transparent name colour, BlendedTextColor reads
        // the current background, which that call replaces.
        const PColor tc = BodyTextColor(node, c);
        c.NoBlend();
        c.Background();
        tc.Foreground();
        tc.Fill(dc);
        tc.Stroke(dc);
        SFont font(node->TextFont());
        font.Use(dc, size);
        FormatText(info, box, size);
    }
    dc->Restore();
}

// Allows one character for each 7 by 7 pixel cell, whatever the font size, so a box of 70 by 35
// takes at most 50. A box under 7 pixels either way gets an empty string.
std::string LarchMapDrawingPolicy::FittedText(const std::string& text, const SRect& box) {
    const long limit = long(box.Width() / 7) * long(box.Height() / 7);
    if (limit <= 0)
        return {};
    long seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the first byte of a character advances the count, so the cut never splits one. With
        // a limit of 2, "aéb" is cut before the b, after three bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == limit)
            return text.substr(0, i);
    }
    return text;
}

void LarchMapDrawingPolicy::FormatText(const LayoutInfo* info, const SRect& box, int size) const {
    DC* dc = GetDC();
    // A table replaces the text entirely. The style is declared before the table, so it outlives
    // the table that was given its pointer.
    if (HasTable(info)) {
        const auto style = CreateStyleFor(info, size, 0);
        ChildTable table(dc, box, size, style.get());
        table.For(info->node);
        table.Draw();
        return;
    }
    box.Draw(dc, FittedText(GetText(info), box), info->node->Justification());
}

// Doubles each carriage return, so "a\rb" becomes "a\r\rb". FittedText runs on the result, so the
// added returns count towards its limit.
std::string LarchMapDrawingPolicy::GetText(const LayoutInfo* info) const {
    const std::string text = info && info->node ? info->node->GetText() : std::string();
    std::string doubled;
    doubled.reserve(text.size());
    for (const char c : text) {
        doubled += c;
        if (c == '\r')
            doubled += c;
    }
    return doubled;
}

PColor LarchMapDrawingPolicy::BodyTextColor(const Node* node, const PColor& background) const {
    const std::string s = node ? node->GetString("MapBodyTextColor") : std::string();
    if (!node || s == "auto" || s == "automatic")
        return BlendedTextColor(node, background);
    return node->GetColor("MapBodyTextColor");
}

PColor LarchMapDrawingPolicy::BlendedTextColor(const Node* node, const PColor& background) const {
    // The lighter and darker candidates derive from the colour that will lie behind the text: the
    // current background if the name colour is transparent, otherwise the one passed in.
    const PColor c = IsTransparent(node, "NameColor") ? PColor::GetBackground() : background;
    return ChooseTextColor(node, background, c.Lighter(2.0), c.Darker(2.0));
}
