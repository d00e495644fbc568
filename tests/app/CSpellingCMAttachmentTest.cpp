// The spelling contextual menu on a spell-checking pane over a recording checker: the
// click it sends the pane, the guesses in the menu, and the replacement chosen.

#include "app/CSpellingCMAttachment.h"
#include "support/Resources.h"
#include "text/CSpellCheck.h"
#include "text/CSpellCheckingWaste.h"
#include "support/SpellingPaneWindow.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using testsupport::RecordingSpeller;
using toolbox::HeadlessDisplay;

namespace {

// A pane that, when a plain click reaches it, sends itself a contextual click as well.
struct NestingPane : CSpellCheckingWaste {
    using CSpellCheckingWaste::CSpellCheckingWaste;
    void ClickSelf(const SMouseDownEvent& event) override {
        // The attachment sends the pane a plain click while handling a contextual one, and that is
        // the moment caught here. Clearing the flag first limits the nesting to one click.
        if (nest && (event.macEvent.modifiers & controlKey) == 0) {
            nest = false;
            SMouseDownEvent contextual = event;
            contextual.macEvent.modifiers |= controlKey;
            // The click goes through LPane::Click and not straight to ClickSelf, so the attachment
            // meets it while still busy with the outer one.
            LPane::Click(contextual);
        }
        CSpellCheckingWaste::ClickSelf(event);
    }
    bool nest = false;
};

// A window with one spell-checking pane, the target, carrying the attachment.
struct Fixture : testsupport::SpellingPaneWindow<NestingPane> {
    CSpellingCMAttachment* attachment = new CSpellingCMAttachment;

    Fixture() {
        speller.misspelled = {"Teh", "privet"};
        speller.guesses["Teh"] = {"The", "Ten"};
        speller.guesses["privet"] = {"привет"};
        pane->AddAttachment(attachment);
        pane->SetCheckAsYouType(true);
    }
    void Type(const std::string& utf8) { Put(utf8); }
    // A contextual click on the character at the offset, as the application delivers it.
    void RightClickAt(SInt32 offset) {
        // Emptying the selection at the start means the word to replace has to come from the click
        // and not from an earlier selection.
        pane->SetTextSelection(0, 0);
        LongPt at;
        SInt16 lineHeight = 0;
        WEGetPoint(offset, 1, &at, &lineHeight, pane->GetWEHandle());
        // Half a line down and two pixels right of the character's corner puts the point inside
        // the glyph and not on a boundary. Point takes the vertical coordinate first.
        Point p{SInt16(at.v + lineHeight / 2), SInt16(at.h + 2)};
        pane->LocalToPortPoint(p);
        SMouseDownEvent click;
        click.wherePort = p;
        // The assignment copies p while it still holds port coordinates, and the conversion then
        // changes only whereLocal. Converting p to global before this would give whereLocal the
        // wrong point.
        pane->PortToLocalPoint(click.whereLocal = p);
        pane->PortToGlobalPoint(p);
        click.macEvent.what = mouseDown;
        click.macEvent.where = p;
        click.macEvent.modifiers = UInt16(controlKey | btnState);
        static_cast<LPane*>(pane)->Click(click);
    }
    const HeadlessDisplay::ShownPopUp& Shown() const {
        // Needs at least one pop-up already shown, since back() on an empty list is undefined.
        return HeadlessDisplay::Get().ShownPopUps().back();
    }
};

TEST(SpellingContextualMenu, GuessesComeFirstInOrderAboveADivider) {
    Fixture f;
    f.Type("a Teh cat ");
    // The answer is queued before the click because the menu is shown and answered within it.
    // Choice 0 picks nothing, so the text stays as it was.
    HeadlessDisplay::Get().QueuePopUpChoice(0);
    f.RightClickAt(3);
    ASSERT_EQ(HeadlessDisplay::Get().ShownPopUps().size(), 1u);
    const auto& items = f.Shown().items;
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "The");
    EXPECT_EQ(items[1], "Ten");
    EXPECT_EQ(items[2], "-");
    // The text contextual menu's own items follow.
    EXPECT_EQ(items[3], "Cut");
    EXPECT_EQ(f.attachment->GetGuesses(), (std::vector<std::string>{"The", "Ten"}));
    EXPECT_EQ(f.Text(), "a Teh cat ");
}

TEST(SpellingContextualMenu, AWordSpelledRightShowsNoGuessesAndNoDivider) {
    Fixture f;
    f.Type("a Teh cat ");
    HeadlessDisplay::Get().QueuePopUpChoice(0);
    // Offset 7 is the "a" of "cat", a word not in the misspelled list.
    f.RightClickAt(7);
    ASSERT_EQ(HeadlessDisplay::Get().ShownPopUps().size(), 1u);
    EXPECT_EQ(f.Shown().items.front(), "Cut");
    EXPECT_TRUE(f.attachment->GetGuesses().empty());
}

TEST(SpellingContextualMenu, ChoosingAGuessReplacesTheWordWhole) {
    Fixture f;
    f.Type("a privet cat ");
    // Choices count from 1, so 1 is the first guess, which stands at index 0 of the recorded
    // items.
    HeadlessDisplay::Get().QueuePopUpChoice(1);
    f.RightClickAt(4);
    EXPECT_EQ(f.Shown().items.front(), "привет");
    EXPECT_EQ(f.Text(), "a привет cat ");

    // Type replaces the earlier text, as the whole text compared below shows.
    f.Type("a Teh cat ");
    HeadlessDisplay::Get().QueuePopUpChoice(2);
    f.RightClickAt(3);
    EXPECT_EQ(f.Text(), "a Ten cat ");
}

TEST(SpellingContextualMenu, AContextualClickWhileBusyIsLeftToThePane) {
    Fixture f;
    f.Type("a Teh cat ");
    f.pane->nest = true;
    // Two menus appear, the nested one and the attachment's, and each takes one queued answer.
    HeadlessDisplay::Get().QueuePopUpChoice(0);
    HeadlessDisplay::Get().QueuePopUpChoice(0);
    f.RightClickAt(3);
    // The nested click showed the pane's own menu, not a second one of the attachment's.
    const auto& shown = HeadlessDisplay::Get().ShownPopUps();
    ASSERT_EQ(shown.size(), 2u);
    // The nested menu is recorded first because it opens during the plain click, before the
    // attachment shows its own.
    EXPECT_NE(shown[0].items.front(), "The");
    EXPECT_EQ(shown[1].items.front(), "The");
    EXPECT_EQ(f.attachment->GetGuesses(), (std::vector<std::string>{"The", "Ten"}));
}

TEST(SpellingContextualMenu, GuessTextsKeepEveryCharacterUpTo255) {
    const std::string greek = "καλημέρα";
    EXPECT_EQ(CSpellingCMAttachment::ItemText(greek), greek);
    std::string longest;
    for (int i = 0; i < 300; ++i)
        longest += "ж";
    const std::string shown = CSpellingCMAttachment::ItemText(longest);
    // The limit counts characters, not bytes: each "ж" takes two bytes in UTF-8, so 300 of them
    // (600 bytes) are cut to 255, which is 510 bytes.
    EXPECT_EQ(shown.size(), 255u * 2);
    // 0xC3 opens a two-byte sequence that never ends, so the text is not valid UTF-8 and is
    // replaced as a whole.
    EXPECT_EQ(CSpellingCMAttachment::ItemText("bad\xC3"), "unavailable");
}

TEST(SpellingContextualMenu, WindowResourcesCarryTheAttachment) {
    LoadApplicationResourcesForTests();
    toolbox::AttachmentResource r;
    r.classID = CSpellingCMAttachment::class_ID;
    r.settings["menu"] = "1110";
    std::unique_ptr<LAttachment> made = toolbox::PaneRegistry::Get().MakeAttachment(r);
    auto* spelling = dynamic_cast<CSpellingCMAttachment*>(made.get());
    ASSERT_NE(spelling, nullptr);
    EXPECT_EQ(spelling->GetMenuID(), 1110);
    // The resource sets no message, so this is the attachment's default.
    EXPECT_EQ(spelling->GetMessage(), msg_Click);
}

} // namespace
