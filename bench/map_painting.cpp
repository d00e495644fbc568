// Painting a map of 1,000 notes (plain, shaped, container and adornment notes with titles,
// text and links) through the map painter and the application map's look, with the layers
// made afresh and with them cached, against bare cairo drawing the same picture on the same
// surface: the bevel rings, fills, gradients, shadows, titles, folded corners and links.

#include "map_canvas.h"

#include "document/Colors.h"
#include "hypertext/Larch.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapArtist.h"
#include "model/Adornment.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 1000;
constexpr int kColumns = 40;
constexpr int kCellWidth = 60, kCellHeight = 48;
constexpr int kWidth = kColumns * kCellWidth;
constexpr int kHeight = (kNotes / kColumns) * kCellHeight;
constexpr double kScale = bench::kMapScale;

enum class Kind { Plain, Shaped, Container, Adornment };

Kind KindOf(int i) {
    const int k = i % 10;
    if (k < 5)
        return Kind::Plain;
    if (k < 7)
        return Kind::Shaped;
    if (k < 9)
        return Kind::Container;
    return Kind::Adornment;
}

// The title's lines as the map breaks them: the number on a line of its own, and the large
// title of an adornment broken inside its first word too.
std::vector<std::string> WrappedTitle(Kind kind, int i) {
    if (kind == Kind::Adornment)
        return {"No-", "te", std::to_string(i)};
    if (kind == Kind::Container)
        return {"Note " + std::to_string(i)};
    return {"Note", std::to_string(i)};
}

struct Item {
    Kind kind;
    SRect rect;
    PColor colour;
    SRect child;
    // The title as the map wraps it, and whether a shaped note is a cloud.
    std::vector<std::string> lines;
    bool cloud = false;
};

// A document of the notes, laid out in a grid, and the same shapes as plain records.
struct GeneratedMap {
    Larch larch{nullptr};
    LayoutMap map;
    LinkInfoList links;
    std::vector<Item> items;
    PlainLinkPolicy linkPolicy;

    GeneratedMap() {
        // The named colours every document has: links and shadows are black.
        larch.GetColorTable()->Add("black", PColor::Black());
        Node* root = larch.Root();
        std::vector<Node*> notes;
        for (int i = 0; i < kNotes; ++i) {
            const int x = (i % kColumns) * kCellWidth + 5, y = (i / kColumns) * kCellHeight + 5;
            const SRect r(x, y, x + 50, y + 38);
            const Kind kind = KindOf(i);
            const std::string title = "Note " + std::to_string(i);
            const PColor colour = PColor::HSV(i * 37 % 360, 35, 95);
            Node* note = nullptr;
            if (kind == Kind::Adornment) {
                note = Adornment::Create(root, root->YoungestSon(), 0, 0, true);
                note->SetName(title);
            } else {
                note = CNode::Create(title.c_str(), root, root->YoungestSon(), 0, 0, true);
                note->SetText("Some words of text for note " + std::to_string(i) + ".");
            }
            note->SetDouble("Width", r.Width() / kScale);
            note->SetDouble("Height", r.Height() / kScale);
            note->SetColor(colour);
            // Flat fills without shadows; the children inside containers keep the default
            // diagonal gradient and shadow. The bare drawing draws the same.
            note->Set("Pattern", std::string("solid"));
            note->SetBoolean("Shadow", false);
            if (kind == Kind::Shaped)
                note->Set("Shape", std::string(i % 2 ? "oval" : "cloud"));
            Place(note, r);
            Item item{kind,
                      r,
                      colour,
                      SRect(),
                      WrappedTitle(kind, i),
                      kind == Kind::Shaped && i % 2 == 0};
            if (kind == Kind::Container) {
                Node* child = CNode::Create("child", note, nullptr, 0, 0, true);
                const SRect c(x + 8, y + 20, x + 30, y + 32);
                Place(child, c)->inside = 1;
                item.child = c;
            }
            items.push_back(item);
            notes.push_back(note);
        }
        for (int i = 0; i + 1 < kNotes; i += 2) {
            if (KindOf(i) == Kind::Adornment || KindOf(i + 1) == Kind::Adornment)
                continue;
            const int to = (i + 41) % kNotes;
            if (KindOf(to) == Kind::Adornment)
                continue;
            links.push_back(bench::JoinOnMap(larch, map, linkPolicy, notes[std::size_t(i)],
                                             notes[std::size_t(to)]));
        }
    }

    LayoutInfo* Place(Node* note, const SRect& r) { return bench::PlaceOnMap(map, note, r); }
    std::vector<LinkInfo*> Laid() const {
        std::vector<LinkInfo*> laid;
        for (const auto& info : links)
            laid.push_back(info.get());
        return laid;
    }
};

// Paints the generated map through the painter: `Paint` gets the painter and the bounds.
template <typename Paint> void WithPainter(GeneratedMap& generated, Paint paint) {
    bench::MapSurface surface(kWidth, kHeight, &generated.larch, &generated.map);
    MapArtist artist(&surface, &generated.map, generated.Laid(), nullptr);
    const SRect bounds(0, 0, kWidth, kHeight);
    artist.Draw(bounds, bounds);
    paint(artist, bounds);
}

void Painted(benchmark::State& state, bool cold) {
    GeneratedMap generated;
    WithPainter(generated, [&](MapArtist& artist, const SRect& bounds) {
        for (auto _ : state) {
            if (cold)
                artist.ChangedLayout();
            artist.Draw(bounds, bounds);
        }
    });
}

void MapPaintedColdLayers(benchmark::State& state) { Painted(state, true); }
BENCHMARK(MapPaintedColdLayers)->Unit(benchmark::kMillisecond);

void MapPaintedWarmLayers(benchmark::State& state) { Painted(state, false); }
BENCHMARK(MapPaintedWarmLayers)->Unit(benchmark::kMillisecond);

void SetColour(cairo_t* cr, const PColor& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.Red() / 65535.0, c.Green() / 65535.0, c.Blue() / 65535.0, alpha);
}

void Rectangle(cairo_t* cr, const SRect& r) {
    cairo_rectangle(cr, r.Left(), r.Top(), r.Width(), r.Height());
}

// A one-pixel line between pixel centres.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, const PColor& c) {
    SetColour(cr, c);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
}

// Raised rings: each a light top and left edge and a dark bottom and right edge.
void Rings(cairo_t* cr, SRect r, int rings, const PColor& c) {
    const double step = rings < 2 ? 1.0 : 1.0 / (rings - 1);
    for (int k = 0; k < rings; ++k) {
        const PColor light = c.Lighter(1.5 - step * k), dark = c.Darker(1.5 - step * k);
        const int l = r.Left(), t = r.Top(), rt = r.Right() - 1, b = r.Bottom() - 1;
        Line(cr, l, b, l, t, light);
        Line(cr, l, t, rt, t, light);
        Line(cr, rt, t, rt, b, dark);
        Line(cr, rt, b, l, b, dark);
        r.Inset(1, 1);
    }
}

// The folded corner of a note with text, in its bottom right.
void DogEar(cairo_t* cr, const SRect& r, const PColor& ink) {
    constexpr int kEar = 7, kInset = 4;
    const int rt = r.Right() - kInset, b = r.Bottom() - kInset, l = rt - kEar, t = b - kEar;
    cairo_set_source_rgb(cr, 1, 1, 0.88);
    cairo_rectangle(cr, l + 1, t + 1, kEar - 2, kEar - 2);
    cairo_fill(cr);
    Line(cr, l, t, l, b, ink);
    Line(cr, l, t, rt, t, ink);
    Line(cr, rt, t, l, b, ink);
}

void Title(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double step) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const std::string& line : lines) {
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, line.c_str());
        y += step;
    }
}

void OvalPath(cairo_t* cr, const SRect& r) {
    cairo_save(cr);
    cairo_translate(cr, r.Left() + r.Width() / 2.0, r.Top() + r.Height() / 2.0);
    cairo_scale(cr, r.Width() / 2.0, r.Height() / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Four lobes around the middle.
void CloudPath(cairo_t* cr, const SRect& r) {
    const double w = r.Width(), h = r.Height(), x = r.Left(), y = r.Top();
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w * 0.3, y + h * 0.3, h * 0.28, M_PI * 0.8, M_PI * 1.8);
    cairo_arc(cr, x + w * 0.7, y + h * 0.3, h * 0.28, M_PI * 1.2, M_PI * 2.2);
    cairo_arc(cr, x + w * 0.7, y + h * 0.7, h * 0.28, M_PI * 1.8, M_PI * 2.8);
    cairo_arc(cr, x + w * 0.3, y + h * 0.7, h * 0.28, M_PI * 0.2, M_PI * 1.2);
    cairo_close_path(cr);
}

// A rectangle whose lower corners are rounded.
void ContainerPath(cairo_t* cr, const SRect& r, double radius) {
    const double l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, t);
    cairo_line_to(cr, rt, t);
    cairo_arc(cr, rt - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_close_path(cr);
}

// A diagonal blend of the two colours over the rectangle.
void Gradient(cairo_t* cr, const SRect& r, const PColor& from, const PColor& to) {
    cairo_pattern_t* ramp = cairo_pattern_create_linear(r.Left(), r.Top(), r.Right(), r.Bottom());
    cairo_pattern_add_color_stop_rgb(ramp, 0, from.Red() / 65535.0, from.Green() / 65535.0,
                                     from.Blue() / 65535.0);
    cairo_pattern_add_color_stop_rgb(ramp, 1, to.Red() / 65535.0, to.Green() / 65535.0,
                                     to.Blue() / 65535.0);
    cairo_set_source(cr, ramp);
    Rectangle(cr, r);
    cairo_fill(cr);
    cairo_pattern_destroy(ramp);
}

// The rectangle's shadow: its coverage blurred by three box passes each way, painted in black
// at half strength at the offset. `scratch` keeps its memory from one shadow to the next.
void Shadow(cairo_t* cr, const SRect& r, double offset, int radius, std::vector<float>& scratch) {
    const int pad = 3 * radius, w = r.Width() + 2 * pad, h = r.Height() + 2 * pad;
    std::vector<float>& a = scratch;
    a.assign(std::size_t(w) * std::size_t(h), 0.0f);
    for (int y = pad; y < pad + r.Height(); ++y)
        for (int x = pad; x < pad + r.Width(); ++x)
            a[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 1.0f;
    std::vector<float> line(std::size_t(std::max(w, h)));
    const auto pass = [&](int count, int length, std::size_t along, std::size_t across) {
        for (int i = 0; i < count; ++i) {
            float* v = a.data() + std::size_t(i) * across;
            for (int k = 0; k < length; ++k)
                line[std::size_t(k)] = v[std::size_t(k) * along];
            double sum = 0;
            for (int k = 0; k <= radius && k < length; ++k)
                sum += line[std::size_t(k)];
            for (int k = 0; k < length; ++k) {
                v[std::size_t(k) * along] = float(sum / (2 * radius + 1));
                if (k - radius >= 0)
                    sum -= line[std::size_t(k - radius)];
                if (k + radius + 1 < length)
                    sum += line[std::size_t(k + radius + 1)];
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(h, w, 1, std::size_t(w));
        pass(w, h, std::size_t(w), 1);
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(mask);
    unsigned char* m = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m[y * stride + x] = static_cast<unsigned char>(
                std::clamp(a[std::size_t(y) * std::size_t(w) + std::size_t(x)], 0.0f, 1.0f) * 255 +
                0.5f);
    cairo_surface_mark_dirty(mask);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_mask_surface(cr, mask, r.Left() - pad + offset, r.Top() - pad + offset);
    cairo_surface_destroy(mask);
}

// The same picture straight through cairo: adornments (translucent, framed, with their large
// titles), the links over them, and the notes: raised rings, fills, titles and folded corners;
// ovals and clouds framed and filled; containers with their title bars, tinted interiors and
// rounded frames, each holding a child drawn with a diagonal gradient over its shadow.
void DrawBare(const GeneratedMap& generated, cairo_t* cr) {
    cairo_save(cr);
    // The layer's space grows upwards; the map is drawn with y down.
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    std::vector<float> scratch;
    cairo_set_font_size(cr, 24);
    for (const Item& item : generated.items) {
        if (item.kind != Kind::Adornment)
            continue;
        SetColour(cr, item.colour, 0.5);
        Rectangle(cr, item.rect);
        cairo_fill(cr);
        SRect frame = item.rect;
        frame.Inset(1, 1);
        cairo_set_line_width(cr, 2);
        SetColour(cr, item.colour, 0.75);
        Rectangle(cr, frame);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
        Title(cr, item.lines, item.rect.Left() + 5, item.rect.Top() + 24, 28);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const auto& link : generated.links) {
        const Point a = link->path[0], b = link->path[link->path.Count() - 1];
        cairo_move_to(cr, a.h + 0.5, a.v + 0.5);
        cairo_line_to(cr, b.h + 0.5, b.v + 0.5);
        cairo_stroke(cr);
    }
    cairo_set_font_size(cr, 12);
    for (const Item& item : generated.items) {
        const SRect& r = item.rect;
        if (item.kind == Kind::Adornment)
            continue;
        if (item.kind == Kind::Shaped) {
            const auto path = [&](const SRect& at) {
                cairo_new_path(cr);
                item.cloud ? CloudPath(cr, at) : OvalPath(cr, at);
            };
            path(r);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetColour(cr, item.colour);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1);
            SRect inner = r;
            inner.Inset(1, 1);
            cairo_save(cr);
            path(inner);
            cairo_clip(cr);
            SetColour(cr, item.colour);
            Rectangle(cr, inner);
            cairo_fill(cr);
            cairo_restore(cr);
            Title(cr, item.lines, r.Left() + 7, r.Top() + 13, 14);
            continue;
        }
        if (item.kind == Kind::Container) {
            constexpr double kCorner = 9;
            const SRect bar(r.Left(), r.Top(), r.Right(), r.Top() + r.Height() / 3);
            cairo_new_path(cr);
            ContainerPath(cr, r, kCorner);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            SetColour(cr, item.colour.Mix(PColor::White(), 0.25));
            cairo_fill(cr);
            SetColour(cr, item.colour);
            Rectangle(cr, bar);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_new_path(cr);
            ContainerPath(cr, r, kCorner);
            cairo_set_line_width(cr, 2);
            SetColour(cr, item.colour);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1);
            Title(cr, item.lines, r.Left() + 7, r.Top() + 12, 14);
            // The child: its shadow, one ring, a gradient and a small title.
            const SRect& c = item.child;
            Shadow(cr, c, 3.3, 4, scratch);
            Rings(cr, c, 1, PColor::White());
            SRect body = c;
            body.Inset(1, 1);
            Gradient(cr, body, PColor::White(), PColor(43690, 43690, 43690));
            cairo_set_font_size(cr, 8);
            Title(cr, {"ch-"}, c.Left() + 4, c.Top() + 9, 0);
            cairo_set_font_size(cr, 12);
            DogEar(cr, r, item.colour);
            continue;
        }
        Rings(cr, r, 2, item.colour);
        SRect body = r;
        body.Inset(2, 2);
        SetColour(cr, item.colour);
        Rectangle(cr, body);
        cairo_fill(cr);
        Title(cr, item.lines, r.Left() + 6, r.Top() + 13, 14);
        DogEar(cr, r, item.colour);
    }
    cairo_restore(cr);
    cairo_surface_flush(cairo_get_target(cr));
}

void BareCairo(benchmark::State& state) {
    GeneratedMap generated;
    CGLayer layer(kWidth, kHeight);
    for (auto _ : state)
        DrawBare(generated, layer.GetContext()->Cairo());
}
BENCHMARK(BareCairo)->Unit(benchmark::kMillisecond);

// Both in turn in each iteration: "ratio" is the cold paint's time over bare cairo's.
void ColdPaintAgainstBareCairo(benchmark::State& state) {
    GeneratedMap generated;
    CGLayer layer(kWidth, kHeight);
    double painted = 0, bare = 0;
    WithPainter(generated, [&](MapArtist& artist, const SRect& bounds) {
        for (auto _ : state) {
            painted += bench::Seconds([&] {
                artist.ChangedLayout();
                artist.Draw(bounds, bounds);
            });
            bare += bench::Seconds([&] { DrawBare(generated, layer.GetContext()->Cairo()); });
        }
    });
    state.counters["ratio"] = bare > 0 ? painted / bare : 0;
}
BENCHMARK(ColdPaintAgainstBareCairo)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
