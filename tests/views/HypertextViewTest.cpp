/*
 * Exercises what a window on a hypertext document does when notes change, when it moves to another
 * note or document, when its policies are replaced, and when it prints or closes. Changes travel
 * from a note through the model to the listed windows, and TestWindow records what reaches it.
 * Lifetime is the delicate part: a window can be destroyed by its own close or by a change, and
 * the last one takes its document along. Tests therefore give up their smart pointer and watch a
 * flag outside the window.
 */
#include "views/HypertextView.h"
#include "hypertext/History.h"
#include "hypertext/SelectionPolicy.h"
#include "support/ErrorCode.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/AppleEvents.h"
#include "views/CommandPolicy.h"
#include "views/MapPolicy.h"
#include "views/NoTextPolicy.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct WindowBase : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        LoadApplicationResourcesForTests();
    }
};

// A document that would close with its last window; here it only says so.
struct KeptDoc : TestDoc {
    // A count replaces the real closing, so the document can live on the stack and a second close
    // would show.
    int closings = 0;
    void Close() override { ++closings; }
};

// A supercommander that refuses to let its windows close.
struct Refusing : LCommander {
    bool AllowSubRemoval(LCommander*) override { return false; }
};

} // namespace

TEST_F(WindowBase, ChangeAnswersFollowTheNoteAndTheFlags) {
    auto w = Open(a);
    struct Case {
        const Node* note;
        unsigned long flags;
        bool update;
        bool layout;
    };
    // The window shows a, with a1 and a11 beneath it. A null note counts as a change to anything,
    // so both answers are yes, and b lies outside, so both are no. Within a, flags 1 and 16 need
    // an update but no layout. The value 0x262 combines 512, 64, 32 and 2.
    const Case cases[] = {
        {nullptr, 1, true, true}, {nullptr, 16, true, true}, {nullptr, 0x262, true, true},
        {a, 1, true, false},      {a, 16, true, false},      {a, 64, true, true},
        {a, 512, true, true},     {a, 2, true, true},        {a1, 1, true, false},
        {a11, 16, true, false},   {a1, 64, true, true},      {a11, 512, true, true},
        {a1, 32, true, true},     {b, 1, false, false},      {b, 16, false, false},
        {b, 64, false, false},    {b, 512, false, false},    {b, 0x262, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.note ? c.note->Name() : "null") << " " << c.flags);
        EXPECT_EQ(w->IsUpdateNeeded(c.note, c.flags), c.update);
        EXPECT_EQ(w->IsLayoutNeeded(c.note, c.flags), c.layout);
    }
}

TEST_F(WindowBase, AWindowHearsChangesOnlyWhileListedAndClosesWhenItsNoteIsHidden) {
    auto w = Open(a1);
    EXPECT_FALSE(w->IgnoringChanges());
    model->Changed(a11, 16);
    EXPECT_EQ(w->updates, (std::vector<const Node*>{a11}));

    bool destroyed = false;
    // The flag lives outside the window, so it can still be read once the window is gone.
    w->destroyed = &destroyed;
    a1->Hide(true);
    model->Changed(b, 1);
    EXPECT_TRUE(destroyed);
    // The window is already destroyed. Calling release gives up the stale pointer without deleting
    // it, where leaving it in the unique_ptr would delete it twice.
    EXPECT_FALSE(doc.HasView(w.release()));
    delete a1; // hidden notes wait for an action that could bring them back

    // A window that was never given a document is not listed anywhere, so it hears nothing.
    TestWindow unlisted;
    EXPECT_TRUE(unlisted.IgnoringChanges());
}

TEST_F(WindowBase, GoingToNothingChangesNothing) {
    auto w = Open(a);
    model->Selection()->SetSelection(b, false);
    // With no destination, both the selection and the history must stay as they were; b is
    // selected first so that a lost selection would show.
    w->GoTo(nullptr, 0, true);
    EXPECT_EQ(model->Selection()->GetSelectedCell(), b);
    EXPECT_FALSE(model->GetHistory()->CanBackup());

    w->GoTo(a1, 0, true);
    EXPECT_EQ(model->Selection()->GetSelectedCell(), a1);
    EXPECT_TRUE(model->GetHistory()->CanBackup());
    EXPECT_TRUE(w->IsActive());
}

TEST_F(WindowBase, SelectingANoteOfAnotherDocumentMovesTheWindowThere) {
    KeptDoc other;
    Node* elsewhere = Node::Create("elsewhere", other.GetHypertext()->Root(), nullptr, 0, 0);
    // Nothing unsaved: the document closes without asking.
    other.SetModified(false);
    auto w = std::make_unique<TestWindow>();
    w->ForHypertext(other.GetHypertext());
    ASSERT_TRUE(other.HasView(w.get()));

    // The note decides the document. Since a belongs to doc, the window leaves the other document,
    // registers with doc and takes over its model and preferences before the note is selected.
    w->DoSelect(a, false);
    EXPECT_EQ(w->GetHypertext(), model);
    EXPECT_EQ(w->GetPreferences(), doc.GetPreferences());
    EXPECT_TRUE(doc.HasView(w.get()));
    EXPECT_FALSE(other.HasView(w.get()));
    // It was the other document's only window.
    EXPECT_EQ(other.closings, 1);
    EXPECT_EQ(model->Selection()->GetSelectedCell(), a);
    (void)elsewhere;
}

TEST_F(WindowBase, InscribingSkipsANoteTheDocumentNoLongerHolds) {
    Node* leaf = Make("leaf", b);
    auto w = Open(leaf);
    w->Inscribe();
    EXPECT_EQ(w->inscribed, (std::vector<const Node*>{leaf}));
    delete leaf;
    // The window was set to the deleted note, so this call must add nothing. From here on leaf may
    // not be dereferenced.
    w->Inscribe();
    EXPECT_EQ(w->inscribed.size(), 1u);
}

TEST_F(WindowBase, UnhoistingClimbsOneLevelAtATime) {
    auto w = Open(a11);
    EXPECT_TRUE(w->CanUnhoist());
    // A single call climbs from a11 through a1 and a to the root, with one expansion for each of
    // the three levels. At the root there is nothing left to climb, so the second call leaves the
    // count at 3.
    w->DoUnhoist();
    EXPECT_EQ(w->expandViews, 3);
    EXPECT_EQ(w->GetParentNode(), root);
    EXPECT_FALSE(w->CanUnhoist());
    w->DoUnhoist();
    EXPECT_EQ(w->expandViews, 3);

    w->DoHoist(nullptr);
    EXPECT_EQ(w->GetParentNode(), root);
    w->DoHoist(a1);
    EXPECT_EQ(w->GetParentNode(), a1);
    // A null parent falls back to the root, whereas hoisting null above kept the present parent.
    w->SetParent(nullptr);
    EXPECT_EQ(w->GetParentNode(), root);
}

TEST_F(WindowBase, QuestionsOfAWindowWithoutADocument) {
    TestWindow w;
    EXPECT_TRUE(w.CanEdit());
    EXPECT_FALSE(w.LayoutIsEnabled());
    EXPECT_EQ(w.GetSelectedCell(), nullptr);
    EXPECT_TRUE(w.GetSelectedCells().empty());
    EXPECT_TRUE(w.IsIn(nullptr));
    EXPECT_FALSE(w.IsIn(&doc));
    EXPECT_EQ(w.WindowTitle(), "");
    EXPECT_EQ(w.GetPreferences(), Prefs::Get());
    // Most questions get a harmless default, but selecting a note without a document is an error
    // and is raised, not ignored.
    EXPECT_EQ(ErrorCodeOf([&] { w.SetSelection(a); }), err_NilPointer);
    EXPECT_TRUE(dynamic_cast<NoTextPolicy*>(w.GetTextPolicy()));

    w.ForHypertext(model);
    EXPECT_TRUE(w.IsIn(&doc));
    // A window can be attached this way once; a second call fails even with the same model.
    EXPECT_EQ(ErrorCodeOf([&] { w.ForHypertext(model); }), err_AssertFailed);
}

TEST_F(WindowBase, PolicySettersDeleteTheReplacedPolicyAndKeepTheHeldOne) {
    struct Tracked : MapPolicy {
        bool* gone;
        Tracked(const HypertextView* v, bool* g) : MapPolicy(v), gone(g) {}
        ~Tracked() override { *gone = true; }
    };
    // Declared before the window so that they outlive it: the policy still held at the end may
    // write its flag while the window is being destroyed.
    bool firstGone = false, secondGone = false;
    TestWindow w;
    MapPolicy* made = w.GetMapPolicy();
    EXPECT_EQ(w.GetMapPolicy(), made);
    auto* first = new Tracked(&w, &firstGone);
    w.SetMapPolicy(first);
    // Setting the held policy again must not delete it, or the window would be left with a
    // dangling pointer.
    w.SetMapPolicy(first);
    EXPECT_FALSE(firstGone);
    w.SetMapPolicy(new Tracked(&w, &secondGone));
    EXPECT_TRUE(firstGone);

    CommandPolicy* commands = w.GetCommands();
    EXPECT_EQ(commands->GetView(), &w);
    w.SetCommandPolicy(commands);
    EXPECT_EQ(w.GetCommands(), commands);
    auto* text = new NoTextPolicy(&w);
    w.SetTextPolicy(text);
    w.SetTextPolicy(text);
    EXPECT_EQ(w.GetTextPolicy(), text);
}

TEST_F(WindowBase, TheWindowsTitleIsItsNotesName) {
    auto w = Open(a1);
    // A change with flag 1 on the window's own note is what brings the title up to date.
    model->Changed(a1, 1);
    EXPECT_EQ(w->GetDescriptor(), a1->DisplayName());
}

TEST_F(WindowBase, ARefusedCloseLeavesTheWindowOpenAndHearing) {
    Refusing boss;
    // A second window keeps the other from being the document's last, so closing concerns the
    // window alone.
    auto other = Open(b);
    auto w = Open(a);
    w->SetSuperCommander(&boss);
    w->Show();
    w->AttemptClose();
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(doc.HasView(w.get()));
    EXPECT_FALSE(w->IgnoringChanges());
    model->Changed(a1, 16);
    EXPECT_EQ(w->updates, (std::vector<const Node*>{a1}));
    // Detaches the window from the refusing commander before either of them is destroyed.
    w->SetSuperCommander(nullptr);
}

TEST_F(WindowBase, AnAllowedCloseDestroysTheWindow) {
    auto other = Open(b);
    auto w = Open(a);
    bool destroyed = false;
    w->destroyed = &destroyed;
    // A permitted close deletes the window, so the unique_ptr has to give it up before the call.
    w.release()->AttemptClose();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(doc.CountViews(), 3); // the recorder, the keeper and the other window
}

TEST_F(WindowBase, WhatClosingInscribesReachesOnlyTheOtherWindows) {
    std::vector<std::string> heard;
    auto other = Open(a);
    auto w = Open(a1);
    other->name = "other";
    w->name = "closing";
    other->heard = w->heard = &heard;
    // Inscribing writes to the note, which is itself a change and starts a delivery in the middle
    // of the close.
    w->onInscribe = [](Node* n) { n->SetText("inscribed"); };
    a1->SetText("first");
    // This first change reaches both windows in the order they were opened, which shows that the
    // closing one was listening until then.
    EXPECT_EQ(heard, (std::vector<std::string>{"other", "closing"}));
    heard.clear();
    TestWindow* closing = w.release();
    bool destroyed = false;
    closing->destroyed = &destroyed;
    closing->DoClose();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(a1->GetText(), "inscribed");
    // The text written while closing is heard by the other window alone, so the closing one must
    // be off the list before it inscribes.
    EXPECT_EQ(heard, (std::vector<std::string>{"other"}));
    EXPECT_FALSE(doc.HasView(closing));
}

TEST(WindowClosing, TheLastWindowClosesItsDocumentAfterItsBatchEnds) {
    LoadApplicationResourcesForTests();
    // Made with new: the document goes when its last window closes.
    auto* doc = new TestDoc;
    Hypertext* model = doc->GetHypertext();
    Node* note = Node::Create("note", model->Root(), nullptr, 0, 0);
    auto* w = new TestWindow;
    w->ForHypertext(model);
    w->SetParent(note);
    w->onInscribe = [](Node* n) { n->SetText("inscribed"); };
    bool destroyed = false;
    w->destroyed = &destroyed;
    // The document holds unsaved work: its user lets it go.
    toolbox::HeadlessDisplay::Get().Reset();
    // The answer must be waiting before DoClose, because closing asks about the unsaved work
    // straight away.
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer().Press(5));
    w->DoClose();
    // The window and its document are both gone by now, so only the outside flag may be read.
    EXPECT_TRUE(destroyed);
    toolbox::HeadlessDisplay::Get().Reset();
}

TEST_F(WindowBase, PrintingAsksFirstAndScalesToThePrinterWhilePrinting) {
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    AEClearRecordedEvents();
    auto w = Open(a);
    w->SetWindowTitle();
    std::vector<double> scaled;
    // Runs inside Print, the only time the printing scale applies, and notes what 72 turns into.
    w->onPrint = [&] {
        EXPECT_TRUE(w->IsPrinting());
        scaled.push_back(w->ScaleForPrinting(72));
    };
    // Cancelled: nothing prints and nothing is recorded.
    w->Print();
    // No answer was queued, and the dialog then counts as cancelled.
    EXPECT_EQ(display.ShownPrintDialogs().size(), 1u);
    EXPECT_TRUE(scaled.empty());
    EXPECT_TRUE(AERecordedEvents().empty());

    toolbox::PrintSpec& spec = doc.GetPrintSpec();
    // At 100 percent, 72 becomes the printer's 300. At 50 percent the result doubles to 600,
    // because the scale acts as a divisor, and 0 is treated as 100 so that nothing is divided by
    // zero.
    for (double scale : {100.0, 50.0, 0.0}) {
        spec.scale = scale;
        display.QueuePrintAnswer(true);
        w->Print();
    }
    EXPECT_EQ(scaled, (std::vector<double>{300, 600, 300}));
    ASSERT_EQ(AERecordedEvents().size(), 3u);
    EXPECT_EQ(AERecordedEvents()[0].eventClass, FourCC("aevt"));
    EXPECT_EQ(AERecordedEvents()[0].eventID, FourCC("pdoc"));
    EXPECT_EQ(AERecordedEvents()[0].object, a->DisplayName());
    EXPECT_FALSE(w->IsPrinting());
    // Once printing is over the value comes back unchanged.
    EXPECT_EQ(w->ScaleForPrinting(72), 72);

    toolbox::PrintSpec fresh;
    // The order matters: a fresh spec starts at 72, and asking for the highest resolution also
    // sets it to 300.
    EXPECT_EQ(w->CurrentResolution(fresh), 72);
    EXPECT_EQ(w->HighestPrintResolution(fresh), 300);
    EXPECT_EQ(w->CurrentResolution(fresh), 300);
    display.Reset();
    AEClearRecordedEvents();
}

TEST(WindowClosing, AWindowWhoseNoteGoesClosesItsDocumentOnlyAfterTheDelivery) {
    auto* doc = new TestDoc;
    Hypertext* model = doc->GetHypertext();
    Node* note = Node::Create("note", model->Root(), nullptr, 0, 0);
    auto* w = new TestWindow;
    w->ForHypertext(model);
    w->SetParent(note);
    bool destroyed = false;
    w->destroyed = &destroyed;
    // Hiding the note means the window has to go, but it is the document's last one, and closing
    // it now would destroy the document in the middle of its own delivery. It only stops listening
    // here.
    note->Hide(true);
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(w->IgnoringChanges());
    delete note; // hidden notes wait for an action that could bring them back
    // Idle time carries out the postponed close, which destroys the window.
    LPeriodical::DevoteTimeToRepeaters(EventRecord{});
    EXPECT_TRUE(destroyed);
}
