#pragma once
// A map pane that records what its layout pass tells it and answers with the policies and
// margins a test gives it; a drawing policy whose parts a test scripts; and a document of
// concrete notes with a layout map to place them in.

#include "map/pane/MapPane.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/MapLayoutInterface.h"
#include "model/LinkRecord.h"
#include "platform/SPortPoint.h"
#include "support/ConcreteFixture.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Failures name the edges rather than the bytes.
inline void PrintTo(const SRect& r, std::ostream* out) { *out << r.ToString(); }

struct RecordingPane : MapPane {
    struct Bounds {
        SRect image;
        long dh, dv;
    };
    std::vector<Bounds> bounds;
    int margin = -1;
    int bottom = 0;
    DrawingPolicy* drawing = nullptr;
    LayoutPolicy* layout = nullptr;

    void NewBounds(const SRect& image, long dh, long dv) override {
        bounds.push_back({image, dh, dv});
    }
    int GetMargin() const override { return margin; }
    int BottomMargin() const override { return bottom; }
    DrawingPolicy* GetDrawingPolicy() const override { return drawing; }
    LayoutPolicy* GetLayoutPolicy() const override { return layout; }

    int GetScaleSetting() const override { return 5; }
    void SetScale(int, bool) override {}
    void GetScrollPosition(SPoint32& p) const override { p = SPoint32{}; }
    void ScrollToRememberedPlace() override {}
    void DontRecordScroll(bool) override {}
    bool ScrollTo(const Node*, bool) override { return true; }
    bool IsExpanded(const Node*) const override { return true; }
    void ExpandNode(Node*, bool, bool) override {}
};

// Title part inside a record's title rectangle, body elsewhere on it; a test may answer
// otherwise for chosen records.
struct ScriptedDrawing : DrawingPolicy {
    int background = 3;
    std::function<int(const LayoutInfo*, const SPoint&)> part;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override {
        if (part)
            return part(info, p);
        if (!info)
            return background;
        return info->titleRect.PtInRect(p) ? kTitlePart : kBodyPart;
    }
    int BackgroundPart() const override { return background; }
};

struct RenderTest : ConcreteTest {
    LayoutMap map;
    // Deleted notes, which the document no longer holds, kept until the test ends.
    std::vector<std::unique_ptr<Node>> deleted;

    void Delete(Node* note) {
        note->Hide(true);
        deleted.emplace_back(note);
    }

    LayoutInfo* Place(Node* note, int left, int top, int right, int bottom, bool inside = false) {
        LayoutInfo* info = map.CreateFor(note);
        info->rect = SRect(left, top, right, bottom);
        info->visible = 1;
        info->inside = inside ? 1 : 0;
        return info;
    }
    static SLocalPoint At(int x, int y) { return SLocalPoint(nullptr, SPoint(x, y)); }
    Link* Join(Node* from, Node* to, const std::string& type = "") {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        return larch.CreateLink(r);
    }
};
