#pragma once
// A fractional context that lets a test read the path drawn into it, in pane pixels: the
// segments as they were added, or flattened into points along the outline.

#include "support/TestContext.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

struct PathRecorder : TestContext {
    using TestContext::TestContext;

    struct Vertex {
        double x, y;
    };
    // "M", "L", "C" (control points, then the end) or "Z", with its points.
    struct Segment {
        std::string kind;
        std::vector<Vertex> points;
    };

    std::vector<Segment> Segments() const { return Read(false); }
    std::vector<Vertex> Outline() const {
        std::vector<Vertex> all;
        for (const Segment& s : Read(true))
            all.insert(all.end(), s.points.begin(), s.points.end());
        return all;
    }
    // The end points of the segments, closings left out.
    std::vector<Vertex> Vertices() const {
        std::vector<Vertex> all;
        for (const Segment& s : Read(false))
            if (!s.points.empty())
                all.push_back(s.points.back());
        return all;
    }

private:
    std::vector<Segment> Read(bool flat) const {
        cairo_t* cr = cg()->Cairo();
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_path_t* path = flat ? cairo_copy_path_flat(cr) : cairo_copy_path(cr);
        cairo_restore(cr);
        std::vector<Segment> out;
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            const cairo_path_data_t* d = &path->data[i];
            static const char* const kKinds[] = {"M", "L", "C", "Z"};
            Segment s{kKinds[d->header.type], {}};
            for (int k = 1; k < d->header.length; ++k)
                s.points.push_back({d[k].point.x, d[k].point.y});
            out.push_back(s);
        }
        cairo_path_destroy(path);
        // Closing leaves the current point at the start again, which the copy shows as a
        // move of its own.
        if (!out.empty() && out.back().kind == "M" && out.size() > 1 &&
            out[out.size() - 2].kind == "Z")
            out.pop_back();
        return out;
    }
};
