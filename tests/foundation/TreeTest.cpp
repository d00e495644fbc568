/*
 * Builds small trees of named nodes and checks their links after walking, measuring, moving,
 * unhooking and sorting. A Forest owns the nodes while the tree calls only relink them, so a node
 * can change father without changing owner. Short strings of names stand for the order of sons or
 * of a walk, which makes a wrong link show as a wrong letter. Later steps in a test build on the
 * shape the earlier ones left.
 */
#include "foundation/Tree.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

struct Item : TTree<Item*> {
    explicit Item(std::string n, int k = 0) : name(std::move(n)), key(k) {}
    std::string name;
    int key;
};

// Only keys are compared, so nodes with equal keys tie and a stable sort must keep their order.
// The casts hold because the nodes sorted here are Items.
struct ByKey : TreeComparison {
    bool operator()(const Tree* a, const Tree* b) const override {
        return static_cast<const Item*>(a)->key < static_cast<const Item*>(b)->key;
    }
};

// Owns the items of a test; the tree itself owns nothing.
struct Forest {
    // A deque leaves its elements in place when it grows at the end. A vector would move them and
    // break the links and pointers between nodes.
    std::deque<Item> items;
    // A new son goes last, so sons stand in the order they were made. Without a father the node
    // starts as a root of its own.
    Item* Make(const std::string& name, Item* father = nullptr, int key = 0) {
        Item* item = &items.emplace_back(name, key);
        if (father)
            father->AddSon(item);
        return item;
    }
};

std::string Sons(const Item* t) {
    std::string out;
    for (Item* s = t->Son(); s; s = s->Brother())
        out += s->name;
    return out;
}

// The walk ends with the tree, not with the subtree of its start: from d it goes on to e, then b,
// c, f and g.
std::string Forward(Item* from) {
    std::string out;
    for (Item* t = from; t; t = t->Next())
        out += t->name;
    return out;
}

std::string Backward(Item* from) {
    std::string out;
    for (Item* t = from; t; t = t->Previous())
        out += t->name;
    return out;
}

/*
      r
    / | \
   a  b  c
  / \    |
 d   e   f
         |
         g
*/
struct TreeTest : ::testing::Test {
    // Members are initialized in the order declared, so the forest comes first and each father
    // before its sons.
    Forest f;
    Item* r = f.Make("r");
    Item* a = f.Make("a", r);
    Item* b = f.Make("b", r);
    Item* c = f.Make("c", r);
    Item* d = f.Make("d", a);
    Item* e = f.Make("e", a);
    Item* ff = f.Make("f", c);
    Item* g = f.Make("g", ff);
};

TEST_F(TreeTest, WalksPreOrderBothWaysAndStaysInsideItsTree) {
    Item* outside = f.Make("x");
    r->AddBrother(outside); // a root's brother is not part of the walk from the root's sons
    EXPECT_EQ(Forward(a), "adebcfg");
    EXPECT_EQ(Backward(g), "gfcbedar");
    EXPECT_EQ(r->Previous(), nullptr);
    EXPECT_EQ(Forward(d), "debcfg");
}

// The end is the next node outside the subtree. e has no younger brother, so the search climbs to
// a and finds b; c is the last son of a root, so nothing follows.
TEST_F(TreeTest, AWalkOfASubtreeEndsWhereItsDescendantsEnd) {
    const struct {
        Item* top;
        Item* end;
    } cases[] = {{a, b}, {d, e}, {e, b}, {c, nullptr}, {g, nullptr}, {r, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(c.top->AfterDescendants(), c.end) << c.top->name;
}

// Depth counts levels including the node's own, so a leaf has 1 and c, f, g make 3. Descendants
// leaves the node out (7 of 8), while IsDescendedFrom counts a node as its own descendant.
TEST_F(TreeTest, MeasuresItself) {
    EXPECT_EQ(r->ChildCount(), 3);
    EXPECT_EQ(r->Descendants(), 7);
    EXPECT_EQ(d->Descendants(), 0);
    EXPECT_EQ(d->Depth(), 1);
    EXPECT_EQ(c->Depth(), 3);
    EXPECT_EQ(r->Depth(), 4);
    EXPECT_EQ(c->CountElderSiblings(), 2);
    EXPECT_EQ(r->YoungestSon(), c);
    EXPECT_EQ(b->YoungestSon(), nullptr);
    EXPECT_TRUE(g->IsDescendedFrom(c));
    EXPECT_TRUE(g->IsDescendedFrom(g));
    EXPECT_FALSE(g->IsDescendedFrom(a));
    EXPECT_TRUE(r->Validate());
    std::vector<Tree*> seen;
    EXPECT_TRUE(r->ValidateInternal(seen));
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(TreeTest, AddingMovesANodeWithItsSons) {
    b->AddSon(a);
    EXPECT_EQ(Sons(r), "bc");
    EXPECT_EQ(Sons(b), "a");
    EXPECT_EQ(Sons(a), "de");
    EXPECT_EQ(a->Father(), b);
    EXPECT_EQ(a->ElderBrother(), nullptr);
    EXPECT_EQ(b->ElderBrother(), nullptr);

    // Adding a node to itself, as son or brother, must change nothing, or it would become its own
    // ancestor or neighbour.
    r->AddSon(r);
    b->AddBrother(b);
    EXPECT_EQ(Sons(r), "bc");

    // g was the only son of ff, so the move must also clear ff's link to it.
    r->AddFirstSon(g);
    EXPECT_EQ(Sons(r), "gbc");
    EXPECT_EQ(Sons(ff), "");
    c->AddElderBrother(d);
    EXPECT_EQ(Sons(r), "gbdc");
    g->AddElderBrother(e); // a first son inserts through its father
    EXPECT_EQ(Sons(r), "egbdc");
    // a moves out from under b to stand right after it: a new brother takes the place directly
    // behind, not the end of the list.
    b->AddBrother(a);
    EXPECT_EQ(Sons(r), "egbadc");
    EXPECT_EQ(a->Father(), r);
    EXPECT_EQ(d->ElderBrother(), a);

    std::vector<Tree*> seen;
    EXPECT_TRUE(r->ValidateInternal(seen));
    EXPECT_EQ(Forward(r), "regbadcf");
}

TEST_F(TreeTest, UnhookRelinksTheNeighbours) {
    b->Unhook();
    EXPECT_EQ(Sons(r), "ac");
    EXPECT_EQ(c->ElderBrother(), a);
    EXPECT_EQ(a->Brother(), c);
    EXPECT_TRUE(b->IsRoot());

    // a was the first son, so the father's own link has to pass to c, which then has no elder
    // brother.
    a->Unhook();
    EXPECT_EQ(r->Son(), c);
    EXPECT_EQ(c->ElderBrother(), nullptr);
    EXPECT_EQ(Sons(a), "de"); // the sons stay

    Item* lone = f.Make("l");
    lone->Unhook();
    EXPECT_EQ(lone->Father(), nullptr);

    Item* orphan = f.Make("o");
    orphan->AddElderBrother(d); // neither elder brother nor father: nothing
    EXPECT_EQ(d->Father(), a);
}

TEST(Tree, ValidationFindsBrokenLinks) {
    Forest f;
    Item* r = f.Make("r");
    Item* a = f.Make("a", r);
    Item* b = f.Make("b", r);
    // The list holds the nodes already met. With b in it from the start, meeting b under r counts
    // as a second visit, as in a tree with a loop.
    std::vector<Tree*> seen{b};
    EXPECT_FALSE(r->ValidateInternal(seen));

    Item* stray = f.Make("s");
    stray->AddSon(a); // a leaves r; r's list stays consistent
    // Nodes left from the first run would again count as met twice.
    seen.clear();
    EXPECT_TRUE(r->ValidateInternal(seen));
    EXPECT_EQ(r->Son(), b);
}

// r's sons x, a, y, b have keys 2, 1, 2, 1 and come out as a, b, x, y: each pair with equal keys
// keeps its order.
TEST(Tree, SortIsStableAndCoversTheSubtree) {
    Forest f;
    Item* r = f.Make("r");
    Item* x = f.Make("x", r, 2);
    Item* a = f.Make("a", r, 1);
    f.Make("y", r, 2);
    f.Make("b", r, 1);
    f.Make("q", x, 9);
    f.Make("p", x, 3);
    f.Make("n", a, 5);
    f.Make("m", a, 4);

    Item* copy = f.Make("k");
    x->SortChildren(TreeComparator(new ByKey)); // only x's sons
    EXPECT_EQ(Sons(x), "pq");
    EXPECT_EQ(Sons(a), "nm");

    // byKey is used once more at the end, so the comparison must outlast a sort through its copy.
    TreeComparator byKey(new ByKey);
    TreeComparator shared = byKey;
    r->Sort(shared);
    EXPECT_EQ(Sons(r), "abxy");
    EXPECT_EQ(Sons(a), "mn");
    EXPECT_EQ(Forward(r), "ramnbxpqy");
    EXPECT_EQ(Backward(r->YoungestSon()), "yqpxbnmar");
    std::vector<Tree*> seen;
    EXPECT_TRUE(r->ValidateInternal(seen));
    copy->SortChildren(byKey); // no sons: nothing
}

// One stack frame per level or per brother could exhaust the stack at 100000 nodes. The wide list
// is built in falling key order, so the sort has to reverse it completely.
TEST(Tree, LongChainsAndSiblingListsNeedNoDeepStack) {
    Forest f;
    Item* r = f.Make("r");
    Item* chain = r;
    for (int i = 0; i < 100000; ++i)
        chain = f.Make("c", chain);
    Item* wide = f.Make("w");
    for (int i = 0; i < 100000; ++i)
        wide->AddFirstSon(f.Make("s", nullptr, i)); // AddSon walks to the last son each time
    EXPECT_EQ(r->Depth(), 100001);
    EXPECT_EQ(r->Descendants(), 100000);
    wide->Sort(TreeComparator(new ByKey));
    EXPECT_EQ(static_cast<Item*>(wide->Son())->key, 0);
    EXPECT_EQ(static_cast<Item*>(wide->YoungestSon())->key, 99999);
}

} // namespace

// The youngest son is kept, not searched for: every way of adding, moving, unhooking and
// sorting leaves it the last of the sons.
TEST(Tree, KeepsTheYoungestSonThroughEveryChange) {
    Forest f;
    Item* top = f.Make("top");
    Item* other = f.Make("other");
    // Finds the last son by following the brothers and compares it with the kept one; without sons
    // both must be null.
    auto check = [](Item* father) {
        Item* last = nullptr;
        for (Item* s = father->Son(); s; s = s->Brother())
            last = s;
        return father->YoungestSon() == last;
    };
    Item* a = f.Make("a", top, 3);
    Item* b = f.Make("b", top, 1);
    EXPECT_TRUE(check(top));
    Item* c = f.Make("c", nullptr, 2);
    b->AddBrother(c); // after the youngest
    EXPECT_EQ(top->YoungestSon(), c);
    Item* d = f.Make("d", nullptr, 0);
    top->AddFirstSon(d);
    a->AddElderBrother(f.Make("e", nullptr, 4));
    EXPECT_TRUE(check(top));
    c->Unhook(); // the youngest goes
    EXPECT_EQ(top->YoungestSon(), b);
    other->AddSon(b); // moved to another father
    EXPECT_TRUE(check(top));
    EXPECT_TRUE(check(other));
    // The keys of d, e and a are 0, 4 and 3, so the sort makes e the youngest in place of a.
    top->SortChildren(TreeComparator(new ByKey));
    EXPECT_EQ(Sons(top), "dae");
    EXPECT_TRUE(check(top));
    for (Item* s = top->Son(); s;) {
        // Unhooking cuts the node from its brothers, so the next one is read first.
        Item* next = s->Brother();
        s->Unhook();
        s = next;
    }
    EXPECT_EQ(top->YoungestSon(), nullptr);
    top->AddBrother(f.Make("lone")); // brothers of a node without a father
    EXPECT_EQ(top->YoungestSon(), nullptr);
}
