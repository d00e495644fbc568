#include "toolbox/framework/LDragTask.h"

#include "toolbox/display/Display.h"
#include "toolbox/gfx/QuickDraw.h"

LDragTask::LDragTask(const EventRecord&, const Rect& outline, UInt32, FlavorType flavor,
                     const void* data, SInt32 size, UInt32)
    : mOutline(outline), mFlavor(flavor),
      mData(static_cast<const char*>(data), data && size > 0 ? std::size_t(size) : 0) {
    Point topLeft{outline.top, outline.left}, botRight{outline.bottom, outline.right};
    LocalToGlobal(&topLeft);
    LocalToGlobal(&botRight);
    mOutline = Rect{topLeft.v, topLeft.h, botRight.v, botRight.h};
}

bool LDragTask::DoDrag() {
    toolbox::Display::DragRequest request;
    request.items.push_back({mFlavor, mData});
    request.outline = mOutline;
    return toolbox::Display::Get().Drag(request);
}
