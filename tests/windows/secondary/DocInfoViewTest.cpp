// The document info window: its figures in the base and the application's windows, the
// slowest agent pass in milliseconds, agents and aliases counted apart, the figures filled
// again once the program is idle after changes, and the view sets' makers of the two windows.

#include "windows/secondary/SecondaryFixture.h"

#include "actions/DeleteAttributeAction.h"
#include "hypertext/WindowMakers.h"
#include "language/Agent.h"
#include "model/AliasNode.h"
#include "model/Props.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/CDocInfoView.h"
#include "windows/secondary/KeywordView.h"

#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Figures = std::vector<std::string>;

// Opens the document info window over the fixture's document and compares the figures its panes
// show with what the model holds. Figure() first gives idle time to the repeaters, so a waiting
// recount is done before the pane is read, while ShownNow() reads the pane as it stands. Open()
// keeps the window it makes in one field and CloseWindows() closes and clears it, so a test that
// opens another window has to close the first before.
struct DocInfoTest : SecondaryTest {
    HypertextView* window = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        CDocInfoView::RegisterClass();
        KeywordView::RegisterClass();
    }
    // Does nothing when no window is open, and clears the pointer so that a second call cannot
    // close the same window again.
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }
    // The field is assigned after the maker returns, so a maker that throws leaves it as it was.
    HypertextView* Open(bool application = true) {
        window = application
                     ? static_cast<HypertextView*>(CDocInfoView::Create(&larch, nullptr, &doc))
                     : DocInfoView::CreateDocInfoView(&larch, nullptr, &doc);
        return window;
    }
    // The figure as shown once the program has been idle.
    std::string Figure(PaneIDT id) const {
        LPeriodical::DevoteTimeToRepeaters(EventRecord{});
        return ShownNow(id);
    }
    // A missing pane reads as "-", which no count can be, so one comparison checks both the
    // figures and which panes exist.
    std::string ShownNow(PaneIDT id) const {
        LPane* pane = window->FindPaneByID(id);
        return pane ? pane->GetUTF8Descriptor() : "-";
    }
    // Notes, links, keywords, words, agent time, agents, aliases ("-" for a missing pane).
    Figures Shown() const {
        return {Figure(DocInfoView::nodeCountPaneID),   Figure(DocInfoView::linkCountPaneID),
                Figure(DocInfoView::keyCountPaneID),    Figure(DocInfoView::wordCountPaneID),
                Figure(CDocInfoView::kAgentTimePaneID), Figure(CDocInfoView::kAgentCountPaneID),
                Figure(CDocInfoView::kAliasCountPaneID)};
    }
    // Asked of the model at the moment of the call, so the expectations hold whatever user
    // attributes the document starts with.
    std::string UserAttributes() const {
        return std::to_string(larch.Attributes()->GetAttribute("User")->ChildCount());
    }
};

TEST_F(DocInfoTest, ADocumentWithOnlyItsRootShowsNothingCounted) {
    Open();
    EXPECT_EQ(Shown(), (Figures{"0", "0", UserAttributes(), "0", "0 msec", "0", "0"}));
    EXPECT_EQ(window->WindowTitle(), "Info: " + larch.GetDocumentTitle());
    EXPECT_EQ(window->GetUTF8Descriptor(), window->WindowTitle());
    EXPECT_TRUE(window->IsInView(nullptr));
}

TEST_F(DocInfoTest, EveryChangeFillsTheFiguresAgain) {
    Open();
    CNode* a = Note("a", "one two three");
    EXPECT_EQ(Shown()[0], "1");
    EXPECT_EQ(Shown()[3], "3");
    CNode* b = Note("b", "four", a);
    Join(a, b);
    // Three words in a and one in b make 4, and Join made the one link.
    EXPECT_EQ(Shown(), (Figures{"2", "1", UserAttributes(), "4", "0 msec", "0", "0"}));
    b->SetText("four five six");
    // a keeps its three words and b now has three, so 3 + 3 = 6.
    EXPECT_EQ(Shown()[3], "6");

    // The application's documents count their user attributes, not the keywords.
    const std::string users = UserAttributes();
    larch.Attributes()->CreateBasicAttribute("kw", larch.Attributes()->GetAttribute("Fablegrove"),
                                             false, Attribute::kStringType);
    // Of the two new attributes this is the one made under User, so the figure grows by one, not
    // two.
    larch.Attributes()->CreateBasicAttribute("Weight", "User", true, Attribute::kNumberType);
    larch.Changed(nullptr, 1);
    EXPECT_EQ(Shown()[2], std::to_string(std::stoi(users) + 1));
    // A deleted attribute, kept for undoing, is no longer counted.
    DeleteAttributeAction deletion(a, "Weight");
    // Redo carries the deletion out and Undo takes it back; the figure follows both without a call
    // to Changed here.
    deletion.Redo();
    EXPECT_EQ(Shown()[2], users);
    deletion.Undo();
    EXPECT_EQ(Shown()[2], std::to_string(std::stoi(users) + 1));
}

TEST_F(DocInfoTest, ChangesAreCountedOnceWhenTheProgramIsNextIdle) {
    CNode* a = Note("a", "one");
    Open();
    EXPECT_EQ(ShownNow(DocInfoView::wordCountPaneID), "1") << "counted as it opens";
    auto* info = static_cast<DocInfoView*>(window);
    EXPECT_FALSE(info->FiguresAreStale());
    for (int i = 0; i < 50; ++i)
        Note(("n" + std::to_string(i)).c_str(), "w", a);
    a->SetText("one two");
    EXPECT_TRUE(info->FiguresAreStale());
    // Read with ShownNow, because Figure() would give the idle time that brings about the recount,
    // and the old figures could not be seen.
    EXPECT_EQ(ShownNow(DocInfoView::nodeCountPaneID), "1");
    EXPECT_EQ(ShownNow(DocInfoView::wordCountPaneID), "1");
    // a and the 50 notes below it make 51; a's two words and one word in each of the 50 make 52.
    EXPECT_EQ(Shown(), (Figures{"51", "0", UserAttributes(), "52", "0 msec", "0", "0"}));
    EXPECT_FALSE(info->FiguresAreStale());
    EXPECT_FALSE(info->IsRepeating()) << "idle time is asked for only while changes wait";
}

TEST_F(DocInfoTest, AnAliasOfAnAgentCountsAsAnAliasOnly) {
    Agent* agent = Agent::Create("agent", root, root->YoungestSon(), 0, 0, true);
    CNode* plain = Note("plain");
    AliasNode::CreateFor(agent);
    AliasNode::CreateFor(plain);
    Open();
    const Figures shown = Shown();
    // The root is a cell of the model but not one of the notes the window counts, hence one less.
    EXPECT_EQ(shown[0], std::to_string(larch.CellCount() - 1));
    EXPECT_EQ(shown[5], "1");
    // The alias of the agent and the alias of the plain note; the first leaves the agents' figure
    // at 1.
    EXPECT_EQ(shown[6], "2");
}

TEST_F(DocInfoTest, TheSlowestAgentPassIsShownInWholeMilliseconds) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 5/60 of a second is 83.3 msec and shows 83, and 1999.9
    // shows 1999. Negative values and NaN show 0, and 1.0e12 seconds stops at 4294967295, the
    // largest unsigned 32-bit number. Converting such values to an integer without these limits
    // would be undefined in C++.
    const Case cases[] = {
        {0.0, "0 msec"},
        {5.0 / 60.0, "83 msec"},
        {1.9999, "1999 msec"},
        {-1.0, "0 msec"},
        {1.0e12, "4294967295 msec"},
        {std::numeric_limits<double>::quiet_NaN(), "0 msec"},
    };
    Open();
    for (const Case& c : cases) {
        doc.agentSeconds = c.seconds;
        // Makes the figures stale, so that the idle time given in Figure() reads the new seconds.
        larch.Changed(nullptr, 1);
        EXPECT_EQ(Figure(CDocInfoView::kAgentTimePaneID), c.shown) << c.seconds;
    }
}

TEST_F(DocInfoTest, TheBaseWindowHasNoAgentFiguresAndTheApplicationsSkipsMissingOnes) {
    Note("a", "one two");
    Open(false);
    // The third figure is the model's keyword count here, where the application's window shows its
    // user attributes. The last three panes belong to the application's window alone.
    EXPECT_EQ(Shown(),
              (Figures{"1", "0", std::to_string(larch.KeywordCount()), "2", "-", "-", "-"}));
    EXPECT_EQ(window->FindPaneByID(3186), nullptr); // nor their labels
    CloseWindows();

    auto& store = toolbox::ResourceStore::Get();
    // A copy, not a reference, since the store's window is replaced below and this one has to be
    // put back at the end.
    const toolbox::WindowResource shipped = *store.FindWindow(DocInfoView::windowID);
    toolbox::WindowResource trimmed = shipped;
    std::erase_if(trimmed.panes, [](const toolbox::PaneResource& p) {
        return p.paneID == CDocInfoView::kAgentTimePaneID ||
               p.paneID == CDocInfoView::kAliasCountPaneID;
    });
    // The trimmed window keeps the shipped one's ID and so takes its place for the next Open.
    store.AddWindow(trimmed);
    Open();
    // The agent count still fills between its two missing neighbours.
    EXPECT_EQ(Shown(), (Figures{"1", "0", UserAttributes(), "2", "-", "0", "-"}));
    CloseWindows();

    // Without one of the four figures' panes no window is made.
    for (PaneIDT required : {DocInfoView::nodeCountPaneID, DocInfoView::wordCountPaneID}) {
        // Starts from the shipped window on each pass, so that just one pane is missing at a time.
        toolbox::WindowResource lacking = shipped;
        std::erase_if(lacking.panes,
                      [&](const toolbox::PaneResource& p) { return p.paneID == required; });
        store.AddWindow(lacking);
        EXPECT_THROW(Open(), LException) << required;
        window = nullptr;
    }
    // The store is shared by the whole process, so later tests would otherwise open a window
    // without its word count.
    store.AddWindow(shipped);
}

TEST_F(DocInfoTest, TheViewSetsMakeTheirWindowsForKinds12And14) {
    Node* note = Note("a");
    struct Case {
        WindowMakers::Set set;
        int kind;
        const std::type_info& made;
    };
    const Case cases[] = {
        {WindowMakers::Set::kBase, DocInfoView::kViewKind, typeid(DocInfoView)},
        {WindowMakers::Set::kApplication, DocInfoView::kViewKind, typeid(CDocInfoView)},
        {WindowMakers::Set::kBase, KeywordView::kViewKind, typeid(KeywordView)},
    };
    for (const Case& c : cases) {
        window = WindowMakers::Make(c.set, c.kind, &larch, note, &doc);
        ASSERT_NE(window, nullptr) << c.kind;
        EXPECT_EQ(window->GetType(), c.kind);
        // Compares the exact type of the object: a cast to DocInfoView would accept the
        // application's window too, and so could not tell the two sets apart.
        EXPECT_EQ(typeid(*window), c.made) << c.kind;
        EXPECT_TRUE(window->IsVisible());
        CloseWindows();
    }
    // The base view set routes both kinds to their makers; the keywords window, once open
    // for the note, is found again rather than made twice.
    auto* views = dynamic_cast<FablegroveViews*>(larch.ViewMaker());
    ASSERT_NE(views, nullptr);
    window = views->DocInfoView(note);
    EXPECT_EQ(typeid(*window), typeid(DocInfoView));
    CloseWindows();
    window = views->KeywordView(note);
    EXPECT_EQ(typeid(*window), typeid(KeywordView));
    // The same pointer means that the second request found the open window.
    EXPECT_EQ(views->KeywordView(note), window);
}

} // namespace
