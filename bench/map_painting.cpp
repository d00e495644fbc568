// Painting a map of 1,000 notes (plain, shaped, container and adornment notes with titles,
// text and links) through the map painter and the application map's look, with the layers
// made afresh and with them cached, against bare cairo drawing of the same shapes on the same
// surface.

#include "map_canvas.h"

#include "hypertext/Larch.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapArtist.h"
#include "model/Adornment.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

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

struct Item {
    Kind kind;
    SRect rect;
    PColor colour;
    std::string title;
    SRect child;
};

// A document of the notes, laid out in a grid, and the same shapes as plain records.
struct GeneratedMap {
    Larch larch{nullptr};
    LayoutMap map;
    LinkInfoList links;
    std::vector<Item> items;
    PlainLinkPolicy linkPolicy;

    GeneratedMap() {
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
            // Flat fills without shadows: the shapes bare cairo draws too.
            note->Set("Pattern", std::string("solid"));
            note->SetBoolean("Shadow", false);
            if (kind == Kind::Shaped)
                note->Set("Shape", std::string(i % 2 ? "oval" : "cloud"));
            Place(note, r);
            Item item{kind, r, colour, title, SRect()};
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

void RoundedPath(cairo_t* cr, const SRect& r, double radius) {
    const double l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
    cairo_new_sub_path(cr);
    cairo_arc(cr, rt - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, rt - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The same rectangles, outlines, titles and lines straight through cairo.
void DrawBare(const GeneratedMap& generated, cairo_t* cr) {
    {
        cairo_save(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_line_width(cr, 1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 12);
        for (const Item& item : generated.items) {
            if (item.kind != Kind::Adornment)
                continue;
            SetColour(cr, item.colour, 0.5);
            cairo_rectangle(cr, item.rect.Left(), item.rect.Top(), item.rect.Width(),
                            item.rect.Height());
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (const auto& link : generated.links) {
            const SPoint a = link->fromRect.Center(), b = link->toRect.Center();
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        cairo_stroke(cr);
        for (const Item& item : generated.items) {
            const SRect& r = item.rect;
            if (item.kind == Kind::Adornment)
                continue;
            if (item.kind == Kind::Shaped) {
                cairo_save(cr);
                cairo_translate(cr, r.Left() + r.Width() / 2.0, r.Top() + r.Height() / 2.0);
                cairo_scale(cr, r.Width() / 2.0, r.Height() / 2.0);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
            } else if (item.kind == Kind::Container) {
                RoundedPath(cr, r, 6);
            } else {
                cairo_rectangle(cr, r.Left(), r.Top(), r.Width(), r.Height());
            }
            SetColour(cr, item.colour);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_stroke(cr);
            if (item.kind == Kind::Container) {
                cairo_rectangle(cr, item.child.Left(), item.child.Top(), item.child.Width(),
                                item.child.Height());
                cairo_stroke(cr);
            }
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, r.Left() + 4, r.Top() + 14);
            cairo_show_text(cr, item.title.c_str());
        }
        cairo_restore(cr);
        cairo_surface_flush(cairo_get_target(cr));
    }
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
