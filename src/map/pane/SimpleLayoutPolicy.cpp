/*
 * Fills in the single layout record that a map of one note needs.
 */
#include "map/pane/SimpleLayoutPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

void SimpleLayoutPolicy::Prepare(double scale, const Node* note, LayoutMap& map, const Rect& frame,
                                 int arrowSize) {
    // Without a note the map gets no record.
    if (!note)
        return;
    LayoutInfo* info = ThrowIfNil_(map.CreateFor(note));
    info->node = const_cast<Node*>(note);
    info->visible = note->IsAdornment() ? 0 : 1;
    info->rect = SRect(frame);
    // The title band takes a third of the height in whole pixels: a frame from 10 to 110 gives a
    // band from 10 to 43.
    info->titleRect =
        SRect(frame.left, frame.top, frame.right, frame.top + (frame.bottom - frame.top) / 3);
    info->used = 1;
    info->inside = 0;
    info->sideBySide = 0;
    info->expanded = 0;
    info->scale = scale;
    info->arrowSize = arrowSize;
}

bool SimpleLayoutPolicy::CanLayout(const Node* node) const { return node != nullptr; }
