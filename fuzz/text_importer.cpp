// Text files and their "._" companions come from other machines and archives: the importer
// must make a note of any text and any companion, or none. The input is two bytes giving the
// text's length, the text, and then the companion's bytes.

#include "exchange/TextImporter.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Node.h"
#include "toolbox/sys/AppleDouble.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qffuzz.XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()) ? pattern : "");
    }();
    // Registered after the name, so the folder goes before its name does.
    static const bool removed = std::atexit([] {
                                    std::error_code ignored;
                                    if (!folder.empty())
                                        std::filesystem::remove_all(folder, ignored);
                                }) == 0;
    (void)removed;
    return folder;
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || Folder().empty())
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t length = std::min<std::size_t>(
        (std::size_t(std::uint8_t(input[0])) << 8) | std::uint8_t(input[1]), size - 2);
    const std::string path = Folder() + "/imported";
    Write(path, input.substr(2, length));
    Write(toolbox::AppleDouble::SidecarPath(path), input.substr(2 + length));

    static Larch larch(nullptr);
    SFile file(FSSpec::FromPath(path));
    if (Node* note = TextImporter(file, larch.Root(), nullptr).Import()) {
        (void)note->GetContent()->GetStyleCount();
        (void)note->GetText();
        delete note;
    }
    return 0;
}
