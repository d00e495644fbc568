// The tutorial: scenes and Next, its steps as the program carries them out, its end, and the
// shipped tutorial played through.

#include "app/tutorial/TutorialFixture.h"
#include "foundation/FileList.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/ViewFactory.h"
#include "hypertext/Views.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <filesystem>

namespace {

// Records the notes the map is scrolled to.
class ScrollRecorder : public MapPolicy {
public:
    ScrollRecorder(const HypertextView* view, std::vector<std::string>& into)
        : MapPolicy(view), mInto(into) {}
    // The base class is not called, so the map stays where it is; the names stand in the order of
    // the calls.
    void ScrollTo(const Node* note) override { mInto.push_back(note->Name()); }

private:
    std::vector<std::string>& mInto;
};

struct TutorialTest : TutorialFixture {
    std::vector<std::string> Selected(Tutorial* tutorial) const {
        std::vector<std::string> names;
        const NodeVector notes = tutorial->GetHypertext()->Selection()->GetSelectedCells();
        for (int i = 0; i < notes.size(); ++i)
            names.push_back(notes[i]->Name());
        return names;
    }
    Node* Note(Tutorial* tutorial, const std::string& name) const {
        return tutorial->GetHypertext()->FindNodeNamed(name);
    }
    // Follows the first child and then each next sibling, so the names come in sibling order; a
    // note without children gives an empty list.
    static std::vector<std::string> Children(const Node* note) {
        std::vector<std::string> names;
        for (Node* child = note->Son(); child; child = child->Brother())
            names.push_back(child->Name());
        return names;
    }
    // Asks the application by type instead of following a kept Tutorial pointer, which is no use
    // once the tutorial has ended.
    bool TutorialPlays() const {
        for (LCommander* sub : app.GetSubCommanders())
            if (dynamic_cast<Tutorial*>(sub))
                return true;
        return false;
    }
    // A scene that makes the tutorial's document, and the others after it.
    Tutorial* PlayWithDocument(const std::string& scenes) {
        // Play() runs the first scene at once, so the document exists on return, while each scene
        // passed in still waits for a Next() of its own.
        Tutorial* tutorial = Play("<scene><new/></scene>" + scenes);
        EXPECT_NE(tutorial->GetView(), nullptr);
        return tutorial;
    }
};

TEST_F(TutorialTest, ASceneRunsWithNextDisabledAndEachNextPlaysTheNextElement) {
    KeyTaker taker(&app);
    // Set before Play(), which types the first scene's key while it runs; later the key would have
    // gone elsewhere.
    LCommander::SwitchTarget(&taker);
    std::vector<bool> enabledWhileTyping;
    // Looks at the button while the key is being handled and the scene still runs; after Play() it
    // is enabled again. One key gives one entry, false.
    taker.onKey = [&] { enabledWhileTyping.push_back(NextButton()->IsEnabled()); };
    Play("<scene><text>one</text><type text='k'/><text>two</text></scene>"
         "<pause><text>never</text></pause>"
         "<scene><text>three</text></scene>");
    EXPECT_EQ(Shown(), "two") << "the last text of the scene";
    EXPECT_EQ(enabledWhileTyping, std::vector<bool>{false});
    EXPECT_TRUE(NextButton()->IsEnabled());
    // An element that is no scene costs one Next and shows nothing.
    Next();
    EXPECT_EQ(Shown(), "two");
    EXPECT_TRUE(NextButton()->IsEnabled());
    Next();
    EXPECT_EQ(Shown(), "three");
    // On the last scene Next does nothing; the user closes the window.
    Next();
    EXPECT_EQ(Shown(), "three");
    EXPECT_TRUE(TutorialPlays());
}

TEST_F(TutorialTest, AnUnknownStepWarnsWithItsNameAndTheSceneGoesOn) {
    Play("<scene><dance/><text>after</text></scene>");
    EXPECT_TRUE(Alerted("dance"));
    EXPECT_EQ(Shown(), "after");
}

TEST_F(TutorialTest, AFileThatDoesNotParseOpensAnEmptyWindowThatNextCloses) {
    WriteFile(folder / "broken.tut", "<tutorial><scene>");
    SFile file(FSSpec::FromPath(folder / "broken.tut"));
    Tutorial::Create(file, &app);
    ASSERT_NE(Window(), nullptr);
    // A single space, not an empty string: Shown() gives the empty string also when there is no
    // window, so the two cases can be told apart.
    EXPECT_EQ(Shown(), " ");
    Next();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TutorialPlays());
}

TEST_F(TutorialTest, TypingPressesTheKeysAndHandlesAnEventBeforeEveryFifth) {
    struct Case {
        const char* text;
        const char* keys;
    };
    // In the text itself, a backslash with r is Return, a doubled backslash is one backslash,
    // before another letter it is dropped, and at the end it vanishes.
    const Case cases[] = {
        {"ab\\rc", "ab\rc"}, {"a\\b", "ab"}, {"a\\", "a"}, {"\\\\", "\\"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tutorial::Keys(c.text), c.keys);
    }
    KeyTaker taker(&app);
    LCommander::SwitchTarget(&taker);
    auto& display = HeadlessDisplay::Get();
    // Three pending x keys meet eleven typed ones. One is handled before the 5th key, e, and one
    // before the 10th, j, which gives abcdxefghixjk; the third stays queued, as Return and the
    // arrows after it take no event.
    for (int i = 0; i < 3; ++i) {
        EventRecord pending;
        pending.what = keyDown;
        pending.message = 'x';
        display.PostEvent(pending);
    }
    Play("<scene><type text='abcdefghijk'/><return/><downArrow/><upArrow/></scene>");
    EXPECT_EQ(taker.keys, "abcdxefghixjk\r\x1F\x1E");
    EXPECT_TRUE(display.HasQueuedEvent()) << "one event before the 5th and the 10th only";
}

// The text is matched as written. 'new' matches no item, so a warning with that text appears and
// no document is made.
TEST_F(TutorialTest, MenuItemsAreChosenByTheirExactText) {
    Tutorial* tutorial = Play("<scene><menu command='new'/></scene>");
    EXPECT_TRUE(Alerted(std::string(Tutorial::kMenuWarning) + "new"));
    EXPECT_EQ(OnlyDocument(), nullptr);
    EXPECT_EQ(tutorial->GetDocument(), nullptr);
}

TEST_F(TutorialTest, NewMakesTheDocumentWithItsMapWindowAtTheTopLeft) {
    Tutorial* tutorial = Play("<scene><new/></scene>");
    HypertextDoc* doc = OnlyDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(tutorial->GetDocument(), doc);
    EXPECT_EQ(tutorial->GetHypertext(), doc->GetHypertext());
    ASSERT_EQ(doc->CountViews(), 1) << "no other window is left";
    HypertextView* view = tutorial->GetView();
    EXPECT_EQ(doc->GetView(0), view);
    EXPECT_EQ(view->GetGlobalBounds().left, Tutorial::kMapLeft);
    EXPECT_EQ(view->GetGlobalBounds().top, Tutorial::kMapTop);
    EXPECT_TRUE(view->IsOnDuty());
    EXPECT_FALSE(AlertTexts().size()) << "nothing to warn of";
}

TEST_F(TutorialTest, CloseAllClosesEveryDocumentButTheTutorialsOwn) {
    Tutorial* tutorial = PlayWithDocument("<scene><closeAll/><text>closed</text></scene>");
    // This one is made past the tutorial, by the application itself, so closeAll has a document to
    // close; the count of two proves it was there.
    app.MakeNewDocument();
    std::size_t documents = 0;
    for (LCommander* sub : app.GetSubCommanders())
        documents += dynamic_cast<HypertextDoc*>(sub) != nullptr;
    ASSERT_EQ(documents, 2u);
    Next();
    EXPECT_EQ(Shown(), "closed");
    EXPECT_EQ(OnlyDocument(), tutorial->GetDocument());
}

TEST_F(TutorialTest, NotesAreMadeSelectedResizedAndSet) {
    std::vector<std::string> scrolled;
    Tutorial* tutorial =
        PlayWithDocument("<scene><note name='A' x='3' y='4'/><note name='B' x='9' y='4'/></scene>"
                         "<scene><select name='A;B;nobody'/></scene>"
                         "<scene><set attribute='Color' value='green'/></scene>"
                         "<scene><select name='B'/><resize wide='200' high='100'/></scene>"
                         "<scene><select name='nobody'/><resize wide='7' high='7'/></scene>");
    // Put in only now, because the map view exists only after the first scene.
    tutorial->GetView()->SetMapPolicy(new ScrollRecorder(tutorial->GetView(), scrolled));
    Next();
    scrolled.clear(); // the notes made were scrolled to
    Node* a = Note(tutorial, "A");
    ASSERT_NE(a, nullptr);
    double x = 0, y = 0;
    a->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(x, 3);
    // Below the notes the document started with, so as to lie on none of them.
    double top = 0;
    for (Node* note : tutorial->GetHypertext()->Root()->Children())
        if (note->Name() != "A" && note->Name() != "B") {
            double nx = 0, ny = 0;
            note->GetPosition(nx, ny);
            // Each start note's lower edge plus one is a candidate, and the largest wins. With a
            // note at 2 of height 3 this gives 6, so A, asked for at 4, would lie at 10.
            top = std::max(top, ny + note->GetHeight() + 1);
        }
    EXPECT_DOUBLE_EQ(y, 4 + top);
    EXPECT_EQ(a->Father(), tutorial->GetHypertext()->Root());
    Next();
    // The list is split at semicolons; 'nobody' matches nothing and is passed over without a
    // warning.
    EXPECT_EQ(Selected(tutorial), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(scrolled, std::vector<std::string>{"A"}) << "only the first is scrolled to";
    Next();
    EXPECT_EQ(a->GetString("Color"), "green");
    EXPECT_EQ(Note(tutorial, "B")->GetString("Color"), "green");
    Next();
    EXPECT_DOUBLE_EQ(Note(tutorial, "B")->GetDouble("Width"), 200);
    EXPECT_DOUBLE_EQ(Note(tutorial, "B")->GetDouble("Height"), 100);
    // A name that matches nothing selects nothing and leaves the selection as it was.
    Next();
    EXPECT_EQ(Selected(tutorial), std::vector<std::string>{"B"});
    // B is still selected from the scene before, so this resize reaches it: 7 where it was 200.
    EXPECT_DOUBLE_EQ(Note(tutorial, "B")->GetDouble("Width"), 7);
    EXPECT_FALSE(AlertTexts().size());
}

TEST_F(TutorialTest, MovesGlideInTheirStepsAndWaitsHoldTheirSeconds) {
    // B is named first in the select and leads the move, though A comes first among the siblings.
    // The two orders differ, so the checks below can tell which one was used.
    Tutorial* tutorial =
        PlayWithDocument("<scene><note name='Box' x='10' y='10'/><note name='A' x='1' y='1'/>"
                         "<note name='B' x='2' y='1'/><select name='B;A'/></scene>"
                         "<scene><moveTo name='Nowhere' x='1' y='1'/></scene>"
                         "<scene><moveTo name='Box' x='0.5' y='0.5'/></scene>"
                         "<scene><tutorialWindow x='300' y='200'/></scene>"
                         "<scene><wait time='2'/></scene>");
    Next();
    Next();
    EXPECT_TRUE(Alerted(std::string(Tutorial::kPlaceWarning) + "Nowhere"));
    Node* box = Note(tutorial, "Box");
    // Makes sure A stands before B among the siblings before the move, or the order found inside
    // Box would say nothing.
    const std::vector<std::string> before = Children(tutorial->GetHypertext()->Root());
    ASSERT_LT(std::find(before.begin(), before.end(), "A"),
              std::find(before.begin(), before.end(), "B"));
    // The clock is frozen and moves only as the step runs it on, so the ticks can be compared
    // exactly.
    UInt32 start = TickCount();
    Next();
    EXPECT_EQ(TickCount() - start, UInt32(Tutorial::kMoveSteps)) << "20 steps of a tick";
    EXPECT_EQ(Children(box), (std::vector<std::string>{"A", "B"})) << "in their sibling order";
    double x = 0, y = 0;
    Note(tutorial, "B")->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(x, 0.5) << "the leader lands where the step says";
    EXPECT_DOUBLE_EQ(y, 0.5);
    start = TickCount();
    Next();
    EXPECT_EQ(TickCount() - start, UInt32(2 * Tutorial::kGlideSteps));
    EXPECT_EQ(Window()->GetGlobalBounds().left, 300);
    EXPECT_EQ(Window()->GetGlobalBounds().top, 200);
    start = TickCount();
    Next();
    // Two seconds at 60 ticks each.
    EXPECT_EQ(TickCount() - start, 120u);
}

TEST_F(TutorialTest, LinksAndAdornmentsAreMadeBetweenAndAroundNamedNotes) {
    Tutorial* tutorial = PlayWithDocument(
        "<scene><note name='A' x='1' y='1'/><note name='B' x='6' y='1'/>"
        "<link from='A' to='B' type='agrees'/><link from='A' to='Nobody' type='x'/>"
        "<adornment color='yellow' name='Week' x='0' y='5' width='9' height='4'/></scene>"
        "<scene><select name='A'/><tool type='note'/><tool type='pen'/></scene>");
    Next();
    // The link that finds no target warns and is not made, yet the scene goes on to the adornment
    // after it.
    EXPECT_TRUE(Alerted(std::string(Tutorial::kPlaceWarning) + "Nobody"));
    Node* a = Note(tutorial, "A");
    const LinkBundle links = a->OutboundLinks();
    ASSERT_EQ(links.size(), 1u);
    const Link* link = links[0];
    EXPECT_EQ(link->Dest(), Note(tutorial, "B"));
    EXPECT_EQ(link->Name(), "agrees");
    Node* week = Note(tutorial, "Week");
    ASSERT_NE(week, nullptr);
    EXPECT_TRUE(week->IsAdornment());
    // The adornment is made in the container the map shows, not inside a note.
    EXPECT_EQ(week->Father(), tutorial->GetView()->GetParentNode());
    EXPECT_EQ(week->GetString("Color"), "yellow");
    EXPECT_DOUBLE_EQ(week->GetDouble("Width"), 9);
    EXPECT_DOUBLE_EQ(week->GetDouble("Height"), 4);
    // The note tool makes one note, as the map's own tool does; other tools make nothing.
    const std::size_t notes = Children(tutorial->GetHypertext()->Root()).size();
    Next();
    EXPECT_EQ(Children(tutorial->GetHypertext()->Root()).size(), notes + 1);
}

TEST_F(TutorialTest, ARequirementTheProgramMeetsMovesOnAndOneItDoesNotEndsAtNext) {
    Play("<requires version='5.0'><text>too old</text></requires><scene><text>on</text></scene>");
    // Version 5.0 is met, so the element's own text is skipped and the scene after it plays in the
    // same call.
    EXPECT_EQ(Shown(), "on") << "no press needed";
    Window()->DoClose();
    Play("<requires version='99'><text>first</text><text>Update first.</text></requires>"
         "<scene><text>never</text></scene>");
    // An unmet requirement plays its own steps, so the last of its two texts stays, and the scene
    // after it never comes: the next press ends the tutorial.
    EXPECT_EQ(Shown(), "Update first.");
    EXPECT_TRUE(NextButton()->IsEnabled());
    Next();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TutorialPlays());
    struct Case {
        const char* text;
        std::vector<long> version;
    };
    // A part that is missing counts as 0, and reading stops at the first part that is no number:
    // in "4.x.9" the x ends it, so the 9 is not taken.
    for (const Case& c : {Case{"99", {99, 0, 0}}, Case{"5.1.2", {5, 1, 2}}, Case{"", {0, 0, 0}},
                          Case{"4.x.9", {4, 0, 0}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tutorial::RequiredVersion(c.text), c.version);
    }
}

TEST_F(TutorialTest, ClosingTheMapViewEndsTheTutorialAndLeavesTheDocumentOpen) {
    Tutorial* tutorial = PlayWithDocument("<scene/>");
    // Fetched beforehand, because the tutorial must not be asked for it once closing the view has
    // ended it.
    HypertextDoc* doc = tutorial->GetDocument();
    // Another window of the document keeps it open once the map's is gone.
    HypertextView* info = ViewFactory::Create(tutorial->GetHypertext(), Views::kDocInfo,
                                              tutorial->GetHypertext()->Root(), false);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info, tutorial->GetView());
    tutorial->GetView()->DoClose();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TutorialPlays());
    EXPECT_EQ(OnlyDocument(), doc);
    EXPECT_EQ(doc->CountViews(), 1);
}

TEST_F(TutorialTest, AWindowClosedDuringAStepEndsTheTutorialOnceTheSceneIsOver) {
    KeyTaker taker(&app);
    LCommander::SwitchTarget(&taker);
    // The window closes from inside the first key press, while the typing step is still under way.
    // The test for a window covers a call with none left.
    taker.onKey = [&] {
        if (Window())
            Window()->DoClose();
    };
    Play("<scene><type text='abcdefgh'/><text>not shown</text><type text='z'/></scene>");
    EXPECT_EQ(taker.keys, "a") << "typing stops";
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TutorialPlays());
}

TEST_F(TutorialTest, TheMapViewGoingDuringAStepEndsTheTutorialOnceTheSceneIsOver) {
    Tutorial* tutorial = PlayWithDocument("<scene><type text='abc'/></scene>");
    KeyTaker taker(&app);
    LCommander::SwitchTarget(&taker);
    taker.onKey = [&] {
        if (HypertextView* view = tutorial->GetView())
            view->DoClose();
    };
    Next();
    EXPECT_EQ(taker.keys, "a");
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(TutorialPlays());
}

TEST_F(TutorialTest, TheShippedTutorialPlaysThrough) {
    // The tutorial is asked for by name and found in the program's own tutorials folder, so the
    // shipped file has to be copied there first.
    std::filesystem::create_directories(program.Bundle() + "/MacOS/tutorials");
    std::filesystem::copy_file(QF_RESOURCES "/tutorials/Tutorial.tut",
                               program.Bundle() + "/MacOS/tutorials/Tutorial.tut");
    Tutorial* tutorial = Tutorial::Create(LarchApp::kTutorialName, &app);
    EXPECT_EQ(tutorial->GetName(), "Tutorial");
    int presses = 0;
    std::string last;
    // Ends when a press leaves the text as it was, as on the last scene. Three different texts
    // take three presses, the third changing nothing; 50 stops a tutorial that never settles. Two
    // neighboring scenes with the same text would end the loop early.
    while (Shown() != last && presses < 50) {
        last = Shown();
        Next();
        ++presses;
    }
    EXPECT_GE(presses, 8);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{});
    EXPECT_NE(Shown().find("end of the tour"), std::string::npos);
    Hypertext* hypertext = tutorial->GetHypertext();
    ASSERT_NE(hypertext, nullptr);
    Node* ideas = hypertext->FindNodeNamed("Ideas");
    Node* reading = hypertext->FindNodeNamed("Reading");
    ASSERT_NE(ideas, nullptr);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(Children(reading), std::vector<std::string>{"Article"});
    EXPECT_EQ(ideas->GetString("Color"), "green");
    EXPECT_DOUBLE_EQ(ideas->GetDouble("Width"), 5);
    const LinkBundle links = ideas->OutboundLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->Dest(), hypertext->FindNodeNamed("Projects"));
    EXPECT_EQ(links[0]->Name(), "becomes");
    ASSERT_NE(hypertext->FindNodeNamed("This week"), nullptr);
    EXPECT_TRUE(hypertext->FindNodeNamed("This week")->IsAdornment());
    // The tour's notes lie clear of those the new document starts with.
    const auto overlap = [](const Node* a, const Node* b) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        a->GetPosition(ax, ay);
        b->GetPosition(bx, by);
        // The comparisons are strict, so notes that only touch do not overlap: with a at 0 and 5
        // wide and b at 5, 5 < 5 is false.
        return ax < bx + b->GetWidth() && bx < ax + a->GetWidth() && ay < by + b->GetHeight() &&
               by < ay + a->GetHeight();
    };
    int builtIn = 0;
    // Only a start note directly under the root is compared; one that is absent or lies deeper is
    // passed over.
    for (const char* start : {"Prototypes", "Inbox"}) {
        const Node* first = hypertext->FindNodeNamed(start);
        if (first == nullptr || first->Father() != hypertext->Root())
            continue;
        ++builtIn;
        for (const char* tour : {"Ideas", "Reading", "Projects"}) {
            EXPECT_FALSE(overlap(hypertext->FindNodeNamed(tour), first)) << tour << " " << start;
        }
    }
    // Without this the checks above could pass by comparing nothing.
    EXPECT_GT(builtIn, 0);
}

TEST_F(TutorialTest, TheStartScreenTheHelpMenuAndAnOpenedFilePlayATutorial) {
    std::filesystem::create_directories(program.Bundle() + "/MacOS/tutorials");
    WriteFile(program.Bundle() + "/MacOS/tutorials/Tutorial.tut",
              "<tutorial><scene><text>shipped</text></scene></tutorial>");
    app.startChoice = LarchApp::msg_Tutorial;
    app.StartUp();
    EXPECT_EQ(Shown(), "shipped");
    // Closed before the next way in is tried, since that one shows the same text and could not be
    // told from this window.
    Window()->DoClose();

    LMenu* help = LMenuBar::GetCurrentMenuBar()->FetchMenu(LarchApp::kHelpMenu);
    ASSERT_NE(help, nullptr);
    // Menu items are numbered from 1, so the count is also the number of the last item.
    const SInt16 item = help->CountItems();
    EXPECT_EQ(help->GetItem(item)->text, "Tutorial");
    const CommandT command = LApplication::ItemCommand(LarchApp::kHelpMenu, item, 0);
    EXPECT_TRUE(Enabled(command));
    EXPECT_TRUE(app.ObeyCommand(command, nullptr));
    EXPECT_EQ(Shown(), "shipped");
    Window()->DoClose();

    // The name ends in .xml here, not .tut, and the file still plays as a tutorial. It counts
    // neither as a document nor as a recent file.
    WriteFile(folder / "lesson.xml", "<tutorial><scene><text>opened</text></scene></tutorial>");
    SFile file(FSSpec::FromPath(folder / "lesson.xml"));
    app.OpenDocument(file);
    EXPECT_EQ(Shown(), "opened");
    EXPECT_EQ(OnlyDocument(), nullptr);
    EXPECT_EQ(app.GetRecentFiles()->GetCount(), 0);
}

} // namespace
