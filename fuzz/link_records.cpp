// The links of pasted text arrive as link record text streams; reading them, and making
// links from what was read, must take any bytes without failing. Guards from documents are
// evaluated on the links made.

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Hypertext model(nullptr);
    Node* a = Node::Create("a", model.Root(), nullptr, 0, 0);
    Node* b = Node::Create("b", model.Root(), a, 0, 0);
    a->SetID(1, "ann");
    b->SetID(2, "9bob");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < 100 && in; ++i) {
        LinkRecord record;
        record.FromStream(in, &model);
        if (!record.mSource)
            continue;
        Link* link = model.CreateLink(record);
        link->GuardSatisfied(record.mName);
        link->IsTextLinkFor(record.mSourceStart);
        std::ostringstream out;
        out << LinkRecord(link);
    }
    return 0;
}
