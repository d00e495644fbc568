// Text pasted as a new note: the importer of cards, tables and outlines must take any text
// into a fresh document. A paste may be large, so inputs of up to a megabyte are taken whole
// (pasted_text.options lets the fuzzer make them that long).

#include "exchange/ImportManager.h"
#include "hypertext/Larch.h"
#include "model/Node.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
constexpr size_t kLargestPaste = 1024 * 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data),
                           std::min<size_t>(size, kLargestPaste));
    Larch larch(nullptr);
    Node* note = larch.MakeNode("pasted", larch.Root(), nullptr, 0, 0);
    ImportManager import(text, note);
    return 0;
}
