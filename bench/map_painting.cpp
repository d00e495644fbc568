// Painting a map of 1,000 notes (plain, shaped, container and adornment notes with titles,
// text and links) through the map painter and the application map's look, with the layers
// made afresh and with them cached, against bare cairo drawing of the same shapes on the same
// surface.

#include "hypertext/Larch.h"
#include "map/pane/MapScale.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapArtist.h"
#include "map/render/MapCanvas.h"
#include "map/render/PlainLinkPolicy.h"
#include "map/render/Scalable.h"
#include "model/Adornment.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/MapPolicy.h"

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
constexpr double kScale = 36.0;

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

struct Zoom : Scalable {
    double MinScale() const override { return 0.0; }
    double StandardScale() const override { return kScale; }
};

struct Settings : MapPolicy {
    Settings() : MapPolicy(nullptr) {}
    bool DrawingLinks() const override { return true; }
    PColor MapBackgroundColor() const override { return PColor::White(); }
    int GetTextSize() const override { return 12; }
};

struct Canvas : MapCanvas {
    DrawingPolicy* drawing = nullptr;
    Settings settings;
    LinkPolicy* links = nullptr;
    Zoom zoom;
    std::shared_ptr<MapScale> scale = std::make_shared<MapScale>(&zoom, 5);
    Node* parent = nullptr;
    Hypertext* hypertext = nullptr;
    LayoutMap* map = nullptr;
    QuartzDC* dc = nullptr;

    DrawingPolicy* GetDrawingPolicy() const override { return drawing; }
    MapPolicy* GetMapPolicy() const override { return const_cast<Settings*>(&settings); }
    LinkPolicy* GetLinkPolicy() const override { return links; }
    std::shared_ptr<MapScale> GetMapScale() const override { return scale; }
    void SetBackgroundColor(const PColor& c) override { c.Background(); }
    void ApplyForeAndBackColors() override {}
    bool IsOnDuty() const override { return true; }
    ColumnLayout* GetColumnLayout() const override { return nullptr; }
    Node* GetParent() const override { return parent; }
    Hypertext* GetHypertext() const override { return hypertext; }
    LayoutInfo* FindInfoFor(const Node* n) const override { return map->Get(n); }
    DC* GetDC() const override { return dc; }
};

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
            Node* from = notes[std::size_t(i)];
            Node* dest = notes[std::size_t(to)];
            LinkRecord record;
            record.mSource = from;
            record.mDest = dest;
            Link* link = larch.CreateLink(record);
            auto info = std::make_unique<LinkInfo>(link, kScale, 4, LinkInfo::kFull, 0);
            info->fromRect = map.Get(from)->rect;
            info->toRect = map.Get(dest)->rect;
            linkPolicy.Layout(*info);
            links.push_back(std::move(info));
        }
    }

    LayoutInfo* Place(Node* note, const SRect& r) {
        LayoutInfo* info = map.CreateFor(note);
        info->rect = r;
        info->visible = 1;
        info->scale = kScale;
        return info;
    }
    std::vector<LinkInfo*> Laid() const {
        std::vector<LinkInfo*> laid;
        for (const auto& info : links)
            laid.push_back(info.get());
        return laid;
    }
};

void Painted(benchmark::State& state, bool cold) {
    GeneratedMap generated;
    CGLayer layer(kWidth, kHeight);
    QuartzDC dc(&layer);
    auto port = std::make_shared<toolbox::Canvas>(kWidth, kHeight);
    GrafPort grafPort(port, Point{});
    StGrafPortSaver saver(&grafPort);
    LarchMapDrawingPolicy policy;
    Canvas canvas;
    canvas.drawing = &policy;
    canvas.links = &generated.linkPolicy;
    canvas.parent = generated.larch.Root();
    canvas.hypertext = &generated.larch;
    canvas.map = &generated.map;
    canvas.dc = &dc;
    MapArtist artist(&canvas, &generated.map, generated.Laid(), nullptr);
    const SRect bounds(0, 0, kWidth, kHeight);
    artist.Draw(bounds, bounds);
    for (auto _ : state) {
        if (cold)
            artist.ChangedLayout();
        artist.Draw(bounds, bounds);
    }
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
void BareCairo(benchmark::State& state) {
    GeneratedMap generated;
    CGLayer layer(kWidth, kHeight);
    cairo_t* cr = layer.GetContext()->Cairo();
    for (auto _ : state) {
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
BENCHMARK(BareCairo)->Unit(benchmark::kMillisecond);

} // namespace
