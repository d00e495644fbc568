/*
 * Deletes, copies and aligns selected notes in a model that has no document, with dialogs answered
 * from a queue instead of by a user. Each test makes notes under the root, selects them through
 * the selection policy and calls one command on the model. The preferences and the headless
 * display are shared beyond the fixture, so it resets the display before and after each test and
 * puts the delete preference back. An answer has to be queued before the command that may ask for
 * it.
 */
#include "app/Prefs.h"
#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "language/Agent.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "platform/Clipboard.h"
#include "platform/PDialog.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolbox::DialogAnswer;

// Counts each report of a change and still passes it on, so the model behaves as it would without
// the counting.
struct CountingLarch : Larch {
    CountingLarch() : Larch(nullptr) {}
    void Changed(const Node* note, unsigned long flags) override {
        ++reports;
        Larch::Changed(note, flags);
    }
    int reports = 0;
};

struct LarchSelection : ::testing::Test {
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        saved = Prefs::Get()->mAskToDelete;
    }
    void TearDown() override {
        Prefs::Get()->mAskToDelete = saved;
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // A null parent stands for the root. The note goes in as the youngest child.
    Node* Note(const char* name, Node* parent = nullptr) {
        parent = parent ? parent : larch.Root();
        return CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
    }
    // Clears first, then adds the notes one by one in the order given. That order matters to
    // deletion, where the first note selected decides whether to ask.
    void Select(std::vector<Node*> notes) {
        larch.Selection()->ClearSelection();
        for (Node* n : notes)
            larch.Selection()->SetSelection(n, true);
    }
    // Counts the dialogs shown since the display was last reset.
    std::size_t Shown() const { return toolbox::HeadlessDisplay::Get().Shown().size(); }

    CountingLarch larch;
    SInt16 saved = 0;
};

} // namespace

TEST_F(LarchSelection, DeleteAsksByPreferenceFirstNoteAndAnswer) {
    // Indexed by Case::answer: 0 cancels, 1 deletes, and 2 deletes and also turns asking off for
    // later.
    const MessageT presses[] = {msg_Cancel, msg_OK, Ask::kThirdButton};
    struct Case {
        SInt16 ask;
        const char* first; // "leaf", "parent", "agent"
        int answer;
        bool asked;
        bool deleted;
    };
    // With 1 nothing is asked, with 3 even a leaf is asked about, and with 2 only a first note
    // that has children and is not an agent. Rows that do not ask carry answer 0, a cancel, so a
    // dialog shown by mistake would also leave the notes undeleted.
    const Case cases[] = {
        {2, "leaf", 0, false, true},  {2, "parent", 0, true, false}, {2, "parent", 1, true, true},
        {2, "parent", 2, true, true}, {2, "agent", 0, false, true},  {3, "leaf", 0, true, false},
        {3, "leaf", 1, true, true},   {3, "leaf", 2, true, true},    {1, "parent", 0, false, true},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.ask) + " " + c.first + " " + std::to_string(c.answer);
        // Sets the count of dialogs back to zero, as each case expects exactly one or none of its
        // own.
        toolbox::HeadlessDisplay::Get().Reset();
        Prefs::Get()->mAskToDelete = c.ask;
        Node* first =
            std::string(c.first) == "agent"
                ? Agent::Create("agent", larch.Root(), larch.Root()->YoungestSon(), 0, 0, true)
                : Note("first");
        if (std::string(c.first) != "leaf")
            Note("inside", first);
        // A second note with children never decides.
        Node* second = Note("second");
        Note("inside", second);
        Select({first, second});
        // Without a document the delete is done at once and the notes destroyed.
        const unsigned long firstID = first->GetID().GetID();
        const unsigned long secondID = second->GetID().GetID();
        toolbox::HeadlessDisplay::Get().QueueAnswer(DialogAnswer().Press(presses[c.answer]));
        larch.AttemptToDelete();
        EXPECT_EQ(Shown(), c.asked ? 1u : 0u) << what;
        EXPECT_EQ(larch.FindNode(firstID) == nullptr, c.deleted) << what;
        EXPECT_EQ(larch.FindNode(secondID) == nullptr, c.deleted) << what;
        // Only the third button changes the preference: {2, "parent", 2} leaves it at 1, while {2,
        // "parent", 1} leaves it at 2.
        EXPECT_EQ(Prefs::Get()->mAskToDelete, c.asked && c.answer == 2 ? 1 : c.ask) << what;
    }
}

TEST_F(LarchSelection, ANoteThatCannotBeDeletedRefusesTheWholeDelete) {
    Prefs::Get()->mAskToDelete = 1;
    Node* note = Note("note");
    // The root comes second, so the refusal must come from checking the whole selection and not
    // just its first note. It comes without a dialog.
    Select({note, larch.Root()});
    larch.AttemptToDelete();
    EXPECT_FALSE(note->IsHidden());
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(LarchSelection, CopyPutsTheClippingThenBothTitleLists) {
    Node* a = Note("a");
    Node* child = Note("caf\xC3\xA9", a);
    Node* b = Note("b");
    // Selected out of order, and with a child beside its own parent. The lists below still follow
    // the outline, and the child appears once, under its parent.
    Select({b, child, a});
    larch.Copy();
    Clipboard clipboard;
    const std::string xml = clipboard.GetString(larch.ScrapFlavor());
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
    // Each title ends in a carriage return and has one tab for each level below the top. The é is
    // the two bytes C3 A9 in UTF-8 and the single byte 8E in Mac Roman.
    EXPECT_EQ(clipboard.GetString(FourCC("utf8")), "a\r\tcaf\xC3\xA9\rb\r");
    EXPECT_EQ(clipboard.GetString(FourCC("TEXT")), "a\r\tcaf\x8E\rb\r");

    // Pasted back: two top-level notes, the first answered, the child inside the first.
    StHandleBlock data(NewHandleFrom(xml));
    NodeVector made;
    Node* first = larch.FromScrap(data.Get(), larch.Root(), nullptr, made);
    // Only the top-level notes are listed; the child is reached through made[0].
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(first, made[0]);
    EXPECT_EQ(made[0]->Name(), "a");
    ASSERT_NE(made[0]->Son(), nullptr);
    EXPECT_EQ(made[0]->Son()->Name(), "caf\xC3\xA9");
    EXPECT_EQ(made[1]->Name(), "b");
}

TEST_F(LarchSelection, AlignSelectionSetsEveryNoteAndNothingWithoutSelection) {
    Node* a = Note("a");
    Node* b = Note("b");
    larch.Selection()->ClearSelection();
    // Making and selecting notes can report changes too, so the count starts afresh just before
    // the call under test.
    larch.reports = 0;
    larch.AlignSelection("center");
    EXPECT_EQ(larch.reports, 0);
    Select({a, b});
    larch.AlignSelection("right");
    EXPECT_EQ(a->GetString("NameAlignment"), "right");
    EXPECT_EQ(b->GetString("NameAlignment"), "right");
}
