#include "actions/EditAttributeAction.h"
#include "support/ConcreteFixture.h"

TEST_F(ConcreteTest, OutlineOrderNumbersEveryNoteInPreorderFromTheRoot) {
    CNode* a = Make("A");
    CNode* a1 = Make("A1", a);
    CNode* b = Make("B");
    larch.UpdateOutlineOrder();
    EXPECT_EQ(root->GetOutlineOrder(), 0u);
    EXPECT_EQ(a->GetOutlineOrder(), 1u);
    EXPECT_EQ(a1->GetOutlineOrder(), 2u);
    EXPECT_EQ(b->GetOutlineOrder(), 3u);
}

// Sorting reaches containers at every depth; retyping the sort key sorts the document again,
// and so does undoing it.
TEST_F(ConcreteTest, RetypingASortKeySortsEveryContainerAgain) {
    Attribute* rank =
        larch.Attributes()->CreateBasicAttribute("Label", "User", true, Attribute::kStringType);
    CNode* outer = Make("outer");
    CNode* inner = Make("inner", outer);
    for (CNode* box : {outer, inner}) {
        box->Set("Sort", std::string("Label"));
        for (const char* label : {"9", "10", "100"})
            Make(label, box)->Set("Label", std::string(label));
    }
    larch.Sort();
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"10", "100", "9"}));
    EditAttributeAction retype(&larch, rank, "Label", Attribute::kNumberType, false, "");
    retype.Redo();
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"9", "10", "100"}));
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"inner", "9", "10", "100"}));
    retype.Undo();
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"10", "100", "9"}));
}
