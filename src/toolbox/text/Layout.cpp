#include "toolbox/text/Layout.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/TextLayout.h"
#include "toolbox/text/TextUnits.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace toolbox::text {

namespace {

constexpr SInt32 kTabInterval = 36;
// Where tab stops end when lines do not wrap.
constexpr SInt32 kUnwrappedTabReach = 4000;

double Points(SInt32 fixed) { return double(fixed) / 65536.0; }
int PangoUnits(double points) { return int(std::lround(points * PANGO_SCALE)); }
SInt32 Pixels(int pangoUnits) { return SInt32(std::lround(double(pangoUnits) / PANGO_SCALE)); }

// The context all layouts share: no hinting of metrics, so that widths and positions are
// the same on the screen, in an image and on a page.
PangoContext* MeasuringContext() {
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        return c;
    }();
    return context;
}

PangoFontDescription* Describe(const CharStyle& style) {
    PangoFontDescription* d = pango_font_description_new();
    std::string family = FontCatalog::Get().FamilyName(style.font);
    if (family.empty())
        family = FontCatalog::Get().SansFamily();
    pango_font_description_set_family(d, family.c_str());
    pango_font_description_set_absolute_size(d, std::max(Points(style.size), 1.0) * PANGO_SCALE);
    pango_font_description_set_weight(d, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

void Insert(PangoAttrList* list, PangoAttribute* a, int from, int to) {
    a->start_index = guint(from);
    a->end_index = guint(to);
    pango_attr_list_insert(list, a);
}

PangoTabAlign TabAlign(OSType alignment) {
    switch (alignment) {
    case FourCC("rght"):
        return PANGO_TAB_RIGHT;
    case FourCC("cent"):
        return PANGO_TAB_CENTER;
    case FourCC("deci"):
        return PANGO_TAB_DECIMAL;
    default:
        return PANGO_TAB_LEFT;
    }
}

// The ruler's stops, then one every 36 points past the last, as positions from the layout's
// origin, which sits `origin` points right of the text's left.
PangoTabArray* Tabs(const ParagraphFormat& ruler, double origin, SInt32 width) {
    std::vector<std::pair<double, PangoTabAlign>> stops;
    double last = 0;
    for (const TabStop& t : ruler.tabs) {
        const double at = Points(t.position);
        if (at > last || stops.empty()) {
            last = std::max(last, at);
            if (at > origin)
                stops.emplace_back(at - origin, TabAlign(t.alignment));
        }
    }
    const double reach = (width > 0 ? width : kUnwrappedTabReach) + kTabInterval;
    for (double at = last + kTabInterval; at <= reach; at += kTabInterval)
        if (at > origin)
            stops.emplace_back(at - origin, PANGO_TAB_LEFT);
    PangoTabArray* tabs = pango_tab_array_new(gint(stops.size()), FALSE);
    for (std::size_t i = 0; i < stops.size(); ++i)
        pango_tab_array_set_tab(tabs, gint(i), stops[i].second, PangoUnits(stops[i].first));
    return tabs;
}

} // namespace

Point ShownObjectSize(const EmbeddedObject& object) {
    if (object.size.h > 0 && object.size.v > 0)
        return object.size;
    const auto* d = reinterpret_cast<const unsigned char*>(object.data.data());
    auto frameAt = [&](std::size_t at) -> Point {
        if (object.data.size() < at + 8)
            return {};
        const Rect r = GetRectBE(d + at);
        return Point{SInt16(r.bottom - r.top), SInt16(r.right - r.left)};
    };
    Point p;
    if (object.type == FourCC("MOov"))
        p = frameAt(16);
    else if (object.type == FourCC("PICT"))
        p = frameAt(2);
    if (p.h > 0 && p.v > 0)
        return p;
    return Point{120, 160};
}

struct Layout::Paragraph {
    SInt32 start = 0;
    SInt32 end = 0; // after its CR
    bool dirty = true;
    PangoLayout* layout = nullptr;
    std::vector<int> bytes;  // the UTF-8 index of each shown unit, and of the end
    SInt32 shown = 0;        // units laid out: all but the CR
    double left = 0;         // the layout's origin from the text's left
    std::vector<Line> lines; // offsets and tops relative to the paragraph
    std::vector<int> lineBytes;
    std::vector<int> lineMiddle; // in Pango's own placing, for hit tests
    SInt32 top = 0;
    SInt32 height = 0;
    SInt32 firstLine = 0;

    Paragraph(SInt32 s, SInt32 e) : start(s), end(e) {}
    ~Paragraph() {
        if (layout != nullptr)
            g_object_unref(layout);
    }
};

Layout::Layout() = default;
Layout::~Layout() = default;

void Layout::SetWidth(SInt32 width) {
    if (width == mWidth)
        return;
    mWidth = width;
    InvalidateAll();
}

void Layout::InvalidateAll() {
    mParagraphs.clear();
    mDirty = true;
}

std::size_t Layout::ParagraphAt(SInt32 offset) const {
    auto it = std::upper_bound(mParagraphs.begin(), mParagraphs.end(), offset,
                               [](SInt32 o, const auto& p) { return o < p->start; });
    return it == mParagraphs.begin() ? 0 : std::size_t(it - mParagraphs.begin() - 1);
}

std::size_t Layout::ParagraphAtY(SInt32 y) const {
    auto it = std::upper_bound(mParagraphs.begin(), mParagraphs.end(), y,
                               [](SInt32 v, const auto& p) { return v < p->top; });
    return it == mParagraphs.begin() ? 0 : std::size_t(it - mParagraphs.begin() - 1);
}

void Layout::Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd) {
    mDirty = true;
    const SInt32 delta = newEnd - oldEnd;
    mLength += delta;
    if (mParagraphs.empty())
        return;
    const std::size_t first = ParagraphAt(start);
    const std::size_t last = std::max(first, ParagraphAt(oldEnd));
    const SInt32 from = mParagraphs[first]->start;
    const SInt32 to = std::max(from, mParagraphs[last]->end + delta);
    mParagraphs.erase(mParagraphs.begin() + std::ptrdiff_t(first),
                      mParagraphs.begin() + std::ptrdiff_t(last + 1));
    mParagraphs.insert(mParagraphs.begin() + std::ptrdiff_t(first),
                       std::make_unique<Paragraph>(from, to));
    for (std::size_t i = first + 1; i < mParagraphs.size(); ++i) {
        mParagraphs[i]->start += delta;
        mParagraphs[i]->end += delta;
    }
}

void Layout::Update(const TextModel& model) {
    if (!mDirty)
        return;
    const std::u16string& text = model.Text();
    mLength = model.Length();
    if (mParagraphs.empty())
        mParagraphs.push_back(std::make_unique<Paragraph>(0, mLength));
    std::vector<std::unique_ptr<Paragraph>> out;
    out.reserve(mParagraphs.size());
    for (auto& p : mParagraphs) {
        if (!p->dirty) {
            out.push_back(std::move(p));
            continue;
        }
        // A marked range is whole paragraphs; it may now hold more or fewer of them.
        for (SInt32 a = p->start; a < p->end;) {
            SInt32 b = a;
            while (b < p->end && text[std::size_t(b)] != kParagraphEnd)
                ++b;
            b = std::min(b + 1, p->end);
            out.push_back(std::make_unique<Paragraph>(a, b));
            a = b;
        }
    }
    // After a final CR, or in an empty text, the caret has an empty line of its own.
    const bool trailingLine = mLength == 0 || text.back() == kParagraphEnd;
    while (!out.empty() && out.back()->start == out.back()->end)
        out.pop_back();
    if (trailingLine)
        out.push_back(std::make_unique<Paragraph>(mLength, mLength));
    mParagraphs.swap(out);
    for (auto& p : mParagraphs)
        if (p->dirty)
            LayOut(*p, model);
    Place();
    mDirty = false;
}

void Layout::LayOut(Paragraph& p, const TextModel& model) const {
    const std::u16string& text = model.Text();
    SInt32 shownEnd = p.end;
    if (shownEnd > p.start && text[std::size_t(shownEnd - 1)] == kParagraphEnd)
        --shownEnd;
    p.shown = shownEnd - p.start;
    std::string utf8;
    p.bytes.assign(std::size_t(p.shown) + 1, 0);
    for (SInt32 i = 0; i < p.shown; ++i) {
        p.bytes[std::size_t(i)] = int(utf8.size());
        const char16_t u = text[std::size_t(p.start + i)];
        if (TextUnits::IsHighSurrogate(u) && i + 1 < p.shown &&
            TextUnits::IsLowSurrogate(text[std::size_t(p.start + i + 1)])) {
            const char16_t low = text[std::size_t(p.start + i + 1)];
            TextUnits::AppendUTF8(utf8, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
            // The second half of a pair stands where the pair does.
            p.bytes[std::size_t(i + 1)] = p.bytes[std::size_t(i)];
            ++i;
        } else {
            TextUnits::AppendUTF8(utf8,
                                  TextUnits::IsHighSurrogate(u) || TextUnits::IsLowSurrogate(u)
                                      ? kReplacementUnit
                                      : char32_t(u));
        }
    }
    p.bytes[std::size_t(p.shown)] = int(utf8.size());

    if (p.layout != nullptr)
        g_object_unref(p.layout);
    p.layout = pango_layout_new(MeasuringContext());
    PangoLayout* layout = p.layout;
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, utf8.data(), int(utf8.size()));

    const auto& styles = model.Styles();
    // An empty line is as tall as the style the caret would type in.
    {
        PangoFontDescription* d =
            Describe(styles.At(p.shown == 0 && p.start > 0 ? p.start - 1 : p.start));
        pango_layout_set_font_description(layout, d);
        pango_font_description_free(d);
    }
    PangoAttrList* attrs = pango_attr_list_new();
    for (std::size_t r = styles.IndexAt(p.start); r < styles.Count() && styles[r].start < shownEnd;
         ++r) {
        const CharStyle& s = styles[r].value;
        const SInt32 runEnd = r + 1 < styles.Count() ? styles[r + 1].start : shownEnd;
        const int from = ByteOf(p, std::max(styles[r].start, p.start));
        const int to = ByteOf(p, std::min(runEnd, shownEnd));
        if (from >= to)
            continue;
        PangoFontDescription* d = Describe(s);
        Insert(attrs, pango_attr_font_desc_new(d), from, to);
        pango_font_description_free(d);
        Insert(attrs, pango_attr_foreground_new(s.color.red, s.color.green, s.color.blue), from,
               to);
        if (s.underline)
            Insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), from, to);
        if (s.strike)
            Insert(attrs, pango_attr_strikethrough_new(TRUE), from, to);
        if (s.shift != 0)
            Insert(attrs, pango_attr_rise_new(PangoUnits(Points(s.shift))), from, to);
    }
    for (const PlacedObject& o : model.Objects()) {
        if (o.position < p.start || o.position >= shownEnd)
            continue;
        const Point size = ShownObjectSize(o.object);
        PangoRectangle box{0, -size.v * PANGO_SCALE, size.h * PANGO_SCALE, size.v * PANGO_SCALE};
        const int at = ByteOf(p, o.position);
        Insert(attrs, pango_attr_shape_new(&box, &box), at, ByteOf(p, o.position + 1));
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    const ParagraphFormat& ruler = model.Rulers().At(p.start);
    const double leftIndent = Points(ruler.leftIndent);
    const double firstIndent = Points(ruler.firstIndent);
    p.left = leftIndent + std::min(firstIndent, 0.0);
    if (mWidth > 0) {
        const double width = mWidth - p.left - std::abs(Points(ruler.rightIndent));
        double em = 1.0;
        for (std::size_t r = styles.IndexAt(p.start);
             r < styles.Count() && styles[r].start < shownEnd; ++r)
            em = std::max(em, Points(styles[r].value.size));
        pango_layout_set_width(layout, TextLayout::WrapWidth(width, em));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_indent(layout, PangoUnits(firstIndent));
    switch (ruler.alignment) {
    case FourCC("cent"):
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
    case FourCC("rght"):
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    case FourCC("full"):
        pango_layout_set_justify(layout, TRUE);
        break;
    default:
        break;
    }
    PangoTabArray* tabs = Tabs(ruler, p.left, mWidth);
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);

    p.lines.clear();
    p.lineBytes.clear();
    p.lineMiddle.clear();
    const double spacing = 1.0 + std::max(0.0, Points(ruler.lineSpacing));
    const SInt32 before = SInt32(std::lround(std::max(0.0, Points(ruler.spaceBefore))));
    const SInt32 after = SInt32(std::lround(std::max(0.0, Points(ruler.spaceAfter))));
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    SInt32 top = 0;
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(it);
        Line l;
        l.start = OffsetOfByte(p, line->start_index) - p.start;
        l.top = top;
        l.height = SInt32(std::lround(double(logical.height) / PANGO_SCALE * spacing));
        l.baseline = Pixels(baseline - logical.y);
        l.x = p.left + double(logical.x) / PANGO_SCALE;
        if (p.lines.empty()) {
            l.height += before;
            l.baseline += before;
        }
        if (!p.lines.empty())
            p.lines.back().end = l.start;
        p.lines.push_back(l);
        p.lineBytes.push_back(line->start_index);
        p.lineMiddle.push_back(logical.y + logical.height / 2);
        top += l.height;
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    p.lines.back().end = p.end - p.start;
    p.lines.back().lastOfParagraph = true;
    p.lines.back().height += after;
    p.height = top + after;
    p.dirty = false;
}

void Layout::Place() {
    SInt32 top = 0, line = 0;
    for (auto& p : mParagraphs) {
        p->top = top;
        p->firstLine = line;
        top += p->height;
        line += SInt32(p->lines.size());
    }
    mHeight = top;
    mLineCount = line;
}

int Layout::ByteOf(const Paragraph& p, SInt32 offset) const {
    return p.bytes[std::size_t(std::clamp(offset - p.start, SInt32(0), p.shown))];
}

SInt32 Layout::OffsetOfByte(const Paragraph& p, int byte) const {
    return p.start +
           SInt32(std::lower_bound(p.bytes.begin(), p.bytes.end(), byte) - p.bytes.begin());
}

Layout::Line Layout::LineAt(SInt32 index) const {
    if (mParagraphs.empty())
        return {};
    index = std::clamp(index, SInt32(0), mLineCount - 1);
    auto it = std::upper_bound(mParagraphs.begin(), mParagraphs.end(), index,
                               [](SInt32 i, const auto& p) { return i < p->firstLine; });
    const Paragraph& p = **(it - 1);
    Line l = p.lines[std::size_t(index - p.firstLine)];
    l.start += p.start;
    l.end += p.start;
    l.top += p.top;
    return l;
}

SInt32 Layout::OffsetToLine(SInt32 offset) const {
    if (mParagraphs.empty())
        return 0;
    const Paragraph& p = *mParagraphs[ParagraphAt(offset)];
    const SInt32 rel = offset - p.start;
    auto it = std::upper_bound(p.lines.begin(), p.lines.end(), rel,
                               [](SInt32 o, const Line& l) { return o < l.start; });
    return p.firstLine + SInt32(std::max<std::ptrdiff_t>(0, it - p.lines.begin() - 1));
}

std::pair<SInt32, SInt32> Layout::LinesBetween(SInt32 top, SInt32 bottom) const {
    if (mParagraphs.empty() || bottom <= top || bottom <= 0 || top >= mHeight)
        return {0, 0};
    SInt32 first = -1, last = -1;
    for (std::size_t i = ParagraphAtY(std::max(top, SInt32(0))); i < mParagraphs.size(); ++i) {
        const Paragraph& p = *mParagraphs[i];
        if (p.top >= bottom)
            break;
        for (std::size_t li = 0; li < p.lines.size(); ++li) {
            const SInt32 t = p.top + p.lines[li].top;
            if (t >= bottom)
                break;
            if (t + p.lines[li].height <= top)
                continue;
            if (first < 0)
                first = p.firstLine + SInt32(li);
            last = p.firstLine + SInt32(li);
        }
    }
    return first < 0 ? std::pair<SInt32, SInt32>{0, 0} : std::pair{first, last + 1};
}

void Layout::PointOf(SInt32 offset, bool following, SInt32& x, SInt32& top, SInt32& height) const {
    x = top = height = 0;
    if (mParagraphs.empty())
        return;
    offset = std::clamp(offset, SInt32(0), mLength);
    const Paragraph& p = *mParagraphs[ParagraphAt(offset)];
    const int byte = ByteOf(p, offset);
    std::size_t li = std::size_t(std::upper_bound(p.lineBytes.begin(), p.lineBytes.end(), byte) -
                                 p.lineBytes.begin() - 1);
    PangoRectangle pos;
    if (!following && li > 0 && byte == p.lineBytes[li]) {
        --li;
        const char* utf8 = pango_layout_get_text(p.layout);
        const int before = int(g_utf8_prev_char(utf8 + byte) - utf8);
        pango_layout_index_to_pos(p.layout, before, &pos);
        pos.x += pos.width;
    } else {
        pango_layout_index_to_pos(p.layout, byte, &pos);
    }
    x = SInt32(std::lround(p.left + double(pos.x) / PANGO_SCALE));
    top = p.top + p.lines[li].top;
    height = p.lines[li].height;
}

SInt32 Layout::OffsetAt(SInt32 x, SInt32 y, bool& trailing) const {
    trailing = false;
    if (mParagraphs.empty() || y < 0)
        return 0;
    if (y >= mHeight) {
        trailing = mLength > 0;
        return mLength;
    }
    const Paragraph& p = *mParagraphs[ParagraphAtY(y)];
    std::size_t li = 0;
    while (li + 1 < p.lines.size() && p.top + p.lines[li + 1].top <= y)
        ++li;
    int index = 0, trail = 0;
    pango_layout_xy_to_index(p.layout, PangoUnits(x - p.left), p.lineMiddle[li], &index, &trail);
    if (trail > 0) {
        const char* utf8 = pango_layout_get_text(p.layout);
        index = int(g_utf8_offset_to_pointer(utf8 + index, trail) - utf8);
        trailing = true;
    }
    // A position past a line's end stays on that line.
    const SInt32 lineEnd =
        p.lines[li].lastOfParagraph ? p.start + p.shown : p.start + p.lines[li].end;
    return std::min(OffsetOfByte(p, index), std::max(lineEnd, p.start + p.lines[li].start));
}

std::vector<LongRect> Layout::RangeRects(SInt32 start, SInt32 end) const {
    std::vector<LongRect> out;
    if (mParagraphs.empty() || end <= start)
        return out;
    for (std::size_t i = ParagraphAt(start); i < mParagraphs.size(); ++i) {
        const Paragraph& p = *mParagraphs[i];
        if (p.start >= end)
            break;
        for (std::size_t li = 0; li < p.lines.size(); ++li) {
            const Line& l = p.lines[li];
            const SInt32 ls = p.start + l.start, le = p.start + l.end;
            const SInt32 s = std::max(start, ls), e = std::min(end, le);
            if (s >= e)
                continue;
            int* ranges = nullptr;
            int count = 0;
            pango_layout_line_get_x_ranges(pango_layout_get_line_readonly(p.layout, int(li)),
                                           ByteOf(p, s), ByteOf(p, e), &ranges, &count);
            double left = 1e9, right = -1e9;
            for (int r = 0; r < count; ++r) {
                left = std::min(left, p.left + double(ranges[2 * r]) / PANGO_SCALE);
                right = std::max(right, p.left + double(ranges[2 * r + 1]) / PANGO_SCALE);
            }
            g_free(ranges);
            if (count == 0)
                left = right = l.x;
            // A range that goes on past the line's end covers the rest of the row.
            if (end >= le && (le - 1 >= ls) && (!l.lastOfParagraph || p.end > p.start + p.shown))
                right = std::max(right, double(mWidth > 0 ? mWidth : right + 6));
            const SInt32 top = p.top + l.top;
            out.push_back(
                LongRect{top, SInt32(std::floor(left)), top + l.height, SInt32(std::ceil(right))});
        }
    }
    return out;
}

LongRect Layout::ObjectFrame(SInt32 offset, const EmbeddedObject& object) const {
    SInt32 x = 0, top = 0, height = 0;
    PointOf(offset, true, x, top, height);
    const Point size = ShownObjectSize(object);
    const Line l = LineAt(OffsetToLine(offset));
    const SInt32 baseline = l.top + l.baseline;
    return LongRect{baseline - size.v, x, baseline, x + size.h};
}

void Layout::DrawLine(cairo_t* cr, SInt32 index, double left, double top) const {
    if (mParagraphs.empty() || index < 0 || index >= mLineCount)
        return;
    auto it = std::upper_bound(mParagraphs.begin(), mParagraphs.end(), index,
                               [](SInt32 i, const auto& p) { return i < p->firstLine; });
    const Paragraph& p = **(it - 1);
    const std::size_t li = std::size_t(index - p.firstLine);
    const Line& l = p.lines[li];
    // Pango places the line's glyphs from the line's own origin.
    PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, int(li));
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    cairo_move_to(cr, left + l.x - double(logical.x) / PANGO_SCALE,
                  top + p.top + l.top + l.baseline);
    pango_cairo_show_layout_line(cr, line);
}

} // namespace toolbox::text
