/*
 * Exercises the list of views a document keeps: adding, finding, reordering, broadcasting to them
 * and closing them. The fixture opens recording windows on a real document; each notes what it was
 * told, and its hooks let a test act in the middle of a broadcast or a close. Calls go mostly
 * through the document, and sometimes straight to its view manager. The list refers to windows the
 * fixture owns, so they are taken off it before they are destroyed.
 */
#include "document/ViewManager.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "document/StInscribeAllViews.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "support/ChangeDoubles.h"
#include "support/ErrorCode.h"
#include "support/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Doc : HypertextDoc {
    Doc() : HypertextDoc(nullptr) {}
};

class ViewManagerTest : public testing::Test {
protected:
    // An activated window installs the View menu.
    void SetUp() override { LoadApplicationResourcesForTests(); }
    // The body runs before the members are destroyed, while both doc and the windows still exist.
    // A window that a test already took off the list is removed a second time here, which must do
    // no harm.
    ~ViewManagerTest() override {
        for (auto& w : windows)
            doc.Views()->Remove(w.get());
    }

    // A window of the document, listed through it.
    RecordingWindow& Open(int kind, Node* note = nullptr) {
        // The vector may reallocate as more windows open, but each window stays where it is on the
        // heap, so the returned references remain valid.
        windows.push_back(std::make_unique<RecordingWindow>(kind, note));
        RecordingWindow& w = *windows.back();
        // The owner is separate from the list the window is in: tests change it to get a listed
        // window that belongs to another document.
        w.document = &doc;
        doc.AddView(&w);
        return w;
    }

    std::vector<HypertextView*> Listed() const {
        std::vector<HypertextView*> listed;
        for (int i = 0; i < doc.CountViews(); ++i)
            listed.push_back(doc.GetView(i));
        return listed;
    }

    // A note under the root, which owns it.
    Node* NewNote() {
        Node* note = Node::Create(doc.GetHypertext());
        doc.GetHypertext()->Root()->AddSon(note);
        return note;
    }

    // Order matters: the notes are made from doc, and the windows, declared last, are destroyed
    // first.
    Doc doc;
    Node* a = NewNote();
    Node* b = NewNote();
    // What the views were told, in order, with their numbers.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<RecordingWindow>> windows;
};

TEST_F(ViewManagerTest, ListsAViewAddedTwiceThroughTheDocumentOnce) {
    // With nothing listed the search gives null, and so does an index below zero or, further down,
    // one equal to the count.
    EXPECT_EQ(doc.FindView(), nullptr);
    EXPECT_EQ(doc.GetView(-1), nullptr);
    RecordingWindow& first = Open(1, a);
    RecordingWindow& last = Open(5, b);
    doc.AddView(&first);
    EXPECT_EQ(doc.CountViews(), 2);
    EXPECT_TRUE(doc.HasView(&first));
    EXPECT_EQ(doc.GetView(doc.CountViews()), nullptr);
    // The last listed view, not the front one.
    doc.Activating(&last);
    // Activating has swapped the two, so the list is now last, first, and the search without
    // arguments returns the view at its end.
    EXPECT_EQ(doc.GetView(0), &last);
    EXPECT_EQ(doc.FindView(), &first);
}

TEST_F(ViewManagerTest, FindPrefersAMatchThatIsNotTheSelectedWindow) {
    RecordingWindow& first = Open(1, a);
    RecordingWindow& second = Open(1, a);
    RecordingWindow& text = Open(5, b);
    first.Select();
    // Both windows match kind and note; the selected one is passed over. Selecting the other turns
    // the answer round.
    EXPECT_EQ(doc.FindView(1, a), &second);
    second.Select();
    EXPECT_EQ(doc.FindView(1, a), &first);
    // A null note matches any note, while a given note must be the one the window shows.
    EXPECT_EQ(doc.FindView(1, nullptr), &first);
    EXPECT_EQ(doc.FindView(1, b), nullptr);
    EXPECT_EQ(doc.FindView(2, a), nullptr);
    // Kind 218 stands for a note text window.
    EXPECT_EQ(doc.FindView(218, b), &text);
    EXPECT_EQ(doc.FindView(218, a), nullptr);
    // The only match, though selected, is still the answer.
    text.Select();
    EXPECT_EQ(doc.FindView(5, nullptr), &text);
    EXPECT_EQ(doc.Views()->ActiveView(), &text);
    // The cast picks the lookup by window, which gives back the view that is that window.
    EXPECT_EQ(doc.Views()->Find(static_cast<LWindow*>(&second)), &second);

    EXPECT_EQ(doc.SelectView(1, a), &first);
    EXPECT_TRUE(first.IsActive());
}

TEST_F(ViewManagerTest, SelectNextViewActivatesTheFrontWindow) {
    RecordingWindow& only = Open(1);
    // Opening a window lists it but does not make it active.
    EXPECT_EQ(doc.Views()->ActiveView(), nullptr);
    doc.Views()->SelectNextView();
    EXPECT_TRUE(only.IsOnDuty());
    EXPECT_EQ(doc.Views()->ActiveView(), &only);
}

TEST_F(ViewManagerTest, MoveToFrontSwapsTheViewWithTheFrontOne) {
    RecordingWindow& first = Open(1);
    RecordingWindow& second = Open(2);
    RecordingWindow& third = Open(3);
    doc.Activating(&third);
    // A swap, not a rotation: 1, 2, 3 becomes 3, 2, 1, where moving the third to the front would
    // give 3, 1, 2. Activating the front view again, or a view not in the list, leaves the order
    // alone.
    EXPECT_EQ(Listed(), (std::vector<HypertextView*>{&third, &second, &first}));
    doc.Activating(&third);
    RecordingView unlisted;
    doc.Activating(&unlisted);
    EXPECT_EQ(Listed(), (std::vector<HypertextView*>{&third, &second, &first}));
}

TEST_F(ViewManagerTest, CountsTheDocumentsWindowsThatTheWindowMenuMayShow) {
    RecordingWindow& shown = Open(1);
    RecordingWindow& floating = Open(211);
    floating.SetFloating(true);
    Doc other;
    RecordingWindow& elsewhere = Open(2);
    elsewhere.document = &other;
    // The floating window is left out of both counts. The window reassigned to the other document
    // counts only when null asks for the windows of any document, hence 1 and then 2.
    EXPECT_EQ(doc.Views()->CountDocumentWindows(&doc), 1);
    EXPECT_EQ(doc.Views()->CountDocumentWindows(nullptr), 2);
    (void)shown;
}

TEST_F(ViewManagerTest, InscribesTheActiveViewLast) {
    for (int i = 0; i < 3; ++i) {
        RecordingWindow& w = Open(1);
        // The hook runs once the message is in told, so the log takes the newest message and the
        // window's number, as in "inscribe2". The number is captured by value because the loop
        // variable is gone by then.
        w.whileTold = [this, &w, i] { log.push_back(w.told.back() + std::to_string(i)); };
    }
    // The middle window is selected to show that it is moved to the end: 0, 2, 1. Each view is
    // validated just before it is inscribed, not all of them first.
    windows[1]->Select();
    doc.InscribeAllViews();
    EXPECT_EQ(log, (std::vector<std::string>{"validate0", "inscribe0", "validate2", "inscribe2",
                                             "validate1", "inscribe1"}));
}

TEST_F(ViewManagerTest, BroadcastsReachEveryView) {
    const struct {
        const char* call;
        std::function<void(Doc&)> broadcast;
    } cases[] = {
        {"update", [](Doc& d) { d.UpdateAllViews(); }},
        {"rules", [](Doc& d) { d.RulesHaveBeenUpdated(); }},
        {"layout", [](Doc& d) { d.RedrawAllViews(); }},
        {"deferred layout", [](Doc& d) { d.DoDeferredLayouts(); }},
        {"modified", [](Doc& d) { d.Views()->SetModified(true); }},
        {"validate", [](Doc& d) { d.ValidateMe(); }},
    };
    Open(1);
    Open(5);
    for (const auto& c : cases) {
        // Opening the windows and earlier cases leave entries behind, so both logs are emptied
        // before each broadcast.
        for (auto& w : windows) {
            w->calls.clear();
            w->told.clear();
        }
        c.broadcast(doc);
        for (auto& w : windows) {
            // Some broadcasts are recorded in calls and others in told. Joining the two proves
            // that a view heard this one message exactly once and nothing else.
            std::vector<std::string> heard = w->calls;
            heard.insert(heard.end(), w->told.begin(), w->told.end());
            EXPECT_EQ(heard, std::vector<std::string>{c.call}) << c.call;
        }
    }
}

TEST_F(ViewManagerTest, PreferencesReachEveryViewAndLeaveTheFrontWindowAndNoteAlone) {
    RecordingWindow& front = Open(1);
    RecordingWindow& back = Open(2);
    a->Select();
    front.Select();
    // A view that takes its preferences may select itself and its own note.
    back.whileTold = [&] {
        back.Select();
        b->Select();
    };
    // The back window's hook selects itself and b while preferences go round, so the front window
    // and the selected note have to be put back afterwards.
    doc.UpdateAfterInscribe();
    EXPECT_EQ(front.preferences, doc.GetPreferences());
    EXPECT_EQ(back.preferences, doc.GetPreferences());
    EXPECT_TRUE(front.IsActive());
    EXPECT_EQ(doc.GetHypertext()->Selection()->GetSelectedCell(), a);
}

TEST_F(ViewManagerTest, AnInscribingScopeWritesPendingEditsFirstAndUpdatesTheViewsLast) {
    RecordingWindow& w = Open(1, a);
    {
        // The constructor validates and then inscribes; the preferences go out when the scope
        // ends.
        StInscribeAllViews inscribing(&doc);
        EXPECT_EQ(w.told, (std::vector<std::string>{"validate", "inscribe"}));
    }
    EXPECT_EQ(w.told.back(), "preferences");
    // A null document is allowed and makes the scope do nothing.
    StInscribeAllViews nothing(nullptr);
}

TEST_F(ViewManagerTest, UpdateNowWhileChangesAccumulateIsAnError) {
    RecordingWindow& w = Open(1);
    doc.GetHypertext()->AccumulateChanges(true);
    // The assertion must come before any window is updated, so the count stays 0. Once the batch
    // is closed, one call makes one update and one flush.
    EXPECT_EQ(ErrorCodeOf([&] { doc.UpdateNow(); }), err_AssertFailed);
    EXPECT_EQ(w.GetUpdateCount(), 0u);
    doc.GetHypertext()->AccumulateChanges(false);
    doc.UpdateNow();
    EXPECT_EQ(w.GetUpdateCount(), 1u);
    EXPECT_EQ(w.GetFlushCount(), 1u);
}

TEST_F(ViewManagerTest, ClosesTheDocumentsViewsWhileTheyTakeThemselvesOffTheList) {
    Doc other;
    for (int i = 0; i < 3; ++i) {
        RecordingWindow& w = Open(1);
        // Each window leaves the list from within its own close, so the loop in CloseViews must
        // cope with the list shrinking under it and still reach the rest.
        w.onClose = [this, &w] { doc.Views()->Remove(&w); };
    }
    // Still listed in doc, but owned by another document, so it must survive the closing and stay
    // listed.
    windows[1]->document = &other;
    // The batch is left open on purpose: CloseViews has to end it.
    doc.GetHypertext()->AccumulateChanges(true);
    doc.CloseViews();
    EXPECT_FALSE(doc.GetHypertext()->AccumulatingChanges());
    EXPECT_EQ(Listed(), std::vector<HypertextView*>{windows[1].get()});
    const auto closes = [](const RecordingWindow& w) {
        return std::count(w.told.begin(), w.told.end(), "close");
    };
    for (int i : {0, 2}) {
        EXPECT_EQ(closes(*windows[size_t(i)]), 1);
        EXPECT_FALSE(windows[size_t(i)]->IsVisible());
    }
    // Another document's view is only checked.
    EXPECT_EQ(closes(*windows[1]), 0);
    EXPECT_EQ(windows[1]->told.front(), "validate");
    EXPECT_TRUE(windows[1]->IsVisible());
}

TEST_F(ViewManagerTest, RefusesANullView) {
    // The null is refused before the list changes, so the count stays 0.
    EXPECT_EQ(ErrorCodeOf([&] { doc.AddView(nullptr); }), err_AssertFailed);
    EXPECT_EQ(doc.CountViews(), 0);
}

} // namespace
