// What note text takes from outside: the movie records of its objects, read and written
// back, and the link text of pasted text, read into links of the note pasted into, whose
// anchors then follow edits the bytes also give. The first byte chooses which.

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "text/FgvWTextView.h"
#include "text/MovieMedia.h"
#include "text/TextLinkManager.h"
#include "text/TextModRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        const MovieMedia movie(bytes);
        if (movie.IsValid()) {
            // Written back, a record reads as itself.
            const MovieMedia again(movie.Encode());
            if (!again.IsValid() || again.Encode() != movie.Encode())
                std::abort();
        }
        return 0;
    }
    Hypertext model(nullptr);
    Node* a = Node::Create("a", model.Root(), nullptr, 0, 0);
    Node* b = Node::Create("b", model.Root(), a, 0, 0);
    a->SetID(1, "ann");
    b->SetID(2, "bob");
    for (const LinkRecord& record :
         FgvWTextView::PastedLinks(bytes, &model, a, TextSpan(3, 10), 20)) {
        if (record.mSource != a || record.mDest == a || record.mDest == nullptr ||
            record.mSourceStart < 3 || record.mSourceLength <= 0 ||
            record.mSourceStart + record.mSourceLength > 20)
            std::abort();
        model.CreateLink(record);
    }
    // Edits at offsets and of sizes the bytes choose: whatever anchors the records brought,
    // they move without ever taking a negative length.
    TextLinkManager manager(&model, nullptr);
    for (std::size_t i = 0; i + 2 < bytes.size() && i < 60; i += 3) {
        const TextModRecord edit(SInt32(static_cast<unsigned char>(bytes[i])) - 8,
                                 SInt32(static_cast<signed char>(bytes[i + 1])),
                                 UInt32(static_cast<unsigned char>(bytes[i + 2])) + 100);
        manager.UpdateInboundLinks(a->InboundLinks(), edit);
        manager.UpdateOutboundLinks(a->OutboundLinks(), edit, (bytes[i + 2] & 1) != 0);
        for (const Link* link : a->OutboundLinks())
            if (link->GetSourceLength() < 0)
                std::abort();
    }
    return 0;
}
