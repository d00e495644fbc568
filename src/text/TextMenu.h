#pragma once
// The contextual menu of the spell-checking text panes: menu 1110, retitled before each
// showing for the word at the selection, with the checker's suggestions for a misspelled
// word after its fixed items. The suggestions shown are kept, so that the one chosen is
// inserted exactly, whatever the checker would say by then.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class SMenu;
class Spellable;

class TextMenu {
public:
    static constexpr ResIDT kMenuID = 1110;
    // The spelling submenu, shared with the menu bar.
    static constexpr ResIDT kSubmenuID = 204;
    static constexpr CommandT kRemoveLineBreaks = 1219;
    static constexpr CommandT kWebSearch = 1560;
    static constexpr CommandT kDictionary = 1561;

    // Installs the pop-up that text panes show their contextual menus with, once.
    TextMenu();
    virtual ~TextMenu();
    TextMenu(const TextMenu&) = delete;
    TextMenu& operator=(const TextMenu&) = delete;

    virtual SMenu* GetMenu() const { return mMenu.get(); }
    virtual int GetCount() const;
    // The choice of an item: a command goes to the pane; a suggestion replaces the
    // misspelled word.
    virtual void Do(short menu, short item, Spellable* spellable);
    // Called just before the menu shows.
    virtual void Prepare(Spellable* spellable);

    int FixedCount() const { return mFixed; }
    const std::vector<std::string>& Suggestions() const { return mSuggestions; }
    // The synthetic command of the suggestion at an index from 0.
    static CommandT SuggestionCommand(int index);

private:
    std::unique_ptr<SMenu> mMenu;
    int mFixed = 0;
    std::vector<std::string> mSuggestions; // UTF-8, as shown now
};
