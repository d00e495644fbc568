// The similar-notes palette and its thread: offering the selected note, ranking it in slices
// that leave the event loop running, and what becomes of the ranking when notes, the viewed
// note or the palette go meanwhile.

#include "windows/secondary/SecondaryFixture.h"

#include "map/pane/NodeList.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LThread.h"
#include "windows/secondary/LynxThread.h"
#include "windows/secondary/LynxView.h"

#include <string>
#include <vector>

namespace {

using Listing = std::vector<std::string>;

// The tests stand in for the event loop: a press starts the ranking thread, each Idle gives it a
// turn, and Finish repeats that until the palette stops computing. A test that must act in the
// middle of a ranking sets a small slice before it presses. The slice size belongs to LynxThread
// and not to a palette, so it is set back both before and after each test.
struct LynxTest : SecondaryTest {
    LynxView* palette = nullptr;
    int idlePasses = 0;

    void SetUp() override {
        SecondaryTest::SetUp();
        LynxView::Register();
        LynxThread::SetSliceNotes(0);
        LynxThread::ResetSlicesYielded();
    }
    void CloseWindows() override {
        // A test that closes the palette itself must null the pointer, or it would be closed a
        // second time here.
        if (palette)
            palette->DoClose();
        palette = nullptr;
        LynxThread::SetSliceNotes(0);
    }
    LynxView* Open(Node* note) {
        // The palette comes from the document's own view set, which has to be a FablegroveViews
        // for the cast to hold.
        auto* views = dynamic_cast<FablegroveViews*>(larch.ViewMaker());
        palette = dynamic_cast<LynxView*>(views->LynxView(note));
        return palette;
    }
    // One pass of the event loop's idle time, a tick on.
    void Idle() {
        toolbox::Clock::Advance(1);
        toolbox::Display::Get().Idle();
        ++idlePasses;
    }
    void Finish() {
        // The bound turns a thread that never ends into a failure instead of a hang. A failed
        // assertion leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 100000 && palette->IsComputing(); ++i)
            Idle();
        ASSERT_FALSE(palette->IsComputing());
    }
    void Press() { palette->ListenToMessage(LynxView::kButtonMessage, nullptr); }
    LControl* Button() const { return palette->GetControl(LynxView::kButtonID); }
    Listing Listed() const {
        Listing names;
        NodeList* list = palette->GetList();
        for (UInt32 row = 1; row <= list->GetCount(); ++row)
            names.push_back(list->GetNode(STableCell(row, 1))->Name());
        return names;
    }
};

} // namespace

// twin shares all three words with fruit, half shares two and other none, so the order is twin,
// half, and other is left out, as is fruit itself.
TEST_F(LynxTest, OffersTheSelectedNoteAndListsTheNotesMostLikeIt) {
    CNode* fruit = Note("fruit", "apple banana cherry");
    Note("twin", "apple banana cherry");
    Note("half", "apple banana");
    Note("other", "durian");
    ASSERT_NE(Open(fruit), nullptr);
    EXPECT_EQ(palette->GetType(), 207);
    EXPECT_TRUE(palette->IsFloating());
    // Opened for fruit, the palette still belongs to the root: the note is only offered until the
    // button is pressed.
    EXPECT_EQ(palette->GetParentNode(), root);
    EXPECT_EQ(Button()->GetUTF8Descriptor(), "View notes similar to: fruit");
    EXPECT_TRUE(Button()->IsEnabled());
    EXPECT_TRUE(Listed().empty());

    Press();
    EXPECT_EQ(palette->GetParentNode(), fruit);
    // The press returns with the ranking unfinished; the result needs idle passes.
    EXPECT_TRUE(palette->IsComputing());
    Finish();
    EXPECT_EQ(Listed(), (Listing{"twin", "half"}));
    EXPECT_EQ(palette->GetUTF8Descriptor(), "Similar to: fruit");
    EXPECT_EQ(LThread::Count(), 0u);

    // Choosing rows selects their notes in the document.
    palette->GetList()->SelectCell(STableCell(2, 1));
    palette->ListenToMessage(LynxView::kSelectionMessage, nullptr);
    EXPECT_EQ(larch.Selection()->GetSelectedCell()->Name(), "half");
}

TEST_F(LynxTest, AOneNoteDocumentGivesAnEmptyList) {
    CNode* only = Note("only", "apple");
    Open(only);
    Press();
    Finish();
    EXPECT_TRUE(Listed().empty());
}

// Once viewed has been pressed, selecting it leaves the last offer, other, standing and enabled.
// With no selection the button is disabled but keeps its title.
TEST_F(LynxTest, TheButtonFollowsTheSelectionButNeverOffersTheViewedNote) {
    CNode* viewed = Note("viewed", "apple banana");
    CNode* other = Note("other", "apple");
    Note("third", "banana");
    Open(viewed);
    Press();
    Finish();
    const Listing before = Listed();

    Select(other);
    EXPECT_EQ(Button()->GetUTF8Descriptor(), "View notes similar to: other");
    Select(viewed);
    EXPECT_EQ(Button()->GetUTF8Descriptor(), "View notes similar to: other");
    EXPECT_TRUE(Button()->IsEnabled());
    Select(nullptr);
    EXPECT_FALSE(Button()->IsEnabled());
    EXPECT_EQ(Button()->GetUTF8Descriptor(), "View notes similar to: other");

    // Its text edited, the viewed note makes the palette offer the selection again; the
    // list keeps the result until the next press.
    const struct {
        const Node* note;
        unsigned long flags;
        bool needed;
    } updates[] = {{nullptr, 0, true},
                   {viewed, Node::kChangeText, true},
                   {other, Node::kChangeText, false},
                   {other, Node::kChangeSelection, true},
                   {viewed, Node::kChangeNote, false}};
    // A text change counts for the viewed note and not for other, while a selection change counts
    // though it names other. A null note with no flags asks for an update too.
    for (const auto& u : updates)
        EXPECT_EQ(palette->IsUpdateNeeded(u.note, u.flags), u.needed) << u.flags;
    Select(other);
    // The new text adds a word, yet neither the offer nor the rows may change without a press.
    viewed->SetText("apple banana cherry");
    EXPECT_EQ(Button()->GetUTF8Descriptor(), "View notes similar to: other");
    EXPECT_EQ(Listed(), before);
}

// The two notes share no word, so the list tells whose ranking reported: first would give apples,
// second gives cherries.
TEST_F(LynxTest, ASecondPressDeletesTheFirstThreadAndOnlyItsResultShows) {
    CNode* first = Note("first", "apple banana");
    CNode* second = Note("second", "cherry durian");
    Note("apples", "apple");
    Note("cherries", "cherry");
    LynxThread::SetSliceNotes(1);
    Open(first);
    Press();
    Idle();
    ASSERT_TRUE(palette->IsComputing());
    Select(second);
    Press();
    // Counted before any idle pass, so the press itself must have removed the first thread.
    EXPECT_EQ(LThread::Count(), 1u);
    Finish();
    EXPECT_EQ(Listed(), (Listing{"cherries"}));
    EXPECT_EQ(palette->GetUTF8Descriptor(), "Similar to: second");
}

TEST_F(LynxTest, NotesDeletedBetweenSlicesNeverReachTheList) {
    CNode* viewed = Note("viewed", "apple banana");
    // Its text equals the viewed note's, so it would be listed with kept if it were still there.
    CNode* gone = Note("gone", "apple banana");
    Note("kept", "apple");
    LynxThread::SetSliceNotes(1);
    Open(viewed);
    Press();
    for (int i = 0; i < 6; ++i)
        Idle(); // into the ranking
    gone->Hide(true);
    Finish();
    EXPECT_EQ(Listed(), (Listing{"kept"}));
    delete gone; // a hidden note is its delete action's to destroy
}

TEST_F(LynxTest, AViewedNoteDeletedMeanwhileEndsTheThreadWithoutAResult) {
    CNode* viewed = Note("viewed", "apple banana");
    Note("like", "apple banana");
    LynxThread::SetSliceNotes(1);
    Open(viewed);
    Press();
    Idle();
    {
        // Unheard by the palette, which would otherwise close with its note.
        StIgnoreChanges quiet(viewed);
        viewed->Hide(true);
    }
    // The thread has to notice by itself that its note is gone; like, with the same text, would
    // otherwise be listed.
    Finish();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(LThread::Count(), 0u);
    Show(viewed);
}

TEST_F(LynxTest, ACandidateDeletedBeforeThePressIsNotViewed) {
    CNode* viewed = Note("viewed", "apple");
    CNode* candidate = Note("candidate", "apple");
    Open(viewed);
    Press();
    Finish();
    Select(candidate);
    candidate->Hide(true);
    // The button still offers the hidden note, so the press must check the candidate again. The
    // test does not fix which note is viewed instead.
    Press();
    EXPECT_NE(palette->GetParentNode(), candidate);
    // If the press started nothing, this returns at once. The candidate is deleted only
    // afterwards, when no thread can be reading it.
    Finish();
    delete candidate;
}

TEST_F(LynxTest, ClosingWhileTheThreadRunsStopsItBeforeItReports) {
    CNode* viewed = Note("viewed", "apple");
    Note("like", "apple");
    LynxThread::SetSliceNotes(1);
    Open(viewed);
    Press();
    Idle();
    ASSERT_EQ(LThread::Count(), 1u);
    palette->DoClose();
    palette = nullptr;
    EXPECT_EQ(LThread::Count(), 0u);
    // These passes would give a surviving thread its chance to report to the closed palette. Idle
    // does not touch the palette, so it can still be called.
    for (int i = 0; i < 5; ++i)
        Idle();
}

// Ten units of the wheel move one row, and positive ones move up: 30 from row 5 gives 5 - 3 = 2,
// and -20 from row 1 gives 1 + 2 = 3. From row 2, 30 would pass the top and stops at 1.
TEST_F(LynxTest, TheWheelMovesTheSelectionByTenthsNeverPastTheFirstRow) {
    CNode* viewed = Note("viewed", "apple banana cherry durian elder");
    const char* texts[] = {"apple banana cherry durian", "apple banana cherry", "apple banana",
                           "apple", "elder"};
    for (const char* text : texts)
        Note("n", text);
    Open(viewed);
    Press();
    Finish();
    ASSERT_EQ(palette->GetList()->GetCount(), 5u);
    const struct {
        UInt32 from;
        int delta;
        UInt32 to;
    } cases[] = {{5, 30, 2}, {4, 30, 1}, {2, 30, 1}, {1, -20, 3}};
    for (const auto& c : cases) {
        palette->GetList()->SelectCell(STableCell(c.from, 1));
        palette->MouseWheel(c.delta);
        STableCell cell;
        ASSERT_TRUE(palette->GetList()->GetFirstSelectedCell(cell));
        EXPECT_EQ(cell.row, c.to) << c.from << " by " << c.delta;
    }
}

TEST_F(LynxTest, TheEventLoopRunsBetweenSlicesUntilTheResultArrives) {
    CNode* viewed = Note("viewed", "apple banana");
    for (int i = 0; i < 10000; ++i)
        Note("n", i % 2 ? "apple" : "cherry");
    LynxThread::SetSliceNotes(100);
    Open(viewed);
    Press();
    toolbox::Display& display = toolbox::Display::Get();
    // postedAt limits the loop to one key for each tenth pass. Handling a key skips Idle, so
    // idlePasses is still 0 on the next round; without the check another key would be posted each
    // time and the thread would never get a turn. It starts at -1 so that pass 0 posts.
    int posted = 0, handled = 0, handledWhileComputing = 0, postedAt = -1;
    while (palette->IsComputing() && idlePasses < 100000) {
        if (idlePasses % 10 == 0 && postedAt != idlePasses) {
            postedAt = idlePasses;
            EventRecord key{};
            key.what = keyDown;
            key.message = 'a';
            display.PostEvent(key);
            ++posted;
        }
        EventRecord event;
        if (display.WaitNextEvent(event, 0)) {
            ++handled;
            if (palette->IsComputing())
                ++handledWhileComputing;
            continue;
        }
        Idle();
    }
    EXPECT_FALSE(palette->IsComputing());
    EXPECT_GE(idlePasses, 100);
    // 10,000 notes at 100 a slice make 100 slices for one walk over them; the bound asks for two
    // walks' worth.
    EXPECT_GE(LynxThread::SlicesYielded(), 200u);
    // With at least 100 passes, keys are posted at passes 0, 10, and so on to 90, which makes ten
    // handled before the result.
    EXPECT_GE(handledWhileComputing, 10);
    EXPECT_EQ(handled, posted);
    // 5,000 notes share a word with the viewed one, but the list stops at ten.
    EXPECT_EQ(palette->GetList()->GetCount(), 10u);
}
