// Creating notes, agents and adornments in an application document through their property
// sheets: where each goes, what each kind makes, and when nothing is made.

#include "actions/NodeSpec.h"
#include "app/Prefs.h"
#include "hypertext/SelectionPolicy.h"
#include "language/Agent.h"
#include "support/SheetFixture.h"
#include "toolbox/framework/LException.h"

#include <optional>

namespace {

// Pane numbers inside the property sheet, through which the queued answers fill in the name and
// choose a prototype.
constexpr PaneIDT kName = 3;
constexpr PaneIDT kPrototype = 50;
constexpr ResIDT kDuplicateNameDialog = 253;

struct LarchCreateTest : SheetTest {
    // The place of the note made; none when nothing was made.
    std::optional<std::pair<double, double>> PlaceOfNew(const Node* container,
                                                        std::size_t before) const {
        // A count equal to the one taken before the call means that nothing was made. Otherwise
        // the last child called "New" is used, so callers must type exactly that name and keep it
        // off the other children.
        if (std::size_t(container->ChildCount()) == before)
            return std::nullopt;
        Node* made = nullptr;
        for (Node* child = container->Son(); child; child = child->Brother())
            if (child->Name() == "New")
                made = child;
        if (!made)
            return std::nullopt;
        double x = 0, y = 0;
        made->GetPosition(x, y);
        return std::make_pair(x, y);
    }
    static Answer Named(const char* name) { return Answer().Type(kName, name).Press(msg_OK); }
    // Counts the dialogs shown so far in the test, so a check for no further dialog compares it
    // with an earlier reading.
    std::size_t Shown() const { return display().Shown().size(); }
};

} // namespace

TEST_F(LarchCreateTest, ANewNoteGoesRightOfTheLastOneAndStepsAwayFromWhatCoversThePlace) {
    struct Child {
        const char* name;
        double x, y, width, height;
        bool separator = false;
    };
    // The place starts half a unit right of the last note: 10 + 6 + 0.5 = 16.5, at the same height
    // 4. While a child covers it, it moves 3 right and 1 down. With C and B in the way it goes
    // from 16.5, 4 to 19.5, 5 and then to 22.5, 6. Huge takes a billion such steps, which gives
    // 16.5 + 3e9 and 4 + 1e9.
    const struct {
        const char* label;
        std::vector<Child> children; // the last one is the note the new one follows
        double x, y;
    } cases[] = {
        {"first note of the root", {}, 0, 0},
        {"after a note", {{"A", 10, 4, 6, 1}}, 16.5, 4},
        {"covered: one step", {{"C", 16.5, 4, 2, 1}, {"A", 10, 4, 6, 1}}, 19.5, 5},
        // Each step looks at every child again from the first.
        {"rechecked from the first child",
         {{"B", 19.5, 5, 2, 1}, {"C", 16.5, 4, 2, 1}, {"A", 10, 4, 6, 1}},
         22.5,
         6},
        {"a separator never pushes", {{"S", 16.5, 4, 9, 9, true}, {"A", 10, 4, 6, 1}}, 16.5, 4},
        {"a very large child is left in one go",
         {{"Huge", 16.5, 4, 3e9, 1e9}, {"A", 10, 4, 6, 1}},
         16.5 + 3e9,
         4 + 1e9},
    };
    for (const auto& c : cases) {
        // A frame that shows every place the search can give.
        Node* container =
            c.children.empty() ? nullptr : Make("Container", nullptr, 100, 100, 1e10, 1e10);
        Node* parent = container ? container : root;
        for (const Child& child : c.children) {
            CNode* n = Make(child.name, parent, child.x, child.y, child.width, child.height);
            n->SetBoolean("Separator", child.separator);
        }
        // Taken before the sheet is answered, since PlaceOfNew tells from this count whether a
        // note was added.
        const std::size_t before = std::size_t(parent->ChildCount());
        Queue(Named("New"));
        larch->CreateNote(parent, nullptr, false, false);
        const auto place = PlaceOfNew(parent, before);
        // Stops before an empty optional would be read below.
        ASSERT_TRUE(place) << c.label;
        EXPECT_EQ(place->first, c.x) << c.label;
        EXPECT_EQ(place->second, c.y) << c.label;
        // The creation is undone while its container still exists; only then is the container
        // deleted, which leaves the root empty for the next case. In the first case the container
        // is null and the delete does nothing.
        Undo();
        delete container;
    }
}

TEST_F(LarchCreateTest, TheFirstNoteOfAContainerGoesHalfItsWidthLeftAndAnUndoneOneLeavesItsPlace) {
    Node* container = Make("Container", nullptr, 0, 0, 6, 2);
    Queue(Named("New"));
    larch->CreateAt(0, container, nullptr, false, false);
    // The container is 6 wide, and half of that to the left of 0 is -3.
    EXPECT_EQ(PlaceOfNew(container, 0), std::make_pair(-3.0, 0.0));
    Undo();
    Queue(Named("New"));
    larch->CreateAt(0, container, container, false, false); // `after` the container: none
    EXPECT_EQ(PlaceOfNew(container, 0), std::make_pair(-3.0, 0.0));
}

TEST_F(LarchCreateTest, EachKindMakesItsNoteAndOtherKindsNothing) {
    Node* after = Make("A", nullptr, 10, 4, 6, 1);
    // Lies exactly on the place right of A, so a kind that avoided covered places would end up
    // somewhere else than 16.5, 4.
    Make("Over", nullptr, 16.5, 4, 2, 1);
    larch->Selection()->SetSelection(after, false);

    Queue(Named("Rule"));
    // Kind 3 makes a separator, and its name comes from the sheet like that of a plain note.
    larch->CreateAt(3, root, nullptr, false, false);
    Node* separator = root->YoungestSon();
    EXPECT_EQ(separator->Name(), "Rule");
    EXPECT_TRUE(separator->IsSeparator());
    Undo();

    // Agents and adornments go right of `after`, whatever covers the place.
    Queue(OK());
    larch->CreateAt(1, root, after, false, false);
    Node* agent = after->Brother();
    ASSERT_TRUE(agent->IsAgent());
    // The sheet was accepted without typing, so this is the name it proposed.
    EXPECT_EQ(agent->Name(), "agent");
    EXPECT_EQ(agent->GetDouble("Xpos"), 16.5);
    EXPECT_EQ(agent->GetDouble("Ypos"), 4);
    EXPECT_TRUE(larch->Selection()->GetSelectedCells().empty());

    Queue(OK());
    // Here the caller gives the place, and 7, 8 is used as it stands. The size is the proposed 5
    // by 5.
    larch->CreateAdornment(root, agent, 7, 8);
    Node* adornment = agent->Brother();
    ASSERT_TRUE(adornment->IsAdornment());
    EXPECT_EQ(adornment->GetDouble("Xpos"), 7);
    EXPECT_EQ(adornment->GetDouble("Width"), 5);
    EXPECT_EQ(adornment->GetDouble("Height"), 5);

    const std::size_t shown = Shown();
    // Kinds on either side of 0 to 3, one through each form of CreateAt. They must return before a
    // sheet opens, as no answer is queued for one.
    larch->CreateAt(4, root, nullptr, false, false);
    larch->CreateAt(-1, root, 0, 0, false, false);
    EXPECT_EQ(Shown(), shown);
    // A missing parent is an error that is thrown, unlike an unknown kind, which is passed over in
    // silence.
    EXPECT_THROW(larch->CreateAt(0, nullptr, nullptr, false, false), LException);
}

TEST_F(LarchCreateTest, NothingIsMadeInsideAnAgentOrInADocumentThatCannotBeEdited) {
    Agent* agent = Agent::Create("Agent", root, nullptr, 0, 0, true);
    for (int kind = 0; kind <= 3; ++kind)
        larch->CreateAt(kind, agent, nullptr, false, false);
    // No sheet may open at all: the refusal comes before the user is asked, not after the sheet
    // was filled in.
    EXPECT_EQ(Shown(), 0u);
    // From here the root itself would accept notes, so the preference alone is what stops both
    // forms of CreateAt.
    larch->GetPreferences()->mReadOnly = 1;
    for (int kind = 0; kind <= 3; ++kind) {
        larch->CreateAt(kind, root, nullptr, false, false);
        larch->CreateAt(kind, root, 1, 1, false, false);
    }
    EXPECT_EQ(Shown(), 0u);
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(LarchCreateTest, ACancelledSheetChangesNothing) {
    CNode* p = Prototype("P");
    CNode* selected = Make("Selected");
    larch->SetDefaultPrototype(p);
    larch->Selection()->SetSelection(selected, false);
    for (int kind = 0; kind <= 2; ++kind) {
        if (kind == 0)
            Queue(Answer().SetValue(kPrototype, 1));
        // The answer queued before this one changes the prototype without pressing a button, so
        // the sheet stays open and this one cancels it. The choice made in it must not become the
        // new default.
        Queue(Cancel());
        larch->CreateAt(kind, root, nullptr, false, false);
    }
    // The two children are P and the selected note.
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(larch->GetDefaultPrototype(), p);
    EXPECT_EQ(larch->Selection()->GetSelectedCell(), selected);
}

TEST_F(LarchCreateTest, TheNextSheetProposesThePrototypeChosenUntilItIsNoLongerOne) {
    CNode* p = Prototype("P");
    Queue(Answer().SetValue(kPrototype, 3));
    Queue(Named("New"));
    larch->CreateNote(root, nullptr, false, false);
    EXPECT_EQ(root->YoungestSon()->GetPrototype(), p);
    // A NodeSpec made afresh already holds P, so the choice was kept by the document and not by
    // the sheet that closed.
    EXPECT_EQ(NodeSpec(larch).GetPrototype(), p);

    p->SetBoolean("IsPrototype", false);
    EXPECT_EQ(NodeSpec(larch).GetPrototype(), nullptr);
    p->SetBoolean("IsPrototype", true);
    // P is made valid again and set once more, so the next check depends only on its being hidden.
    larch->SetDefaultPrototype(p);
    p->Hide(true);
    EXPECT_EQ(NodeSpec(larch).GetPrototype(), nullptr);
    delete p;
}

TEST_F(LarchCreateTest, ADeclinedDuplicateNameOpensTheSheetAgain) {
    larch->GetPreferences()->mWarnDuplicateName = 1;
    Make("Dup");
    // Declined, then renamed.
    Queue(Named("Dup"));
    // Answers the warning about the name, not the sheet. Refusing it brings the sheet back, where
    // the next answer types another name.
    Queue(Cancel());
    Queue(Named("Other"));
    larch->CreateNote(root, nullptr, false, false);
    EXPECT_EQ(root->YoungestSon()->Name(), "Other");
    // The sheet, the warning and the sheet again, so the warning is at index 1.
    ASSERT_EQ(Shown(), 3u);
    EXPECT_EQ(display().Shown()[1].id, kDuplicateNameDialog);
    // Declined, then cancelled.
    Queue(Named("Dup"));
    Queue(Cancel());
    // The first Cancel refused the warning; this one closes the sheet that opened again, and
    // nothing is made.
    Queue(Cancel());
    larch->CreateNote(root, nullptr, false, false);
    EXPECT_EQ(root->ChildCount(), 2);
    // Accepted.
    Queue(Named("Dup"));
    // Accepts the warning, so two notes may share the name "Dup".
    Queue(OK());
    larch->CreateNote(root, nullptr, false, false);
    EXPECT_EQ(root->YoungestSon()->Name(), "Dup");
    EXPECT_EQ(root->ChildCount(), 3);
}

TEST_F(LarchCreateTest, TheBaseModelsCreateCommandsMakeAPlacedPlainNote) {
    Make("A", nullptr, 10, 4, 6, 1);
    Queue(Named("New"));
    larch->CreateChildFor(root, nullptr);
    EXPECT_EQ(PlaceOfNew(root, 1), std::make_pair(16.5, 4.0));
    EXPECT_FALSE(root->YoungestSon()->IsSeparator());
    Queue(Named("Other"));
    // Given a place, the command uses it directly and does not look for room beside the last note.
    larch->DoCreate(root, 3, 3, nullptr);
    EXPECT_EQ(root->YoungestSon()->GetDouble("Xpos"), 3);
}
