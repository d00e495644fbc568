/*
 * Drives the note, set, link and attribute actions through the fixture's document and checks both
 * what they do and how they are taken back. Most tests follow one path: an action built on the
 * heap is posted, which runs it, the resulting tree or state is checked, and Undo and Redo are
 * compared with what was recorded. Posting a null action makes the undoer let go of what it holds,
 * which separates cases and shows which notes die with an action. Posting a new action after an
 * undo drops the undone one too, so pointers taken from an action may not be followed past that
 * point.
 */
#include "actions/ActionFixture.h"
#include "actions/BundleAliasAction.h"
#include "actions/BundleAttributeAction.h"
#include "actions/BundleBorderWidthAction.h"
#include "actions/BundleDeleteAction.h"
#include "actions/BundleDuplicateAction.h"
#include "actions/BundleLockAction.h"
#include "actions/BundleMoveAction.h"
#include "actions/BundleRemoveAttributeAction.h"
#include "actions/BundleShadowAction.h"
#include "actions/BundleShapeAction.h"
#include "actions/ChangeAttributeAction.h"
#include "actions/CreateAttributeAction.h"
#include "actions/CreateLinkAction.h"
#include "actions/DeleteAttributeAction.h"
#include "actions/DeleteLinkAction.h"
#include "actions/EditAttributeAction.h"
#include "actions/LinkEditAction.h"
#include "actions/LinkPromoteAction.h"
#include "actions/NodeCleanupAction.h"
#include "actions/NodeColorAction.h"
#include "actions/NodeCreateAction.h"
#include "actions/NodeDeleteAction.h"
#include "actions/NodeDuplicateAction.h"
#include "actions/NodeMoveAction.h"
#include "actions/NodePasteAction.h"
#include "actions/RemoveAttributeAction.h"
#include "actions/RenameAction.h"
#include "app/Prefs.h"
#include "document/CMultipleUndoer.h"
#include "hypertext/SelectionPolicy.h"
#include "model/NodeVector.h"
#include "platform/ClipboardWriter.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <functional>
#include <sstream>

TEST_F(ActionTest, EveryActionUndoesAndRedoesExactly) {
    struct Case {
        const char* name;
        // A factory rather than a finished action: it is called inside the loop, after the
        // selection is set, so lookups such as LinkAt(2) and the action's constructor see the
        // document as it stands when the case starts.
        std::function<LAction*()> make;
        // What undo leaves selected: selected before, so that undo gives the same state.
        std::vector<Node*> selected = {};
    };
    const std::vector<Case> cases = {
        {"create after", [&] { return new NodeCreateAction("New", root, a, nullptr); }},
        {"create at", [&] { return new NodeCreateAction("New", a, 5.0, 5.0, nullptr); }, {a1}},
        {"delete", [&] { return new NodeDeleteAction(a); }},
        {"move after", [&] { return new NodeMoveAction(c, root, nullptr); }},
        {"move into", [&] { return new NodeMoveAction(b, a, 0.0, 3.0); }},
        {"rename", [&] { return new RenameAction(b, "Bee"); }},
        {"paste record",
         [&] {
             // The handle is released when the block goes out of scope at the return, so the paste
             // action has to take what it needs from it during construction.
             StHandleBlock record(ClipboardWriter(a).Get());
             return new NodePasteAction(record.Get(), root, b);
         },
         {b}},
        {"paste text",
         [&] {
             StHandleBlock text(NewHandleFrom(std::string("Pasted. And more")));
             return new NodePasteAction(text.Get(), nullptr, root, c);
         },
         {c}},
        {"colour", [&] { return new NodeColorAction(c, "blue"); }},
        {"colour rgb",
         [&] {
             return new NodeColorAction(c, RGBColor{0, 0, 0xFFFF});
         }},
        {"colour set",
         [&] {
             return new BundleColorAction(Set({a, b, c}), "green");
         }},
        {"badge inherited",
         [&] {
             return new BundleBadgeAction(Set({a, b}), "inherited");
         }},
        {"border colour", [&] { return new BundleBorderColorAction(Set({a}), "black"); }},
        {"border style", [&] { return new BundleBorderStyleAction(Set({a}), "raised"); }},
        {"pattern", [&] { return new BundlePatternStyleAction(Set({a}), "bar"); }},
        {"any attribute", [&] { return new BundleAttributeAction(Set({a}), "Badge", "x"); }},
        {"remove",
         [&] {
             return new BundleRemoveAttributeAction(Set({b, c}), "Color");
         }},
        {"shape",
         [&] {
             return new BundleShapeAction(Set({a, c}), "oval");
         }},
        {"shadow",
         [&] {
             return new BundleShadowAction(Set({a, b}), true, 3, 7);
         }},
        {"lock",
         [&] {
             return new BundleLockAction(Set({a, b}), true);
         }},
        {"border width", [&] { return new BundleBorderWidthAction(Set({c}), 4); }},
        {"grid", [&] { return new NodeCleanupAction(root, 0.5, true); }},
        {"nudge", [&] { return new NodeNudgeAction(root, 1.2); }},
        {"row", [&] { return new NodeCleanupRowAction(root, 0.5); }},
        {"column", [&] { return new NodeCleanupColumnAction(root, 0.5); }},
        {"box", [&] { return new NodeCleanupBoxAction(root, 0.5); }},
        {"delete set",
         [&] {
             // C is listed before A, against their order in the tree, so undo can't rely on the
             // listing to put them back.
             return new BundleDeleteAction(Set({c, a}));
         },
         {c, a}},
        {"outline move",
         [&] {
             return new BundleMoveAction(a, Set({a, c}), b, a1);
         }},
        {"map move",
         [&] {
             return new BundleMoveAction(c, Set({c, b}), a, nullptr, 6.0, 2.0);
         }},
        {"create link",
         [&] {
             LinkRecord r;
             r.mSource = a;
             r.mDest = c;
             r.mName = "new";
             return new CreateLinkAction(r);
         }},
        {"delete link", [&] { return new DeleteLinkAction(LinkAt(2)); }},
        {"link after", [&] { return new LinkPromoteAction(LinkAt(1), LinkAt(3), true); }},
        {"link before", [&] { return new LinkPromoteAction(LinkAt(3), LinkAt(1), false); }},
        {"edit link", [&] { return new LinkEditAction(LinkAt(1), "disagree", "if x", 8); }},
        {"edit link fully",
         [&] {
             return new LinkEditAction(LinkAt(2), "t", "g", "http://x", "_blank", "Title", "c",
                                       LinkStyle());
         }},
        {"alias in place",
         [&] {
             return new BundleAliasAction(Set({a1, c}));
         },
         {a1, c}},
        {"alias after",
         [&] {
             return new BundleAliasAction(b, Set({b, a1}), a, a1);
         },
         {b, a1}},
        {"alias on map",
         [&] {
             return new BundleAliasAction(c, Set({c, b}), a, 5.0, 5.0);
         },
         {c, b}},
        {"change value", [&] { return new ChangeAttributeAction(a, "Badge", "moon"); }},
        {"change to default", [&] { return new ChangeAttributeAction(b, "Badge", "#default"); }},
        {"remove value", [&] { return new RemoveAttributeAction(c, "Color"); }},
        {"create attribute",
         [&] {
             return new CreateAttributeAction(model, "Mood", Attribute::kStringType, true, "calm");
         }},
        {"delete attribute", [&] { return new DeleteAttributeAction(a, "Badge"); }},
        {"edit attribute",
         [&] {
             return new EditAttributeAction(model, model->Attributes()->GetAttribute("Badge"),
                                            "Emblem", Attribute::kStringType, true, "sun");
         }},
        {"retype attribute",
         [&] {
             // The name stays the same here, so the case passes only if the snapshot shows a
             // change made by the other arguments.
             return new EditAttributeAction(model, model->Attributes()->GetAttribute("Border"),
                                            "Border", Attribute::kStringType, false, "");
         }},
        // Duplicates. Of A1 only: it has no outbound links, whose clones an undone copy keeps.
        {"duplicate in place", [&] { return new BundleDuplicateAction(Set({a1})); }, {a1}},
        {"duplicate after",
         [&] { return new BundleDuplicateAction(a1, Set({a1}), root, b); },
         {a1}},
        {"duplicate on map",
         [&] { return new BundleDuplicateAction(a1, Set({a1}), root, 6.0, 2.0); },
         {a1}},
        {"duplicate note", [&] { return new NodeDuplicateAction(a1); }, {a1}},
        {"duplicate note after", [&] { return new NodeDuplicateAction(a1, root, b); }, {b}},
        {"duplicate note at", [&] { return new NodeDuplicateAction(a1, root, 5.0, 2.0); }, {c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Cases that name no selection start with A selected. This comes before the snapshot
        // because the selection undo leaves has to match the one recorded there.
        SelectOnly(k.selected.empty() ? Set({a}) : NodeVector(k.selected));
        const std::string before = Snapshot();
        Post(k.make());
        const std::string after = Snapshot();
        // Guards the rest of the case: an action that did nothing would pass each of the
        // comparisons below.
        EXPECT_NE(after, before);
        Undo();
        EXPECT_EQ(Snapshot(), before);
        Redo();
        EXPECT_EQ(Snapshot(), after);
        // The second undo runs from the state that redo made, not the one the first run made, so
        // it fails if redo loses or overwrites what undo needs.
        Undo();
        EXPECT_EQ(Snapshot(), before);
        // Lets the undone action go, along with notes it made, before the next case records its
        // state. Without this the next Post would drop it in the middle of that case.
        doc.PostAction(nullptr);
    }
}

// states[i] holds the tree after i actions, with the starting tree at index 0, so five actions
// give six entries.
TEST_F(ActionTest, ManyActionsUndoAndRedoInOrder) {
    std::vector<std::string> states{Tree()};
    Post(new RenameAction(a, "Alpha"));
    states.push_back(Tree());
    Post(new NodeMoveAction(c, a, a1));
    states.push_back(Tree());
    Post(new BundleColorAction(Set({a, b, c}), "cyan"));
    states.push_back(Tree());
    // C was moved into A two steps earlier, so deleting A takes C along. Undoing this has to bring
    // C back inside A before the move itself can be undone.
    Post(new BundleDeleteAction(Set({b, a})));
    states.push_back(Tree());
    Post(new NodeCreateAction("New", root, nullptr, nullptr));
    states.push_back(Tree());
    // The first pass has i = 5, undoes the creation and expects states[4]; the last has i = 1 and
    // expects the starting tree. Stopping at i > 0 also keeps the unsigned index from wrapping.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        Undo();
        EXPECT_EQ(Tree(), states[i - 1]) << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        Redo();
        EXPECT_EQ(Tree(), states[i]) << i;
    }
}

TEST_F(ActionTest, UndoingADeletionOfSiblingsRestoresTheirOrderWhateverTheListing) {
    Node* d = Make("D", root, 12, 0);
    // Neighbours are the hard case: C stands after B, and when both are deleted C's elder is
    // missing as well. The listings try neighbours in both directions, a run of three listed
    // backwards, and a set with a gap where B stays.
    for (auto listing : {Set({b, c}), Set({c, b}), Set({d, c, b}), Set({c, d, a})}) {
        const std::string before = Tree();
        Post(new BundleDeleteAction(listing));
        Undo();
        EXPECT_EQ(Tree(), before);
        doc.PostAction(nullptr);
    }
}

TEST_F(ActionTest, DeletedNotesLiveWhileTheyCanComeBackAndGoWithTheAction) {
    bool goneX = false, goneY = false, goneChild = false;
    Node* x = new TrackedNote("X", root, &goneX);
    Node* y = new TrackedNote("Y", root, &goneY);
    new TrackedNote("X1", x, &goneChild);
    // X1 is listed by itself and is also inside the listed X, so the action meets it twice but may
    // destroy it only once.
    Post(new BundleDeleteAction(Set({x, x->Son(), y})));
    Undo();
    Redo();
    // The deletion stands at this point, yet an undo could still ask for the notes, so none of
    // them may be gone.
    EXPECT_FALSE(goneX || goneY || goneChild);
    // Saving discards the action while the deletion stands.
    doc.PostAction(nullptr);
    EXPECT_TRUE(goneX && goneY && goneChild);

    bool goneZ = false;
    Node* z = new TrackedNote("Z", root, &goneZ);
    Post(new NodeDeleteAction(z));
    Undo();
    doc.PostAction(nullptr); // undone: the note stands and stays
    EXPECT_FALSE(goneZ);
    // The same deletion again, but dropped while done. The action then owns the note for good and
    // destroys it, so z must not be used afterwards.
    Post(new NodeDeleteAction(z));
    doc.PostAction(nullptr);
    EXPECT_TRUE(goneZ);
}

TEST_F(ActionTest, ACreatedNoteGoesWithAnActionDiscardedWhileUndone) {
    // The undoer owns the action once it is posted. The pointer is kept only to ask for the
    // created note while the action is still held.
    auto* create = new NodeCreateAction("New", root, b, nullptr);
    Post(create);
    Node* made = create->Created();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ElderBrother(), b);
    EXPECT_TRUE(made->IsSelected());
    Undo();
    // Undo hides the note instead of destroying it, so that a redo could show the same one again.
    EXPECT_TRUE(made->IsHidden());
    EXPECT_TRUE(b->IsSelected());
    Post(new RenameAction(a, "Other")); // drops the undone creation, and the note with it
    // The note is looked up by name because made points to a destroyed note by now. The next check
    // shows that the chain of siblings closed up again between B and C.
    EXPECT_EQ(model->FindNodeNamed("New"), nullptr);
    EXPECT_EQ(c->ElderBrother(), b);
}

// The nearest child is found by distance to its centre, and no distance is too great: (100, 100)
// still lands after C. With no children to choose from, the new note becomes the first child.
TEST_F(ActionTest, CreatingAtAPointGoesAfterTheNearestChild) {
    struct Case {
        double x, y;
        const char* elder;
    } cases[] = {{9, 0.5, "C"}, {0, 0, "A"}, {3, 0.5, "A"}, {100, 100, "C"}};
    // (3, 0.5) lies as far from A's centre as from B's: the earlier child wins.
    for (const Case& k : cases) {
        auto* create = new NodeCreateAction("New", root, k.x, k.y, nullptr);
        Post(create);
        // The elder is read before the null post, since the action must not be used once it is
        // dropped.
        EXPECT_EQ(create->Created()->ElderBrother()->Name(), k.elder) << k.x;
        doc.PostAction(nullptr);
    }
    Node* empty = Make("Empty", root);
    auto* create = new NodeCreateAction("New", empty, 3.0, 3.0, nullptr);
    Post(create);
    EXPECT_EQ(empty->Son(), create->Created());
    // With neither a parent nor a sibling there is nowhere to put the note. Construction and
    // posting both stand inside the macro, so the exception may come from either.
    EXPECT_THROW(Post(new NodeCreateAction("New", nullptr, nullptr, nullptr)), LException);
}

TEST_F(ActionTest, MovingAfterItselfOrItsElderKeepsThePlace) {
    c->SetPosition(9, 3);
    // C is given as its own elder, which can't be taken literally because C leaves its place as it
    // moves. It has to end up after B again, at the map position set above, as the action was
    // given no coordinates.
    Post(new NodeMoveAction(c, root, c));
    EXPECT_EQ(c->ElderBrother(), b);
    EXPECT_EQ(c->GetDouble("Xpos"), 9);
    EXPECT_EQ(c->GetDouble("Ypos"), 3);
}

TEST_F(ActionTest, UndoingTheMoveOfAProvisionalNoteHidesItAgain) {
    bool gone = false;
    Node* p = new TrackedNote("P", root, &gone);
    // A hidden note stands for one that has not taken its place in the document yet; the move is
    // what makes it appear.
    p->Hide(true);
    Post(new NodeMoveAction(p, a, nullptr));
    EXPECT_FALSE(p->IsHidden());
    EXPECT_EQ(a->Son(), p);
    Undo();
    EXPECT_TRUE(p->IsHidden());
    // The note survives the undo because a redo could still need it. Once the action is dropped
    // nothing can show the note again, so it is destroyed, unlike a visible note that is merely
    // moved back.
    EXPECT_FALSE(gone);
    doc.PostAction(nullptr);
    EXPECT_TRUE(gone);
}

TEST_F(ActionTest, SetActionsKeepEachNotesOwnOldValue) {
    // They outlive the test body, so they report to nothing.
    Node* locked = new TrackedNote("L", root);
    Node* open = new TrackedNote("O", root);
    // L is locked beforehand and O is not. An undo that simply cleared the lock on the whole set
    // would wrongly open L.
    locked->SetBoolean("Lock", true);
    Post(new BundleLockAction(Set({locked, open}), true));
    EXPECT_TRUE(open->IsLocked());
    Undo();
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_FALSE(open->IsLocked());

    // An inherited badge comes back as the note's own.
    Post(new BundleBadgeAction(Set({a, b}), "inherited"));
    // The value "inherited" is not stored as a badge name: it removes the note's own value. Undo
    // therefore has to restore a different value for each note, "flag" for B and "star" for A, and
    // make it the note's own again.
    EXPECT_FALSE(b->HasImmediate("Badge"));
    Undo();
    EXPECT_EQ(b->GetString("Badge"), "flag");
    EXPECT_EQ(a->GetString("Badge"), "star");
    EXPECT_TRUE(a->HasImmediate("Badge"));
}

TEST_F(ActionTest, AShapeBringsItsAlignment) {
    struct Case {
        const char* shape;
        const char* alignment;
    } cases[] = {{"oval", "center"},  {"diamond", "center"}, {"lozenge", "center"},
                 {"lotus", "center"}, {"rectangle", "left"}, {"tag right", "left"},
                 {"cloud", "left"}};
    a->Set("Shape", "oval");
    for (const Case& k : cases) {
        // Shape and alignment travel together in both directions. With "cloud", A goes from a
        // centred oval to left alignment, and one undo has to bring back both the oval and
        // "center".
        Post(new BundleShapeAction(Set({a, b}), k.shape));
        EXPECT_EQ(b->GetString("NameAlignment"), k.alignment) << k.shape;
        Undo();
        EXPECT_EQ(a->GetString("Shape"), "oval");
        EXPECT_EQ(a->GetString("NameAlignment"), "center");
    }
}

TEST_F(ActionTest, ASetSkipsNotesDestroyedSinceAndOpensNoBatchWhenEmpty) {
    Node* d = Make("D", root);
    Post(new BundleColorAction(Set({a, d}), "blue"));
    // The action still lists D when D is destroyed. Undo and redo have to pass over it and go on
    // treating A.
    delete d;
    Undo();
    Redo();
    EXPECT_EQ(a->GetString("Color"), "blue");

    Forget();
    Post(new BundleColorAction(NodeVector(), "blue"));
    Undo();
    // An empty set gives the view nothing to hear about, either when the action runs or when it is
    // undone.
    EXPECT_EQ(view.deliveries, 0);
}

TEST_F(ActionTest, MovingASetKeepsOutlineOrderAndMapOffsets) {
    a->SetOutlineOrder(1);
    b->SetOutlineOrder(3);
    c->SetOutlineOrder(4);
    Node* target = Make("T", root, 0, 8);
    Node* t1 = Make("T1", target);
    // The listing C, A, B disagrees with the outline numbers 1, 3 and 4 given to A, B and C. The
    // moved notes line up after T1 by those numbers, not by the listing.
    Post(new BundleMoveAction(c, Set({c, a, b}), target, t1));
    std::vector<std::string> order;
    for (Node* n = target->Son(); n; n = n->Brother())
        order.push_back(n->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"T1", "A", "B", "C"}));
    Undo();
    EXPECT_EQ(root->Son(), a);
    EXPECT_EQ(a->Brother(), b);
    EXPECT_EQ(b->Brother(), c);

    // B leads the move and lands exactly on the given point. C keeps its distance from B, 4 to the
    // right and level with it, so it goes to 10 + 4 = 14 and stays at 5.
    Post(new BundleMoveAction(b, Set({b, c}), target, nullptr, 10.0, 5.0));
    EXPECT_EQ(b->GetDouble("Xpos"), 10);
    EXPECT_EQ(b->GetDouble("Ypos"), 5);
    EXPECT_EQ(c->GetDouble("Xpos"), 14);
    EXPECT_EQ(c->GetDouble("Ypos"), 5);
}

TEST_F(ActionTest, AGridBreaksRowsAtItsWidthAndStaggersOddRows) {
    Node* box = Make("Box", root);
    for (const char* name : {"1", "2", "3", "4", "5"})
        Make(name, box);
    struct Case {
        bool stagger;
        // Five notes break into rows of two, two and one, with columns 2.5 apart and rows 1.5
        // apart. Staggering pushes the second row right by 1.5, so 0.5 and 3 become 2 and 4.5,
        // while the first and third rows stay.
        std::vector<std::pair<double, double>> places;
    } cases[] = {
        {false, {{0.5, 0.5}, {3, 0.5}, {0.5, 2}, {3, 2}, {0.5, 3.5}}},
        {true, {{0.5, 0.5}, {3, 0.5}, {2, 2}, {4.5, 2}, {0.5, 3.5}}},
    };
    for (const Case& k : cases) {
        Post(new NodeCleanupAction(box, 0.5, k.stagger));
        std::vector<std::pair<double, double>> places;
        for (Node* n = box->Son(); n; n = n->Brother())
            places.emplace_back(n->GetDouble("Xpos"), n->GetDouble("Ypos"));
        // Sorting by row and then by column leaves open which child took which place; only the set
        // of places is checked. The values are multiples of one half, which doubles hold exactly,
        // so plain equality works.
        std::sort(places.begin(), places.end(), [](auto& p, auto& q) {
            return p.second != q.second ? p.second < q.second : p.first < q.first;
        });
        EXPECT_EQ(places, k.places) << k.stagger;
        Undo();
    }
}

TEST_F(ActionTest, AliasesStandBesideTheirOriginalsAndGoWithTheUndoneAction) {
    // The root is in the set but gets no alias, as it has no siblings to stand among. That leaves
    // two aliases for three listed notes.
    auto* alias = new BundleAliasAction(Set({b, root, c}));
    Post(alias);
    ASSERT_EQ(alias->Aliases().size(), 2u);
    Node* ab = alias->Aliases()[0];
    Node* ac = alias->Aliases()[1];
    // Each alias follows its own original instead of joining the end of the list, so the siblings
    // run B, its alias, C, its alias.
    EXPECT_EQ(b->Brother(), ab);
    EXPECT_EQ(c->Brother(), ac);
    EXPECT_EQ(ab->Original(), b);
    EXPECT_EQ(ab->GetDouble("Xpos"), 4.5);
    EXPECT_EQ(ab->GetDouble("Ypos"), 0.5);
    EXPECT_TRUE(ac->IsSelected());
    Undo();
    EXPECT_TRUE(ab->IsHidden());
    EXPECT_TRUE(c->IsSelected());
    Post(new RenameAction(a, "Other")); // drops the undone aliases, freed under the checker
    EXPECT_EQ(b->Brother(), c);
}

// The view a note was made in shows the note: its container expands, the map scrolls to it,
// and its text opens when the preferences ask for that; undo scrolls back to the sibling.
TEST_F(ActionTest, CreatingInAViewShowsTheNoteThere) {
    RecordingView window;
    Prefs* prefs = model->GetPreferences();
    for (bool openText : {false, true}) {
        SCOPED_TRACE(openText);
        prefs->mOpenTextImmediately = openText;
        // Held fixed so that only the text preference differs between the two passes.
        prefs->mInPlaceEditing = false;
        window.calls.clear();
        window.notes.clear();
        auto* create = new NodeCreateAction("New", a, a1, &window);
        Post(create);
        Node* made = create->Created();
        // The two lists run in parallel: the note at each index is the one the call at that index
        // was about. The container A has to expand first, since the new note inside it is the one
        // scrolled to next.
        std::vector<std::string> expected{"expand", "scroll"};
        std::vector<const Node*> about{a, made};
        if (openText) {
            expected.push_back("text window");
            about.push_back(made);
        }
        EXPECT_EQ(window.calls, expected);
        EXPECT_EQ(window.notes, about);
        Undo();
        EXPECT_EQ(window.calls.back(), "scroll");
        EXPECT_EQ(window.notes.back(), a1);
        // Lets go of the undone action and its note before the next pass. After the last pass it
        // also leaves no action in the document that was given this local window.
        doc.PostAction(nullptr);
    }
}
