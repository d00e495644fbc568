// Contact cards pasted or dropped from outside: reading one and filling a note of a fresh
// document from it must take any text.

#include "exchange/VCard.h"
#include "hypertext/Larch.h"
#include "model/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const VCard card(text);
    card.HomeTelephone();
    card.ABUID();
    Larch larch(nullptr);
    Node* note = larch.MakeNode("", larch.Root(), nullptr, 0, 0);
    card.For(note);
    return 0;
}
