// Reads arbitrary bytes as a sibling-format document into a fresh document: the first two
// bytes give the length of the resource fork that follows them, and the rest is the data
// fork. Every document that reads is saved beside it and read again.
#include "../tests/support/TempFolder.h"
#include "exchange/FgvFile.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/AppleDouble.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

void Put(const std::string& path, const std::string& data, const std::string& resources) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    toolbox::AppleDouble header;
    header.SetResourceFork(resources);
    toolbox::AppleDouble::WriteFor(path, header);
}

std::unique_ptr<Larch> Read(const std::string& path) {
    auto larch = std::make_unique<Larch>(nullptr);
    larch->SetSpecifier(FSSpec::FromPath(path));
    FgvFile::DoRead(larch.get());
    return larch;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static testsupport::TempFolder folder;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t length = size < 2 ? 0 : std::size_t(data[0]) << 8 | data[1];
    const std::string rest = input.substr(std::min<std::size_t>(size, 2));
    const std::string resources = rest.substr(0, std::min(length, rest.size()));
    const std::string fork = rest.substr(resources.size());
    const std::string path = folder.Path() + "/input.fgv";
    Put(path, fork, resources);
    std::unique_ptr<Larch> read;
    try {
        read = Read(path);
    } catch (const LException&) {
        return 0;
    }
    try {
        FgvFile::SafeSave(read.get());
    } catch (const LException&) {
        return 0; // what the format cannot hold, as more notes than its counts take
    }
    Read(path);
    return 0;
}
