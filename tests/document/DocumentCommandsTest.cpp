// The commands a document takes: what each does and when the menus offer it.

#include "document/DocumentFixture.h"
#include "hypertext/SelectionPolicy.h"
#include "model/NodeVector.h"
#include "views/ColorMenu.h"
#include "windows/secondary/CloudView.h"

namespace {

// Gathers the out-parameters of FindCommandStatus, so that a test can check one of them in a
// single expression.
struct Status {
    bool enabled = false;
    bool usesTick = false;
    UInt16 tick = 0;
    std::string name;
};

// Three notes under a fresh document: alpha has a child, beta has none. Commands that depend on
// children or on the current note are told apart by which of them is selected.
struct DocumentCommands : DocumentFixture {
    Node* alpha = nullptr;
    Node* child = nullptr;
    Node* beta = nullptr;

    void SetUp() override {
        DocumentFixture::SetUp();
        alpha = NewNote("Alpha");
        child = NewNote("child", alpha);
        beta = NewNote("Beta");
        beta->SetDouble("Xpos", 10);
        // Taken once the notes exist; the tables expect it where a window opens with nothing
        // selected.
        first = Model()->FirstNode();
    }
    Node* first = nullptr;
    Status StatusOf(CommandT command) {
        Status s;
        s.usesTick = true; // the document clears it first
        doc->FindCommandStatus(command, s.enabled, s.usesTick, s.tick, s.name);
        return s;
    }
    // Replaces the whole selection; an empty list leaves nothing selected.
    void Select(std::vector<Node*> notes) {
        Model()->Selection()->ClearSelection();
        if (!notes.empty())
            Model()->Selection()->SetSelection(NodeVector(notes), false);
    }
    static CommandT ColorItem(int item) {
        // Builds the negative command number that stands for a menu item: menu ID in the high 16
        // bits, item in the low 16, then negated. With a menu ID of 2, item 3 would be -(131072 +
        // 3) = -131075.
        return -CommandT((UInt32(ColorMenu::kMenuID) << 16) | UInt32(item));
    }
};

TEST_F(DocumentCommands, TheViewCommandsFollowTheCurrentNoteAndAllowViews) {
    Prefs* prefs = doc->GetPreferences();
    // Each row gives a preference and a selection, then the expected menu state, window kind and
    // note. A null "viewing" stands for the root. The menu state and the command's effect are
    // separate: 1010 with views off and beta selected is disabled in the menu, yet obeying it
    // still opens a map on beta.
    const struct {
        CommandT command;
        bool allowViews;
        std::vector<Node*> selected;
        bool enabled;
        int kind;      // the window that opens
        Node* viewing; // on that note
    } cases[] = {
        // The application's main window shows text, outlines, maps and charts.
        {1008, true, {}, false, Views::kWispNote, first},
        {1008, true, {beta}, true, Views::kWispNote, beta},
        {1009, false, {}, false, Views::kWispOutline, nullptr},
        {1009, true, {}, true, Views::kWispOutline, nullptr},
        {1010, false, {beta}, false, Views::kWispMap, beta},
        {1010, true, {}, true, Views::kWispMap, first},
        {1013, false, {}, false, Views::kWispChart, nullptr},
        {1017, true, {beta}, true, Views::kTreemap, beta},
        {1056, false, {}, true, Views::kLocate, first},
        {1078, true, {}, false, Views::kKeywords, first},
        {1078, true, {beta}, true, Views::kKeywords, beta},
        {1081, false, {beta}, true, Views::kPaths, beta},
        // The find window starts at the first note.
        {1014, false, {}, true, Views::kFind, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " views " << c.allowViews);
        prefs->mAllowViews = c.allowViews ? 1 : 0;
        Select(c.selected);
        EXPECT_EQ(StatusOf(c.command).enabled, c.enabled);
        // StatusOf passes usesTick in as true, so false here shows that the document cleared it.
        EXPECT_FALSE(StatusOf(c.command).usesTick);
        // The windows leave the document's views before they are freed, so that it keeps no
        // pointer to a dead window and no window of an earlier row is open for this one.
        for (auto& w : windows)
            doc->Views()->Remove(w.get());
        windows.clear();
        made.clear();
        doc->ObeyCommand(c.command, nullptr);
        // Has to be an ASSERT: with no window made, windows.back() below would read from an empty
        // vector.
        ASSERT_EQ(made, std::vector<int>{c.kind});
        Node* expected = c.viewing ? c.viewing : Model()->Root();
        EXPECT_EQ(windows.back()->viewing, expected)
            << (windows.back()->viewing ? windows.back()->viewing->Name() : "none") << " for "
            << expected->Name();
    }
}

TEST_F(DocumentCommands, EditingCommandsNeedAnEditableDocument) {
    // Alpha is chosen because it has a child, which 1067 in the list below needs.
    Select({alpha});
    const CommandT editing[] = {cmd_Save, cmd_SaveAs, 1015, 1021, 1030, 1045, 1046,
                                1067,     1075,       1082, 1505, 1506, 1507, 1562};
    for (CommandT command : editing)
        EXPECT_TRUE(StatusOf(command).enabled) << command;
    // The same commands run through both loops, so the preference alone accounts for the change.
    doc->GetPreferences()->mReadOnly = 1;
    for (CommandT command : editing)
        EXPECT_FALSE(StatusOf(command).enabled) << command;
    // Made editable again, so that the refusals below come from the selection and the missing
    // file.
    doc->GetPreferences()->mReadOnly = 0;
    // 1067 needs children; revert needs a file.
    Select({beta});
    EXPECT_FALSE(StatusOf(1067).enabled);
    EXPECT_FALSE(StatusOf(cmd_Revert).enabled);
    // The root does have children, alpha and beta, and 1067 is refused for it all the same.
    Select({Model()->Root()});
    EXPECT_FALSE(StatusOf(1067).enabled);
}

TEST_F(DocumentCommands, TheCloseItemNamesTheDocument) {
    // Saving gives the document a file: the menu item then shows its name without the extension,
    // and Revert, disabled for a document never saved, becomes available.
    SaveAt(folder + "/Notes.wisp");
    EXPECT_EQ(StatusOf(1079).name, "Close File \"Notes\"");
    EXPECT_TRUE(StatusOf(1079).enabled);
    EXPECT_TRUE(StatusOf(cmd_Revert).enabled);
}

TEST_F(DocumentCommands, TogglesAndTicks) {
    Prefs* prefs = doc->GetPreferences();
    // Set to a known state, so that the first command must switch it on and the second off.
    prefs->mAutomaticAgentUpdate = 0;
    EXPECT_EQ(StatusOf(1514).tick, 0);
    doc->ObeyCommand(1514, nullptr);
    EXPECT_TRUE(prefs->mAutomaticAgentUpdate);
    EXPECT_EQ(StatusOf(1514).tick, HypertextDoc::kTick);
    doc->ObeyCommand(1514, nullptr);
    EXPECT_FALSE(prefs->mAutomaticAgentUpdate);

    // Ticked while the inspector's window is visible.
    EXPECT_EQ(StatusOf(1562).tick, 0);
    doc->ObeyCommand(1562, nullptr);
    ASSERT_EQ(made, std::vector<int>{Views::kInspector});
    EXPECT_EQ(StatusOf(1562).tick, HypertextDoc::kTick);
    // The hidden window still exists and is still among the document's views; the tick follows its
    // visibility alone.
    windows.back()->Hide();
    EXPECT_EQ(StatusOf(1562).tick, 0);

    // Pinging needs an address to ping for.
    prefs->mPingURL.clear();
    EXPECT_FALSE(StatusOf(1519).enabled);
    prefs->mPingURL = "http://example.org/";
    EXPECT_TRUE(StatusOf(1519).enabled);
}

TEST_F(DocumentCommands, TheColorMenuSetsAndTicksTheSharedColour) {
    // The colour list is shared static state, so it is emptied first; red is then item 1 and blue
    // item 2.
    ColorMenu::Clear();
    ColorMenu::Add("red");
    ColorMenu::Add("blue");
    Select({});
    EXPECT_FALSE(StatusOf(ColorItem(1)).enabled);
    Select({alpha});
    doc->ObeyCommand(ColorItem(1), nullptr);
    EXPECT_EQ(alpha->GetString("Color"), "red");
    Select({alpha, beta});
    // With two notes selected the command colours both, not just the current one.
    doc->ObeyCommand(ColorItem(2), nullptr);
    EXPECT_EQ(alpha->GetString("Color"), "blue");
    EXPECT_EQ(beta->GetString("Color"), "blue");
    EXPECT_EQ(StatusOf(ColorItem(2)).tick, HypertextDoc::kTick);
    EXPECT_EQ(StatusOf(ColorItem(1)).tick, 0);
    // Now alpha is blue and beta red. With no colour in common neither item is ticked, but the
    // items stay enabled because notes are selected.
    beta->Set("Color", std::string("red"));
    EXPECT_EQ(StatusOf(ColorItem(1)).tick, 0);
    EXPECT_EQ(StatusOf(ColorItem(2)).tick, 0);
    EXPECT_TRUE(StatusOf(ColorItem(2)).enabled);
    // The fixed colour commands act on the current note alone.
    Select({beta});
    doc->ObeyCommand(1031, nullptr);
    // Beta was set to red above, so anything else shows that 1031 changed it.
    EXPECT_NE(beta->GetString("Color"), "red");
    EXPECT_FALSE(StatusOf(1031).usesTick);
}

TEST_F(DocumentCommands, AllowViewsPutsTheViewMenuIntoTheMenuBar) {
    LMenuBar& bar = TheMenuBar();
    Prefs* prefs = doc->GetPreferences();
    prefs->mAllowViews = 1;
    doc->UpdatePreferences();
    ASSERT_NE(bar.FetchMenu(HypertextDoc::kViewMenu), nullptr);
    const auto& menus = bar.GetMenus();
    // The View menu must stand directly before the Window menu, so the test looks at its
    // right-hand neighbour.
    const auto view = std::find(menus.begin(), menus.end(), bar.FetchMenu(132));
    ASSERT_NE(view + 1, menus.end());
    EXPECT_EQ((*(view + 1))->GetMenuID(), HypertextDoc::kWindowMenu);
    // A second update with the same preferences must not install the menu twice, hence the count
    // of 1.
    doc->UpdatePreferences();
    EXPECT_EQ(
        std::count_if(menus.begin(), menus.end(), [](LMenu* m) { return m->GetMenuID() == 132; }),
        1);
    // One update has to handle both changes: take the View menu out and drop the read-only flag.
    prefs->mAllowViews = 0;
    prefs->mReadOnly = 1;
    prefs->mBecomeReadOnly = 0;
    doc->UpdatePreferences();
    EXPECT_EQ(bar.FetchMenu(HypertextDoc::kViewMenu), nullptr);
    // Read-only lasts only with "BecomeReadOnly".
    EXPECT_FALSE(prefs->mReadOnly);
}

TEST_F(DocumentCommands, ThePreferencesDialogAppliesOnlyWhatOKConfirms) {
    Prefs* prefs = doc->GetPreferences();
    // Starts at 0, so that the 3 found after the dialog can only come from the call below.
    prefs->mPreferencePane = 0;
    prefs->mAllowViews = 1;
    // The answers are queued before the dialog opens: one unticks a box, the next cancels.
    display().QueueAnswer(toolbox::DialogAnswer().CheckInside(506, 9055, false));
    AnswerCancel();
    doc->EditDocumentPreferences(3);
    EXPECT_EQ(Shown(210), 1);
    // The pane is remembered even though the dialog was cancelled, while the unticked box is
    // dropped and mDailyTip stays 1. The View menu is still absent although mAllowViews is 1, so
    // cancelling did not apply the preferences either.
    EXPECT_EQ(prefs->mPreferencePane, 3);
    EXPECT_EQ(prefs->mDailyTip, 1);
    EXPECT_EQ(TheMenuBar().FetchMenu(HypertextDoc::kViewMenu), nullptr);

    // Non-ASCII text, so the check on mCreator also shows that typed text arrives byte for byte.
    display().QueueAnswer(
        toolbox::DialogAnswer().TypeInside(500, 9033, "\xE5\x8C\x97\xE4\xBA\xAC"));
    AnswerSave(); // OK
    doc->EditDocumentPreferences(0);
    EXPECT_EQ(prefs->mCreator, "\xE5\x8C\x97\xE4\xBA\xAC");
    // Confirmed: applied, the View menu following "AllowViews".
    EXPECT_NE(TheMenuBar().FetchMenu(HypertextDoc::kViewMenu), nullptr);
}

TEST_F(DocumentCommands, AReadOnlyDocumentsPreferencesShowTheReadersPaneAlone) {
    Prefs* prefs = doc->GetPreferences();
    prefs->mReadOnly = 1;
    // Set along with mReadOnly because UpdatePreferences clears that flag without it.
    prefs->mBecomeReadOnly = 1;
    // Asks for the opposite of the current setting, so the test works whatever the default is.
    display().QueueAnswer(toolbox::DialogAnswer().CheckInside(507, 9058, !prefs->mSoundOn));
    const unsigned char sound = prefs->mSoundOn;
    AnswerSave(); // OK
    doc->EditDocumentPreferences(-1);
    EXPECT_EQ(Shown(221), 1);
    EXPECT_EQ(Shown(210), 0);
    EXPECT_NE(prefs->mSoundOn, sound);
}

TEST_F(DocumentCommands, CloseStopsIdlingOnlyWhenTheDocumentCloses) {
    // Only a modified document asks before closing, and the queued answers need that question.
    doc->SetModified(true);
    AnswerCancel();
    doc->ObeyCommand(1079, nullptr);
    // An ASSERT, because the next lines use doc, which would dangle if the document had gone.
    // After the second close only the flag may be read; TearDown checks it too.
    ASSERT_FALSE(gone);
    EXPECT_TRUE(doc->IsIdling());
    AnswerDontSave();
    doc->ObeyCommand(1079, nullptr);
    EXPECT_TRUE(gone);
}

} // namespace

TEST_F(DocumentCommands, TheExportWindowCommandsMakeTheirWindowOnlyWhenNoneIsOpen) {
    // The fixture registers no maker for kHTML, so the test adds one; kSmoothText is already
    // covered. Each command runs twice and must appear in "made" once.
    Register(WindowMakers::Set::kBase, Views::kHTML);
    Select({beta});
    doc->ObeyCommand(1509, nullptr);
    doc->ObeyCommand(1509, nullptr);
    doc->ObeyCommand(1510, nullptr);
    doc->ObeyCommand(1510, nullptr);
    EXPECT_EQ(made, (std::vector<int>{Views::kHTML, Views::kSmoothText}));
    EXPECT_EQ(windows[0]->Viewing(), beta);
    EXPECT_EQ(windows[1]->Viewing(), beta);
}

TEST_F(DocumentCommands, TheWordCloudCommandMakesItsWindowOnlyWhenNoneIsOpen) {
    Select({beta});
    doc->ObeyCommand(1237, nullptr);
    // The cloud window is a real CloudView rather than a recording one, so "made" and "windows"
    // know nothing of it and it is looked up through the view maker.
    HypertextView* cloud = Model()->ViewMaker()->FindView(Views::kCloud, beta);
    ASSERT_NE(dynamic_cast<CloudView*>(cloud), nullptr);
    EXPECT_EQ(cloud->GetParentNode(), beta);
    doc->ObeyCommand(1237, nullptr);
    int open = 0;
    // Counts cloud windows in the framework's own list, where a second one would show up even if
    // FindView returned only the first.
    for (LWindow* w : LWindow::GetWindowList())
        open += dynamic_cast<CloudView*>(w) != nullptr;
    EXPECT_EQ(open, 1);
    // Closed by hand, since TearDown only takes care of the windows held in "windows".
    cloud->DoClose();
}
