// Colour texts come from documents, attribute values and configuration files.

#include "platform/PColor.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    RGBColor out{1, 2, 3};
    if (PColor::FromString(text, out)) {
        const PColor c(out);
        double h, s, v;
        c.ToHSV(h, s, v);
        (void)PColor::HSV(h, s, v).AsString();
    }
    return 0;
}
