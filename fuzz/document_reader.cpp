// Any bytes read as a document file or as a pasted clipping must neither crash nor leak, and
// whatever was read must write out and read back. The first byte picks the mode. A document
// is read both as the parser goes and through the element tree, from memory and from a file:
// each pair gives the same answer, the same warnings and a model that writes the same bytes.
// A clipping, which never carries this run's seal, is also pasted into a trusted document
// whose question goes unanswered: the notes it leaves hold no code.

#include "document/ClippingTrust.h"
#include "document/HypertextDoc.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "foundation/SFile.h"
#include "foundation/XMLReader.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "model/NodeID.h"
#include "model/NodeVector.h"
#include "platform/ResourceReader.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Clock.h"

#include "../tests/support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

namespace {

// What a whole document's read answered, the alerts it showed, and what its model writes.
struct Outcome {
    bool read = false;
    std::size_t shown = 0;
    std::string written;
};

template <typename Read> Outcome ReadDocument(Read read) {
    toolbox::HeadlessDisplay::Get().Reset();
    Larch larch(nullptr);
    LarchReader reader(larch.Root(), nullptr, true);
    Outcome outcome;
    outcome.read = read(reader);
    outcome.shown = toolbox::HeadlessDisplay::Get().Shown().size();
    if (outcome.read) {
        std::ostringstream written;
        LarchWriter(&larch).Write(written);
        outcome.written = written.str();
    }
    return outcome;
}

// The file's read as the parser goes, which may break off late, against the tree's.
void CompareFileReads(const std::string& text) {
    static testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/input.qfn";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const UInt32 numbers = NodeID::last_id;
    const Outcome tree = ReadDocument([&](LarchReader& reader) {
        SFile file(FSSpec::FromPath(path));
        return reader.XMLReader::Parse(file);
    });
    NodeID::last_id = numbers;
    const Outcome streamed = ReadDocument([&](LarchReader& reader) {
        SFile file(FSSpec::FromPath(path));
        return reader.Parse(file);
    });
    NodeID::last_id = numbers;
    if (tree.read != streamed.read || tree.shown != streamed.shown ||
        tree.written != streamed.written)
        std::abort();
}

// The clipping pasted into a trusted document without the user's word: what it made, written
// as a clipping again, holds nothing that would run.
void PasteRefused(const std::string& text) {
    static const bool loaded = LoadResources(QF_RESOURCES "/Resources/interface");
    if (!loaded)
        std::abort();
    toolbox::HeadlessDisplay::Get().Reset();
    HypertextDoc doc(nullptr);
    Larch larch(&doc);
    Node* root = larch.Root();
    LarchReader reader(root, nullptr, false);
    if (!reader.Parse(text))
        return;
    NodeVector made;
    for (Node* note = root->Son(); note; note = note->Brother())
        made.push_back(note);
    std::ostringstream written;
    LarchWriter(&larch).ToClip(written, made);
    XMLReader again;
    if (!again.Parse(written.str()) || again.GetRoot() == nullptr)
        std::abort();
    if (ClippingTrust::CountCode(*again.GetRoot(), &larch) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolbox::HeadlessDisplay::Get().Reset();
    if (size == 0)
        return 0;
    const bool asDocument = (data[0] & 1) == 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Both reads see the same clock and hand out the same fresh numbers.
    toolbox::Clock::Freeze(1000, 1.7e9);
    const UInt32 numbers = NodeID::last_id;
    try {
        std::string tree;
        std::size_t treeShown = 0;
        bool treeRead = false;
        if (asDocument) {
            Larch larch(nullptr);
            LarchReader reader(larch.Root(), nullptr, true);
            treeRead = reader.XMLReader::Parse(text);
            treeShown = toolbox::HeadlessDisplay::Get().Shown().size();
            if (treeRead) {
                std::ostringstream written;
                LarchWriter(&larch).Write(written);
                tree = written.str();
            }
            toolbox::HeadlessDisplay::Get().Reset();
            NodeID::last_id = numbers;
            CompareFileReads(text);
            toolbox::HeadlessDisplay::Get().Reset();
        }
        Larch larch(nullptr);
        Node* root = larch.Root();
        LarchReader reader(root, asDocument ? nullptr : root->YoungestSon(), asDocument);
        const bool read = reader.Parse(text);
        if (asDocument &&
            (read != treeRead || toolbox::HeadlessDisplay::Get().Shown().size() != treeShown))
            std::abort();
        if (!read)
            return 0;
        std::ostringstream written;
        LarchWriter(&larch).Write(written);
        if (asDocument && written.str() != tree)
            std::abort();
        Larch again(nullptr);
        LarchReader second(again.Root(), nullptr, true);
        if (!second.Parse(written.str()))
            std::abort();
        if (!asDocument) {
            NodeID::last_id = numbers;
            PasteRefused(text);
        }
    } catch (const LException&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
