#pragma once
// What the map benchmarks paint through: a pane's answers for the map painter (the
// application map's look, plain links, a white background) over an image of the pane's size,
// and the timing of two kinds of work side by side so that their ratio comes from one run.

#include "hypertext/Hypertext.h"
#include "map/pane/MapScale.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapCanvas.h"
#include "map/render/PlainLinkPolicy.h"
#include "map/render/Scalable.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/MapPolicy.h"

#include <chrono>
#include <memory>

namespace bench {

constexpr double kMapScale = 36.0;

struct MapZoom : Scalable {
    double MinScale() const override { return 0.0; }
    double StandardScale() const override { return kMapScale; }
};

struct MapSettings : MapPolicy {
    MapSettings() : MapPolicy(nullptr) {}
    bool DrawingLinks() const override { return true; }
    PColor MapBackgroundColor() const override { return PColor::White(); }
    int GetTextSize() const override { return 12; }
};

// The pane as the painter sees it, over an image of the given size.
struct MapSurface : MapCanvas {
    MapSurface(int width, int height, Hypertext* document, LayoutMap* layout)
        : layer(width, height), dc(&layer), port(std::make_shared<toolbox::Canvas>(width, height)),
          grafPort(port, Point{}), saver(&grafPort), hypertext(document), map(layout) {}

    CGLayer layer;
    QuartzDC dc;
    std::shared_ptr<toolbox::Canvas> port;
    GrafPort grafPort;
    StGrafPortSaver saver;
    LarchMapDrawingPolicy drawing;
    MapSettings settings;
    PlainLinkPolicy links;
    MapZoom zoom;
    std::shared_ptr<MapScale> scale = std::make_shared<MapScale>(&zoom, 5);
    Hypertext* hypertext;
    LayoutMap* map;

    DrawingPolicy* GetDrawingPolicy() const override {
        return const_cast<LarchMapDrawingPolicy*>(&drawing);
    }
    MapPolicy* GetMapPolicy() const override { return const_cast<MapSettings*>(&settings); }
    LinkPolicy* GetLinkPolicy() const override { return const_cast<PlainLinkPolicy*>(&links); }
    std::shared_ptr<MapScale> GetMapScale() const override { return scale; }
    void SetBackgroundColor(const PColor& c) override { c.Background(); }
    void ApplyForeAndBackColors() override {}
    bool IsOnDuty() const override { return true; }
    ColumnLayout* GetColumnLayout() const override { return nullptr; }
    Node* GetParent() const override { return hypertext->Root(); }
    Hypertext* GetHypertext() const override { return hypertext; }
    LayoutInfo* FindInfoFor(const Node* n) const override { return map->Get(n); }
    DC* GetDC() const override { return const_cast<QuartzDC*>(&dc); }
};

inline LayoutInfo* PlaceOnMap(LayoutMap& map, Node* note, const SRect& r) {
    LayoutInfo* info = map.CreateFor(note);
    info->rect = r;
    info->visible = 1;
    info->scale = kMapScale;
    return info;
}

// Links the notes and routes the link between their places on the map.
inline std::unique_ptr<LinkInfo> JoinOnMap(Hypertext& document, LayoutMap& map, LinkPolicy& router,
                                           Node* from, Node* dest) {
    LinkRecord record;
    record.mSource = from;
    record.mDest = dest;
    Link* link = document.CreateLink(record);
    auto info = std::make_unique<LinkInfo>(link, kMapScale, 4, LinkInfo::kFull, 0);
    info->fromRect = map.Get(from)->rect;
    info->toRect = map.Get(dest)->rect;
    router.Layout(*info);
    return info;
}

template <typename Work> double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
