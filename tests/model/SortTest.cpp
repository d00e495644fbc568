#include "model/AttributeValueComparator.h"
#include "model/BasicAttribute.h"
#include "model/LinkRecord.h"
#include "model/Value.h"
#include "support/ConcreteFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct SortedChildren : ConcreteTest {
    CNode* box = Make("box");
    void Child(const char* name, double size, const char* colour) {
        CNode* n = Make(name, box);
        n->SetDouble("Size", size);
        n->Set("Colour", std::string(colour));
    }
};

TEST_F(SortedChildren, NothingToSortAnswersFalse) {
    Child("only", 1, "");
    box->Set("Sort", std::string("Size"));
    EXPECT_FALSE(box->SortNow());
    // Unsorted before the second child comes, or the document would sort it first itself.
    box->Set("Sort", std::string(""));
    Child("second", 0, "");
    EXPECT_FALSE(box->SortNow());
    box->Set("Sort", std::string("NoSuchAttribute"));
    EXPECT_FALSE(box->SortNow());
    EXPECT_EQ(Names(box), (std::vector<std::string>{"only", "second"}));
}

TEST_F(SortedChildren, BackwardNumbersThenSecondaryKeyThenEarlierOrder) {
    Child("a", 2, "red");
    Child("b", 10, "blue");
    Child("c", 2, "blue");
    Child("d", 9, "green");
    Child("e", 2, "blue");
    box->Set("Sort", std::string("Size"));
    box->SetBoolean("SortBackward", true);
    box->Set("SortAlso", std::string("Colour"));
    ASSERT_TRUE(box->SortNow());
    EXPECT_EQ(Names(box), (std::vector<std::string>{"b", "d", "c", "e", "a"}));
    box->Set("SortAlso", std::string("Undefined"));
    box->SetBoolean("SortBackward", false);
    box->SortNow();
    // Ties keep the order they had.
    EXPECT_EQ(Names(box), (std::vector<std::string>{"c", "e", "a", "d", "b"}));
}

TEST_F(SortedChildren, TransformFoldsCaseOnThePrimaryKey) {
    Child("x", 2, "Red");
    Child("y", 1, "red");
    Child("z", 3, "blue");
    box->Set("Sort", std::string("Colour"));
    box->Set("SortTransform", std::string("case-insensitive"));
    box->Set("SortAlso", std::string("Size"));
    box->SortNow();
    // A string comparison under a transform breaks its ties by the untransformed texts, so
    // "Red" and "red" never tie and the secondary key is not reached: capitals first.
    EXPECT_EQ(Names(box), (std::vector<std::string>{"z", "x", "y"}));
}

TEST_F(SortedChildren, OnlyDirectChildrenAreReordered) {
    Child("b", 0, "");
    Child("a", 0, "");
    Node* inner = box->Son();
    Make("z", inner);
    Make("y", inner);
    box->Set("Sort", std::string("Name"));
    box->SortNow();
    EXPECT_EQ(Names(box), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"z", "y"}));
}

TEST(NodeNameComparatorNoCase, IgnoresCaseThenPutsCapitalsFirst) {
    EXPECT_GT(NodeNameComparatorNoCase::Compare("Banana", "apple"), 0);
    EXPECT_LT(NodeNameComparatorNoCase::Compare("Apple", "apple"), 0);
    EXPECT_EQ(NodeNameComparatorNoCase::Compare("same", "same"), 0);
}

TEST_F(ConcreteTest, NameComparatorsPutNullNotesLast) {
    const Node* a = Make("a");
    const Node* none = nullptr;
    NodeNameComparator exact;
    EXPECT_EQ(exact.Compare(&none, &a, 0, 0), 1);
    EXPECT_EQ(exact.Compare(&a, &none, 0, 0), -1);
    const Node* upper = Make("B");
    EXPECT_GT(exact.Compare(&a, &upper, 0, 0), 0);
    EXPECT_LT(NodeNameComparatorNoCase().Compare(&a, &upper, 0, 0), 0);
}

// The computed attributes lend a value that their next request replaces: a sort by any of
// them compares what each note had, never a value the other's fetch took away.
struct SortedByComputedValues : SortedChildren {
    CNode* words = Make("delta", box);
    CNode* parent = Make("bravo", box);
    CNode* linked = Make("charlie", box);
    CNode* deep = Make("alpha", box);

    SortedByComputedValues() {
        words->SetText("one two three four five");
        parent->SetText("x");
        Make("kid", parent);
        Make("kid", parent);
        deep->SetText("alpha beta");
        Make("grandchild", Make("child", deep));
        for (Node* to : {static_cast<Node*>(words), static_cast<Node*>(parent)})
            larch.CreateLink(Link(linked, to, ""));
        larch.CreateLink(Link(words, linked, ""));
        LinkRecord web = Link(linked, root, "");
        web.mURL = "http://example.org/";
        larch.CreateLink(web);
    }
    static LinkRecord Link(Node* from, Node* to, const char* type) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        return r;
    }
};

TEST_F(SortedByComputedValues, EveryCountingAttributeAndTheDisplayNameSortWhatEachNoteHas) {
    const struct {
        const char* attribute;
        std::vector<std::string> order; // from the order made, ties kept
    } cases[] = {
        {"WordCount", {"linked", "parent", "deep", "words"}},
        {"TextLength", {"linked", "parent", "deep", "words"}},
        {"ChildCount", {"words", "linked", "deep", "parent"}},
        {"DescendantCount", {"words", "linked", "parent", "deep"}},
        {"OutboundLinkCount", {"parent", "deep", "words", "linked"}},
        {"InboundLinkCount", {"deep", "words", "parent", "linked"}},
        {"WebLinkCount", {"words", "parent", "deep", "linked"}},
        {"OutlineDepth", {"words", "parent", "linked", "deep"}},
        {"SiblingOrder", {"words", "parent", "linked", "deep"}},
        {"DisplayName", {"deep", "parent", "linked", "words"}},
    };
    const std::map<std::string, std::string> named = {
        {"words", "delta"}, {"parent", "bravo"}, {"linked", "charlie"}, {"deep", "alpha"}};
    for (const auto& c : cases) {
        // Back to the order made before each sort.
        box->Set("Sort", std::string(""));
        for (Node* n : {static_cast<Node*>(words), static_cast<Node*>(parent),
                        static_cast<Node*>(linked), static_cast<Node*>(deep)})
            n->DoMoveToInternal(box, box->YoungestSon(), 0, 0);
        box->Set("Sort", std::string(c.attribute));
        box->SortNow();
        std::vector<std::string> want;
        for (const std::string& role : c.order)
            want.push_back(named.at(role));
        EXPECT_EQ(Names(box), want) << c.attribute;
    }
    // The places in the outline, backward.
    larch.UpdateOutlineOrder();
    box->Set("Sort", std::string("OutlineOrder"));
    box->SetBoolean("SortBackward", true);
    box->SortNow();
    EXPECT_EQ(Names(box), (std::vector<std::string>{"delta", "charlie", "bravo", "alpha"}));
}

TEST_F(SortedChildren, AStringThatLooksTaggedStillSortsAsText) {
    // Held for the comparison, "Long[9]" stays the text it is and sorts among texts.
    Child("a", 0, "Long[9]");
    Child("b", 0, "Date[x]");
    Child("c", 0, "A");
    box->Set("Sort", std::string("Colour"));
    box->SortNow();
    EXPECT_EQ(Names(box), (std::vector<std::string>{"c", "b", "a"}));
}

namespace {

// A stored attribute that counts how often a note's value is asked for.
struct CountedAttribute : BasicAttribute {
    using BasicAttribute::BasicAttribute;
    mutable int asked = 0;
    const Value* ValueFor(const Node* note) const override {
        ++asked;
        return BasicAttribute::ValueFor(note);
    }
};

} // namespace

// Sorting fetches each child's values once, not at every comparison, and leaves the order a
// stable sort by the comparison gives, ties and the secondary key included; children
// already in order are only compared with their neighbours.
TEST_F(SortedChildren, EachChildsValuesAreFetchedOnceAndTheOrderIsTheComparisons) {
    Props* props = larch.Attributes();
    auto* counted =
        new CountedAttribute("Counted", props->GetAttribute("User"), true, Attribute::kNumberType);
    props->AddAttribute(counted);
    constexpr int kChildren = 300;
    for (int i = 0; i < kChildren; ++i) {
        CNode* n = Make(("n" + std::to_string(i)).c_str(), box);
        n->SetDouble("Counted", double((i * 7919) % 37)); // many ties
        n->Set("Colour", std::string(i % 3 ? "red" : "blue"));
    }
    box->Set("Sort", std::string("Counted"));
    box->Set("SortAlso", std::string("Colour"));
    box->SetBoolean("SortBackward", true);
    // What a stable sort with the comparison itself gives.
    std::vector<Tree*> expected;
    for (Node* child = box->Son(); child; child = child->Brother())
        expected.push_back(child);
    std::stable_sort(
        expected.begin(), expected.end(),
        AttributeValueComparator(counted, props->GetAttribute("Colour"), true, false, "", ""));
    // What one fetch of a note's value asks of the attribute.
    counted->asked = 0;
    { const StValue once(box->Son()->Get(counted)); }
    const int perFetch = counted->asked;
    ASSERT_GT(perFetch, 0);
    counted->asked = 0;
    ASSERT_TRUE(box->SortNow());
    // Once for the sort, once more as the document looks at the new order after the change
    // is told: never at every comparison.
    EXPECT_EQ(counted->asked, 2 * kChildren * perFetch);
    std::vector<Tree*> sorted;
    for (Node* child = box->Son(); child; child = child->Brother())
        sorted.push_back(child);
    EXPECT_EQ(sorted, expected);
    // Sorted again, nothing moves: one look at each value again.
    counted->asked = 0;
    EXPECT_FALSE(box->SortNow());
    EXPECT_EQ(counted->asked, kChildren * perFetch);
}

// A sort that moves nothing relinks nothing: the tree keeps its shape, and what is numbered
// by it (outline order) stays valid; one that moves children changes the shape.
TEST_F(SortedChildren, OnlyASortThatMovesChildrenChangesTheTreesShape) {
    Child("a", 1, "");
    Child("b", 2, "");
    Child("c", 3, "");
    box->Set("Sort", std::string("Size"));
    const unsigned long long shape = Tree::ShapeGeneration();
    EXPECT_FALSE(box->SortNow());
    EXPECT_EQ(Tree::ShapeGeneration(), shape);
    box->SetBoolean("SortBackward", true);
    ASSERT_TRUE(box->SortNow());
    EXPECT_NE(Tree::ShapeGeneration(), shape);
    EXPECT_EQ(Names(box), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(box->Son()->ElderBrother(), nullptr);
    EXPECT_EQ(box->YoungestSon()->Name(), "a");
    EXPECT_EQ(box->YoungestSon()->ElderBrother()->Name(), "b");
}
