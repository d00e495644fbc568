#include "toolbox/text/Layout.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/TextLayout.h"
#include "toolbox/text/LineCuts.h"
#include "toolbox/text/TextUnits.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace toolbox::text {

namespace {

constexpr SInt32 kTabInterval = 36;
// Where tab stops end when lines do not wrap.
constexpr SInt32 kUnwrappedTabReach = 4000;
// How many pairs of characters the layout remembers as shaped apart or not.
constexpr std::size_t kShapedApartKept = 4096;

double Points(SInt32 fixed) { return double(fixed) / 65536.0; }
int PangoUnits(double points) { return int(std::lround(points * PANGO_SCALE)); }
SInt32 Pixels(int pangoUnits) { return SInt32(std::lround(double(pangoUnits) / PANGO_SCALE)); }
// Points as Pango units from a place `shift` units along, within what Pango's own take.
int UnitsFrom(double points, SInt64 shift) {
    return int(std::clamp<SInt64>(std::llround(points * PANGO_SCALE) - shift, -(SInt64(1) << 30),
                                  SInt64(1) << 30));
}

PangoContext* MakeMeasuringContext(PangoDirection direction) {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    if (direction != PANGO_DIRECTION_WEAK_LTR)
        pango_context_set_base_dir(c, direction);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    return c;
}

// The contexts all layouts share: no hinting of metrics, so that widths and positions are
// the same on the screen, in an image and on a page. A paragraph's layout finds its own
// direction; a later piece of a long paragraph is given the paragraph's.
PangoContext* MeasuringContext(PangoDirection direction = PANGO_DIRECTION_WEAK_LTR) {
    static PangoContext* const weak = MakeMeasuringContext(PANGO_DIRECTION_WEAK_LTR);
    static PangoContext* const ltr = MakeMeasuringContext(PANGO_DIRECTION_LTR);
    static PangoContext* const rtl = MakeMeasuringContext(PANGO_DIRECTION_RTL);
    return direction == PANGO_DIRECTION_RTL ? rtl : direction == PANGO_DIRECTION_LTR ? ltr : weak;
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

using TabStops = std::vector<std::pair<SInt64, PangoTabAlign>>;

// The ruler's stops, then one every 36 points past the last, in Pango units from the layout's
// origin, which sits `origin` points right of the text's left.
TabStops StopsOf(const ParagraphFormat& ruler, double origin, SInt32 width) {
    TabStops stops;
    double last = 0;
    for (const TabStop& t : ruler.tabs) {
        const double at = Points(t.position);
        if (at > last || stops.empty()) {
            last = std::max(last, at);
            if (at > origin)
                stops.emplace_back(PangoUnits(at - origin), TabAlign(t.alignment));
        }
    }
    const double reach = (width > 0 ? width : kUnwrappedTabReach) + kTabInterval;
    for (double at = last + kTabInterval; at <= reach; at += kTabInterval)
        if (at > origin)
            stops.emplace_back(PangoUnits(at - origin), PANGO_TAB_LEFT);
    return stops;
}

// The stops as a layout sees them whose origin stands `shift` units right of theirs: those
// past it, and enough of those Pango places past the last stop (repeating the last interval)
// that its layout repeats them the same.
TabStops SeenFrom(const TabStops& stops, SInt64 shift) {
    TabStops seen;
    for (const auto& [at, align] : stops)
        if (at > shift || shift == 0)
            seen.emplace_back(at - shift, align);
    if (shift > 0 && seen.size() < 2 && !stops.empty()) {
        const SInt64 last = stops.back().first;
        const SInt64 gap = stops.size() > 1 ? last - stops[stops.size() - 2].first : last;
        if (gap > 0) {
            SInt64 next = seen.empty() ? last + gap * ((shift - last) / gap + 1) : last + gap;
            for (; seen.size() < 2; next += gap)
                seen.emplace_back(next - shift, PANGO_TAB_LEFT);
        }
    }
    return seen;
}

PangoTabArray* TabArray(const TabStops& stops, SInt64 shift) {
    const TabStops seen = SeenFrom(stops, shift);
    PangoTabArray* tabs = pango_tab_array_new(gint(seen.size()), FALSE);
    for (std::size_t i = 0; i < seen.size(); ++i)
        pango_tab_array_set_tab(tabs, gint(i), seen[i].second, gint(seen[i].first));
    return tabs;
}

// Where the first line's layout stands from the text's left.
double LeftOf(const ParagraphFormat& ruler) {
    return Points(ruler.leftIndent) + std::min(Points(ruler.firstIndent), 0.0);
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

// One Pango layout over units of a paragraph, from a line start on (or, of an unwrapped line
// laid out in pieces side by side, from a cut on).
struct Layout::Piece {
    PangoLayout* layout = nullptr;
    std::vector<int> bytes; // the UTF-8 index of each unit laid out, and of the end
    SInt32 shown = 0;       // units laid out
    double left = 0;        // the layout's origin from the text's left
    bool hasTab = false;
    // Of a piece beside others: where its tab stops were seen from, its first line's logical
    // left, width, ascent and descent, and its ink's left and right, in Pango units.
    SInt64 tabShift = 0;
    int lineX = 0;
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int inkLeft = 0;
    int inkRight = 0;

    Piece() = default;
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    ~Piece() {
        if (layout != nullptr)
            g_object_unref(layout);
    }
};

// A piece as a paragraph uses it: where its first unit stands in the paragraph now. The same
// piece may serve lines before and after an edit, each side with its own offset.
struct Layout::PieceRef {
    std::shared_ptr<const Piece> piece;
    SInt32 from = 0;
    SInt64 shift = 0; // beside others: Pango units from the first piece's origin to its own
};

// A line's place in its piece.
struct Layout::LineRef {
    std::size_t piece = 0; // index into the paragraph's pieces
    int index = 0;         // the line's index in the piece's layout
    int byte = 0;          // the piece's UTF-8 index where the line starts
    int middle = 0;        // in Pango's own placing, for hit tests
};

struct Layout::RawLine {
    SInt32 start = 0; // from the paragraph's start
    int index = 0;
    int byte = 0;
    PangoRectangle logical{};
    int baseline = 0;
};

struct Layout::Paragraph {
    SInt32 start = 0;
    SInt32 end = 0;    // after its CR
    bool dirty = true; // to be laid out
    bool laid = false; // its lines are real; else one line of the estimated height
    SInt32 shown = 0;  // units laid out: all but the CR
    // Edits inside a laid-out paragraph since it was laid out: [editStart, editEnd) from the
    // paragraph's start, in its present text, and how much longer it grew.
    bool edited = false;
    SInt32 editStart = 0;
    SInt32 editEnd = 0;
    SInt32 editDelta = 0;
    std::vector<PieceRef> pieces;
    // Unwrapped and laid out in pieces side by side: one line over every piece.
    bool beside = false;
    bool rightToLeft = false; // beside: placed from the right
    LineCuts::Traits traits;  // of its text, while it is laid out beside
    std::vector<Line> lines; // offsets and tops relative to the paragraph
    std::vector<LineRef> refs;
    SInt32 top = 0;
    SInt32 height = 0;
    SInt32 firstLine = 0;

    Paragraph(SInt32 s, SInt32 e) : start(s), end(e) {}
    SInt32 LineCount() const { return laid ? SInt32(lines.size()) : 1; }
};

Layout::Layout() = default;
Layout::~Layout() = default;

void Layout::SetWidth(SInt32 width) {
    if (width == mWidth)
        return;
    mWidth = width;
    InvalidateAll();
}

void Layout::SetPieceUnits(SInt32 units) {
    if (units == mPieceUnits)
        return;
    mPieceUnits = std::max(units, SInt32(0));
    InvalidateAll();
}

void Layout::InvalidateAll() {
    mParagraphs.clear();
    mEstimated = 0;
    mMarkFrom = mMarkTo = 0;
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

const Layout::Paragraph& Layout::ParagraphOfLine(SInt32 index) const {
    auto it = std::upper_bound(mParagraphs.begin(), mParagraphs.end(), index,
                               [](SInt32 i, const auto& p) { return i < p->firstLine; });
    return **(it - 1);
}

void Layout::Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd) {
    mDirty = true;
    const SInt32 delta = newEnd - oldEnd;
    mLength += delta;
    if (mParagraphs.empty())
        return;
    const std::size_t first = ParagraphAt(start);
    const std::size_t last = std::max(first, ParagraphAt(oldEnd));
    Paragraph& p = *mParagraphs[first];
    if (first == last && p.laid && p.pieces.size() > 1 && start >= p.start &&
        oldEnd <= p.start + p.shown) {
        // Inside one paragraph laid out in pieces, its CR kept: its lines stay until it is
        // laid out again from the line before the edit.
        const SInt32 s = start - p.start, o = oldEnd - p.start, n = newEnd - p.start;
        if (!p.edited) {
            p.edited = true;
            p.editStart = s;
            p.editEnd = n;
            p.editDelta = delta;
        } else {
            SInt32 e = p.editEnd;
            if (e >= o)
                e += delta;
            else if (e > s)
                e = n;
            p.editStart = std::min(p.editStart, s);
            p.editEnd = std::max(e, n);
            p.editDelta += delta;
        }
        p.end += delta;
        p.shown += delta;
        p.dirty = true;
        Mark(first, first);
    } else {
        const SInt32 from = mParagraphs[first]->start;
        const SInt32 to = std::max(from, mParagraphs[last]->end + delta);
        for (std::size_t i = first; i <= last; ++i)
            if (!mParagraphs[i]->laid)
                --mEstimated;
        mParagraphs.erase(mParagraphs.begin() + std::ptrdiff_t(first),
                          mParagraphs.begin() + std::ptrdiff_t(last + 1));
        mParagraphs.insert(mParagraphs.begin() + std::ptrdiff_t(first),
                           std::make_unique<Paragraph>(from, to));
        ++mEstimated;
        Mark(first, last);
    }
    for (std::size_t i = first + 1; i < mParagraphs.size(); ++i) {
        mParagraphs[i]->start += delta;
        mParagraphs[i]->end += delta;
    }
}

void Layout::Mark(std::size_t first, std::size_t last) {
    // Paragraphs [first, last] became the one at `first`; the marks after them move up.
    if (mMarkFrom == mMarkTo) {
        mMarkFrom = first;
        mMarkTo = first + 1;
        return;
    }
    const std::size_t from = mMarkFrom > last ? mMarkFrom - (last - first) : mMarkFrom;
    const std::size_t to = mMarkTo > last + 1 ? mMarkTo - (last - first) : first + 1;
    mMarkFrom = std::min(from, first);
    mMarkTo = std::max(to, first + 1);
}

void Layout::Split(const TextModel& model) {
    if (!mDirty)
        return;
    const std::u16string& text = model.Text();
    mLength = model.Length();
    if (mParagraphs.empty()) {
        mParagraphs.push_back(std::make_unique<Paragraph>(0, mLength));
        mEstimated = 1;
        mMarkFrom = 0;
        mMarkTo = 1;
    }
    // Only the marked paragraphs change; the trailing line only when they reach the end.
    const std::size_t markFrom = std::min(mMarkFrom, mParagraphs.size() - 1);
    const std::size_t markTo = std::clamp(mMarkTo, markFrom + 1, mParagraphs.size());
    const bool atEnd = markTo == mParagraphs.size();
    std::vector<std::unique_ptr<Paragraph>> out;
    for (std::size_t i = markFrom; i < markTo; ++i) {
        auto& p = mParagraphs[i];
        if (p->dirty && p->edited) {
            // Still one paragraph unless the edit brought a CR.
            const auto from = text.begin() + p->start + p->editStart;
            const auto to = text.begin() + std::min(p->start + p->editEnd, p->start + p->shown);
            if (std::find(from, to, kParagraphEnd) == to) {
                out.push_back(std::move(p));
                continue;
            }
            p->edited = false;
            p->laid = false;
            ++mEstimated;
        }
        if (!p->dirty || p->laid) {
            out.push_back(std::move(p));
            continue;
        }
        // A marked range is whole paragraphs; it may now hold more or fewer of them.
        --mEstimated;
        for (SInt32 a = p->start; a < p->end;) {
            SInt32 b = SInt32(std::find(text.begin() + a, text.begin() + p->end, kParagraphEnd) -
                              text.begin());
            b = std::min(b + 1, p->end);
            out.push_back(std::make_unique<Paragraph>(a, b));
            Estimate(*out.back(), model);
            ++mEstimated;
            a = b;
        }
    }
    if (atEnd)
        EndWithTrailingLine(out, model);
    mParagraphs.erase(mParagraphs.begin() + std::ptrdiff_t(markFrom),
                      mParagraphs.begin() + std::ptrdiff_t(markTo));
    mParagraphs.insert(mParagraphs.begin() + std::ptrdiff_t(markFrom),
                       std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
    if (mParagraphs.empty()) {
        mParagraphs.push_back(std::make_unique<Paragraph>(0, mLength));
        Estimate(*mParagraphs.back(), model);
        ++mEstimated;
    }
    mMarkFrom = mMarkTo = 0;
    mDirty = false;
    Place(markFrom);
}

void Layout::EndWithTrailingLine(std::vector<std::unique_ptr<Paragraph>>& out,
                                 const TextModel& model) {
    const std::u16string& text = model.Text();
    // After a final CR, or in an empty text, the caret has an empty line of its own.
    const bool trailingLine = mLength == 0 || text.back() == kParagraphEnd;
    std::unique_ptr<Paragraph> kept; // the trailing line as it was laid out, if still so
    while (!out.empty() && out.back()->start == out.back()->end) {
        if (!out.back()->laid)
            --mEstimated;
        else if (kept == nullptr && out.back()->start == mLength)
            kept = std::move(out.back());
        out.pop_back();
    }
    if (trailingLine && kept != nullptr) {
        out.push_back(std::move(kept));
    } else if (trailingLine) {
        out.push_back(std::make_unique<Paragraph>(mLength, mLength));
        Estimate(*out.back(), model);
        ++mEstimated;
    }
}

void Layout::Estimate(Paragraph& p, const TextModel& model) const {
    // Lines of the paragraph's first style, about half an em a unit.
    const std::u16string& text = model.Text();
    p.shown = p.end - p.start;
    if (p.shown > 0 && text[std::size_t(p.end - 1)] == kParagraphEnd)
        --p.shown;
    const double size = std::max(Points(model.Styles().At(p.start).size), 1.0);
    const ParagraphFormat& ruler = model.Rulers().At(p.start);
    const double line = std::ceil(size * 1.17) * (1.0 + std::max(0.0, Points(ruler.lineSpacing)));
    const double width = mWidth - Points(ruler.leftIndent) - std::abs(Points(ruler.rightIndent));
    const double perLine = std::max(1.0, width / (size * 0.5));
    const double lines = mWidth > 0 ? std::max(1.0, std::ceil(p.shown / perLine)) : 1.0;
    p.height = SInt32(std::lround(lines * line + std::max(0.0, Points(ruler.spaceBefore)) +
                                  std::max(0.0, Points(ruler.spaceAfter))));
    p.height = std::max(p.height, SInt32(1));
}

void Layout::Update(const TextModel& model) {
    LayOutWanted(model, 0, [this] {
        return std::pair<std::size_t, std::size_t>{0, mParagraphs.size()};
    });
}

SInt32 Layout::UpdateBetween(const TextModel& model, SInt32 top, SInt32 bottom, SInt32 anchor) {
    if (model.Length() < kLazyUnits)
        return LayOutWanted(model, anchor, [this] {
            return std::pair<std::size_t, std::size_t>{0, mParagraphs.size()};
        });
    SInt32 shift = 0;
    // What a round lays out may show more paragraphs; the rows move with the anchor.
    for (;;) {
        const SInt32 t = top + shift, b = bottom + shift;
        std::size_t laid = mWork.paragraphs;
        shift += LayOutWanted(model, anchor + shift, [&] {
            const std::size_t first = ParagraphAtY(std::max(t, SInt32(0)));
            std::size_t last = first;
            while (last < mParagraphs.size() && mParagraphs[last]->top < b)
                ++last;
            return std::pair{first, last};
        });
        if (mWork.paragraphs == SInt64(laid))
            return shift;
    }
}

SInt32 Layout::UpdateRange(const TextModel& model, SInt32 start, SInt32 end, SInt32 anchor) {
    return LayOutWanted(model, anchor, [&] {
        if (model.Length() < kLazyUnits)
            return std::pair<std::size_t, std::size_t>{0, mParagraphs.size()};
        return std::pair{ParagraphAt(start), ParagraphAt(std::max(start, end)) + 1};
    });
}

template <class Range>
SInt32 Layout::LayOutWanted(const TextModel& model, SInt32 anchor, Range range) {
    Split(model);
    // What stays still is the first paragraph laid out at or below the anchor's row.
    std::size_t a = ParagraphAtY(std::max(anchor, SInt32(0)));
    for (std::size_t i = a; i < mParagraphs.size() && i < a + 64; ++i)
        if (mParagraphs[i]->laid) {
            a = i;
            break;
        }
    const Paragraph* at = mParagraphs[a].get();
    const SInt32 before = at->top;
    std::size_t firstLaid = SIZE_MAX;
    const auto [first, last] = range();
    for (std::size_t i = first; i < last; ++i) {
        Paragraph& p = *mParagraphs[i];
        if (p.dirty || !p.laid) {
            LayOut(p, model);
            firstLaid = std::min(firstLaid, i);
        }
    }
    if (firstLaid == SIZE_MAX)
        return 0;
    Place(firstLaid);
    return at->top - before;
}

std::shared_ptr<const Layout::Piece> Layout::MakePiece(const Paragraph& p, const TextModel& model,
                                                       SInt32 at, SInt32 limit,
                                                       bool paragraphRightToLeft,
                                                       std::vector<RawLine>& rawLines,
                                                       bool beside, SInt64 tabShift) {
    ++mWork.pieces;
    const std::u16string& text = model.Text();
    auto piece = std::make_shared<Piece>();
    const SInt32 from = p.start + at, shownEnd = p.start + limit;
    piece->shown = limit - at;
    std::string utf8;
    utf8.reserve(std::size_t(piece->shown));
    piece->bytes.assign(std::size_t(piece->shown) + 1, 0);
    for (SInt32 i = 0; i < piece->shown; ++i) {
        piece->bytes[std::size_t(i)] = int(utf8.size());
        const char16_t u = text[std::size_t(from + i)];
        piece->hasTab = piece->hasTab || u == u'\t';
        if (TextUnits::IsHighSurrogate(u) && i + 1 < piece->shown &&
            TextUnits::IsLowSurrogate(text[std::size_t(from + i + 1)])) {
            const char16_t low = text[std::size_t(from + i + 1)];
            TextUnits::AppendUTF8(utf8, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
            // The second half of a pair stands where the pair does.
            piece->bytes[std::size_t(i + 1)] = piece->bytes[std::size_t(i)];
            ++i;
        } else {
            TextUnits::AppendUTF8(utf8,
                                  TextUnits::IsHighSurrogate(u) || TextUnits::IsLowSurrogate(u)
                                      ? kReplacementUnit
                                      : char32_t(u));
        }
    }
    piece->bytes[std::size_t(piece->shown)] = int(utf8.size());
    auto byteOf = [&](SInt32 offset) {
        return piece->bytes[std::size_t(std::clamp(offset - from, SInt32(0), piece->shown))];
    };

    // A later piece takes the direction of the paragraph, which its own text may not show.
    const bool later = at > 0;
    const bool rightToLeft = later && paragraphRightToLeft;
    piece->layout = pango_layout_new(
        later ? MeasuringContext(rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR)
              : MeasuringContext());
    PangoLayout* layout = piece->layout;
    if (later)
        pango_layout_set_auto_dir(layout, FALSE);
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
    double em = 1.0; // the largest size in the piece, the least a line may be wide
    for (std::size_t r = styles.IndexAt(from); r < styles.Count() && styles[r].start < shownEnd;
         ++r) {
        const CharStyle& s = styles[r].value;
        em = std::max(em, Points(s.size));
        const SInt32 runEnd = r + 1 < styles.Count() ? styles[r + 1].start : shownEnd;
        const int a = byteOf(std::max(styles[r].start, from));
        const int b = byteOf(std::min(runEnd, shownEnd));
        if (a >= b)
            continue;
        PangoFontDescription* d = Describe(s);
        Insert(attrs, pango_attr_font_desc_new(d), a, b);
        pango_font_description_free(d);
        Insert(attrs, pango_attr_foreground_new(s.color.red, s.color.green, s.color.blue), a, b);
        if (s.underline)
            Insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), a, b);
        if (s.strike)
            Insert(attrs, pango_attr_strikethrough_new(TRUE), a, b);
        if (s.shift != 0)
            Insert(attrs, pango_attr_rise_new(PangoUnits(Points(s.shift))), a, b);
    }
    // The objects are kept in order: the piece's are found, not searched for.
    for (auto o = model.FirstObjectFrom(from); o != model.Objects().end(); ++o) {
        ++mWork.objectsVisited;
        if (o->position >= shownEnd)
            break;
        const Point size = ShownObjectSize(o->object);
        PangoRectangle box{0, -size.v * PANGO_SCALE, size.h * PANGO_SCALE, size.v * PANGO_SCALE};
        Insert(attrs, pango_attr_shape_new(&box, &box), byteOf(o->position),
               byteOf(o->position + 1));
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    // A piece after the first sets all its lines as the paragraph's later lines.
    const ParagraphFormat& ruler = model.Rulers().At(p.start);
    const double leftIndent = Points(ruler.leftIndent);
    const double firstIndent = at == 0 ? Points(ruler.firstIndent) : 0.0;
    // Pieces beside the first stand on its origin.
    piece->left = beside ? LeftOf(ruler) : leftIndent + std::min(firstIndent, 0.0);
    if (mWidth > 0) {
        const double width = mWidth - piece->left - std::abs(Points(ruler.rightIndent));
        pango_layout_set_width(layout, TextLayout::WrapWidth(width, em));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_indent(layout, PangoUnits(firstIndent));
    // A whole layout reads left and right as seen from its own direction.
    const PangoAlignment left = rightToLeft ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    const PangoAlignment right = rightToLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    switch (ruler.alignment) {
    case FourCC("cent"):
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
    case FourCC("rght"):
        pango_layout_set_alignment(layout, right);
        break;
    case FourCC("full"):
        pango_layout_set_alignment(layout, left);
        pango_layout_set_justify(layout, TRUE);
        break;
    default:
        pango_layout_set_alignment(layout, left);
        break;
    }
    PangoTabArray* tabs = TabArray(StopsOf(ruler, piece->left, mWidth), tabShift);
    piece->tabShift = tabShift;
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);

    rawLines.clear();
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    int index = 0;
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        RawLine raw;
        pango_layout_iter_get_line_extents(it, nullptr, &raw.logical);
        raw.baseline = pango_layout_iter_get_baseline(it);
        raw.index = index++;
        raw.byte = line->start_index;
        raw.start = at + SInt32(std::lower_bound(piece->bytes.begin(), piece->bytes.end(),
                                                 line->start_index) -
                                piece->bytes.begin());
        rawLines.push_back(raw);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    if (beside) {
        const RawLine& first = rawLines.front();
        piece->lineX = first.logical.x;
        piece->width = first.logical.width;
        piece->ascent = first.baseline - first.logical.y;
        piece->descent = first.logical.y + first.logical.height - first.baseline;
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        piece->inkLeft = std::min(ink.x, first.logical.x);
        piece->inkRight = std::max(ink.x + ink.width, first.logical.x + first.logical.width);
    }
    return piece;
}

void Layout::LayOut(Paragraph& p, const TextModel& model) {
    ++mWork.paragraphs;
    if (!p.laid)
        --mEstimated;
    const std::u16string& text = model.Text();
    p.shown = p.end - p.start;
    if (p.shown > 0 && text[std::size_t(p.end - 1)] == kParagraphEnd)
        --p.shown;
    const ParagraphFormat& ruler = model.Rulers().At(p.start);
    const double spacing = 1.0 + std::max(0.0, Points(ruler.lineSpacing));
    const SInt32 before = SInt32(std::lround(std::max(0.0, Points(ruler.spaceBefore))));
    const SInt32 after = SInt32(std::lround(std::max(0.0, Points(ruler.spaceAfter))));
    if (LayOutBeside(p, model, spacing, before, after))
        return;
    p.beside = false;

    // What stays of the old lines: those before the line before an edit, and, once the new
    // lines fall back on the old ones, the rest.
    std::vector<Line> oldLines;
    std::vector<LineRef> oldRefs;
    std::vector<PieceRef> oldPieces;
    SInt32 editEnd = 0, delta = 0;
    std::size_t keep = 0;
    if (p.laid && p.edited) {
        oldLines.swap(p.lines);
        oldRefs.swap(p.refs);
        oldPieces.swap(p.pieces);
        editEnd = p.editEnd;
        delta = p.editDelta;
        keep = std::size_t(std::upper_bound(oldLines.begin(), oldLines.end(), p.editStart,
                                            [](SInt32 o, const Line& l) { return o < l.start; }) -
                           oldLines.begin());
        keep = keep >= 2 ? keep - 2 : 0;
        for (std::size_t i = 0; i < keep; ++i) {
            if (oldRefs[i].piece >= p.pieces.size())
                p.pieces.push_back(oldPieces[oldRefs[i].piece]);
            p.lines.push_back(oldLines[i]);
            p.refs.push_back(oldRefs[i]);
        }
    }
    p.lines.resize(keep);
    p.refs.resize(keep);
    p.pieces.resize(keep == 0 ? 0 : p.refs.back().piece + 1);
    p.laid = true;
    p.dirty = false;
    p.edited = false;

    // Long wrapped paragraphs go in pieces: all but the last two lines of each are kept, and
    // the next piece starts where the first line not kept did.
    const bool cut = mWidth > 0 && mPieceUnits > 0 && p.shown > 2 * mPieceUnits;
    // The paragraph's direction, for the pieces after its first: found once, not for each.
    const bool rightToLeft =
        (cut || keep > 0) && LineCuts::StartsRightToLeft(std::u16string_view(text).substr(
                                 std::size_t(p.start), std::size_t(p.shown)));
    SInt32 at = keep == 0 ? 0 : oldLines[keep].start;
    SInt32 top = keep == 0 ? 0 : oldLines[keep].top;
    std::vector<RawLine> raw;
    bool synced = false;
    for (SInt32 chunk = mPieceUnits; !synced;) {
        SInt32 limit = p.shown;
        if (cut && p.shown - at > chunk + mPieceUnits) {
            limit = at + chunk;
            if (TextUnits::IsHighSurrogate(text[std::size_t(p.start + limit - 1)]))
                ++limit;
        }
        auto piece = MakePiece(p, model, at, limit, rightToLeft, raw);
        const bool whole = limit == p.shown;
        if (!whole && raw.size() < 3) {
            chunk *= 2; // lines longer than a piece: take more
            continue;
        }
        chunk = mPieceUnits;
        const std::size_t use = whole ? raw.size() : raw.size() - 2;
        const std::size_t pieceIndex = p.pieces.size();
        p.pieces.push_back(PieceRef{piece, at});
        for (std::size_t i = 0; i < use; ++i) {
            const RawLine& r = raw[i];
            if (i > 0 && r.start >= editEnd && !oldLines.empty()) {
                // A later line that starts where an old one did, past the edit, begins the
                // same lines as before.
                auto old = std::lower_bound(oldLines.begin() +
                                                std::ptrdiff_t(std::max<std::size_t>(keep, 1)),
                                            oldLines.end(), r.start - delta,
                                            [](const Line& l, SInt32 o) { return l.start < o; });
                if (old != oldLines.end() && old->start == r.start - delta) {
                    const std::size_t k = std::size_t(old - oldLines.begin());
                    const SInt32 move = top - old->top;
                    std::vector<std::size_t> map(oldPieces.size(), SIZE_MAX);
                    for (std::size_t j = k; j < oldLines.size(); ++j) {
                        Line l = oldLines[j];
                        l.start += delta;
                        l.end += delta;
                        l.top += move;
                        LineRef ref = oldRefs[j];
                        if (map[ref.piece] == SIZE_MAX) {
                            map[ref.piece] = p.pieces.size();
                            PieceRef moved = oldPieces[ref.piece];
                            moved.from += delta;
                            p.pieces.push_back(moved);
                        }
                        ref.piece = map[ref.piece];
                        p.lines.push_back(l);
                        p.refs.push_back(ref);
                    }
                    p.lines[p.lines.size() - (oldLines.size() - k) - 1].end = r.start;
                    synced = true;
                    break;
                }
            }
            Line l;
            l.start = r.start;
            l.top = top;
            l.height = SInt32(std::lround(double(r.logical.height) / PANGO_SCALE * spacing));
            l.baseline = Pixels(r.baseline - r.logical.y);
            l.x = piece->left + double(r.logical.x) / PANGO_SCALE;
            if (r.start == 0) {
                l.height += before;
                l.baseline += before;
            }
            if (!p.lines.empty())
                p.lines.back().end = l.start;
            p.lines.push_back(l);
            p.refs.push_back(
                LineRef{pieceIndex, r.index, r.byte, r.logical.y + r.logical.height / 2});
            top += l.height;
        }
        if (synced)
            break;
        if (whole) {
            p.lines.back().end = p.end - p.start;
            p.lines.back().lastOfParagraph = true;
            p.lines.back().height += after;
            top += after;
            break;
        }
        at = raw[use].start;
    }
    p.height = 0;
    for (const Line& l : p.lines)
        p.height += l.height;
}

bool Layout::LayOutBeside(Paragraph& p, const TextModel& model, double spacing, SInt32 before,
                          SInt32 after) {
    if (mWidth > 0 || mPieceUnits <= 0 || p.shown <= 2 * mPieceUnits)
        return false;
    const ParagraphFormat& ruler = model.Rulers().At(p.start);
    // A tab aligned other than left places what follows it by what comes after, which may lie
    // in the next piece.
    for (const TabStop& t : ruler.tabs)
        if (TabAlign(t.alignment) != PANGO_TAB_LEFT)
            return false;
    const std::u16string_view line =
        std::u16string_view(model.Text()).substr(std::size_t(p.start), std::size_t(p.shown));
    // A line placed from its right is cut only where no first-line indent moves it.
    const bool rightToLeft = LineCuts::StartsRightToLeft(line);
    if (rightToLeft && ruler.firstIndent != 0)
        return false;
    const bool incremental = p.laid && p.edited && p.beside && p.rightToLeft == rightToLeft;
    LineCuts::Traits traits;
    if (incremental) {
        const SInt32 s = std::clamp(p.editStart, SInt32(0), p.shown);
        const SInt32 e = std::clamp(p.editEnd, s, p.shown);
        traits = p.traits;
        traits |= LineCuts::Scan(line.substr(std::size_t(s), std::size_t(e - s)));
    } else {
        traits = LineCuts::Scan(line);
    }
    if (!traits.AllowCuts(rightToLeft))
        return false;

    // The old pieces wholly before the edit stay, and those wholly after it, moved along.
    std::vector<PieceRef> old;
    SInt32 oldEditEnd = 0, delta = 0, editStart = 0;
    if (incremental) {
        old.swap(p.pieces);
        editStart = p.editStart;
        delta = p.editDelta;
        oldEditEnd = p.editEnd - delta;
    }
    p.pieces.clear();
    p.lines.clear();
    p.refs.clear();
    std::size_t k = 0;
    while (k + 1 < old.size() && old[k + 1].from < editStart)
        p.pieces.push_back(old[k++]);
    std::size_t j = k + 1;
    while (j < old.size() && old[j].from <= oldEditEnd)
        ++j;
    const SInt32 from = old.empty() ? 0 : old[k].from;
    const SInt32 to = j < old.size() ? old[j].from + delta : p.shown;

    const TabStops stops = StopsOf(ruler, LeftOf(ruler), mWidth);
    std::vector<RawLine> raw;
    auto nextShift = [&p] {
        if (p.pieces.empty())
            return SInt64(0);
        const PieceRef& last = p.pieces.back();
        return last.shift + last.piece->lineX + last.piece->width;
    };
    auto lay = [&](SInt32 at, SInt32 limit) {
        const SInt64 shift = nextShift();
        const SInt64 tabShift = at == 0 ? 0 : TabShiftOf(p, model, shift);
        p.pieces.push_back(PieceRef{MakePiece(p, model, at, limit, rightToLeft, raw, true, tabShift),
                                    at, shift});
    };
    for (SInt32 at = from; at < to;) {
        SInt32 limit = to;
        if (to - at > 2 * mPieceUnits) {
            const SInt32 cut =
                NextCut(model, p.start + at + mPieceUnits, p.start + to - mPieceUnits / 2,
                        rightToLeft);
            if (cut > 0)
                limit = cut - p.start;
        }
        lay(at, limit);
        at = limit;
    }
    for (; j < old.size(); ++j) {
        PieceRef moved = old[j];
        moved.from += delta;
        moved.shift = nextShift();
        // Tabs in a piece that moved may reach other stops (not when it moved by whole
        // intervals past the ruler's).
        const SInt64 tabShift = TabShiftOf(p, model, moved.shift);
        if (moved.piece->hasTab && moved.piece->tabShift != tabShift &&
            SeenFrom(stops, moved.piece->tabShift) != SeenFrom(stops, tabShift))
            lay(moved.from, moved.from + moved.piece->shown);
        else
            p.pieces.push_back(moved);
    }

    if (rightToLeft) {
        // From the right: each piece ends where the one before it starts.
        SInt64 width = 0;
        for (const PieceRef& piece : p.pieces)
            width += piece.piece->width;
        for (PieceRef& piece : p.pieces) {
            width -= piece.piece->width;
            piece.shift = width - piece.piece->lineX;
        }
    }
    int ascent = 0, descent = 0;
    for (const PieceRef& piece : p.pieces) {
        ascent = std::max(ascent, piece.piece->ascent);
        descent = std::max(descent, piece.piece->descent);
    }
    const Piece& first = *p.pieces.front().piece;
    Line l;
    l.end = p.end - p.start;
    l.height = SInt32(std::lround(double(ascent + descent) / PANGO_SCALE * spacing)) + before + after;
    l.baseline = Pixels(ascent) + before;
    const PieceRef& leftmost = rightToLeft ? p.pieces.back() : p.pieces.front();
    l.x = first.left + double(leftmost.shift + leftmost.piece->lineX) / PANGO_SCALE;
    l.lastOfParagraph = true;
    p.lines.push_back(l);
    p.refs.push_back(LineRef{0, 0, 0, (ascent + descent) / 2});
    p.height = l.height;
    p.beside = p.pieces.size() > 1;
    p.rightToLeft = rightToLeft;
    p.traits = traits;
    p.laid = true;
    p.dirty = false;
    p.edited = false;
    return true;
}

SInt32 Layout::NextCut(const TextModel& model, SInt32 from, SInt32 to, bool rightToLeft) {
    for (;;) {
        const SInt32 cut = LineCuts::Next(model, from, to, mPieceUnits, rightToLeft);
        if (cut < 0 || ShapedApart(model, cut))
            return cut;
        from = cut + 1;
    }
}

bool Layout::ShapedApart(const TextModel& model, SInt32 at) {
    const CharStyle& a = model.Styles().At(at - 1);
    const CharStyle& b = model.Styles().At(at);
    // Another font, face or size is shaped apart anyway.
    if (a.font != b.font || a.size != b.size || a.bold != b.bold || a.italic != b.italic)
        return true;
    const std::u16string& text = model.Text();
    const auto key = std::tuple{text[std::size_t(at - 1)], text[std::size_t(at)], a.font, a.size,
                                a.bold, a.italic};
    if (auto found = mShapedApart.find(key); found != mShapedApart.end())
        return found->second;
    PangoFontDescription* d = Describe(a);
    // The advances and the glyphs of the units laid out alone.
    auto shape = [d](std::u16string_view units, int& glyphs) {
        const std::string utf8 = TextUnits::ToUTF8(units);
        PangoLayout* layout = pango_layout_new(MeasuringContext());
        pango_layout_set_font_description(layout, d);
        pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
        int width = 0;
        for (GSList* r = pango_layout_get_line_readonly(layout, 0)->runs; r != nullptr;
             r = r->next) {
            const PangoGlyphString* g = static_cast<PangoGlyphItem*>(r->data)->glyphs;
            glyphs += g->num_glyphs;
            for (int i = 0; i < g->num_glyphs; ++i)
                width += g->glyphs[i].geometry.width;
        }
        g_object_unref(layout);
        return width;
    };
    int together = 0, apart = 0;
    const std::u16string_view pair = std::u16string_view(text).substr(std::size_t(at - 1), 2);
    const int width = shape(pair, together);
    const int before = shape(pair.substr(0, 1), apart);
    const int after = shape(pair.substr(1), apart);
    pango_font_description_free(d);
    const bool same = width == before + after && together == apart;
    if (mShapedApart.size() >= kShapedApartKept)
        mShapedApart.clear();
    mShapedApart.emplace(key, same);
    return same;
}

SInt64 Layout::TabShiftOf(const Paragraph& p, const TextModel& model, SInt64 shift) const {
    // The first piece's line starts past its indent; Pango sees that line's stops from its
    // start when the indent is positive and the line not centred.
    const ParagraphFormat& ruler = model.Rulers().At(p.start);
    const int indent = PangoUnits(Points(ruler.firstIndent));
    const SInt64 seenFrom = indent > 0 && ruler.alignment != FourCC("cent") ? indent : 0;
    return seenFrom + shift - p.pieces.front().piece->lineX;
}

const Layout::PieceRef& Layout::PieceOf(const Paragraph& p, std::size_t line,
                                        SInt32 offset) const {
    if (!p.beside)
        return p.pieces[p.refs[line].piece];
    auto it = std::upper_bound(p.pieces.begin() + 1, p.pieces.end(), offset - p.start,
                               [](SInt32 o, const PieceRef& r) { return o < r.from; });
    return *(it - 1);
}

const Layout::PieceRef& Layout::PieceUnder(const Paragraph& p, std::size_t line, SInt32 x) const {
    if (!p.beside)
        return p.pieces[p.refs[line].piece];
    const SInt64 at = std::llround((x - p.pieces.front().piece->left) * PANGO_SCALE);
    if (p.rightToLeft) {
        // The pieces stand from the right: the first whose origin is at or left of the point.
        auto it = std::partition_point(p.pieces.begin(), p.pieces.end(),
                                       [at](const PieceRef& r) { return r.shift > at; });
        return it == p.pieces.end() ? p.pieces.back() : *it;
    }
    auto it = std::upper_bound(p.pieces.begin() + 1, p.pieces.end(), at,
                               [](SInt64 v, const PieceRef& r) { return v < r.shift; });
    return *(it - 1);
}

void Layout::Place(std::size_t from) {
    // Those before `from` stand where they stood.
    from = std::min(from, mParagraphs.size());
    SInt32 top = 0, line = 0;
    if (from > 0) {
        const Paragraph& before = *mParagraphs[from - 1];
        top = before.top + before.height;
        line = before.firstLine + before.LineCount();
    }
    for (std::size_t i = from; i < mParagraphs.size(); ++i) {
        Paragraph& p = *mParagraphs[i];
        p.top = top;
        p.firstLine = line;
        top += p.height;
        line += p.LineCount();
    }
    mHeight = top;
    mLineCount = line;
}

int Layout::ByteOf(const Paragraph& p, const PieceRef& piece, SInt32 offset) {
    return piece.piece->bytes[std::size_t(
        std::clamp(offset - p.start - piece.from, SInt32(0), piece.piece->shown))];
}

SInt32 Layout::OffsetOfByte(const Paragraph& p, const PieceRef& piece, int byte) {
    const auto& bytes = piece.piece->bytes;
    return p.start + piece.from +
           SInt32(std::lower_bound(bytes.begin(), bytes.end(), byte) - bytes.begin());
}

std::size_t Layout::LineOfOffset(const Paragraph& p, SInt32 offset) const {
    const SInt32 rel = offset - p.start;
    auto it = std::upper_bound(p.lines.begin(), p.lines.end(), rel,
                               [](SInt32 o, const Line& l) { return o < l.start; });
    return std::size_t(std::max<std::ptrdiff_t>(0, it - p.lines.begin() - 1));
}

Layout::Line Layout::LineAt(SInt32 index) const {
    if (mParagraphs.empty())
        return {};
    index = std::clamp(index, SInt32(0), mLineCount - 1);
    const Paragraph& p = ParagraphOfLine(index);
    if (!p.laid)
        return Line{p.start, p.end, p.top, p.height, p.height, 0, true};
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
    if (!p.laid)
        return p.firstLine;
    return p.firstLine + SInt32(LineOfOffset(p, offset));
}

std::pair<SInt32, SInt32> Layout::LinesBetween(SInt32 top, SInt32 bottom) const {
    if (mParagraphs.empty() || bottom <= top || bottom <= 0 || top >= mHeight)
        return {0, 0};
    SInt32 first = -1, last = -1;
    for (std::size_t i = ParagraphAtY(std::max(top, SInt32(0))); i < mParagraphs.size(); ++i) {
        const Paragraph& p = *mParagraphs[i];
        if (p.top >= bottom)
            break;
        if (!p.laid) {
            if (p.top + p.height > top) {
                if (first < 0)
                    first = p.firstLine;
                last = p.firstLine;
            }
            continue;
        }
        auto li = std::upper_bound(p.lines.begin(), p.lines.end(), top - p.top,
                                   [](SInt32 y, const Line& l) { return y < l.top; });
        for (std::size_t n = std::size_t(std::max<std::ptrdiff_t>(0, li - p.lines.begin() - 1));
             n < p.lines.size(); ++n) {
            const SInt32 t = p.top + p.lines[n].top;
            if (t >= bottom)
                break;
            if (t + p.lines[n].height <= top)
                continue;
            if (first < 0)
                first = p.firstLine + SInt32(n);
            last = p.firstLine + SInt32(n);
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
    if (!p.laid) {
        top = p.top;
        height = p.height;
        return;
    }
    std::size_t li = LineOfOffset(p, offset);
    PangoRectangle pos;
    const PieceRef* piece = &PieceOf(p, li, offset);
    int byte = ByteOf(p, *piece, offset);
    if (!following && li > 0 && byte == p.refs[li].byte) {
        // The end of the line before, in the piece that holds it.
        --li;
        piece = &p.pieces[p.refs[li].piece];
        byte = ByteOf(p, *piece, offset);
        const char* utf8 = pango_layout_get_text(piece->piece->layout);
        const int before = int(g_utf8_prev_char(utf8 + byte) - utf8);
        pango_layout_index_to_pos(piece->piece->layout, before, &pos);
        pos.x += pos.width;
    } else {
        pango_layout_index_to_pos(piece->piece->layout, byte, &pos);
    }
    x = SInt32(std::lround(piece->piece->left + double(piece->shift + pos.x) / PANGO_SCALE));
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
    if (!p.laid)
        return p.start;
    auto it = std::upper_bound(p.lines.begin(), p.lines.end(), y - p.top,
                               [](SInt32 v, const Line& l) { return v < l.top; });
    const std::size_t li = std::size_t(std::max<std::ptrdiff_t>(0, it - p.lines.begin() - 1));
    const PieceRef& piece = PieceUnder(p, li, x);
    PangoLayout* layout = piece.piece->layout;
    const Line& l = p.lines[li];
    const SInt32 lineStart = p.start + l.start;
    const SInt32 lineEnd = l.lastOfParagraph ? p.start + p.shown : p.start + l.end;
    const int index0 = p.beside ? 0 : p.refs[li].index;
    PangoLayoutLine* row = pango_layout_get_line_readonly(layout, index0);
    if (!l.lastOfParagraph && row->resolved_dir == PANGO_DIRECTION_LTR && lineEnd > lineStart) {
        // Past the middle of a wrapping row's last character, the caret goes at the row's
        // end: before the space the row broke at, else at the wrap itself (drawn on this row).
        const char* utf8 = pango_layout_get_text(layout);
        const int endByte = ByteOf(p, piece, lineEnd);
        const int lastByte = int(g_utf8_prev_char(utf8 + endByte) - utf8);
        PangoRectangle last;
        pango_layout_index_to_pos(layout, lastByte, &last);
        if (PangoUnits(x - piece.piece->left) >= last.x + last.width / 2) {
            trailing = true;
            const bool space = utf8[lastByte] == ' ' || utf8[lastByte] == '\t';
            return space ? lineEnd - 1 : lineEnd;
        }
    }
    int index = 0, trail = 0;
    pango_layout_xy_to_index(layout, UnitsFrom(x - piece.piece->left, piece.shift),
                             p.beside ? 0 : p.refs[li].middle, &index, &trail);
    if (trail > 0) {
        const char* utf8 = pango_layout_get_text(layout);
        index = int(g_utf8_offset_to_pointer(utf8 + index, trail) - utf8);
        trailing = true;
    }
    // A position past a line's end stays on that line.
    return std::min(OffsetOfByte(p, piece, index), std::max(lineEnd, lineStart));
}

std::vector<LongRect> Layout::RangeRects(SInt32 start, SInt32 end) const {
    std::vector<LongRect> out;
    if (mParagraphs.empty() || end <= start)
        return out;
    for (std::size_t i = ParagraphAt(start); i < mParagraphs.size(); ++i) {
        const Paragraph& p = *mParagraphs[i];
        if (p.start >= end)
            break;
        if (!p.laid) {
            out.push_back(LongRect{p.top, 0, p.top + p.height, std::max(mWidth, SInt32(1))});
            continue;
        }
        for (std::size_t li = std::max(start, p.start) > p.start ? LineOfOffset(p, start) : 0;
             li < p.lines.size(); ++li) {
            const Line& l = p.lines[li];
            const SInt32 ls = p.start + l.start, le = p.start + l.end;
            if (ls >= end)
                break;
            const SInt32 s = std::max(start, ls), e = std::min(end, le);
            if (s >= e)
                continue;
            double left = 1e9, right = -1e9;
            int count = 0;
            auto addRanges = [&](const PieceRef& piece, int index) {
                int* ranges = nullptr;
                int n = 0;
                pango_layout_line_get_x_ranges(
                    pango_layout_get_line_readonly(piece.piece->layout, index),
                    ByteOf(p, piece, s), ByteOf(p, piece, e), &ranges, &n);
                for (int r = 0; r < n; ++r) {
                    left = std::min(left, piece.piece->left +
                                              double(piece.shift + ranges[2 * r]) / PANGO_SCALE);
                    right = std::max(right, piece.piece->left +
                                                double(piece.shift + ranges[2 * r + 1]) /
                                                    PANGO_SCALE);
                }
                g_free(ranges);
                count += n;
            };
            if (p.beside) {
                for (auto k = &PieceOf(p, li, s) - p.pieces.data();
                     std::size_t(k) < p.pieces.size() && p.start + p.pieces[std::size_t(k)].from < e;
                     ++k)
                    addRanges(p.pieces[std::size_t(k)], 0);
            } else {
                addRanges(p.pieces[p.refs[li].piece], p.refs[li].index);
            }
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
    const Paragraph& p = ParagraphOfLine(index);
    if (!p.laid)
        return;
    const std::size_t li = std::size_t(index - p.firstLine);
    const Line& l = p.lines[li];
    if (p.beside) {
        // Only the pieces whose ink meets what is drawn.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        const double origin = left + p.pieces.front().piece->left;
        for (const PieceRef& piece : p.pieces) {
            if (origin + double(piece.shift + piece.piece->inkRight) / PANGO_SCALE < x1)
                continue;
            if (origin + double(piece.shift + piece.piece->inkLeft) / PANGO_SCALE > x2) {
                if (p.rightToLeft)
                    continue;
                break;
            }
            PangoLayoutLine* line = pango_layout_get_line_readonly(piece.piece->layout, 0);
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            cairo_move_to(cr,
                          origin + double(piece.shift + piece.piece->lineX - logical.x) /
                                       PANGO_SCALE,
                          top + p.top + l.top + l.baseline);
            pango_cairo_show_layout_line(cr, line);
        }
        return;
    }
    // Pango places the line's glyphs from the line's own origin.
    PangoLayoutLine* line =
        pango_layout_get_line_readonly(p.pieces[p.refs[li].piece].piece->layout, p.refs[li].index);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    cairo_move_to(cr, left + l.x - double(logical.x) / PANGO_SCALE,
                  top + p.top + l.top + l.baseline);
    pango_cairo_show_layout_line(cr, line);
}

} // namespace toolbox::text
