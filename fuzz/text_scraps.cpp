// Pastes or drops arbitrary 'styl' and 'SOUP' scraps with text beside them. The input is
// split at its first two 0xFF bytes into text, style scrap and object soup; the last two
// are read as paragraph formats as well.

#include "toolbox/text/Engine.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace toolbox::text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::size_t a = in.find('\xFF');
    const std::size_t b = a == std::string::npos ? a : in.find('\xFF', a + 1);
    const std::string text = in.substr(0, a);
    const std::string styl = a == std::string::npos ? "" : in.substr(a + 1, b - a - 1);
    const std::string soup = b == std::string::npos ? "" : in.substr(b + 1);

    Engine engine;
    engine.Put(0, 0, "some text\rhere", 0x08000100, 0, {});
    engine.SetSelection(4, 6);
    engine.InsertFlavors({{FourCC("utf8"), text}, {FourCC("styl"), styl}, {FourCC("SOUP"), soup}},
                         0, kUndoPaste);
    engine.InsertFlavors({{FourCC("TEXT"), text}, {FourCC("styl"), styl}}, 0, kUndoDrop);
    engine.Put(1, 3, text, 0, 0, {{FourCC("styl"), styl}, {FourCC("SOUP"), soup}});
    // The paragraph flavours of the native form, from the same bytes.
    engine.Put(0, 2, text, 0x08000100, 0, {{FourCC("WEru"), styl}, {FourCC("WEpf"), soup}});
    std::string out;
    for (OSType flavor : {FourCC("styl"), FourCC("SOUP"), FourCC("RTF ")})
        engine.StreamRange(0, engine.Length(), flavor, 0, out);
    while (engine.Undo() == 0) {
    }
    return 0;
}
