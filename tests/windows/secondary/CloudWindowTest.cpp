// The word cloud window over a real document: its three scopes and their stop words, the set
// cloud, when clouds compute their words, the stop list's sources, clicking a word into the
// find window, and the window's commands.

#include "windows/secondary/CloudFixture.h"

#include "hypertext/WindowMakers.h"
#include "map/pane/NodeList.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "windows/secondary/CTextFind.h"
#include "windows/secondary/CloudPaneDocument.h"
#include "windows/secondary/CloudPaneNote.h"
#include "windows/secondary/CloudPaneSection.h"
#include "windows/secondary/CloudPaneSet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Words = std::vector<std::string>;

// The i-th of the counted words: "waa", "wab", ...
std::string Word(int i) { return {'w', char('a' + i / 26), char('a' + i % 26)}; }

// Word i said n - i times, so that the first words are the most common.
std::string Counted(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n - i; ++k)
            text += Word(i) + ' ';
    return text;
}

bool Has(const Words& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

TEST_F(CloudTest, OpensOnTheNoteWithThreeTabsAndTheNoteCloudShown) {
    CNode* note = Note("Fruit", "apple apple banana");
    ASSERT_NE(Open(note), nullptr);
    EXPECT_EQ(window->GetType(), 208);
    EXPECT_EQ(window->GetParentNode(), note);
    EXPECT_EQ(window->GetUTF8Descriptor(), "Word Cloud: Fruit");
    ASSERT_NE(window->GetTabs(), nullptr);
    EXPECT_EQ(window->GetTabs()->CountTabs(), 3);
    EXPECT_EQ(window->GetPanels()->GetCurrentIndex(), 1);
    ASSERT_NE(dynamic_cast<CloudPaneNote*>(window->GetCloud(1)), nullptr);
    EXPECT_EQ(window->GetCloud(1)->GetViewer(), window);
    EXPECT_EQ(window->GetCloud(1)->GetHypertext(), &larch);
    // A note's profile holds its name's words too.
    EXPECT_EQ(WordsOf(1), (Words{"apple", "banana", "fruit"}));
    // The document command finds the open window rather than making another.
    EXPECT_EQ(larch.ViewFactory(208, note), window);
}

TEST_F(CloudTest, AChineseNoteNameTitlesTheWindowWhole) {
    CNode* note = Note("北京 Москва", "слово");
    Open(note);
    EXPECT_EQ(window->GetUTF8Descriptor(), "Word Cloud: 北京 Москва");
    EXPECT_TRUE(Has(WordsOf(1), "слово"));
}

TEST_F(CloudTest, ScopesKeepOrDropTheStopWordsAmongTheMostCommon) {
    // 110 distinct words in the section; the three most common are stop words.
    CNode* top = Note("top", Counted(110));
    Note("stoplist", "WAA wab\nwac");
    CNode* inner = Note("inner", "zebra", top);
    Note("deeper", "yak", inner);
    Note("outside", "xenon");
    Open(top);
    ASSERT_FALSE(window->StopList().empty());
    EXPECT_TRUE(window->StopList().Has("waa")); // lower-cased

    const Words note = WordsOf(1);
    EXPECT_EQ(note.size(), 100u);
    EXPECT_FALSE(Has(note, "waa"));
    EXPECT_TRUE(Has(note, Word(3)) && Has(note, Word(102)));
    EXPECT_FALSE(Has(note, Word(103)));

    // The section sums the note and everything inside it, then drops the stop words: 97.
    const Words section = WordsOf(2);
    EXPECT_EQ(section.size(), 97u);
    EXPECT_FALSE(Has(section, "wab"));
    EXPECT_TRUE(Has(section, Word(99)));
    EXPECT_FALSE(Has(section, Word(100)));
    EXPECT_FALSE(Has(section, "xenon"));
    EXPECT_TRUE(std::is_sorted(section.begin(), section.end()));

    // Another note for the window: the shown cloud is of that note.
    window->SetParent(inner);
    EXPECT_EQ(WordsOf(2), (Words{"deeper", "inner", "yak", "zebra"}));
    window->ShowPanel(CloudView::kFirstPanel); // by the panel's resource id
    EXPECT_EQ(window->GetPanels()->GetCurrentIndex(), 1);

    // The document counts notes per word; still 100 words without the stop words.
    const Words document = WordsOf(3);
    EXPECT_EQ(document.size(), 100u);
    EXPECT_FALSE(Has(document, "wac"));
}

TEST_F(CloudTest, CloudsWithoutAViewerRaiseAndTheSetCloudDoesNot) {
    Note("a", "alpha beta");
    const Rect frame{0, 0, 100, 200};
    CloudPaneNote note(1, frame);
    CloudPaneSection section(2, frame);
    CloudPaneDocument document(3, frame);
    RecordingDC dc;
    for (CloudPane* cloud : std::vector<CloudPane*>{&note, &section, &document}) {
        cloud->Install(nullptr, &larch, nullptr);
        try {
            cloud->DrawOn(&dc);
            ADD_FAILURE() << "drawn without a viewer";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
        }
    }
}

TEST_F(CloudTest, TheSetCloudSumsItsNotesFramesItselfAndDropsStopWordsOnlyWithAViewer) {
    CNode* a = Note("a", "the cat the cat");
    CNode* b = Note("b", "the dog");
    Note("c", "emu");
    Note("stoplist", "the");
    CNode* other = Note("other", "nothing");
    Open(other);
    CloudPaneSet set(9, Rect{0, 0, 100, 300});
    NodeVector notes;
    notes.Add(a);
    notes.Add(b);
    set.For(notes);
    RecordingDC dc;
    set.DrawOn(&dc);
    auto names = [&set] {
        Words out;
        for (const WordRecord& w : set.Words())
            out.push_back(w.mWord + ":" + std::to_string(w.mCount));
        return out;
    };
    EXPECT_EQ(names(), (Words{"cat:2", "dog:1", "the:3"}));
    ASSERT_FALSE(dc.strokes.empty());
    EXPECT_TRUE(dc.strokes.back() == PColor(0xBBBB, 0xBBBB, 0xBBBB));
    EXPECT_EQ(dc.pens.back(), 1);

    set.SetViewer(window);
    set.For(notes); // the words are forgotten and computed again
    set.DrawOn(&dc);
    EXPECT_EQ(names(), (Words{"cat:2", "dog:1"}));
}

TEST_F(CloudTest, SwitchingTabsRecomputesButAnEditWaitsForTheCloudToShowAgain) {
    CNode* note = Note("n", "old words");
    Open(note);
    EXPECT_EQ(WordsOf(1), (Words{"old", "words"}));
    note->SetText("fresh text");
    RecordingDC dc;
    window->GetCloud(1)->DrawOn(&dc); // a redraw keeps the words
    EXPECT_TRUE(Has(WordsOf(1), "old"));
    window->ShowPanel(2);
    EXPECT_EQ(window->GetPanels()->GetCurrentIndex(), 2);
    EXPECT_EQ(WordsOf(1), (Words{"fresh", "text"}));
}

TEST_F(CloudTest, TheStopListIsReadAgainWhileItIsEmpty) {
    CNode* note = Note("n", "alpha beta");
    Open(note);
    EXPECT_TRUE(window->StopList().empty());
    EXPECT_EQ(WordsOf(1), (Words{"alpha", "beta"}));
    Note("stoplist", "Alpha");
    window->Set();
    EXPECT_TRUE(window->StopList().Has("alpha"));
    window->ShowPanel(2);
    EXPECT_EQ(WordsOf(1), (Words{"beta"}));
}

TEST_F(CloudTest, ClickingAWordOpensTheFindWindowOnIt) {
    CTextFind::RegisterClass();
    Note("one", "walrus here");
    Note("two", "no such animal");
    Note("walrus tusks", "");
    CNode* note = Note("three", "a walrus there");
    Open(note);
    window->ShowPanel(1);
    CloudPane* cloud = window->GetCloud(1);
    RecordingDC dc;
    cloud->DrawOn(&dc);
    const CloudWord* walrus = nullptr;
    for (const CloudLine& line : cloud->Lines())
        for (const CloudWord& word : line.Words())
            if (word.Text() == "walrus")
                walrus = &word;
    ASSERT_NE(walrus, nullptr);
    ASSERT_EQ(larch.ViewMaker()->FindView(7, larch.FirstNode()), nullptr);
    cloud->ClickAt(SPoint(walrus->X() + walrus->Width() / 2, walrus->Y() - 2));
    auto* find = dynamic_cast<CTextFind*>(larch.ViewMaker()->FindView(7, larch.FirstNode()));
    ASSERT_NE(find, nullptr);
    Words found;
    for (int i = 0; i < find->Results().size(); ++i)
        found.push_back(find->Results().at(i)->Name());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Words{"one", "three", "walrus tusks"}));
    find->DoClose();
}

TEST_F(CloudTest, CopyIsAlwaysEnabledAndTheImageCopyNever) {
    Open(Note("n", "kiwi"));
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    window->FindCommandStatus(cmd_Copy, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    enabled = true;
    window->FindCommandStatus(1080, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    WordsOf(1);
    EXPECT_TRUE(window->ObeyCommand(cmd_Copy, nullptr));
    auto utf8 = toolbox::Display::Get().GetPasteboard()->GetFlavor(FourCC("utf8"));
    ASSERT_TRUE(utf8);
    EXPECT_EQ(*utf8, "kiwi ");
}
