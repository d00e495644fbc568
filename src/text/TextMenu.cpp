/*
 * Builds one menu and reuses it for each showing. The constructor notes how many items are fixed;
 * Prepare cuts the menu back to that count, retitles two items and appends the suggestions; Do
 * turns the chosen item back into a command or a suggestion. Prepare must have run for the menu on
 * screen, since Do finds a suggestion by its place after the fixed items.
 */
#include "text/TextMenu.h"

#include "platform/ContextualMenu.h"
#include "platform/SMenu.h"
#include "text/Spellable.h"
#include "text/WTextView.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"

namespace {

constexpr UInt16 kReturnKey = 13;
constexpr SInt16 kReturnGlyph = 11;

SInt16 ShowTextMenu(WTextView& pane, LMenu& menu, const EventRecord& click, const AEDesc&) {
    // The click comes in global coordinates and is taken through the port's to the pane's own,
    // which are in force for tracking once the pane is focused.
    Point local = click.where;
    pane.GlobalToPortPoint(local);
    pane.PortToLocalPoint(local);
    pane.FocusDraw();
    const std::unique_ptr<SMenu> shown = SMenu::Create(&menu);
    ContextualMenu popUp(shown.get());
    return popUp.Track(local, SInt16(pane.GetTextTraitsID()), true);
}

} // namespace

TextMenu::TextMenu() : mMenu(SMenu::Create(kMenuID)) {
    // Counted before any suggestion is added; Prepare and Do both rely on this boundary.
    mFixed = mMenu->GetCount();
    if (const int index = mMenu->FindCommand(kRemoveLineBreaks); index > 0) {
        mMenu->SetCommandKey(index, kReturnKey);
        mMenu->SetCommandGlyph(index, kReturnGlyph);
        // Option is added to the modifiers the item already has, so none of them is lost.
        if (const LMenu::Item* item = mMenu->GetMac()->GetItem(SInt16(index)))
            mMenu->SetModifiers(index, UInt8(item->modifiers | LMenuBar::kOptionModifier));
    }
    static const bool installed = (WTextView::SetContextualMenuHook(ShowTextMenu), true);
    (void)installed;
}

TextMenu::~TextMenu() = default;

int TextMenu::GetCount() const { return mMenu->GetCount(); }

CommandT TextMenu::SuggestionCommand(int index) {
    // The menu ID fills the upper 16 bits and the index the lower, then the whole is negated:
    // index 2 gives -(1110 * 65536 + 2) = -72744962.
    return CommandT(-((SInt32(kMenuID) << 16) | index));
}

void TextMenu::Prepare(Spellable* spellable) {
    // Removed from the end, so that the numbers of the items still to go do not shift.
    for (int i = mMenu->GetCount(); i > mFixed; --i)
        mMenu->Remove(i);
    mSuggestions.clear();
    // Without a pane the old suggestions are gone, but the two titles stay as last set.
    if (spellable == nullptr)
        return;
    const std::string word = spellable->SelectedWord();
    LMenu* menu = mMenu->GetMac();
    auto retitle = [&](CommandT command, const std::string& text) {
        if (LMenu::Item* item = menu->GetItem(menu->IndexFromCommand(command)))
            item->text = text; // UTF-8: the word keeps every character
    };
    if (word.empty()) {
        retitle(kDictionary, "Dictionary\u2026");
        retitle(kWebSearch, "Google\u2026");
    } else {
        retitle(kDictionary, "Find \"" + word + "\" In Dictionary");
        retitle(kWebSearch, "Google \"" + word + "\"");
    }
    mSuggestions = spellable->CopyGuessesForWordAroundSelection();
    for (std::size_t i = 0; i < mSuggestions.size(); ++i)
        mMenu->AddUTF(mSuggestions[i], SuggestionCommand(int(i)));
}

void TextMenu::Do(short menuID, short item, Spellable* spellable) {
    if (spellable == nullptr || item <= 0)
        return;
    if (menuID == kSubmenuID) {
        // The menu bar's item, when the bar has the submenu; its resource's otherwise.
        CommandT command = 0;
        if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar(); bar && bar->FetchMenu(kSubmenuID))
            command = bar->FetchMenu(kSubmenuID)->CommandFromIndex(item);
        else
            command = LMenu(kSubmenuID).CommandFromIndex(item);
        if (command != 0)
            spellable->Do(command, nullptr);
        return;
    }
    const CommandT command = CommandT(mMenu->GetCommand(item));
    ResIDT synthMenu = 0;
    SInt16 synthItem = 0;
    // Ordinary commands go to the pane and 0 is dropped; only the suggestions' synthetic commands
    // go on below.
    if (!LCommander::IsSyntheticCommand(command, synthMenu, synthItem)) {
        if (command != 0)
            spellable->Do(command, nullptr);
        return;
    }
    // Items count from 1: with 12 fixed items, item 13 is suggestion 0.
    const int index = item - mFixed - 1;
    if (index < 0 || std::size_t(index) >= mSuggestions.size())
        Throw_(err_NilPointer);
    // A copy, so the word stays whole even if the list is refilled during the replacement.
    const std::string chosen = mSuggestions[std::size_t(index)];
    spellable->ReplaceWordAroundSelection(chosen);
}
