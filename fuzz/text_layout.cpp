// Any text laid out: pasted or dropped text reaches the layout as UTF-16 with lone
// surrogates, control units, CRs and objects anywhere. Every offset maps to a point and
// back, ranges map to rectangles, and the arrows walk the text, all without a fault.

#include "toolbox/gfx/Region.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
constexpr size_t kLongest = 64 * 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte picks the wrap width (0: none), the rest is big-endian UTF-16.
    const SInt32 width = data[0] * 4;
    const std::string text(reinterpret_cast<const char*>(data + 1), std::min(size - 1, kLongest));
    const LongRect dest{0, 0, 0, width}, view{0, 0, 100, std::max<SInt32>(width, 50)};
    WEReference we = nullptr;
    if (WENew(&dest, &view, 1, &we) != noErr)
        return 0;
    we->Put(0, 0, text, toolbox::text::kEncodingUnicode, 0, {});
    const SInt32 length = WEGetTextLength(we);
    for (SInt32 o = 0; o <= std::min<SInt32>(length, 400); ++o) {
        LongPt p;
        SInt16 h = 0;
        WEGetPoint(o, o % 2 ? 50 : -50, &p, &h, we);
        SInt8 edge = 0;
        WEGetOffset(&p, &edge, we);
    }
    delete WEGetHiliteRgn(0, length, we);
    for (char16_t key : {u'\x1D', u'\x1F', u'\x1C', u'\x1E', u'x', u'\r', u'\b'})
        WEKey(key, 0x0800, we);
    WEDispose(we);
    return 0;
}
