/*
 * Builds the pop-up menu of prototypes and applies the user's choice from it. Build fills the menu
 * and a parallel list of notes: item 1 is "none", item 2 a separator, and the prototypes follow
 * from item 3, so item n stands for list entry n - 3. Do takes an item number and sets the
 * prototype of the target notes and the document's default together. It relies on the list left by
 * Build, so Build has to come first.
 */
#include "actions/PrototypeMenu.h"
#include "model/AliasNode.h"
#include "platform/SMenu.h"
#include "support/PrototypeFixture.h"
#include "toolbox/framework/LMenu.h"

#include <memory>

namespace {

// Holds one real menu that the tests fill and read back; items are numbered from 1, as the loops
// below show.
struct PrototypeMenuTest : PrototypeTest {
    // Must stay declared before menu, which is created from its address: members are built in this
    // order and destroyed in reverse.
    LMenu handle{300, "Prototype"};
    std::unique_ptr<SMenu> menu = SMenu::Create(&handle);

    CNode* Prototype(const char* name, Node* parent = nullptr) {
        CNode* n = Make(name, parent);
        n->SetBoolean("IsPrototype", true);
        return n;
    }

    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (int i = 1; i <= menu->GetCount(); ++i)
            items.push_back(menu->GetString(i));
        return items;
    }

    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int i = 1; i <= menu->GetCount(); ++i)
            if (menu->GetMark(i))
                marked.push_back(i);
        return marked;
    }
};

} // namespace

TEST_F(PrototypeMenuTest, ADocumentWithoutPrototypesGivesNoneAndASeparator) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    Make("plain", a);
    // The arguments after the document are the current prototype, the note the menu is for, and
    // the notes that Do will change.
    PrototypeMenu pm(menu.get(), &larch, nullptr, a, NodeVector({a}));
    pm.Build();
    EXPECT_EQ(menu->GetCount(), 2);
    EXPECT_EQ(menu->GetString(1), "none");
    EXPECT_TRUE(pm.GetPrototypeList().empty());
    EXPECT_TRUE(Marked().empty());
    (void)b;
}

TEST_F(PrototypeMenuTest, PrototypesAreListedInTreeOrderSkippingAliasesAndPrivateNotes) {
    CNode* p = Prototype("p");
    CNode* inner = Prototype("inner", p);
    CNode* hidden = Prototype("secret");
    hidden->SetBoolean("Private", true);
    // Since the alias passes the prototype test, it has to be left out for being an alias.
    AliasNode* alias = AliasNode::CreateFor(p);
    ASSERT_TRUE(alias->CanBePrototype()); // the alias reads the original's value
    CNode* q = Prototype("q");

    PrototypeMenu plain(menu.get(), &larch, nullptr, nullptr, NodeVector());
    plain.Build();
    EXPECT_EQ(plain.GetPrototypeList(), (std::vector<Node*>{p, inner, q}));
    // Two fixed items and three prototypes, which puts inner, listed right after its parent, at
    // item 4.
    EXPECT_EQ(Items().size(), 5u);
    EXPECT_EQ(menu->GetString(3), "p");
    EXPECT_EQ(menu->GetString(5), "q");

    PrototypeMenu sheet(menu.get(), &larch, nullptr, nullptr, NodeVector());
    sheet.IncludePrivateNotes(true);
    sheet.Build();
    EXPECT_EQ(sheet.GetPrototypeList(), (std::vector<Node*>{p, inner, hidden, q}));
    EXPECT_EQ(menu->GetCount(), 6); // rebuilt from empty
}

TEST_F(PrototypeMenuTest, TheTargetAndNotesInheritingFromItAreDisabledAndTheCurrentIsMarked) {
    CNode* p = Prototype("p");
    CNode* child = Prototype("child");
    // child inherits from p, so giving p the prototype child would close a circle.
    child->SetPrototype(p, true);
    CNode* other = Prototype("other");
    PrototypeMenu pm(menu.get(), &larch, other, p, NodeVector({p}));
    pm.Build();
    ASSERT_EQ(pm.GetPrototypeList(), (std::vector<Node*>{p, child, other}));
    EXPECT_FALSE(menu->IsEnabled(3)); // the target itself
    EXPECT_FALSE(menu->IsEnabled(4)); // would make a loop
    EXPECT_TRUE(menu->IsEnabled(5));
    // The mark is on item 5: two fixed items, then p, child and other, the current prototype.
    EXPECT_EQ(Marked(), (std::vector<int>{5}));
    EXPECT_EQ(menu->GetMark(5), PrototypeMenu::kCheckMark);
}

TEST_F(PrototypeMenuTest, ACurrentPrototypeThatIsNotListedMarksNothing) {
    CNode* p = Prototype("p");
    p->SetBoolean("Private", true);
    Prototype("q");
    CNode* a = Make("a");
    PrototypeMenu pm(menu.get(), &larch, p, a, NodeVector({a}));
    pm.Build();
    // The private p is left out, so the menu is "none", the separator and q; "none" is not marked
    // in its place.
    EXPECT_EQ(menu->GetCount(), 3);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(PrototypeMenuTest, DoSetsEveryTargetAndTheDefaultPrototype) {
    CNode* p = Prototype("p");
    CNode* q = Prototype("q");
    CNode* a = Make("a");
    CNode* b = Make("b");
    PrototypeMenu pm(menu.get(), &larch, nullptr, a, NodeVector({a, b}));
    pm.Build();

    // Item 4 is list entry 1, which is q.
    pm.Do(4);
    EXPECT_EQ(a->GetPrototype(), q);
    EXPECT_EQ(b->GetPrototype(), q);
    EXPECT_EQ(larch.GetDefaultPrototype(), q);

    // Items outside the list, the separator and no item change nothing.
    for (int item : {0, 2, 5, -1, 99})
        pm.Do(item);
    // With two prototypes the last item is 4, so 5 is the first number past the end.
    EXPECT_EQ(a->GetPrototype(), q);
    EXPECT_EQ(larch.GetDefaultPrototype(), q);

    pm.Do(3);
    EXPECT_EQ(larch.GetDefaultPrototype(), p);
    // "none" clears the default too, not just the targets.
    pm.Do(1);
    EXPECT_EQ(a->GetPrototype(), nullptr);
    EXPECT_EQ(b->GetPrototype(), nullptr);
    EXPECT_EQ(larch.GetDefaultPrototype(), nullptr);
}

TEST_F(PrototypeMenuTest, WithoutAMenuBuildListsNothingAndDoIsHarmless) {
    Prototype("p");
    CNode* a = Make("a");
    PrototypeMenu pm(nullptr, &larch, nullptr, a, NodeVector({a}));
    pm.Build();
    EXPECT_TRUE(pm.GetPrototypeList().empty());
    // Item 3 would be the prototype had the list been filled; with an empty list the number has to
    // be refused.
    pm.Do(3);
    EXPECT_EQ(a->GetPrototype(), nullptr);
    // Both arguments are null, and the call just has to return.
    pm.SetPrototype(static_cast<Node*>(nullptr), nullptr);
}

TEST_F(PrototypeMenuTest, APrototypeNamedInAnyScriptIsListedWhole) {
    // Four characters and a space would be miscounted easily here: the name is eleven bytes of
    // UTF-8, with characters of one, three and four bytes.
    const std::string name = "\xE5\x8E\x9F\xE5\x9E\x8B \xF0\x9F\x93\x9D"; // 原型 📝
    CNode* p = Prototype(name.c_str());
    CNode* a = Make("a");
    PrototypeMenu pm(menu.get(), &larch, p, a, NodeVector({a}));
    pm.Build();
    ASSERT_EQ(menu->GetCount(), 3);
    EXPECT_EQ(menu->GetUTF8String(3), name);
    // Looks behind the wrapper as well, at the text the underlying menu item holds.
    EXPECT_EQ(handle.GetItem(3)->text, name);
}
