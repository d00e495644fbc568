// Any bytes read as a document and then settled as an open settles it must neither crash,
// hang nor leak: the model's checks, every rule once, one pass of every agent (whose new
// aliases meet their container's OnAdd action), the OnAdd action of every note's container,
// and every note's display expression. No command line runs: the model refuses them, as the
// model of a document from elsewhere does until its user agrees.

#include "document/HypertextDoc.h"
#include "document/LarchReader.h"
#include "document/RuleManager.h"
#include "hypertext/AgentManager.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace {

class RefusingLarch : public Larch {
public:
    explicit RefusingLarch(HypertextDoc* document) : Larch(document) {}
    bool MayRunCommands() const override { return false; }
};

// Up to `steps` notes in outline order, each the one after the last as the tree now stands:
// the actions may move notes about, never past the count.
template <typename Visit> void Walk(Hypertext* model, long steps, Visit visit) {
    for (Node* note = model->Root(); note && steps-- > 0; note = note->Next())
        visit(note);
}

void Settle(HypertextDoc& document) {
    Hypertext* model = document.GetHypertext();
    model->Validate();
    RuleManager(&document).RunAll();
    AgentManager().UpdateAll(&document);
    long notes = 0;
    Walk(model, 1L << 30, [&](Node*) { ++notes; });
    Walk(model, notes, [](Node* note) {
        if (Node* container = note->Father())
            note->OnAddAction(container);
    });
    Walk(model, notes, [](Node* note) { (void)note->DisplayName(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolbox::HeadlessDisplay::Get().Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A document object of its own for each input: nothing it keeps about one model's notes
    // (queued changes, undo steps) may reach the next.
    HypertextDoc document(nullptr);
    try {
        document.SetFile(std::make_unique<RefusingLarch>(&document));
        LarchReader reader(document.GetHypertext()->Root(), nullptr, true);
        if (reader.Parse(text))
            Settle(document);
    } catch (const LException&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
