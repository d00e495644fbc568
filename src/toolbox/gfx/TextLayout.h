#pragma once
// Measuring and drawing one line of text with Pango, in pixels (a point is a pixel).

#include <string>
#include <string_view>

typedef struct _cairo cairo_t;

namespace toolbox {

struct FontSpec {
    std::string family; // matched through fontconfig; an unknown name falls back
    double size = 12.0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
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
};

} // namespace toolbox
