/*
 * Evaluates group, position and containment expressions against the fixture's small tree and
 * compares the text that comes back. Truth is written "true" and falsehood as the empty string, so
 * an expected "" can mean a failed test, an empty group or a designator that finds no note. The
 * expressions run through Eval and ExpectAll, except for one assignment, which is applied as an
 * action and then read back from the note it changed.
 */
#include "FunctionFixture.h"

namespace {

// Cherry is left without a Size on purpose: it adds nothing to a sum and fails $Size>0, which is
// what separates the "every" cases from the "any" cases.
struct CollectFunctions : FunctionTest {
    // The base class is built before this initialiser runs, so apple already exists here. Seed
    // gives the tree a third level, needed to tell children from descendants.
    CNode* seed = Make("Seed", apple);

    CollectFunctions() {
        apple->SetDouble("Size", 1);
        banana->SetDouble("Size", 2.5);
        pad->Set("Name", "Pad");
    }
};

} // namespace

TEST_F(CollectFunctions, GroupsGatherSumAndTestTheirMembers) {
    // Sizes 1 and 2.5 sum to 3.5 and average 1.75 over the two notes that pass the condition.
    // Descendants come depth first, so Seed follows Apple and precedes Banana.
    ExpectAll(top, {
                       {"collect(child,$Name)", "Apple;Banana;Cherry"},
                       {"collect(children,$Name)", ""},
                       {"collect(descendant,$Name)", "Apple;Seed;Banana;Cherry"},
                       {"collect(descendent,$Name)", "Apple;Seed;Banana;Cherry"},
                       {"collect(child(\"/Board\"),$Name)", "Pad;Near;Far"},
                       {"collect(child(\"/Nowhere\"),$Name)", ""},
                       {"collect(ancestor,$Name)", ""},
                       {"sum(child,$Size)", "3.5"},
                       {"sum(children,$Size)", "0"},
                       {"sum_if(child,$Size>1,$Size)", "2.5"},
                       {"avg_if(child,$Size>0,$Size)", "1.75"},
                       {"avg_if(child,$Size>5,$Size)", "0"},
                       {"collect_if(child,$Size>0,$Name)", "Apple;Banana"},
                       {"collect_if(child,$Size>,$Name)", ""},
                       {"every(child,\"$Size>0\")", ""},
                       {"any(child,\"$Size>2\")", "true"},
                       {"any(child,\"$Size>5\")", ""},
                   });
    // The sibling sum is 3.5 only if Apple counts itself, 1 + 2.5. Cherry has no children, and
    // over that empty group "every" holds while "any" does not.
    ExpectAll(apple, {
                         {"collect(child,$Name)", "Seed"},
                         {"sum(sibling,$Size)", "3.5"},
                         {"collect(ancestor,$Name)", "Top"},
                         {"every(child(\"/Top/Cherry\"),\"$Size>0\")", "true"},
                         {"any(child(\"/Top/Cherry\"),\"$Size>0\")", ""},
                     });
    // Ancestors are listed from the nearest outward and stop before the root.
    EXPECT_EQ(Eval(seed, "collect(ancestor,$Name)"), "Apple;Top");
    EXPECT_EQ(Eval(cherry, "collect(child,$Name)"), "");
}

TEST_F(CollectFunctions, EqualValuesAreCollectedOnce) {
    Make("Twin", cherry);
    Make("Twin", cherry);
    EXPECT_EQ(Eval(cherry, "collect(child,$Name)"), "Twin");
}

TEST_F(CollectFunctions, AnAssignedAggregateIsEvaluatedForTheAssignedNote) {
    std::vector<std::string> groups;
    // The action is applied to Seed, which has no children. The result 3.5 can only come from
    // summing over the children of Top, the note on the left of the assignment.
    Action::Create(&larch, "$Size(\"/Top\")=sum(child,$Size)")->Apply(seed, groups);
    EXPECT_EQ(top->GetString("Size"), "3.5");
}

TEST_F(CollectFunctions, FirstAndLastCountChildrenAndTheirAliases) {
    EXPECT_EQ(Eval(apple, "first(\"/Top\")"), "true");
    EXPECT_EQ(Eval(banana, "first(\"/Top\")"), "");
    // With a count of 2, the first children of Top are Apple and Banana, and the last are Banana
    // and Cherry.
    EXPECT_EQ(Eval(banana, "first(\"/Top\",2)"), "true");
    EXPECT_EQ(Eval(cherry, "first(\"/Top\",2)"), "");
    EXPECT_EQ(Eval(cherry, "last(\"/Top\")"), "true");
    EXPECT_EQ(Eval(apple, "last(\"/Top\",2)"), "");
    // The alias in Shelf stands for Apple.
    EXPECT_EQ(Eval(apple, "first(\"/Shelf\")"), "true");
    // A count of 9 exceeds the three children, yet it does not admit a hidden note that is no
    // child of Top.
    EXPECT_EQ(Eval(ghost, "first(\"/Top\",9)"), "");
}

TEST_F(CollectFunctions, TreeTestsPlaceTheNoteAgainstTheDesignatedOne) {
    // "inside" looks at the direct container, so Seed is not inside Top, while "descendedFrom"
    // climbs the whole way up. A note also counts as being where its alias is, but its own
    // children do not follow it there: Apple descends from Shelf and Seed does not. Depth starts
    // at 0 for Top, and a second argument to "indented" counts from that note, so Seed is 1 below
    // Apple and 2 below Top.
    const struct {
        Node* note;
        const char* expression;
        const char* result;
    } cases[] = {
        // An adornment holds what overlaps it on the map, among its siblings.
        {near, "inside(/Board/Pad)", "true"},
        {far, "inside(/Board/Pad)", ""},
        {apple, "inside(/Board/Pad)", ""},
        {pad, "inside(/Board/Pad)", ""},
        {apple, "inside(/Top)", "true"},
        {alias, "inside(/Top)", "true"},
        {apple, "inside(/Shelf)", "true"},
        {seed, "inside(/Top)", ""},
        {apple, "inside", ""},
        {top, "descendedFrom(/Top)", ""},
        {board, "descendedFrom(/Top)", ""},
        {apple, "descendedFrom(/Top)", "true"},
        {seed, "descendedFrom(/Top)", "true"},
        {alias, "descendedFrom(/Top)", "true"},
        {apple, "descendedFrom(/Shelf)", "true"},
        {seed, "descendedFrom(/Shelf)", ""},
        {cherry, "descendedFrom(/Board)", ""},
        {top, "contains(/Top/Apple)", "true"},
        {top, "contains(/Top/Apple/Seed)", ""},
        {shelf, "contains(/Top/Apple)", "true"},
        {apple, "contains(/Top/Apple)", ""},
        {ghost, "contains(/Top/Apple)", ""},
        {top, "indented(0)", "true"},
        {apple, "indented(0)", ""},
        {apple, "indented(1)", "true"},
        {seed, "indented(2)", "true"},
        {seed, "indented(1,\"/Top/Apple\")", "true"},
        {seed, "indented(2,\"/Top\")", "true"},
        {seed, "indented(1,\"/Top\")", ""},
        {root, "indented(0)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(c.note, c.expression), c.result) << c.note->Name() << ": " << c.expression;
}
