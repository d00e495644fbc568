// The clipboard's text flavour, with its style scrap, pasted as a new note: any bytes must
// make a note or nothing, and the paste must undo and redo. The first two bytes give the
// length of the style scrap that follows them; the rest is the text.

#include "actions/NodePasteAction.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "toolbox/sys/Memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t styleLength = std::min<std::size_t>(size - 2, data[0] << 8 | data[1]);
    StHandleBlock styles(NewHandleFrom(data + 2, styleLength));
    StHandleBlock text(NewHandleFrom(data + 2 + styleLength, size - 2 - styleLength));
    Larch larch(nullptr);
    Node* container = larch.MakeNode("container", larch.Root(), nullptr, 0, 0);
    NodePasteAction paste(text.Get(), styleLength > 0 ? styles.Get() : nullptr, container, nullptr);
    paste.Redo();
    paste.Undo();
    paste.Redo();
    return 0;
}
