// Pictures come inside documents and pasted text: drawing one must never fault.

#include "platform/SRect.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto canvas = std::make_shared<toolbox::Canvas>(64, 64);
    static GrafPort port(canvas);
    StGrafPortSaver saver(&port);
    Handle picture = NewHandleFrom(data, size);
    SRect(-10, 5, 50, 40).DrawPicture(picture);
    DisposeHandle(picture);
    return 0;
}
