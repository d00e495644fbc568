// Mind-map files come from anywhere: reading one under a note of a small document must make
// notes of any bytes, or none, and leave the document whole.

#include "exchange/FreemindReader.h"
#include "foundation/SFile.h"
#include "import_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzzimport::WriteInput("map.mm", reinterpret_cast<const char*>(data), size);
    if (path.empty())
        return 0;
    fuzzimport::SmallDocument document;
    SFile file(FSSpec::FromPath(path));
    FreemindReader reader(document.target);
    reader.ShowErrors(false);
    reader.Parse(file);
    volatile long sink = document.Visit();
    (void)sink;
    return 0;
}
