// Text pasted as a new note: the importer of cards, tables and outlines must take any text
// into a fresh document. Inputs are cut to a few kilobytes, which reach every path, so that
// each run stays cheap.

#include "exchange/ImportManager.h"
#include "hypertext/Larch.h"
#include "model/Node.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 8192));
    Larch larch(nullptr);
    Node* note = larch.MakeNode("pasted", larch.Root(), nullptr, 0, 0);
    ImportManager import(text, note);
    return 0;
}
