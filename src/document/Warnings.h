#pragma once
// The questions asked before two edits: changing an attribute's default value, and giving a
// note a name another note has. Each can be switched off from its own dialog.

#include <string>

class Hypertext;

class Warnings {
public:
    static constexpr short kSetDefaultDialog = 252;
    static constexpr short kDuplicateNameDialog = 253;
    // The check box that stops the question.
    static constexpr long kDontAskAgain = 3;

    // True at once while the flag is clear; otherwise the dialog's answer, OK true and
    // Cancel false. A ticked check box clears the flag, whichever button answered.
    static bool Do(short dialogID, bool& ask);
    // True without preferences; else asks while "WarnEditingDefault" is set.
    static bool AskToSetDefault(Hypertext* hypertext);
    // True without preferences or when no note has the name; else asks while
    // "WarnDuplicateName" is set.
    static bool AskAboutDuplicateName(const std::string& name, Hypertext* hypertext);
};
