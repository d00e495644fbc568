#include "foundation/AddressChecked.h"
#include "support/ConcreteFixture.h"

#include <string>
#include <vector>

namespace {

// A note class of another size than the plain note's, as a derived class of the program's
// own may be.
struct WideNote : CNode {
    WideNote(const char* name, Node* parent) : CNode(name, parent, parent->YoungestSon(), 0, 0) {
        for (std::size_t i = 0; i < sizeof(extra); ++i)
            extra[i] = char(i);
    }
    bool Intact() const {
        for (std::size_t i = 0; i < sizeof(extra); ++i)
            if (extra[i] != char(i))
                return false;
        return true;
    }
    char extra[72];
};
static_assert(sizeof(WideNote) != sizeof(CNode));

} // namespace

// Plain notes, wider notes, aliases and adornments made side by side, some deleted and made
// again in their place: each keeps its own name, text, original and members throughout.
TEST_F(ConcreteTest, NotesOfEverySizeKeepTheirOwnMemoryThroughDeletesAndRemakes) {
    CNode* original = Make("original");
    constexpr int kCount = 400;
    std::vector<Node*> notes(kCount);
    auto make = [&](int i) {
        const std::string name = "note " + std::to_string(i);
        switch (i % 4) {
        case 0:
            notes[i] = Make(name.c_str());
            break;
        case 1:
            notes[i] = new WideNote(name.c_str(), root);
            break;
        case 2:
            notes[i] = Adorn(root, 3.0 * (i % 100), 0, 2, 1);
            break;
        case 3:
            notes[i] = AliasNode::CreateFor(original);
            return;
        }
        notes[i]->SetName(name);
        notes[i]->SetText(name + " text");
    };
    auto check = [&](int i) {
        const Node* n = notes[i];
        if (i % 4 == 3) {
            EXPECT_EQ(n->Original(), original) << "alias " << i;
            return;
        }
        const std::string name = "note " + std::to_string(i);
        EXPECT_EQ(n->Name(), name);
        EXPECT_EQ(n->GetText(), name + " text");
        if (i % 4 == 1) {
            EXPECT_TRUE(static_cast<const WideNote*>(n)->Intact()) << "note " << i;
        }
    };
    for (int i = 0; i < kCount; ++i)
        make(i);
    void* freed = nullptr;
    for (int i = 0; i < kCount; i += 3) {
        if (i % 4 == 0)
            freed = notes[i];
        delete notes[i];
        notes[i] = nullptr;
    }
    // The last plain note deleted gives its memory to the next one made, except under the
    // address checker, which holds freed memory back to catch late uses.
    CNode* next = Make("next");
    if (QF_ADDRESS_CHECKED)
        EXPECT_NE(static_cast<void*>(next), freed);
    else
        EXPECT_EQ(static_cast<void*>(next), freed);
    for (int i = 0; i < kCount; ++i)
        if (!notes[i])
            make(i);
    for (int i = 0; i < kCount; ++i)
        check(i);
    EXPECT_EQ(next->Name(), "next");
}

// Deleted notes are what this build exists to catch being used: each is an allocation of its
// own there, reported as used after it was freed.
TEST_F(ConcreteTest, ADeletedNoteUsedLaterIsCaughtByTheAddressChecker) {
    if (!QF_ADDRESS_CHECKED)
        GTEST_SKIP() << "only the address checker's build sees it";
    EXPECT_DEATH(
        {
            CNode* gone = Make("gone");
            delete gone;
            // Read as bytes: a call would meet the undefined-behaviour checker first.
            (void)reinterpret_cast<const volatile char*>(gone)[sizeof(void*)];
        },
        "heap-use-after-free");
}
