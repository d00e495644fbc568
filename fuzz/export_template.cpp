// Templates come from documents and files of others: any bytes parsed as a template and
// rendered for a note must give a page, never a crash, a hang or a command run.

#include "export/ExportTemplate.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"

#include <stdexcept>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// A document from elsewhere: its shell commands are refused.
struct UntrustedLarch : Larch {
    UntrustedLarch() : Larch(nullptr) {}
    bool MayRunCommands() const override { return false; }
};

struct Fixture {
    UntrustedLarch larch;
    Node* book = nullptr;
    Fixture() {
        book = CNode::Create("Book", larch.Root(), nullptr, 0, 0, true);
        Node* intro = CNode::Create("Intro", book, nullptr, 0, 0, true);
        Node* templates = CNode::Create("T", larch.Root(), book, 0, 0, true);
        templates->SetBoolean("IsTemplate", true);
        templates->SetText("[^title^ ^include(child)^]");
        book->Set("HTMLExportTemplate", "/T");
        larch.SetMacro("m", "$1 ^title^");
        // Links for the link lists to walk, one with a title and a web address.
        LinkRecord next;
        next.mSource = book;
        next.mDest = intro;
        next.mName = "next";
        larch.CreateLink(next)->SetTitle("a \"b\" <c>");
        LinkRecord back = next;
        back.mSource = intro;
        back.mDest = book;
        back.mURL = "http://example.com/?a&b";
        larch.CreateLink(back);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture* fixture = new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExportTemplate tmpl(text, nullptr, nullptr);
    std::ostringstream out;
    try {
        tmpl.Export(out, fixture->book, fixture->book, nullptr);
    } catch (const std::runtime_error&) {
        // A pattern of ^contains^ that is no regular expression, or whose matching would
        // run away, ends the export as a failed one; nothing else may end it.
    }
    return 0;
}
