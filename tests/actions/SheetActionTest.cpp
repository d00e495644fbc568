// The actions that make, change and resize notes from property sheets, posted to a
// document's undoer, and the rename operations that post them.

#include "actions/MakeNoteAction.h"
#include "actions/ModifyNoteAction.h"
#include "actions/ResizeAction.h"
#include "hypertext/SelectionPolicy.h"
#include "language/Agent.h"
#include "model/AliasNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/SheetFixture.h"

#include <memory>

namespace {

// Supplies sheets and readable views of the document, so that a test can compare whole selections
// and child lists in one expectation.
struct SheetActionTest : SheetTest {
    NodeSpec Named(const char* name) {
        NodeSpec sheet(larch);
        sheet.SetName(name);
        return sheet;
    }
    std::vector<Node*> Selected() const {
        const NodeVector selected = larch->Selection()->GetSelectedCells();
        return std::vector<Node*>(selected.begin(), selected.end());
    }
    // Marks aliases with "~", which tells an agent's finds from real notes of the same name.
    static std::vector<std::string> Children(const Node* parent) {
        std::vector<std::string> names;
        for (Node* child = parent->Son(); child; child = child->Brother())
            names.push_back(child->IsAlias() ? "~" + child->Name() : child->Name());
        return names;
    }
};

} // namespace

TEST_F(SheetActionTest, UndoAndRedoOfAMakeBringBackTheSameNoteWithWhatItGainedSince) {
    CNode* sibling = Make("S");
    Make("Last");
    // Places the note after sibling, thus before "Last", at x 4 and y 2.
    larch->PostAction(new MakeNoteAction(Named("New"), root, sibling, 4, 2));
    Node* made = sibling->Brother();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "New");
    EXPECT_EQ(Selected(), std::vector<Node*>{made});

    // Neither the badge nor the link is known to the action. Redo can keep them only by showing
    // the same note again, not by making a new one from the sheet.
    made->Set("Badge", "flag");
    LinkRecord record;
    record.mSource = made;
    record.mDest = sibling;
    Link* link = larch->CreateLink(record);

    Undo();
    EXPECT_TRUE(made->IsHidden());
    EXPECT_EQ(Children(root), (std::vector<std::string>{"S", "Last"}));
    // Undo hands the selection to the note the new one was made after.
    EXPECT_EQ(Selected(), std::vector<Node*>{sibling});
    // A link goes out of sight with the note at its end, and returns with it.
    EXPECT_TRUE(link->IsHidden());

    Redo();
    EXPECT_EQ(sibling->Brother(), made);
    EXPECT_FALSE(made->IsHidden());
    EXPECT_EQ(made->GetString("Badge"), "flag");
    EXPECT_FALSE(link->IsHidden());
    double x = 0, y = 0;
    made->GetPosition(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(Selected(), std::vector<Node*>{made});
}

TEST_F(SheetActionTest, ANoteMadeWithAPrototypeStartsWithItsSizeAsItsOwn) {
    CNode* prototype = Prototype("P");
    prototype->SetDouble("Width", 300);
    prototype->SetDouble("Height", 200);
    // Has to come before NodeSpec(larch) is built, since a new sheet takes the default prototype
    // at that moment.
    larch->SetDefaultPrototype(prototype);
    larch->PostAction(new MakeNoteAction(NodeSpec(larch), root, prototype, 0, 0));
    Node* made = prototype->Brother();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPrototype(), prototype);
    // HasImmediate asks for an own value; GetDouble alone would also pass if the size were merely
    // inherited.
    EXPECT_TRUE(made->HasImmediate("Width"));
    EXPECT_TRUE(made->HasImmediate("Height"));
    EXPECT_EQ(made->GetDouble("Width"), 300);
    EXPECT_EQ(made->GetDouble("Height"), 200);
}

TEST_F(SheetActionTest, AMakeActionDeletesItsNoteOnlyWhenItGoesUndone) {
    // Under the sanitizer, a note left undeleted or deleted twice shows.
    auto undone = std::make_unique<MakeNoteAction>(Named("Gone"), root, nullptr, 0, 0);
    // Run by hand without an undoer, so the test decides in which state the action is destroyed.
    undone->Redo();
    Node* gone = undone->Created();
    undone->Undo();
    // Destroyed while undone, the action still owns the hidden note and deletes it; gone is just
    // an address to look up from here on.
    undone.reset();
    EXPECT_FALSE(larch->HasNode(gone));

    auto done = std::make_unique<MakeAdornmentAction>(AdornmentSpec(), root, nullptr, 1, 1, 5, 5);
    done->Redo();
    Node* stays = done->Created();
    // Destroyed while done, the action leaves the note to the document.
    done.reset();
    EXPECT_EQ(stays->Father(), root);
    EXPECT_EQ(stays->GetDouble("Width"), 5);
}

TEST_F(SheetActionTest, AnAgentSearchesAtOnceWhenMadeAndWhenItsQueryChangesOrComesBack) {
    Make("T");
    Make("U");
    AgentSpec sheet;
    sheet.SetName("finder");
    sheet.SetQuery("$Name == \"T\"");
    auto* make = new MakeAgentAction(sheet, root, nullptr, 0, 0);
    larch->PostAction(make);
    Node* agent = make->Created();
    // The agent already has its find right after posting, with no separate update asked for.
    EXPECT_EQ(Children(agent), std::vector<std::string>{"~T"});

    // Starts from the agent's present values, so the query is the one thing that differs.
    AgentSpec changed(agent);
    changed.SetQuery("$Name == \"U\"");
    larch->PostAction(new ModifyAgentAction(agent, changed));
    EXPECT_EQ(Children(agent), std::vector<std::string>{"~U"});
    Undo();
    // Putting the old query text back is not enough: undo has to search again for T to replace U.
    EXPECT_EQ(Children(agent), std::vector<std::string>{"~T"});
    EXPECT_EQ(agent->GetString("AgentQuery"), "$Name == \"T\"");
}

// Through an alias too, whose sheet shows its original's own colour.
TEST_F(SheetActionTest, ModifyingANoteAppliesTheNewSheetAndUndoTheOld) {
    CNode* note = Make("Old");
    note->Set("Color", "red");
    // Filled from the note itself, while the action below is given an alias of it; the change must
    // still land on the note.
    NodeSpec sheet(note);
    sheet.SetName("New");
    sheet.SetSeparator(true);
    larch->PostAction(new ModifyNoteAction(AliasNode::CreateFor(note), sheet));
    EXPECT_EQ(note->Name(), "New");
    EXPECT_TRUE(note->IsSeparator());
    Undo();
    EXPECT_EQ(note->Name(), "Old");
    // Undo takes the own value away again. Writing false instead would read the same but cut the
    // note off from later changes to what it inherits.
    EXPECT_FALSE(note->HasImmediate("Separator"));
    EXPECT_EQ(note->GetString("Color"), "red");
}

TEST_F(SheetActionTest, AResizeMovesTheNoteOnlyWhenItsCornerMoved) {
    Make("First");
    CNode* note = Make("N", nullptr, 2, 3, 4, 1);
    CNode* elder = static_cast<CNode*>(note->ElderBrother());
    Make("Last");
    // Both corner points are equal, so the size changes and the position stays at (2, 3).
    larch->PostAction(new ResizeAction(note, 6, 2, Point{10, 20}, Point{10, 20}, 36));
    double x = 0, y = 0;
    note->GetPosition(x, y);
    EXPECT_EQ(note->GetDouble("Width"), 6);
    EXPECT_EQ(note->GetDouble("Height"), 2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);

    // From the top-left corner: the corner goes to (36, 72) pixels, (1, 2) map units.
    larch->PostAction(new ResizeAction(note, 7, 3, Point{72, 36}, Point{108, 72}, 36));
    // A Point holds the vertical value first, and the new corner is passed before the old one. At
    // 36 pixels a unit the old {108, 72} is y 3, x 2, and the new {72, 36} is y 2, x 1.
    note->GetPosition(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    // A move on the map must not change the note's place in the outline.
    EXPECT_EQ(note->Father(), root);
    EXPECT_EQ(note->ElderBrother(), elder);
    Undo();
    note->GetPosition(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    // One Undo takes back the second resize alone, so the width returns to the 6 of the first, not
    // to the original.
    EXPECT_EQ(note->GetDouble("Width"), 6);
    EXPECT_EQ(note->ElderBrother(), elder);
}

TEST_F(SheetActionTest, RenamingPostsTheChangeOfItsKindAndTheRootIsNeverRenamed) {
    CNode* note = Make("Note");
    Agent* agent = Agent::Create("Agent", root, note, 0, 0, true);
    Adornment* adornment = Adornment::Create(root, agent, 0, 0, true);
    // The pane of the name field in each dialog, in the order of the notes below; the adornment's
    // differs.
    const PaneIDT nameFields[] = {3, 3, 11};
    Node* renamed[] = {note, agent, adornment};
    for (int i = 0; i < 3; ++i) {
        // Rename runs its dialog to the end before it returns, so the answer must be waiting
        // beforehand.
        Queue(Answer().Type(nameFields[i], "Renamed").Press(msg_OK));
        renamed[i]->Rename(false);
        EXPECT_EQ(renamed[i]->Name(), "Renamed") << i;
        Undo();
        EXPECT_NE(renamed[i]->Name(), "Renamed") << i;
    }
    // One dialog was shown per pass, so entries 1 and 2 belong to the agent and the adornment.
    EXPECT_EQ(display().Shown()[1].id, AgentSpec::kDialogID);
    EXPECT_EQ(display().Shown()[2].id, AdornmentSpec::kDialogID);
    const std::size_t shown = display().Shown().size();
    root->Rename(false);
    // No dialog opened for the root, so an answer queued for it would have been left over.
    EXPECT_EQ(display().Shown().size(), shown);
    EXPECT_EQ(display().PendingAnswers(), 0u);
}
