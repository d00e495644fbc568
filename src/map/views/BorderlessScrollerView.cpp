/*
 * Registers a maker under class_ID, so that a pane resource of that class becomes a
 * BorderlessScrollerView with the resource's ID and frame.
 */
#include "map/views/BorderlessScrollerView.h"

#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

void BorderlessScrollerView::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        class_ID, [](const toolbox::PaneResource& r, LCommander*) {
            return std::make_unique<BorderlessScrollerView>(r.paneID, r.frame);
        });
}
