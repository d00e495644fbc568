#pragma once
// Measuring and drawing one line of text with Pango, in pixels (a point is a pixel).

#include <memory>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace toolbox {

struct FontSpec {
    std::string family; // matched through fontconfig; an unknown name falls back
    double size = 12.0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Extra space between the lines of a block.
    double leading = 0;
};

struct TextMetrics {
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double maxWidth = 0; // the widest character, about
};

class TextLayout {
public:
    static double Width(const FontSpec& font, std::string_view utf8);
    static TextMetrics Metrics(const FontSpec& font);
    // Draws with the context's source, its baseline starting at (x, baseline) in user space.
    static void Draw(cairo_t* cr, const FontSpec& font, std::string_view utf8, double x,
                     double baseline, bool antialias);
    // Adds the glyph outlines to the context's path instead.
    static void AddPath(cairo_t* cr, const FontSpec& font, std::string_view utf8, double x,
                        double baseline);
    // The wrap width handed to Pango, in its units, for a width in pixels and the size of the
    // largest font laid out: never narrower than one em (nor than a pixel), since a width
    // below what one character needs aborts inside Pango's line breaking for some scripts.
    // The text then stands in a column a character wide.
    static int WrapWidth(double width, double em);
};

// Text broken into lines at a width: at word boundaries, else between characters; and at the
// text's own line ends.
class TextBlock {
public:
    // No breaks but the text's own when width is 0 or less.
    TextBlock(const FontSpec& font, std::string_view utf8, double width);
    ~TextBlock();
    // The same block, laid out once and kept among the blocks drawn last: a map paints the
    // same titles and texts again and again, and laying them out is most of what drawing a
    // short text costs. Blocks lay out independently of the surface they are drawn on.
    static std::shared_ptr<const TextBlock> Shared(const FontSpec& font, std::string_view utf8,
                                                   double width);
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    int LineCount() const;
    double LineWidth(int line) const;
    // From the top of the block.
    double LineBaseline(int line) const;
    double Height() const;
    // The line with its baseline starting at (x, baseline), in the context's source.
    void DrawLine(cairo_t* cr, int line, double x, double baseline, bool antialias) const;

private:
    PangoLayout* mLayout;
    int mLineCount = 0;
};

} // namespace toolbox
