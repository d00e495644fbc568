// Check-as-you-type over a recording checker and the real dictionary, the learned-words
// file, and the text contextual menu's suggestions.

#include "support/SpellingPaneWindow.h"
#include "model/TextSpan.h"
#include "platform/SMenu.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "text/CSpellCheck.h"
#include "text/CSpellCheckIgnoreList.h"
#include "text/CSpellCheckingWaste.h"
#include "text/HunspellBackend.h"
#include "text/Spellable.h"
#include "text/TextMenu.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using testsupport::RecordingSpeller;
using toolbox::HeadlessDisplay;

namespace {

// A window holding one spell-checking pane over a recording checker, the pane the target.
struct SpellFixture : testsupport::SpellingPaneWindow<CSpellCheckingWaste> {
    SpellFixture() {
        // "b" and "i" count as misspelled so that the tag test below proves something: they go
        // unmarked because of the brackets, not because the checker accepts them.
        speller.misspelled = {"Teh", "xyz", "b", "i", "qwik"};
        speller.guesses["Teh"] = {"The", "Ten"};
    }
    // Puts in the whole text afresh, unlike typing at the caret. The checks after a call therefore
    // see nothing of the text before it.
    void Type(const std::string& utf8) { Put(utf8); }

    // The words the runs cover, as UTF-8.
    std::vector<std::string> Marked() const {
        std::vector<std::string> words;
        // The runs are offsets in UTF-16 units, so the words are cut out here first and converted
        // to UTF-8 afterwards. Cutting the UTF-8 text would go wrong after the first ï or emoji.
        const std::u16string& text = pane->GetWEHandle()->Model().Text();
        for (const SpellCheckRun& r : pane->GetRuns())
            words.push_back(toolbox::text::TextUnits::ToUTF8(std::u16string_view(text).substr(
                std::size_t(r.start), std::size_t(r.end - r.start))));
        return words;
    }
    using Words = std::vector<std::string>;
};

TEST(SpellChecking, RunsFollowTheTextAsTyped) {
    SpellFixture f;
    // Checking is switched on before the first text, so the marks come from the changes
    // themselves.
    f.pane->SetCheckAsYouType(true);
    const struct {
        const char* text;
        SpellFixture::Words marked;
    } cases[] = {
        {"the Teh", {}},                   // the word being typed at the end waits
        {"the Teh ", {"Teh"}},             // until something follows it
        {"<b>xyz</b> i> more", {"xyz"}},   // tag names in brackets never
        {"Teh qwik fox", {"Teh", "qwik"}}, // two words, two runs, in order
        {"naïve Teh x", {"Teh"}},          // offsets in the engine's UTF-16 units
        {"😀 Teh x", {"Teh"}},
        {"'Teh' 123 x", {"Teh"}},
    };
    for (const auto& c : cases) {
        f.Type(c.text);
        EXPECT_EQ(f.Marked(), c.marked) << c.text;
    }
    // The underline is the engine's spelling highlight, on exactly the word.
    f.Type("😀 Teh x");
    WEReference we = f.pane->GetWEHandle();
    // The emoji takes two UTF-16 units and the space one, so "Teh" covers 3 to 5. Offsets 2 and 6,
    // just outside, must stay clear.
    EXPECT_EQ(we->TSMHiliteAt(2), 0);
    EXPECT_EQ(we->TSMHiliteAt(3), toolbox::text::kHiliteSpelling);
    EXPECT_EQ(we->TSMHiliteAt(5), toolbox::text::kHiliteSpelling);
    EXPECT_EQ(we->TSMHiliteAt(6), 0);
    EXPECT_TRUE(f.pane->GetIsMisspelled(3));
    EXPECT_FALSE(f.pane->GetIsMisspelled(6));

    // Off, every change takes the underlines away.
    f.pane->SetCheckAsYouType(false);
    // Switching off clears the runs and their highlight at once, without waiting for the next
    // change.
    EXPECT_TRUE(f.pane->GetRuns().empty());
    EXPECT_EQ(we->TSMHiliteAt(3), 0);
    f.Type("Teh Teh more");
    EXPECT_TRUE(f.pane->GetRuns().empty());
}

TEST(SpellChecking, ALongTextChangedQuicklyIsCheckedWhenItRests) {
    SpellFixture f;
    // The clock stands still from here, so the waiting time passes exactly when the test advances
    // it.
    toolbox::Clock::Freeze(1000, 0);
    f.pane->SetCheckAsYouType(true);
    std::string text(2000, 'a');
    // Blanks at 5, 11, 17 and so on make words of five letters, so the text is long in words and
    // not one giant word.
    for (std::size_t i = 5; i < text.size(); i += 6)
        text[i] = ' ';
    f.Type(text + " Teh end");
    EXPECT_EQ(f.Marked(), SpellFixture::Words{"Teh"}); // the first change is checked at once
    toolbox::Clock::Advance(10);
    f.Type(text + " Teh xyz end");
    EXPECT_TRUE(f.pane->IsCheckPending());
    // The run from the first check is still there. "xyz" goes unmarked until the delayed check has
    // been done.
    EXPECT_EQ(f.pane->GetRuns().size(), 1u);
    f.pane->CheckSpellingIfNeeded(); // still typing
    EXPECT_TRUE(f.pane->IsCheckPending());
    // With the full waiting time gone since the last change, the next call does the check.
    toolbox::Clock::Advance(CSpellCheckingWaste::kBusyTicks);
    f.pane->CheckSpellingIfNeeded();
    EXPECT_FALSE(f.pane->IsCheckPending());
    EXPECT_EQ(f.Marked(), (SpellFixture::Words{"Teh", "xyz"}));
    // A short text is checked on every change.
    f.Type("xyz Teh end");
    // The clock has not moved since the last check, yet this text is checked at once because it is
    // short.
    EXPECT_FALSE(f.pane->IsCheckPending());
    EXPECT_EQ(f.Marked(), (SpellFixture::Words{"xyz", "Teh"}));
}

TEST(SpellChecking, AnUnavailableCheckerMarksAndGuessesNothing) {
    SpellFixture f;
    // The checker is taken away after the fixture is built. The fixture's word lists still hold
    // "Teh", so an empty result below comes from the missing checker.
    CSpellCheck::Use(nullptr);
    EXPECT_FALSE(CSpellCheck::SpellCheckingIsAvailable());
    f.pane->SetCheckAsYouType(true);
    f.Type("Teh xyz more");
    EXPECT_TRUE(f.pane->GetRuns().empty());
    f.pane->SetTextSelection(1, 1);
    EXPECT_TRUE(f.pane->CopyGuessesForWordAroundSelection().empty());
    // Without a checker the tag is 0. Ignoring a word under that tag is harmless and stores
    // nothing.
    EXPECT_EQ(CSpellCheck::GetUniqueSpellDocumentTag(), 0);
    CSpellCheck::IgnoreWord("Teh", 0);
    EXPECT_TRUE(CSpellCheck::CopyIgnoredWords(0).empty());
}

TEST(SpellChecking, ReplacingTheWordPutsTheSuggestionWholeAndUndoesInOneStep) {
    SpellFixture f;
    // A guess of four characters but seven UTF-8 bytes. Counting bytes, or converting to Mac
    // Roman, which lacks ż and ł, would damage the word put in.
    f.speller.guesses["Teh"] = {"żółw"};
    f.pane->SetCheckAsYouType(true);
    f.Type("naïve Teh cat ");
    // "Teh" covers 6 to 9, so the caret at 7 is inside it.
    f.pane->SetTextSelection(7, 7);
    EXPECT_EQ(f.pane->GetMisspelledWordAroundSelection(), "Teh");
    ASSERT_TRUE(f.pane->ReplaceWordAroundSelection("żółw"));
    EXPECT_EQ(f.Text(), "naïve żółw cat ");
    EXPECT_TRUE(f.pane->GetRuns().empty());
    f.pane->SetTextSelection(0, 0);
    // The refused replacement must not leave an undo step. The Undo that follows has to take back
    // the earlier one, both its deletion and its insertion.
    EXPECT_FALSE(f.pane->ReplaceWordAroundSelection("x")); // no misspelled word there
    f.pane->Undo();
    EXPECT_EQ(f.Text(), "naïve Teh cat ");
}

TEST(SpellChecking, LearnedWordsAreWrittenAndIgnoredOnesAreNot) {
    SpellFixture f;
    testsupport::TempFolder folder;
    const std::string file = folder / CSpellCheckIgnoreList::kFileName;
    CSpellCheckIgnoreList list(file);
    EXPECT_TRUE(std::filesystem::exists(file)); // made empty
    // The pane needs the list before DoLearnSpelling, which writes the learned word through it to
    // the file.
    f.pane->SetIgnoreList(&list);
    f.pane->SetCheckAsYouType(true);
    f.Type("Teh xyz cat");
    f.pane->SetTextSelection(5, 5);
    // The caret is in "xyz", at 4 to 7. Ignoring takes away its mark at once, but the file stays
    // empty.
    f.pane->DoIgnoreSpelling();
    EXPECT_EQ(f.Marked(), SpellFixture::Words{"Teh"});
    EXPECT_EQ(testsupport::ReadFile(file), "");
    f.pane->SetTextSelection(1, 1);
    f.pane->DoLearnSpelling();
    EXPECT_TRUE(f.pane->GetRuns().empty());
    // The record is a 4-byte big-endian length and the word's bytes, 4 + 3 = 7 in all. The ignored
    // "xyz" is not in it.
    EXPECT_EQ(testsupport::ReadFile(file), std::string("\0\0\0\3Teh", 7));
}

// The learned-words file

TEST(LearnedWords, RecordsReadAsFarAsTheyAreSound) {
    const std::string teh("\0\0\0\3Teh", 7);
    // The length counts UTF-8 bytes, so the four letters of this word give 7.
    const std::string zolw = std::string("\0\0\0\x07", 4) + "żółw";
    // A record that is cut short or claims more than 1024 bytes yields nothing, but the words
    // before it are kept. One that is empty or not valid UTF-8 is stepped over and the next is
    // still read. 0x0401 is 1025, one too many, and 0x0400 is exactly the limit.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> words;
    } cases[] = {
        {"empty", "", {}},
        {"one word", teh, {"Teh"}},
        {"non-ASCII", zolw, {"żółw"}},
        {"truncated last record", teh + zolw.substr(0, 7), {"Teh"}},
        {"truncated length", teh + std::string("\0\0", 2), {"Teh"}},
        {"huge length", teh + std::string("\xFF\xFF\xFF\xF0", 4) + "abc", {"Teh"}},
        {"just above the limit",
         teh + std::string("\0\0\x04\x01", 4) + std::string(1025, 'a'),
         {"Teh"}},
        {"at the limit",
         std::string("\0\0\x04\0", 4) + std::string(1024, 'a'),
         {std::string(1024, 'a')}},
        {"invalid UTF-8 skipped", std::string("\0\0\0\2\xC3\x28", 6) + teh, {"Teh"}},
        {"empty record skipped", std::string(4, '\0') + teh, {"Teh"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSpellCheckIgnoreList::ReadRecords(c.bytes), c.words) << c.name;
    const std::vector<std::string> words{"Teh", "żółw", "naïve", "don't", std::string(1024, 'q')};
    // Writing and reading back must keep the order as well as the words. The last word is as long
    // as a record may be.
    EXPECT_EQ(CSpellCheckIgnoreList::ReadRecords(CSpellCheckIgnoreList::WriteRecords(words)),
              words);
}

TEST(LearnedWords, LoadHandsTheFilesWordsToBothTags) {
    RecordingSpeller::Shared speller;
    CSpellCheck::Use(std::make_unique<RecordingSpeller>(speller));
    testsupport::TempFolder folder;
    const std::string file = folder / "words";
    // Two good records, then a length with no word behind it. Loading must take the first two and
    // not fail on the tail.
    testsupport::WriteFile(file, CSpellCheckIgnoreList::WriteRecords({"żółw", "Teh"}) +
                                     std::string("\xFF\xFF\xFF\xF0", 4));
    CSpellCheckIgnoreList list(file);
    // The words come back sorted, not in the order of the file, so "Teh" is first.
    EXPECT_EQ(CSpellCheck::CopyIgnoredWords(list.FirstTag()),
              (std::vector<std::string>{"Teh", "żółw"}));
    EXPECT_EQ(CSpellCheck::CopyIgnoredWords(list.SecondTag()),
              CSpellCheck::CopyIgnoredWords(list.FirstTag()));
    // Saving writes what was loaded and learned, and a damaged tail is gone.
    ASSERT_EQ(list.LearnWord("Quillfernish"), noErr);
    EXPECT_EQ(CSpellCheckIgnoreList::ReadRecords(testsupport::ReadFile(file)),
              (std::vector<std::string>{"Quillfernish", "Teh", "żółw"}));
    // A missing file is no words; an unavailable checker learns nothing and leaves the file.
    CSpellCheck::Use(nullptr);
    // The list made below has no checker to hold its words. If learning wrote the file anyway, the
    // words already there would be lost, so the bytes must stay the same.
    const std::string before = testsupport::ReadFile(file);
    CSpellCheckIgnoreList unbound(file);
    EXPECT_EQ(unbound.LearnWord("more"), noErr);
    EXPECT_EQ(testsupport::ReadFile(file), before);
}

// The real dictionary

std::unique_ptr<HunspellBackend> English() { return HunspellBackend::Open("en_US"); }

TEST(Hunspell, MarksAndGuessesEnglish) {
    auto english = English();
    // Open gives null when it finds no dictionary. The test stops here with the reason, so the
    // checks below don't run without a checker.
    ASSERT_NE(english, nullptr) << "the en_US dictionary is not installed";
    CSpellCheck::Use(std::move(english));
    CFRange range;
    // The result is the first misspelled word at or after the given start, as a location and
    // length in UTF-16 units.
    CSpellCheck::CheckSpellingOfString(range, u"Teh cat", 0);
    EXPECT_EQ(range.location, 0);
    EXPECT_EQ(range.length, 3);
    CSpellCheck::CheckSpellingOfString(range, u"\U0001F600 Teh", 0);
    EXPECT_EQ(range.location, 3);
    EXPECT_EQ(range.length, 3);
    // The search starts at 5, past "naïve", yet the location is still counted from the beginning
    // of the string.
    CSpellCheck::CheckSpellingOfString(range, u"na\u00efve Teh", 5);
    EXPECT_EQ(range.location, 6);
    EXPECT_EQ(range.length, 3);
    CSpellCheck::CheckSpellingOfString(range, u"The cat sat, didn't it?", 0);
    // A length of 0 means nothing is misspelled. The comma, the apostrophe in "didn't" and the
    // question mark must not count as errors.
    EXPECT_EQ(range.length, 0);
    const std::vector<std::string> guesses = CSpellCheck::CopyGuessesForWord("Teh");
    // The order of the guesses is up to the dictionary, so the test looks for the word anywhere
    // among them.
    EXPECT_NE(std::find(guesses.begin(), guesses.end(), "The"), guesses.end());
    // The checker is shared by the whole program, so it is removed here and doesn't reach the next
    // test.
    CSpellCheck::Use(nullptr);
}

TEST(Hunspell, ALearnedWordStaysLearnedAcrossCheckers) {
    testsupport::TempFolder folder;
    const std::string file = folder / CSpellCheckIgnoreList::kFileName;
    CSpellCheck::Use(English());
    ASSERT_TRUE(CSpellCheck::SpellCheckingIsAvailable());
    CFRange range;
    CSpellCheck::CheckSpellingOfString(range, u"Quillfernish x", 0);
    // The made-up word is 12 letters long and unknown at first. Without this check, the 0 after
    // learning would prove nothing.
    EXPECT_EQ(range.length, 12);
    {
        // The list lives in a block of its own and is gone before the second checker comes in.
        // What the later list knows can then only come from the file.
        CSpellCheckIgnoreList list(file);
        list.LearnWord("Quillfernish");
        CSpellCheck::CheckSpellingOfString(range, u"Quillfernish x", 0);
        EXPECT_EQ(range.length, 0);
    }
    // A new checker, as at the next start, reads the file again.
    CSpellCheck::Use(English());
    CSpellCheck::CheckSpellingOfString(range, u"Quillfernish x", 0);
    // The new checker doesn't know the word until a list has been built from the file, so the
    // order of these steps matters.
    EXPECT_EQ(range.length, 12);
    CSpellCheckIgnoreList again(file);
    CSpellCheck::CheckSpellingOfString(range, u"Quillfernish x", 0);
    EXPECT_EQ(range.length, 0);
    CSpellCheck::Use(nullptr);
}

TEST(Hunspell, NoDictionaryLeavesSpellingUnavailable) {
    testsupport::TempFolder folder;
    // The empty folder is the one place searched, so a dictionary installed on the system can't be
    // found instead.
    EXPECT_EQ(HunspellBackend::Open("en_US", {folder.Path()}), nullptr);
    EXPECT_TRUE(HunspellBackend::Find("../en_US", {"/usr/share/hunspell"}).first.empty());
    // The encoding after the dot and the modifier after the @ are cut off. The "C" locale names no
    // language and gives an empty string.
    EXPECT_EQ(HunspellBackend::LanguageOfLocale("pl_PL.UTF-8@euro"), "pl_PL");
    EXPECT_EQ(HunspellBackend::LanguageOfLocale("C.UTF-8"), "");
    CSpellCheck::Use(HunspellBackend::Open("en_US", {folder.Path()}));
    EXPECT_FALSE(CSpellCheck::SpellCheckingIsAvailable());
}

// The contextual menu

// A pane stand-in that answers the menu from what the test sets.
struct ScriptedSpellable : Spellable {
    std::string word;
    std::vector<std::string> guesses;
    std::vector<std::string> replaced;
    std::vector<CommandT> commands;
    HypertextView* GetView() override { return nullptr; }
    std::vector<std::string> CopyGuessesForWordAroundSelection() override { return guesses; }
    // Notes the word and reports success without changing text, so a test can see exactly which
    // suggestion the menu passed on.
    bool ReplaceWordAroundSelection(const std::string& w) override {
        replaced.push_back(w);
        return true;
    }
    bool Do(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }
    std::string SelectedWord() override { return word; }
};

std::string ItemText(const TextMenu& menu, CommandT command) {
    // Looks the item up by its command, not its position, so added or moved items don't matter.
    // The command must be in the menu, as the item found is used without a check.
    LMenu* m = menu.GetMenu()->GetMac();
    return m->GetItem(m->IndexFromCommand(command))->text;
}

TEST(TextMenu, HoldsOneSetOfSuggestionsAndRetitlesForTheWord) {
    LoadApplicationResourcesForTests();
    TextMenu menu;
    // The fixed items have to be there first. With none, the counts below would say nothing about
    // them.
    ASSERT_GT(menu.FixedCount(), 0);
    ScriptedSpellable s;
    s.guesses = {"The", "żółw"};
    menu.Prepare(&s);
    // The second call has to clear away the first one's suggestions, so the count is the fixed
    // items plus 2, not plus 4.
    menu.Prepare(&s);
    ASSERT_EQ(menu.GetCount(), menu.FixedCount() + 2);
    // Menu items count from 1 and suggestions from 0, so FixedCount() + 1 is suggestion 0 and
    // FixedCount() + 2 is "żółw".
    EXPECT_EQ(menu.GetMenu()->GetUTF8String(menu.FixedCount() + 2), "żółw");
    EXPECT_EQ(menu.GetMenu()->GetCommand(menu.FixedCount() + 1), TextMenu::SuggestionCommand(0));
    EXPECT_EQ(ItemText(menu, TextMenu::kDictionary), "Dictionary\u2026");
    EXPECT_EQ(ItemText(menu, TextMenu::kWebSearch), "Google\u2026");
    // A selected word goes into both titles. The earlier calls had no word and got the general
    // titles with an ellipsis.
    s.word = "żółw";
    s.guesses.clear();
    menu.Prepare(&s);
    EXPECT_EQ(menu.GetCount(), menu.FixedCount());
    EXPECT_EQ(ItemText(menu, TextMenu::kDictionary), "Find \"żółw\" In Dictionary");
    EXPECT_EQ(ItemText(menu, TextMenu::kWebSearch), "Google \"żółw\"");
    // Remove Line Breaks shows Option-Return.
    LMenu* m = menu.GetMenu()->GetMac();
    const LMenu::Item* breaks = m->GetItem(m->IndexFromCommand(TextMenu::kRemoveLineBreaks));
    // 13 is the code of the Return character.
    EXPECT_EQ(breaks->key, 13);
    EXPECT_EQ(breaks->glyph, 11);
    EXPECT_TRUE(breaks->modifiers & LMenuBar::kOptionModifier);
}

TEST(TextMenu, AChoiceInsertsTheSuggestionShownAndCommandsGoToThePane) {
    LoadApplicationResourcesForTests();
    TextMenu menu;
    ScriptedSpellable s;
    s.guesses = {"The", "Ten"};
    menu.Prepare(&s);
    s.guesses = {"Tea"}; // the checker changed its mind after the menu showed
    // This picks the second suggestion. The menu must use the list it showed, since the new one
    // has a single entry and nothing at that place.
    menu.Do(TextMenu::kMenuID, SInt16(menu.FixedCount() + 2), &s);
    EXPECT_EQ(s.replaced, std::vector<std::string>{"Ten"});
    menu.Do(TextMenu::kMenuID, SInt16(menu.GetMenu()->FindCommand(cmd_Copy)), &s);
    menu.Do(TextMenu::kSubmenuID, 2, &s); // Learn Spelling
    // Both commands arrive in the order chosen, whether they come from the main menu or the
    // submenu.
    EXPECT_EQ(s.commands, (std::vector<CommandT>{cmd_Copy, CommandT(FourCC("LSpl"))}));
}

TEST(TextMenu, ThePanesMenuReplacesTheMisspelledWord) {
    SpellFixture f;
    f.speller.guesses["Teh"] = {"żółw", "The"};
    f.pane->SetCheckAsYouType(true);
    f.Type("😀 Teh cat ");
    // The emoji takes two units, so "Teh" covers 3 to 6 and the caret is inside it.
    f.pane->SetTextSelection(4, 4);
    TextMenu* menu = f.pane->GetTextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(f.pane->GetContextualMenu(), menu->GetMenu()->GetMac());
    // A contextual click shows the menu; the headless user picks the first suggestion.
    HeadlessDisplay::Get().QueuePopUpChoice(SInt16(menu->FixedCount() + 1));
    // The choice has to be queued before the click, because DoContextualMenu shows the menu and
    // acts on the answer within the same call.
    SMouseDownEvent click;
    click.macEvent.modifiers = controlKey;
    f.pane->DoContextualMenu(click.macEvent);
    ASSERT_EQ(HeadlessDisplay::Get().ShownPopUps().size(), 1u);
    const auto& shown = HeadlessDisplay::Get().ShownPopUps()[0];
    EXPECT_EQ(shown.menuID, TextMenu::kMenuID);
    // The suggestions come after the fixed items, so the second of the two is the last item shown.
    EXPECT_EQ(shown.items.back(), "The");
    EXPECT_EQ(f.Text(), "😀 żółw cat ");
}

} // namespace
