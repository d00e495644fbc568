#pragma once
// The fuzz targets of the file importers write their input to a file of a folder of their
// own, which goes when the program ends, and import it under a note of a small document.

#include "hypertext/Larch.h"
#include "model/Node.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzimport {

inline const std::string& Folder() {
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

inline void Write(const std::string& path, const char* bytes, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, std::streamsize(size));
}

// The bytes as the file of that name in the folder; empty when there is no folder.
inline std::string WriteInput(const std::string& name, const char* bytes, std::size_t size) {
    if (Folder().empty())
        return {};
    const std::string path = Folder() + "/" + name;
    Write(path, bytes, size);
    return path;
}

// A document with a note beside the one the file goes under, both read back afterwards.
struct SmallDocument {
    Larch larch{nullptr};
    Node* before = larch.MakeNode("before", larch.Root(), nullptr, 0, 0);
    Node* target = larch.MakeNode("target", larch.Root(), before, 1, 1);

    // Every note below the root, visited without recursion.
    long Visit() const {
        long count = 0;
        for (Node* n = larch.Root()->Son(); n; n = n->Next()) {
            (void)n->Name();
            (void)n->GetText();
            ++count;
        }
        return count;
    }
};

} // namespace fuzzimport
