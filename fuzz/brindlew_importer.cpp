// Brindlew files are text from another program: importing one under a note of a small
// document must make notes of any bytes, or none, and leave the document whole.

#include "exchange/BrindlewImporter.h"
#include "foundation/SFile.h"
#include "import_file.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzzimport::WriteInput("Captured", reinterpret_cast<const char*>(data), size);
    if (path.empty())
        return 0;
    fuzzimport::SmallDocument document;
    SFile file(FSSpec::FromPath(path));
    (void)BrindlewImporter::IsBrindlewFile(file);
    try {
        BrindlewImporter(file, document.target).Import();
    } catch (const LException&) {
        // The warning alert is not among this program's resources; it comes last.
    }
    volatile long sink = document.Visit();
    (void)sink;
    return 0;
}
