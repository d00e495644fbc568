// The find window: opening, the query its rows make, searching as the user types, its rows
// and keys, choosing and opening the notes it lists, and its remembered place and query.

#include "windows/secondary/FindFixture.h"

#include "hypertext/WindowMakers.h"
#include "platform/SRect.h"
#include "platform/Window.h"
#include "support/TypeKeys.h"
#include "toolbox/framework/LControl.h"
#include "views/StDontListen.h"
#include "windows/secondary/TextFind.h"

#include <algorithm>

using Listing = std::vector<std::string>;

// Opens the find window over a few notes and drives it as a user would, by typing in its query
// rows, pressing keys and buttons and choosing in its list. What was found is read from the list,
// the status text and the static query string. What the window asks of other windows goes into the
// fixture's log, which Take() hands over and empties. The clock is frozen, so time passes where a
// test advances it, and StDontListen lets a test change a row without the window hearing of it.
TEST_F(FindTest, OpensWhereTheUserLeftItOverTheWholeDocumentWithTheNoteSelected) {
    CNode* apple = Note("apple");
    Note("banana");
    ASSERT_NE(Open(apple), nullptr);
    EXPECT_EQ(find->GetType(), 7);
    EXPECT_EQ(find->GetParentNode(), root);
    EXPECT_TRUE(find->IsVisible());
    EXPECT_TRUE(find->IsFloating());
    EXPECT_EQ(find->GetUTF8Descriptor(), "Find");
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), apple);
    SRect frame;
    ASSERT_TRUE(find->GetWindow()->GlobalFrameRect(frame));
    EXPECT_EQ(frame.Left(), 500);
    EXPECT_EQ(frame.Top(), 120);
    EXPECT_EQ(find->VisibleQueryRows(), 1);
    EXPECT_FALSE(find->IsCaseSensitive());
    EXPECT_EQ(LCommander::GetTarget(), Field(0));
}

TEST_F(FindTest, TheBaseSetsWindowSearchesBelowItsNoteAndComesUpInFrontWhereItsResourcePutsIt) {
    CNode* apple = Note("apple");
    // Kept in the fixture's field, so that TearDown closes this window too.
    find = TextFind::Find(&larch, apple, &doc);
    EXPECT_EQ(find->GetParentNode(), apple);
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), apple);
    EXPECT_EQ(LWindow::GetWindowList().front(), find);
    SRect frame;
    ASSERT_TRUE(find->GetWindow()->GlobalFrameRect(frame));
    // The preferences hold 500 and 120, so they were not used to place this window.
    EXPECT_EQ(frame.Left(), 600);
    EXPECT_EQ(frame.Top(), 100);
}

TEST_F(FindTest, BothSetsMakeTheWindowForKindSeven) {
    CNode* first = Note("first");
    for (auto set : {WindowMakers::Set::kApplication, WindowMakers::Set::kBase}) {
        // Cleared on each pass, or the selection left by the first set would hide a second one
        // that selects nothing.
        larch.Selection()->SetSelection(nullptr, false);
        auto* made = dynamic_cast<CTextFind*>(WindowMakers::Make(set, 7, &larch, first, &doc));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(larch.Selection()->GetSelectedCell(), first);
        // The fixture does not know of this window, so it is closed here.
        made->DoClose();
    }
}

TEST_F(FindTest, TheRowsMakeOneQueryThatFindsWhatWasTyped) {
    Note("Café", "crème");
    Note("Tokyo", "日本の首都");
    Note("paren", "x a)b y");
    Note("slash", "C:\\dir");
    Note("apple", "fruit");
    Note("banana", "fruit yellow");
    Open();
    // A row becomes one group that looks in both text and name. Combinator 1 joins two groups with
    // & and 2 with |. An empty second row adds no group, so "fruit" with "" makes the same query
    // under either combinator.
    const struct {
        const char* first;
        const char* second; // null: one row
        int combinator;
        const char* query;
        Listing found;
    } cases[] = {
        {"café", nullptr, 1, "((Text(café)|Name(café)))", {"Café"}},
        {"日本", nullptr, 1, "((Text(日本)|Name(日本)))", {"Tokyo"}},
        {"fruit", "", 1, "((Text(fruit)|Name(fruit)))", {"apple", "banana"}},
        {"fruit", "", 2, "((Text(fruit)|Name(fruit)))", {"apple", "banana"}},
        {"apple",
         "banana",
         2,
         "((Text(apple)|Name(apple)))|((Text(banana)|Name(banana)))",
         {"apple", "banana"}},
        {"fruit",
         "yellow",
         1,
         "((Text(fruit)|Name(fruit)))&((Text(yellow)|Name(yellow)))",
         {"banana"}},
        // A ")" that closes nothing and a trailing "\" are the value's own characters.
        {"a)b", nullptr, 1, "((Text(a\\)b)|Name(a\\)b)))", {"paren"}},
        {"C:\\", nullptr, 1, "((Text(C:\\\\)|Name(C:\\\\)))", {"slash"}},
        // Balanced parentheses and escapes stay patterns.
        {"(fr)uit", nullptr, 1, "((Text((fr)uit)|Name((fr)uit)))", {"apple", "banana"}},
        {"a\\)b", nullptr, 1, "((Text(a\\)b)|Name(a\\)b)))", {"paren"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        if (c.second) {
            // The second row may be there already from the case before; asking for it again
            // changes nothing.
            find->MoreQueries();
            Field(1)->SetUTF8Text(c.second);
            find->SelectPopupButtonChoice(CTextFind::kCombinator, c.combinator);
        } else {
            find->LessQueries();
        }
        Field(0)->SetUTF8Text(c.first);
        find->DoFind(0);
        EXPECT_EQ(CTextFind::QueryString(), c.query);
        EXPECT_EQ(Listed(), c.found);
    }
}

TEST_F(FindTest, TypingSearchesFromTheThirdCharacterAndReturnAtOnce) {
    Note("apple", "fruit");
    Note("apricot", "fruit");
    Note("pear", "fruit");
    Open();
    Type("fru");
    EXPECT_EQ(Listed(), (Listing{"apple", "apricot", "pear"}));
    EXPECT_EQ(find->StatusText(), "3 notes");
    EXPECT_FALSE(find->GetPane(CTextFind::kBack)->IsEnabled());

    Field(0)->SetUTF8Text("");
    Type("ap");
    // Two characters are too few to search, although "ap" begins both apple and apricot.
    EXPECT_EQ(Listed(), Listing{});
    EXPECT_TRUE(find->GetPane(CTextFind::kBack)->IsEnabled());
    // The row now holds "apr", its third character, which apricot alone contains.
    Type("r");
    EXPECT_EQ(Listed(), Listing{"apricot"});
    EXPECT_EQ(find->StatusText(), "1 note");
    EXPECT_FALSE(find->GetPane(CTextFind::kBack)->IsEnabled());

    Field(0)->SetUTF8Text("");
    Type("p");
    EXPECT_EQ(Listed(), Listing{});
    // A single letter is enough for Return: the p is in all three names, though not in the text
    // "fruit".
    Return();
    EXPECT_EQ(Listed(), (Listing{"apple", "apricot", "pear"}));
}

TEST_F(FindTest, ReturnInAnEmptyRowEmptiesTheStatusAndKeepsTheList) {
    Note("apple", "fruit");
    Open();
    find->Find("fruit");
    ASSERT_EQ(find->StatusText(), "1 note");
    {
        // The row is emptied without the window hearing of it, so what follows is the work of
        // Return alone.
        StDontListen quiet(find);
        Field(0)->SetUTF8Text("");
    }
    Return();
    EXPECT_EQ(find->StatusText(), "");
    // The list still shows the last search, as an empty row gives nothing to search for.
    EXPECT_EQ(Listed(), Listing{"apple"});
}

TEST_F(FindTest, ResultsComeInByteOrderOfTheirNamesAndEqualNamesInDocumentOrder) {
    CNode* first = Note("same", "hit");
    Note("apple", "hit");
    CNode* second = Note("same", "hit");
    Note("Zeta", "hit");
    for (int i = 0; i < 8; ++i)
        Note(("more " + std::to_string(i)).c_str(), "hit");
    Open();
    find->Find("hit");
    // Capitals come before small letters in byte order, so Zeta precedes apple.
    EXPECT_EQ(Listed(), (Listing{"Zeta", "apple", "more 0", "more 1", "more 2", "more 3", "more 4",
                                 "more 5", "more 6", "more 7", "same", "same"}));
    EXPECT_EQ(find->StatusText(), "12 notes");
    // Results() counts from 0 where the list's rows count from 1, so these two are rows 11 and 12.
    EXPECT_EQ(find->Results()[10], first);
    EXPECT_EQ(find->Results()[11], second);
}

TEST_F(FindTest, AnUnchangedResultKeepsTheListsSelectionAndScroll) {
    for (int i = 0; i < 40; ++i)
        Note("same", "hit");
    Open();
    find->Find("hit");
    NodeList* list = find->GetResultList();
    list->SelectCell(STableCell(30, 1));
    list->ScrollPinnedImageTo(0, 200, false);
    SPoint32 before;
    list->GetScrollPosition(before);
    // If the list had not scrolled, comparing the two positions below would prove nothing.
    ASSERT_GT(before.v, 0);
    Node* chosen = list->ChosenNode();

    // Runs the same query again. It finds the same 40 notes, so the list must not be filled
    // afresh, which would lose the row and the scroll.
    Return();
    SPoint32 after;
    list->GetScrollPosition(after);
    EXPECT_EQ(after.v, before.v);
    // The notes all have the same name, so the note itself is compared.
    EXPECT_EQ(list->ChosenNode(), chosen);
    EXPECT_EQ(find->StatusText(), "40 notes");
}

TEST_F(FindTest, TabMovesFromRowToRowToTheList) {
    Note("apple", "fruit");
    Note("banana", "fruit");
    Open();
    find->Find("fruit");
    NodeList* list = find->GetResultList();
    // The destination is a function, called once the key has been handled, because the table is
    // built before the rows are set up and without a fixture to ask.
    const struct {
        int rows;
        int from; // 0 and 1 the rows, 2 the list
        LCommander* (*to)(FindTest&);
    } cases[] = {
        {1, 0, [](FindTest& t) -> LCommander* { return t.find->GetResultList(); }},
        {2, 0, [](FindTest& t) -> LCommander* { return t.Field(1); }},
        {2, 1, [](FindTest& t) -> LCommander* { return t.find->GetResultList(); }},
        {2, 2, [](FindTest& t) -> LCommander* { return t.Field(0); }},
        {1, 2, [](FindTest& t) -> LCommander* { return t.Field(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, from " + std::to_string(c.from));
        c.rows == 2 ? find->MoreQueries() : find->LessQueries();
        // With nothing chosen beforehand, the note found chosen below must have been chosen by Tab
        // reaching the list.
        list->UnselectAllCells();
        LCommander::SwitchTarget(c.from == 2 ? static_cast<LCommander*>(list) : Field(c.from));
        EXPECT_TRUE(LCommander::GetTarget()->HandleKeyPress(testsupport::KeyDown('\t')));
        EXPECT_EQ(LCommander::GetTarget(), c.to(*this));
        // Arriving in a list without a selection chooses its first note.
        if (c.to(*this) == list)
            EXPECT_EQ(list->ChosenNode()->Name(), "apple");
    }
}

TEST_F(FindTest, TheSecondRowGrowsAndShrinksTheWindowAndRunsNothing) {
    Note("apple", "fruit");
    Open();
    find->Find("fruit");
    const auto height = [this] {
        const Rect b = find->GetGlobalBounds();
        return b.bottom - b.top;
    };
    const int one = height();
    const SInt16 listTop = find->GetResultList()->GetFrame().top;
    EXPECT_FALSE(find->GetPane(CTextFind::kSecondQuery)->IsShown());
    EXPECT_TRUE(find->GetPane(CTextFind::kMoreRows)->IsEnabled());

    // This text matches no note, so a search started by adding or removing the row would empty the
    // list.
    Field(0)->SetUTF8Text("nothing at all");
    // A mark in the status that a search would overwrite with its count.
    find->Tell("kept");
    find->MoreQueries();
    // The second call finds both rows shown and does nothing: the window grows by 32 once, not
    // twice.
    find->MoreQueries();
    EXPECT_EQ(height(), one + 32);
    EXPECT_EQ(find->GetResultList()->GetFrame().top, listTop + 32);
    for (PaneIDT id : {CTextFind::kSecondQuery, CTextFind::kCombinator, CTextFind::kFewerRows})
        EXPECT_TRUE(find->GetPane(id)->IsShown()) << id;
    EXPECT_FALSE(find->GetPane(CTextFind::kMoreRows)->IsEnabled());

    find->LessQueries();
    find->LessQueries();
    EXPECT_EQ(height(), one);
    EXPECT_EQ(find->GetResultList()->GetFrame().top, listTop);
    EXPECT_EQ(Listed(), Listing{"apple"});
    EXPECT_EQ(find->StatusText(), "kept");

    // The buttons do the same.
    dynamic_cast<LControl*>(find->GetPane(CTextFind::kMoreRows))->SimulateHotSpotClick();
    EXPECT_EQ(find->VisibleQueryRows(), 2);
    dynamic_cast<LControl*>(find->GetPane(CTextFind::kFewerRows))->SimulateHotSpotClick();
    EXPECT_EQ(find->VisibleQueryRows(), 1);
}

TEST_F(FindTest, TheCaseBoxSearchesAgainAtOnceOnlyWhileNotesAreListed) {
    Note("apple", "fruit");
    Open();
    auto* box = dynamic_cast<LControl*>(find->GetPane(CTextFind::kCaseSensitive));
    find->Find("Apple");
    ASSERT_EQ(Listed(), Listing{"apple"});
    // The box searches again for "Apple", now with its capital, and finds nothing.
    box->SetValue(1);
    EXPECT_TRUE(find->IsCaseSensitive());
    EXPECT_EQ(larch.GetPreferences()->mFindCaseSensitive, 1);
    EXPECT_EQ(Listed(), Listing{});

    // Nothing listed: two characters search nothing, three do.
    {
        StDontListen quiet(find);
        Field(0)->SetUTF8Text("Ap");
    }
    // Without regard to case "Ap" would match apple, so the list staying empty shows that no
    // search was run.
    box->SetValue(0);
    EXPECT_EQ(larch.GetPreferences()->mFindCaseSensitive, 0);
    EXPECT_EQ(Listed(), Listing{});
    {
        StDontListen quiet(find);
        Field(0)->SetUTF8Text("App");
    }
    // The box is already at 0 and has to change to be heard. At 1 "App" matches nothing; back at 0
    // it finds apple.
    box->SetValue(1);
    box->SetValue(0);
    EXPECT_EQ(Listed(), Listing{"apple"});
}

TEST_F(FindTest, ThePlaceIsSavedOnceMoreThan120TicksHavePassed) {
    Open();
    const EventRecord idle{};
    // The clock stands still, so the move below falls in the same tick as this pass.
    find->SpendTime(idle);
    Prefs* prefs = larch.GetPreferences();
    EXPECT_EQ(prefs->mFindWindowX, 500);
    find->MoveWindowTo(300, 200);
    // Exactly 120 ticks are not yet enough; the one tick more below is what lets the place be
    // saved.
    toolbox::Clock::Advance(120);
    find->SpendTime(idle);
    EXPECT_EQ(prefs->mFindWindowX, 500);
    toolbox::Clock::Advance(1);
    find->SpendTime(idle);
    EXPECT_EQ(prefs->mFindWindowX, 300);
    EXPECT_EQ(prefs->mFindWindowY, 200);
}

TEST_F(FindTest, ChoosingListedNotesSelectsThemAndBringsTheMainWindowsMapToTheFirst) {
    Note("apple", "fruit");
    CNode* banana = Note("banana", "fruit");
    CNode* cherry = Note("cherry", "fruit");
    auto main = std::make_unique<ShowingWindow>(212);
    main->log = &log;
    main->ForHypertext(&larch);
    main->Show();
    Open();
    find->Find("fruit");
    NodeList* list = find->GetResultList();
    list->UnselectAllCells();
    // Drops whatever opening and searching wrote to the log, so that the choices below are seen
    // alone.
    Take();
    list->SelectCell(STableCell(2, 1));
    list->SelectCell(STableCell(3, 1));
    EXPECT_EQ(larch.Selection()->GetSelectedCells(), NodeVector({banana, cherry}));
    // The roadmap behind shows no map; the main window does.
    EXPECT_EQ(Take(), (Listing{"212 scroll to banana", "212 scroll to banana"}));
    EXPECT_EQ(LWindow::GetWindowList().front(), find);
}

TEST_F(FindTest, DoubleClickingANoteOpensItsTextAtTheTypedText) {
    Note("apple", "fruit");
    Open();
    Type("fruit");
    NodeList* list = find->GetResultList();
    Take();
    list->SelectCell(STableCell(1, 1));
    // Choosing the note may scroll windows behind, which is not what is checked here.
    Take();
    // Sends the message the list gives for a double click, without making the clicks.
    list->BroadcastMessage(CTextFind::kResultOpened, list);
    // The note's text window is asked for first, then told to find the typed text in that note
    // alone.
    EXPECT_EQ(Take(), (Listing{"text apple", "find fruit here"}));

    // "fruit" matches in case as well, so the search this starts finds the same note and apple
    // stays chosen.
    find->GetPane(CTextFind::kCaseSensitive)->SetValue(1);
    list->BroadcastMessage(CTextFind::kResultOpened, list);
    EXPECT_EQ(Take(), (Listing{"text apple", "find fruit case here"}));
    list->UnselectAllCells();
    Take();
    list->BroadcastMessage(CTextFind::kResultOpened, list);
    EXPECT_EQ(Take(), Listing{});
}

TEST_F(FindTest, HidingOrClosingForgetsTheQuerySoANewAgentStartsEmpty) {
    Note("apple", "fruit");
    Open();
    find->Find("fruit");
    EXPECT_EQ(CTextFind::QueryString(), "((Text(fruit)|Name(fruit)))");
    const auto proposed = [this] {
        // The answer is queued before CreateAt puts up its dialog, since the dialog takes it from
        // there; Cancel means no agent is made. The texts are then read from the last dialog
        // shown.
        toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
        larch.CreateAt(1, root, nullptr, false, false);
        return toolbox::HeadlessDisplay::Get().Shown().back().texts;
    };
    const auto shows = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shows(proposed(), "((Text(fruit)|Name(fruit)))"));

    find->Hide();
    EXPECT_EQ(CTextFind::QueryString(), "");
    EXPECT_FALSE(shows(proposed(), "((Text(fruit)|Name(fruit)))"));

    find->Show();
    // Gives the window a query again, so that closing is tested apart from hiding.
    find->Find("fruit");
    find->DoClose();
    // The window is gone, and TearDown would otherwise close it a second time.
    find = nullptr;
    EXPECT_EQ(CTextFind::QueryString(), "");
}

TEST_F(FindTest, ChangesThatMayChangeWhatIsFoundSearchAgain) {
    CNode* apple = Note("apple", "fruit");
    Open();
    find->Find("fruit");
    Note("banana", "fruit");
    // No search was asked for after the new note: the window heard of the change itself.
    EXPECT_EQ(Listed(), (Listing{"apple", "banana"}));
    apple->SetText("vegetable");
    larch.Changed(apple, 0x04);
    // apple no longer matches by text or by name, so the repeated search drops it.
    EXPECT_EQ(Listed(), Listing{"banana"});
}
