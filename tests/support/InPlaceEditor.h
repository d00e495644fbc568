#pragma once
// The window's in-place editor, as a window resource would make it: editable, selectable,
// wrapping, on white, under the pane id the map pane looks for.

#include "map/pane/MapPane.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LView.h"
#include "windows/text/Editor.h"

#include <memory>

namespace testsupport {

template <class Window> Editor* AddInPlaceEditor(Window& window) {
    LHandleStream data;
    data << UInt16(textAttr_Editable | textAttr_Selectable | textAttr_WordWrap) << SInt16(0)
         << SInt16(0) << UInt32(1u << 8) << UInt16(0xFFFF) << UInt16(0xFFFF) << UInt16(0xFFFF);
    data.SetMarker(0);
    auto* editor = static_cast<Editor*>(window.AddSubPane(
        std::make_unique<Editor>(MapPane::editorPaneID, Rect{0, 0, 20, 100}, &window, data)));
    editor->FinishCreate();
    return editor;
}

} // namespace testsupport
