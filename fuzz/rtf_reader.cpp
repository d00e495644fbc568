// Reads arbitrary bytes as RTF into a text engine that holds text of its own, then writes
// every flavour of the result and reads its RTF back.

#include "toolbox/text/Engine.h"
#include "toolbox/text/TextUnits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace toolbox::text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine engine;
    engine.Put(0, 0, "before\rafter", kEncodingUTF8, 0, {});
    const std::string rtf(reinterpret_cast<const char*>(data), size);
    engine.Put(6, 7, rtf, kEncodingUTF8, wePutDetectRTF, {});
    for (const auto& o : engine.Model().Objects())
        if (engine.Model().Text()[std::size_t(o.position)] != kObjectUnit)
            std::abort();
    std::string out;
    for (OSType flavor : {FourCC("TEXT"), FourCC("utf8"), FourCC("styl"), FourCC("SOUP"),
                          FourCC("WEru"), FourCC("WEpf"), FourCC("RTF ")})
        engine.StreamRange(0, engine.Length(), flavor, 0, out);
    Engine again;
    again.Put(0, 0, out, kEncodingUTF8, wePutDetectRTF, {});
    if (again.Length() != engine.Length())
        std::abort();
    engine.Undo();
    return 0;
}
