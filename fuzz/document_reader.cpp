// Any bytes read as a document file or as a pasted clipping must neither crash nor leak, and
// whatever was read must write out and read back. The first byte picks the mode.

#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolbox::HeadlessDisplay::Get().Reset();
    if (size == 0)
        return 0;
    const bool asDocument = (data[0] & 1) == 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        Larch larch(nullptr);
        Node* root = larch.Root();
        LarchReader reader(root, asDocument ? nullptr : root->YoungestSon(), asDocument);
        if (!reader.Parse(text))
            return 0;
        std::ostringstream written;
        LarchWriter(&larch).Write(written);
        Larch again(nullptr);
        LarchReader second(again.Root(), nullptr, true);
        if (!second.Parse(written.str()))
            std::abort();
    } catch (const LException&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
