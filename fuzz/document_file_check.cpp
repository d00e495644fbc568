// Any bytes in a file that is opened: telling whether it can be a document must neither
// crash nor leak, must answer the same twice, and an empty file is told as empty.

#include "document/DocumentFileCheck.h"
#include "foundation/SFile.h"

#include "import_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzzimport::WriteInput("opened.wisp", reinterpret_cast<const char*>(data), size);
    if (path.empty())
        return 0;
    SFile file(FSSpec::FromPath(path));
    const std::string first = DocumentFileCheck::Unopenable(file) +
                              DocumentFileCheck::NeitherDocumentNorText(file);
    const std::string again = DocumentFileCheck::Unopenable(file) +
                              DocumentFileCheck::NeitherDocumentNorText(file);
    if (first != again)
        std::abort();
    if (size == 0 && DocumentFileCheck::Unopenable(file) != "it is empty")
        std::abort();
    return 0;
}
