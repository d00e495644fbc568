/*
 * Drives the pane's drop handling with scripted drags and checks what lands where, how many
 * actions it posts and whether undo restores the state. The fixture builds a small map of notes, a
 * container, an alias, an agent and an adornment. Each test packs a payload (live notes, a colour,
 * a macro or an attribute name) into a drag at some point and hands it to the pane. Note drags
 * pass two stages, since a target is refused when first met and accepted at the next check if it
 * is allowed. The count behind posted tells real changes from refused drops.
 */
#include "hypertext/SelectionPolicy.h"
#include "language/Agent.h"
#include "map/pane/DropFixture.h"
#include "model/AliasNode.h"
#include "views/Drag.h"

#include <gtest/gtest.h>

#include <string>

using toolbox::HeadlessDisplay;

namespace {

// A look that takes no drop of a note on its own container's background, as outlines do.
struct NoDropOnSelf : PartPolicy {
    bool CanDropOnSelf() const override { return false; }
};

struct Drops : DropTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* box = nullptr;
    Node* inner = nullptr;
    Node* alias = nullptr;
    Node* agent = nullptr;
    Node* found = nullptr;
    Node* ad = nullptr;
    // The last four nodes are made after the base set-up, so the closing layout pass is what gives
    // them rectangles; without it no drag could be aimed at them. Order among the siblings matters
    // too: a comes directly before b, which the rows about the next sibling and the elder brother
    // rely on.
    void SetUp() override {
        a = Make("a", root, 0, 0, 2, 1);
        b = Make("b", root, 3, 0, 2, 1);
        box = Make("box", root, 0, 3, 5, 3);
        inner = Make("inner", box, 0, 0, 1, 1);
        DropTest::SetUp();
        alias = AliasNode::CreateFor(b, root, root->YoungestSon(), 6, 0, true);
        agent = Agent::Create("agent", root, root->YoungestSon(), 6, 3, true);
        found = Make("found", agent, 0, 0, 1, 1);
        ad = Adorn(root, 9, 0, 2, 2);
        pane->Layout(false);
    }
    NodeVector Selection() const { return larch.Selection()->GetSelectedCells(); }
    // A point of the box that no note inside it covers: a drop there reaches the box.
    SPoint OnBoxClearOfInner() const {
        const SRect r = Info(box)->rect;
        // The inner note is 1 by 1 in the top left of a 5 by 3 box, so four pixels in from the
        // bottom right corner is clear of it.
        return SPoint(r.Right() - 4, r.Bottom() - 4);
    }
};

} // namespace

// Every row expects the first check to fail, even where the drop is allowed, and only the second
// check gives the verdict. Dropping a before b, or b after a, is refused because the order would
// stay as it is. The agent takes only the note that is already its child.
TEST_F(Drops, WhereANoteMayLandAndTheSecondCheckOfATargetTakesIt) {
    struct Case {
        const char* what;
        Node* Drops::*dragged;
        Node* Drops::*over; // null member: the note itself
        int part;
        bool ownBackgroundRefused;
        bool accepted;
    } cases[] = {
        {"onto itself: the background", &Drops::a, &Drops::a, 1, false, true},
        {"onto itself in an outline", &Drops::a, &Drops::a, 1, true, false},
        {"before its next sibling", &Drops::a, &Drops::b, 5, false, false},
        {"after its elder brother", &Drops::b, &Drops::a, 6, false, false},
        {"after another note", &Drops::a, &Drops::box, 6, false, true},
        {"into another note", &Drops::a, &Drops::b, 7, false, true},
        {"into an alias", &Drops::a, &Drops::alias, 7, false, false},
        {"into an agent", &Drops::a, &Drops::agent, 7, false, false},
        {"an agent's own child into it", &Drops::found, &Drops::agent, 7, false, true},
        {"an adornment onto a note", &Drops::ad, &Drops::b, 1, false, true},
    };
    for (const Case& c : cases) {
        auto* policy = c.ownBackgroundRefused ? new NoDropOnSelf : new PartPolicy;
        policy->part = c.part;
        pane->SetDrawingPolicy(policy);
        pane->Layout(false);
        // A drop forgets the remembered target.
        toolbox::DragReference nothing;
        nothing.AddItem();
        Rect none{};
        // Two rows in succession aim at the agent's interior. Without this reset the second of
        // them could find its target already remembered and pass the first check.
        pane->ReceiveDragItem(&nothing, 0, 1, none);
        Node* dragged = this->*c.dragged;
        LiveNotes notes(dragged, NodeVector());
        auto drag = NotesAt(On(this->*c.over), notes);
        const auto reader = Drag::Create(&drag, drag.GetItemReference(1));
        const bool first = reader->IsAcceptable(pane);
        const bool second = reader->IsAcceptable(pane);
        EXPECT_FALSE(first) << c.what;
        EXPECT_EQ(second, c.accepted) << c.what;
        const DropTarget target = pane->FindDropTarget(reader.get(), dragged);
        // An adornment held over b does not target b: it resolves to the map's background, with no
        // note.
        if (dragged == ad) {
            EXPECT_EQ(target, DropTarget(nullptr, DrawingPolicy::kBackgroundPart)) << c.what;
        }
        if (c.over == c.dragged) {
            EXPECT_EQ(target, DropTarget(dragged, DropTarget::kOwnBackgroundPart)) << c.what;
        }
        // A new target is refused once again.
        auto elsewhere = NotesAt(Background(), notes);
        // The adornment is left out because its target is the background already, so moving there
        // would not count as a new target.
        if (c.accepted && c.over != c.dragged && dragged != ad) {
            EXPECT_FALSE(Drag::Create(&elsewhere, 1)->IsAcceptable(pane)) << c.what;
        }
    }
}

TEST_F(Drops, AContainerNeverGoesIntoItsOwnDescendant) {
    viewer->SetParent(box);
    pane->Layout(false);
    LiveNotes notes(box, NodeVector());
    auto drag = NotesAt(On(inner), notes);
    const auto reader = Drag::Create(&drag, 1);
    EXPECT_FALSE(reader->IsAcceptable(pane));
    // The repeated refusal shows that the target is forbidden and not merely new.
    EXPECT_FALSE(reader->IsAcceptable(pane));
    EXPECT_FALSE(Drop(drag));
    EXPECT_EQ(box->Father(), root);
}

TEST_F(Drops, ModifiersMoveDuplicateOrAliasAllDraggedNotesInOneStep) {
    struct Case {
        UInt16 modifiers;
        // Zero marks the rows that move the notes; in the others the originals stay under the
        // root.
        int rootChildrenAdded;
        bool aliases;
    } cases[] = {
        {0, 0, false}, {optionKey, 2, false}, {optionKey | cmdKey, 2, true}, {cmdKey, 0, false}};
    for (const Case& c : cases) {
        const auto before = Names(root);
        const std::vector<std::string> insideBox = Names(box);
        LiveNotes notes(a, NodeVector(std::vector<Node*>{b}));
        parts->part = 7;
        auto drag = NotesAt(OnBoxClearOfInner(), notes, c.modifiers);
        const int actions = *posted;
        EXPECT_TRUE(Drop(drag)) << c.modifiers;
        // Two notes are dragged but one action is posted, so the single undo below has to bring
        // both back. The box goes from one child to three and then back to one.
        EXPECT_EQ(*posted, actions + 1) << c.modifiers;
        const std::vector<std::string> after = Names(box);
        EXPECT_EQ(after.size(), insideBox.size() + 2) << c.modifiers;
        if (c.rootChildrenAdded == 0) {
            EXPECT_EQ(a->Father(), box);
            EXPECT_EQ(b->Father(), box);
        } else {
            EXPECT_EQ(a->Father(), root);
            EXPECT_EQ(box->YoungestSon()->IsAlias(), c.aliases) << c.modifiers;
        }
        Undo();
        EXPECT_EQ(Names(root), before) << c.modifiers;
        EXPECT_EQ(Names(box), insideBox) << c.modifiers;
        // The notes have changed parents and returned, so the next row needs fresh rectangles to
        // aim at.
        pane->Layout(false);
    }
}

TEST_F(Drops, OtherViewsMoveOnlyTheNoteUnderTheMouse) {
    LiveNotes notes(a, NodeVector(std::vector<Node*>{b}));
    parts->part = 7;
    auto drag = NotesAt(OnBoxClearOfInner(), notes);
    const auto reader = Drag::Create(&drag, 1);
    Rect bounds = drag.CurrentBounds();
    // The qualified call skips any override in the test's pane and runs the base behaviour, in
    // which b, though part of the drag, stays under the root.
    EXPECT_TRUE(pane->MapPane::Accept(static_cast<NativeDrag*>(reader.get()),
                                      kDragInsideSenderApplication, bounds));
    EXPECT_EQ(a->Father(), box);
    EXPECT_EQ(b->Father(), root);
}

TEST_F(Drops, NotesFromAnotherCopyOfTheProgramAreRefusedWithABeep) {
    LiveNotes notes(a, NodeVector());
    // XML is offered beside the live notes, yet it is not used as a substitute: nothing is posted.
    auto drag = DragAt(Background(), {{kNodeDragFlavor, notes.live.Bytes()}, {kXMLDragFlavor, "x"}},
                       0, false);
    Drop(drag);
    EXPECT_EQ(a->Father(), root);
    EXPECT_FALSE(HeadlessDisplay::Get().Beeps().empty());
    EXPECT_EQ(*posted, 0);
}

TEST_F(Drops, AColourGoesToTheNoteUnderTheMouseOnly) {
    auto onNote = DragAt(On(b), {{kColorFlavor, "red"}});
    EXPECT_TRUE(Drop(onNote));
    EXPECT_EQ(*posted, 1);
    EXPECT_EQ(b->GetString("Color"), "red");
    EXPECT_NE(a->GetString("Color"), "red");
    Undo();
    EXPECT_NE(b->GetString("Color"), "red");

    auto onBackground = DragAt(Background(), {{kColorFlavor, "red"}});
    EXPECT_FALSE(Drop(onBackground));
    // Still one: neither the undo nor the refused drop on the background adds to the count.
    EXPECT_EQ(*posted, 1);
}

TEST_F(Drops, AMacroIsSetInTheDocument) {
    struct Macro : MacroDragSource {
        std::string Name() const override { return "greet"; }
        std::string Value() const override { return "hello($1)"; }
    } macro;
    StLiveDragSource<MacroDragSource> live(macro);
    auto drag = DragAt(Background(), {{kMacroFlavor, live.Bytes()}});
    EXPECT_TRUE(Drop(drag));
    EXPECT_EQ(larch.GetMacro("greet"), "hello($1)");
}

// Of the four names only Flag is both boolean and editable. The note's own name is compared in
// each row, so that dropping the Name attribute cannot pass by renaming the note.
TEST_F(Drops, OnlyAnEditableFlagAttributeIsSetByDroppingItOnANote) {
    Props* props = larch.Attributes();
    props->CreateBasicAttribute("Flag", "User", true, Attribute::kBooleanType);
    props->CreateBasicAttribute("Fixed", "User", false, Attribute::kBooleanType);
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {{"Flag", true}, {"Fixed", false}, {"Name", false}, {"Colour", false}};
    for (const Case& c : cases) {
        const std::string name = b->Name();
        auto drag = DragAt(On(b), {{kAttributeTextFlavor, c.name}});
        drag.AddFlavor(1, kAttributeFlavor, "\0\0\0\0");
        EXPECT_EQ(Drop(drag), c.taken) << c.name;
        EXPECT_EQ(b->Name(), name);
    }
    EXPECT_TRUE(b->GetBoolean("Flag"));
    // One action over all four rows means that the three refusals posted nothing.
    EXPECT_EQ(*posted, 1);
    Undo();
    EXPECT_FALSE(b->GetBoolean("Flag"));
}
