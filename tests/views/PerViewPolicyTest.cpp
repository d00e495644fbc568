// The command policies of text, explorer, map, chart and outline, treemap and links windows.

#include "model/AliasNode.h"
#include "views/CommandFixture.h"
#include "views/ExplorerCommandPolicy.h"
#include "views/HMapCommandPolicy.h"
#include "views/LinkViewCommandPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/TextCommandPolicy.h"
#include "views/TreemapCommandPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Adds three helpers to the command fixture: one installs a policy on the window, one reads the
// beeps recorded by the headless display, and one copies the selection. A test picks its policy
// with Use, sets the window's parent note or the selection, runs a command, then checks the logs
// of the text pane, the map pane and the view requests.
struct PerViewTest : CommandTest {
    // The raw pointer goes to the window, and no test deletes it. A second call replaces the first
    // policy, so keep using only the pointer returned last.
    template <typename Policy> Policy* Use() {
        auto* policy = new Policy(window.get());
        window->SetCommandPolicy(policy);
        return policy;
    }
    static const std::vector<SInt16>& Beeps() { return toolbox::HeadlessDisplay::Get().Beeps(); }
    // Copies into pointers to const so that the result compares directly with the expected
    // vectors, order included.
    std::vector<const Node*> SelectedNotes() const {
        std::vector<const Node*> notes;
        for (Node* n : model->Selection()->GetSelectedCells())
            notes.push_back(n);
        return notes;
    }
};

// Finding again

struct FindTest : PerViewTest {
    // The installed text policy. The explorer test replaces it and must not use this pointer
    // afterwards.
    TextCommandPolicy* policy = nullptr;
    void SetUp() override {
        PerViewTest::SetUp();
        policy = Use<TextCommandPolicy>();
        // Only b and c hold the word, and b sorts before c by name, so a search from b has one
        // further note to reach and a search from c has none.
        b->SetText("a cat here");
        c->SetText("another cat");
    }
};

TEST_F(FindTest, FoundInThisNoteStaysHere) {
    // Scripts the pane's answers, one per search. Once the list is used up the pane reports
    // nothing found, which is what makes the FindAgain below fail.
    text.finds = {true};
    Select({b});
    EXPECT_TRUE(policy->FindText("cat", 1, false));
    // The second argument of 1 shows up as "case" in the pane's log; the tests passing 0 log no
    // such word.
    EXPECT_EQ(text.log, Lines{"find cat case wrap"});
    EXPECT_TRUE(policy->CanFindAgain());
    EXPECT_TRUE(Beeps().empty());
    // This note only: nothing more, and no beep.
    EXPECT_FALSE(policy->FindAgain(false, true));
    EXPECT_TRUE(Beeps().empty());
    // Finding again depends on the remembered string, so clearing it is enough to disable the
    // command.
    policy->ClearFindString();
    EXPECT_FALSE(policy->CanFindAgain());
}

TEST_F(FindTest, MovesOnToTheNextNoteByName) {
    Select({b});
    // With no scripted answer, the pane finds nothing in b, so the policy asks for the text window
    // of c and still reports success.
    EXPECT_TRUE(policy->FindText("cat", 0, false));
    EXPECT_EQ(Take(), (Lines{"select text pane", "text c"}));
    EXPECT_TRUE(Beeps().empty());
}

TEST_F(FindTest, ANoteWithoutTheTextBeepsAndStops) {
    // a is not among the notes holding the text, so there is no next one.
    Select({a});
    EXPECT_FALSE(policy->FindText("cat", 0, false));
    EXPECT_EQ(Beeps().size(), 1u);
    EXPECT_EQ(Take(), Lines{"select text pane"});
}

TEST_F(FindTest, TheLastNoteByNameBeepsWithoutStartingOver) {
    Select({c});
    // With no string to look for, this returns before doing any work: the single beep and the
    // single pane selection counted below belong to FindText.
    EXPECT_FALSE(policy->FindAgain(false, false)); // no text yet
    EXPECT_FALSE(policy->FindText("cat", 0, false));
    EXPECT_EQ(Beeps().size(), 1u);
    EXPECT_EQ(Take(), Lines{"select text pane"});
    EXPECT_EQ(Selected(), c);
}

TEST_F(FindTest, NotesOfOneNameKeepDocumentOrderAndTheNextWindowSearchesOnItsOwn) {
    // Emptying b and c leaves the two notes named "same" as the only ones holding the text, so
    // names alone cannot order the candidates.
    b->SetText("");
    c->SetText("");
    Node* first = Make("same", root);
    Node* second = Make("same", a);
    first->SetText("cat");
    second->SetText("cat");
    // The second note's text window, whose own search finds the text.
    ScriptedText secondText;
    // The first window's pane has no scripted answer and so fails, which sends the search on; this
    // one succeeds at once.
    secondText.finds = {true};
    CommandWindow secondWindow;
    secondWindow.textPane = &secondText;
    // The factory always makes a TextCommandPolicy, which is what allows the static_cast of
    // GetCommands further down.
    secondWindow.makePolicy = [](HypertextView* v) { return new TextCommandPolicy(v); };
    secondWindow.ForHypertext(model.get());
    // Registers the window so that opening the text of second reaches it rather than just being
    // logged.
    views->textWindows[second] = &secondWindow;

    Select({first});
    EXPECT_TRUE(policy->FindText("cat", 1, false));
    EXPECT_EQ(Take(), (Lines{"select text pane", "text same"}));
    EXPECT_EQ(secondText.log, Lines{"find cat case wrap"});
    auto* secondPolicy = static_cast<TextCommandPolicy*>(secondWindow.GetCommands());
    // The string and the case setting travel to the second window's policy, so finding again works
    // there without asking for them anew.
    EXPECT_EQ(secondPolicy->FindString(), "cat");
    EXPECT_TRUE(secondPolicy->MatchCase());
    // From the second, the last of them: a beep.
    Select({second});
    EXPECT_FALSE(policy->FindAgain(false, false));
    EXPECT_EQ(Beeps().size(), 1u);
    // The map holds a pointer to a local window, so it must be emptied before that window goes out
    // of scope.
    views->textWindows.clear();
}

TEST_F(FindTest, TheExplorerSearchesTheNextNoteInItsOwnWindow) {
    auto* explorer = Use<ExplorerCommandPolicy>();
    // The same pane is searched twice: the first answer is for b, the second for c after the
    // explorer has moved to it. No other text window is opened.
    text.finds = {false, true};
    Select({b});
    EXPECT_TRUE(explorer->FindText("cat", 0, false));
    EXPECT_EQ(Take(),
              (Lines{"select text pane", "select text pane", "do go to c", "select text pane"}));
    EXPECT_EQ(text.log, (Lines{"find cat wrap", "find cat wrap"}));
    EXPECT_EQ(explorer->FindString(), "cat");
}

// Text windows

TEST_F(PerViewTest, TextPagesByAPageLessSixteenPixels) {
    auto* policy = Use<TextCommandPolicy>();
    // A page is the height less 16. At 15 that would be negative and nothing scrolls, at 16 it is
    // a scroll of 0 that still refreshes, and at 17 it is one pixel each way.
    const std::pair<SInt16, Lines> rows[] = {
        {15, {}},
        {16, {"scroll 0 0 refresh", "scroll 0 0 refresh"}},
        {17, {"scroll 0 1 refresh", "scroll 0 -1 refresh"}},
    };
    for (const auto& [height, expected] : rows) {
        text.log.clear();
        // The top is 10 rather than 0, so a page computed from the bottom edge alone would give
        // the wrong distance: 11 instead of 1 for a height of 17.
        text.bounds = Rect{10, 0, SInt16(10 + height), 200};
        policy->PageDown();
        policy->PageUp();
        EXPECT_EQ(text.log, expected) << height;
    }
}

TEST_F(PerViewTest, TextNavigateFollowsTheTextLinkOrTheWordThere) {
    window->SetCommandPolicy(nullptr);
    // Overrides both ways of following a link to record which was chosen. They return different
    // values, so the result of Navigate also tells which one ran.
    struct Logging : TextCommandPolicy {
        Lines* log;
        Logging(HypertextView* v, Lines* l) : TextCommandPolicy(v), log(l) {}
        bool FollowTextLink(long offset) override {
            log->push_back("text link " + std::to_string(offset));
            return true;
        }
        bool FollowPlainLink(const std::string& word) override {
            log->push_back("plain link " + word);
            return false;
        }
    };
    auto* policy = new Logging(window.get(), &log);
    window->SetCommandPolicy(policy);
    text.word = "WikiWord";
    EXPECT_TRUE(policy->Navigate());
    // In a read-only document Navigate goes by the word in the text and does not try the text
    // link, hence just one "text link" entry.
    model->readOnly = true;
    EXPECT_FALSE(policy->Navigate());
    EXPECT_EQ(Take(), (Lines{"text link 0", "plain link WikiWord"}));
    EXPECT_FALSE(policy->CanNavigate()); // nothing selected
}

TEST_F(PerViewTest, TextMovesDownToTheFirstChildAndOpensTheMap) {
    Use<TextCommandPolicy>();
    Select({a});
    window->GetCommands()->GoDown();
    EXPECT_EQ(Selected(), a1);
    EXPECT_EQ(window->GetParentNode(), root); // it does not go inside
    window->SetParent(b);
    // Drops what the moves above logged, leaving only the request made by OpenView, which takes
    // the window's parent note b.
    Take();
    window->GetCommands()->OpenView();
    EXPECT_EQ(Take(), Lines{"map b"});
}

// Maps

TEST_F(PerViewTest, MapPagesByItsFrameLessThirtyTwoPixels) {
    auto* policy = Use<MapCommandPolicy>();
    policy->PageDown();
    policy->PageUp();
    // The distance of 168 is a frame 200 high less 32; going up uses the same distance negated.
    EXPECT_EQ(pane.log, (Lines{"scroll 0 168 refresh", "scroll 0 -168 refresh"}));
    // The explorer pages its map while the map is active, its text otherwise.
    auto* explorer = Use<ExplorerCommandPolicy>();
    pane.log.clear();
    explorer->PageDown();
    // This flag alone decides which pane a page command moves. The text then scrolls 84, a height
    // of 100 less the text's 16.
    window->mapActive = false;
    explorer->PageDown();
    EXPECT_EQ(pane.log, Lines{"scroll 0 168 refresh"});
    EXPECT_EQ(text.log, Lines{"scroll 0 84 refresh"});
}

TEST_F(PerViewTest, MapSelectAllSelectsWhatThePaneCanInOneBatch) {
    auto* policy = Use<MapCommandPolicy>();
    window->SetParent(a);
    // Leaving a2 out does not leave out its child: a21 is still selected.
    pane.unselectable.insert(a2);
    Select({b});
    // Read after the selection of b, so the difference counts just the deliveries caused by
    // SelectAll. Selecting note by note with a delivery for each would give more than one.
    const int before = model->deliveries;
    policy->SelectAll();
    EXPECT_EQ(SelectedNotes(), (std::vector<const Node*>{a1, a21}));
    EXPECT_EQ(model->deliveries - before, 1);
    // A parent without children: the selection is left alone.
    window->SetParent(c);
    policy->SelectAll();
    EXPECT_EQ(SelectedNotes(), (std::vector<const Node*>{a1, a21}));
}

TEST_F(PerViewTest, MapGoUpShowsTheContainersMap) {
    auto* policy = Use<MapCommandPolicy>();
    prefs->mMapEnacted = 1; // the pane plays no animation; the move still happens
    // The window still shows the root here, so there is no container to go to and neither log
    // gains an entry.
    policy->GoUp();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(pane.log.empty());
    window->SetParent(a);
    policy->GoUp();
    // The note that was the window's parent ends up selected and scrolled into view, so the user
    // keeps their place one level up.
    EXPECT_EQ(Take(), Lines{"do go to a"});
    EXPECT_EQ(Selected(), a);
    EXPECT_EQ(pane.log, (Lines{"scroll to a", "refresh"}));
}

TEST_F(PerViewTest, MapMovesInThePanesOrder) {
    auto* policy = Use<MapCommandPolicy>();
    window->SetParent(a);
    Select({a2});
    // The order runs through descendants, not just siblings: the note after a2 is its child a21.
    policy->GoNext();
    EXPECT_EQ(Selected(), a21);
    policy->GoPrevious();
    EXPECT_EQ(Selected(), a2);
    // The note before a1 is a, the window's note, which is in view; before that the root is
    // not.
    Select({a1});
    policy->GoPrevious();
    EXPECT_EQ(Selected(), a);
    // With a1 as the window's note, the note before it, a, is out of view, so the selection stays
    // put.
    window->SetParent(a1);
    Select({a1});
    policy->GoPrevious();
    EXPECT_EQ(Selected(), a1);
}

TEST_F(PerViewTest, MapGoingInsideAnimatesOnlyWhenEnacted) {
    auto* policy = Use<MapCommandPolicy>();
    policy->GoInside(a);
    EXPECT_TRUE(pane.log.empty());
    // The first GoInside moved the window, so it is put back before the same move is repeated with
    // the preference on.
    window->SetParent(root);
    prefs->mMapEnacted = 1;
    policy->GoInside(a);
    EXPECT_EQ(pane.log, Lines{"refresh"});
    EXPECT_EQ(window->GetParentNode(), a);
}

// Charts and outlines

TEST_F(PerViewTest, HierarchyGoUpClimbsOutOfTheWindowsNote) {
    auto* policy = Use<HMapCommandPolicy>();
    window->SetParent(a);
    Select({a2});
    // From a2 the selection climbs to a, which is the window's own note, so the window need not
    // move yet.
    policy->GoUp();
    EXPECT_EQ(Selected(), a);
    EXPECT_EQ(window->GetParentNode(), a);
    Take();
    // Again: the window moves a level up and selects its former parent's parent.
    policy->GoUp();
    EXPECT_EQ(window->GetParentNode(), root);
    EXPECT_EQ(Selected(), root);
    // At the root with nothing outside it: nothing.
    Select({});
    Take();
    policy->GoUp();
    EXPECT_EQ(window->GetParentNode(), root);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PerViewTest, HierarchyGoDownExpandsAndGoesToTheFirstChild) {
    auto* policy = Use<HMapCommandPolicy>();
    Select({a2});
    policy->GoDown();
    // The expansion is needed for the child to be visible once selected; the policy does it
    // without a separate command.
    EXPECT_TRUE(pane.IsExpanded(a2));
    EXPECT_EQ(Selected(), a21);
    policy->GoDown(); // no children
    EXPECT_EQ(Selected(), a21);
}

TEST_F(PerViewTest, HierarchyHomeAndEnd) {
    auto* policy = Use<HMapCommandPolicy>();
    window->SetParent(a);
    // Home is the window's own note, not its first child.
    policy->GoHome();
    EXPECT_EQ(Selected(), a);
    // The last top-level note collapsed: the end is that note.
    policy->GoEnd();
    EXPECT_EQ(Selected(), a2);
    // Expanded: its last descendant shown.
    pane.expanded.insert(a2);
    policy->GoEnd();
    EXPECT_EQ(Selected(), a21);
}

TEST_F(PerViewTest, TreemapGoesInsideWithoutAsking) {
    auto* policy = Use<TreemapCommandPolicy>();
    Node* alias = AliasNode::CreateFor(b, root, c, 0, 0, true);
    // Null is accepted and leaves the window where it was.
    policy->GoInside(nullptr);
    EXPECT_EQ(window->GetParentNode(), root);
    policy->GoInside(alias);
    // The alias itself becomes the parent and the selection, with no request to confirm.
    EXPECT_EQ(window->GetParentNode(), alias);
    EXPECT_EQ(Selected(), alias);
}

TEST_F(PerViewTest, TheLinksWindowsArrowsDoNothing) {
    auto* policy = Use<LinkViewCommandPolicy>();
    // a2 has a parent, a sibling and a child, so an arrow that did work would have somewhere to go
    // and would change the selection.
    Select({a2});
    policy->GoLeft();
    policy->GoRight();
    policy->GoUp();
    policy->GoDown();
    EXPECT_EQ(Selected(), a2);
    EXPECT_EQ(window->GetParentNode(), root);
}

TEST_F(PerViewTest, ExplorerGoUpShowsTheParentWhenAtTheWindowsNote) {
    auto* policy = Use<ExplorerCommandPolicy>();
    window->SetParent(a);
    Select({a});
    // The selected note is also the window's, so going up must change what the window shows. At
    // the root the same command leaves the log empty.
    policy->GoUp();
    EXPECT_EQ(window->GetParentNode(), root);
    EXPECT_EQ(Take(), Lines{"do go to " + root->Name()});
    Select({root});
    policy->GoUp();
    EXPECT_TRUE(Take().empty());
}

} // namespace
