#pragma once
// What the text contextual menu asks of the pane it serves: its window, the guesses for the
// misspelled word at the selection, replacing that word, commands, and the selected word.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

class HypertextView;

class Spellable {
public:
    virtual ~Spellable() = default;
    virtual HypertextView* GetView() = 0;
    // Empty when no misspelled word lies around the selection.
    virtual std::vector<std::string> CopyGuessesForWordAroundSelection() = 0;
    // The word as UTF-8; false when no misspelled word lies around the selection.
    virtual bool ReplaceWordAroundSelection(const std::string& word) = 0;
    virtual bool Do(CommandT command, void* parameter) = 0;
    // The word at the selection, for the dictionary and search items.
    virtual std::string SelectedWord() { return {}; }
};
