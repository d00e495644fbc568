// Text files and their "._" companions come from other machines and archives: the importer
// must make a note of any text and any companion, or none. The input is two bytes giving the
// text's length, the text, and then the companion's bytes.

#include "exchange/TextImporter.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "import_file.h"
#include "model/Content.h"
#include "model/Node.h"
#include "toolbox/sys/AppleDouble.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t length = std::min<std::size_t>(
        (std::size_t(std::uint8_t(input[0])) << 8) | std::uint8_t(input[1]), size - 2);
    const std::string path = fuzzimport::WriteInput("imported", input.data() + 2, length);
    if (path.empty())
        return 0;
    const std::string sidecar = input.substr(2 + length);
    fuzzimport::Write(toolbox::AppleDouble::SidecarPath(path), sidecar.data(), sidecar.size());

    static Larch larch(nullptr);
    SFile file(FSSpec::FromPath(path));
    if (Node* note = TextImporter(file, larch.Root(), nullptr).Import()) {
        (void)note->GetContent()->GetStyleCount();
        (void)note->GetText();
        delete note;
    }
    return 0;
}
