#pragma once
// What the last layout pass of a pane decided for one note: where it lies in pane pixels,
// whether it is shown, drawn as a miniature or expanded, and what the drawing policies
// measured for its title.

#include "map/render/TypeaheadName.h"
#include "platform/SRect.h"

#include <memory>

class Node;
struct OpaqueATSUStyle;

class LayoutInfo {
public:
    LayoutInfo() = default;
    explicit LayoutInfo(Node* n) : node(n) {}
    LayoutInfo(const LayoutInfo&) = default;
    // Copies every field; the title style is shared, so each holder keeps it alive.
    LayoutInfo& operator=(const LayoutInfo&) = default;
    LayoutInfo(LayoutInfo&&) = default;
    LayoutInfo& operator=(LayoutInfo&&) = default;
    virtual ~LayoutInfo() = default;

    bool IsAdornment() const;
    bool IsSeparator() const;
    bool IsContainer() const;
    bool IsSelected() const;

    Node* node = nullptr; // not owned
    SRect rect;
    SRect titleRect;
    int arrowSize = 4;
    int visible = 0;
    int inside = 0;
    int expanded = 1;
    int sideBySide = 0;
    int used = 0;
    double chartX = 0.0;
    double chartY = 0.0;
    int titleFontSize = 0;
    std::shared_ptr<OpaqueATSUStyle> titleStyle;
    double scale = 0.0;
    int neighborhood = 1;
    int titleHeight = 0;
    int shift = 0;
    // Read by typeahead when it is stale; no layout pass reads or changes it.
    KeptTypeaheadName typeahead;
};
