/*
 * Measures, draws and outlines text with Pango and cairo. Measuring uses one shared context, while
 * single strings are drawn through a layout made for the target surface; both switch off metric
 * hinting so that measured widths hold when drawn. TextBlock keeps a finished layout of several
 * lines, and a cache hands the same block to repeated requests for equal text, font and width.
 * Pango counts in units of 1/PANGO_SCALE, so lengths are multiplied on the way in and divided on
 * the way out.
 */
#include "toolbox/gfx/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace toolbox {

namespace {

// The caller must free the result. The size is absolute, in device units, so the font map's
// resolution does not scale it, and a negative size is taken as 0.
PangoFontDescription* Describe(const FontSpec& font) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.family.empty() ? "sans-serif" : font.family.c_str());
    pango_font_description_set_absolute_size(d, std::max(font.size, 0.0) * PANGO_SCALE);
    pango_font_description_set_weight(d, PangoWeight(font.weight));
    pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// The context that measuring shares: no hinting of metrics, so widths are the same
// whatever surface the text later lands on.
PangoContext* MeasuringContext() {
    // Made on the first call and kept for the life of the process, so callers must not release it.
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* c = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        return c;
    }();
    return context;
}

// Returns a layout the caller must release with g_object_unref. It starts as a single paragraph,
// in which a newline does not break the line; TextBlock turns that off again.
PangoLayout* MakeLayout(PangoContext* context, const FontSpec& font, std::string_view utf8) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* d = Describe(font);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    // The length is passed explicitly because a string_view need not end in a zero byte.
    pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
    if (font.underline || font.strike) {
        PangoAttrList* attrs = pango_attr_list_new();
        // The list takes ownership of each attribute inserted, and the layout takes its own
        // reference to the list, so only the list is released here.
        if (font.underline)
            pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font.strike)
            pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    if (font.leading > 0)
        pango_layout_set_spacing(layout, int(font.leading * PANGO_SCALE));
    return layout;
}

PangoLayout* MakeDrawingLayout(cairo_t* cr, const FontSpec& font, std::string_view utf8,
                               bool antialias) {
    // A context made from the cairo target picks up its transformation and resolution, which the
    // measuring context knows nothing about.
    PangoContext* context = pango_cairo_create_context(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options,
                                     antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = MakeLayout(context, font, utf8);
    g_object_unref(context); // the layout keeps its own reference
    return layout;
}

} // namespace

double TextLayout::Width(const FontSpec& font, std::string_view utf8) {
    if (utf8.empty())
        return 0;
    PangoLayout* layout = MakeLayout(MeasuringContext(), font, utf8);
    PangoRectangle logical;
    // The logical extents follow the advance of the text, so spaces count, unlike the ink extents,
    // which are not requested.
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return double(logical.width) / PANGO_SCALE;
}

TextMetrics TextLayout::Metrics(const FontSpec& font) {
    PangoFontDescription* d = Describe(font);
    PangoFontMetrics* m = pango_context_get_metrics(MeasuringContext(), d, nullptr);
    pango_font_description_free(d);
    TextMetrics out;
    out.ascent = double(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
    out.descent = double(pango_font_metrics_get_descent(m)) / PANGO_SCALE;
    const double height = double(pango_font_metrics_get_height(m)) / PANGO_SCALE;
    // Leading is what the line height leaves over: ascent 12, descent 4 and height 18 give 2. It
    // stays at 0 when the height is smaller than the other two together.
    out.leading = std::max(0.0, height - out.ascent - out.descent);
    // This is Pango's approximate character width, an average, so single glyphs can be wider.
    out.maxWidth = double(pango_font_metrics_get_approximate_char_width(m)) / PANGO_SCALE;
    pango_font_metrics_unref(m);
    return out;
}

void TextLayout::Draw(cairo_t* cr, const FontSpec& font, std::string_view utf8, double x,
                      double baseline, bool antialias) {
    if (utf8.empty())
        return;
    PangoLayout* layout = MakeDrawingLayout(cr, font, utf8, antialias);
    // Pango places a layout by its top left corner, so the distance down to the first baseline is
    // taken off. For a baseline of 100 and a distance of 12 the layout starts at y 88.
    cairo_move_to(cr, x, baseline - double(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// Adds the outlines to whatever path the caller has already built and neither fills nor clears it.
void TextLayout::AddPath(cairo_t* cr, const FontSpec& font, std::string_view utf8, double x,
                         double baseline) {
    if (utf8.empty())
        return;
    PangoLayout* layout = MakeDrawingLayout(cr, font, utf8, true);
    cairo_move_to(cr, x, baseline - double(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

// Gives a wrapping width of at least one em and at least 1, in Pango units: width 5 with em 12
// becomes 12 times PANGO_SCALE. The upper limit is divided by PANGO_SCALE first so that the
// multiplication still fits an int.
int TextLayout::WrapWidth(double width, double em) {
    constexpr double kWidest = double(std::numeric_limits<int>::max() / PANGO_SCALE);
    const double clamped = std::min(std::max({width, em, 1.0}), kWidest);
    return int(std::lround(clamped * PANGO_SCALE));
}

TextBlock::TextBlock(const FontSpec& font, std::string_view utf8, double width)
    : mLayout(MakeLayout(MeasuringContext(), font, utf8)) {
    // Lets newlines start new lines. With a width of 0 or less these are the only breaks.
    pango_layout_set_single_paragraph_mode(mLayout, FALSE);
    if (width > 0) {
        pango_layout_set_width(mLayout, TextLayout::WrapWidth(width, font.size));
        // Breaks between words where possible, and inside a word only when it does not fit on a
        // line by itself.
        pango_layout_set_wrap(mLayout, PANGO_WRAP_WORD_CHAR);
    }
    // Laid out here, once: a block is drawn many times and asked its lines each time.
    mLineCount =
        pango_layout_get_character_count(mLayout) == 0 ? 0 : pango_layout_get_line_count(mLayout);
}

TextBlock::~TextBlock() { g_object_unref(mLayout); }

namespace {

// The blocks drawn last, the most recent at the front, found by everything that lays one out.
// A laid-out text holds some tens of bytes a character, so the texts kept are bounded in
// number and in length; a long text is laid out afresh each time.
class BlockCache {
public:
    static constexpr std::size_t kMostBlocks = 4096;
    static constexpr std::size_t kMostBytes = 512 * 1024;
    // At most about a 32nd of the byte budget, so one long text cannot push out everything else.
    static constexpr std::size_t kLongestKept = 16 * 1024;

    // The result is shared, so a block dropped from the cache lives on for as long as a caller
    // holds it.
    std::shared_ptr<const TextBlock> Get(const FontSpec& font, std::string_view utf8,
                                         double width) {
        if (utf8.size() > kLongestKept)
            return std::make_shared<const TextBlock>(font, utf8, width);
        std::string key = KeyOf(font, utf8, width);
        // Held while a missing block is laid out as well, so two threads asking for the same new
        // text do not both build it.
        const std::lock_guard<std::mutex> lock(mMutex);
        if (const auto found = mIndex.find(key); found != mIndex.end()) {
            // Splicing relinks the node without moving it, so the iterator and the string view in
            // the index remain valid.
            mRecent.splice(mRecent.begin(), mRecent, found->second);
            return found->second->second;
        }
        auto block = std::make_shared<const TextBlock>(font, utf8, width);
        // Counted before the key is moved into the list, after which its size can no longer be
        // relied on.
        mBytes += key.size();
        mRecent.emplace_front(std::move(key), block);
        // The index views the string inside the list node, so the entry must be in the list first.
        mIndex.emplace(mRecent.front().first, mRecent.begin());
        while (mRecent.size() > kMostBlocks || mBytes > kMostBytes) {
            mBytes -= mRecent.back().first.size();
            // The index entry goes before the node, because its view points at the string that
            // pop_back destroys.
            mIndex.erase(mRecent.back().first);
            mRecent.pop_back();
        }
        return block;
    }

private:
    template <typename T> static void Append(std::string& key, const T& v) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        key.append(bytes, sizeof(T));
    }
    // Every font field that changes the layout has to be part of the key, or differing requests
    // would share one block.
    static std::string KeyOf(const FontSpec& font, std::string_view utf8, double width) {
        std::string key;
        key.reserve(font.family.size() + utf8.size() + 48);
        // The length marks where the family name ends, so its bytes cannot be confused with the
        // fields that follow. The text comes last and needs no length.
        Append(key, font.family.size());
        key += font.family;
        Append(key, font.size);
        Append(key, font.weight);
        Append(key, font.leading);
        Append(key, width);
        // Packs the three switches into one byte: italic with strike gives 5.
        key += char((font.italic ? 1 : 0) | (font.underline ? 2 : 0) | (font.strike ? 4 : 0));
        key += utf8;
        return key;
    }

    std::mutex mMutex;
    std::size_t mBytes = 0; // of the keys, which hold the texts
    using Entry = std::pair<std::string, std::shared_ptr<const TextBlock>>;
    std::list<Entry> mRecent;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> mIndex;
};

} // namespace

std::shared_ptr<const TextBlock> TextBlock::Shared(const FontSpec& font, std::string_view utf8,
                                                   double width) {
    static BlockCache* cache = new BlockCache; // lives as long as the shared Pango context
    return cache->Get(font, utf8, width);
}

// Zero for empty text, although Pango itself reports one line for it, so loops over the lines do
// nothing.
int TextBlock::LineCount() const { return mLineCount; }

// The line must be from 0 to LineCount() - 1.
double TextBlock::LineWidth(int line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(mLayout, line), nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

// Measured from the top of the block. The iterator walks down from the first line, so the cost
// grows with the line number, and a number past the end gives the last line's baseline.
double TextBlock::LineBaseline(int line) const {
    PangoLayoutIter* it = pango_layout_get_iter(mLayout);
    for (int i = 0; i < line && pango_layout_iter_next_line(it); ++i) {
    }
    const double baseline = double(pango_layout_iter_get_baseline(it)) / PANGO_SCALE;
    pango_layout_iter_free(it);
    return baseline;
}

double TextBlock::Height() const {
    // Pango gives an empty layout the height of one line, so this keeps the height in step with a
    // count of 0.
    if (LineCount() == 0)
        return 0;
    PangoRectangle logical;
    pango_layout_get_extents(mLayout, nullptr, &logical);
    return double(logical.height) / PANGO_SCALE;
}

void TextBlock::DrawLine(cairo_t* cr, int line, double x, double baseline, bool antialias) const {
    PangoLayoutLine* l = pango_layout_get_line_readonly(mLayout, line);
    if (!l)
        return;
    cairo_save(cr);
    // Drops any path left by the caller, which would otherwise be filled with the glyphs below.
    // The path is not part of what cairo_save keeps, so it does not come back.
    cairo_new_path(cr);
    // A single line is placed by its baseline, so no offset is subtracted here as it is for a
    // whole layout.
    cairo_move_to(cr, x, baseline);
    if (antialias) {
        // Through the glyph cache: each glyph is rasterised once, not filled as an outline at
        // every drawing.
        pango_cairo_show_layout_line(cr, l);
    } else {
        // Cairo's antialias setting governs fills and not glyphs shown from a font, so hard edges
        // need the outline filled as a path.
        pango_cairo_layout_line_path(cr, l);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace toolbox
