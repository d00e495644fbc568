// Pastes arbitrary bytes as the private note-and-link record stream into a small document
// with one note outside the paste.

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/ClipboardReader.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    toolbox::HeadlessDisplay::Get().Reset();
    HypertextDoc doc(nullptr);
    Hypertext* model = doc.GetHypertext();
    Node* outside = model->MakeNode("outside", model->Root(), nullptr, 0, 0);
    outside->SetID(7, "maker");
    StHandleBlock bytes(NewHandleFrom(data, size));
    ClipboardReader reader(bytes.Get(), model->Root(), outside);
    return 0;
}
