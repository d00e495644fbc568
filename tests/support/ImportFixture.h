#pragma once
// A document of concrete notes and a folder for the files an import reads, with helpers
// that find the notes an import made.

#include "foundation/SFile.h"
#include "support/PrototypeFixture.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <string>

struct ImportTest : PrototypeTest {
    testsupport::TempFolder folder;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
    }
    void TearDown() override { display().Reset(); }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    // A file of the bytes in the folder.
    SFile File(const std::string& name, const std::string& bytes) const {
        const std::string path = folder / name;
        testsupport::WriteFile(path, bytes);
        return SFile(FSSpec::FromPath(path));
    }
    // The first note of that name below the parent, in outline order; none when there is
    // none.
    static Node* Find(const Node* parent, const std::string& name) {
        for (Node* n = parent->Son(); n; n = n->Brother()) {
            if (n->Name() == name)
                return n;
            if (Node* found = Find(n, name))
                return found;
        }
        return nullptr;
    }
    // How many notes lie on the way down the first children from the note.
    static long Depth(const Node* note) {
        long depth = 0;
        for (const Node* n = note->Son(); n; n = n->Son())
            ++depth;
        return depth;
    }
    // The opening text `depth` times, then the closing text as often.
    static std::string Nested(const std::string& open, const std::string& close, long depth) {
        std::string text;
        text.reserve(std::size_t(depth) * (open.size() + close.size()));
        for (long i = 0; i < depth; ++i)
            text += open;
        for (long i = 0; i < depth; ++i)
            text += close;
        return text;
    }
    std::string KeyAttributes() const {
        return larch.GetAttribute("KeyAttributes")->GetDefaultValueAsString();
    }
};
