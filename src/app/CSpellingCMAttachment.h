#pragma once
// The contextual menu of note text panes with the spelling guesses first: a contextual
// click on a misspelled word moves the insertion point to it and offers the checker's
// guesses above a divider and the menu's own items; choosing one replaces the word.

#include "toolbox/framework/LCMAttachment.h"

#include <string>
#include <vector>

class CSpellCheckingWaste;

class CSpellingCMAttachment : public LCMAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("SpCM");
    // Characters of a guess shown at most.
    static constexpr std::size_t kMaxGuessLength = 255;
    static constexpr const char* kUnavailable = "unavailable";

    // menuID: the menu whose items follow the guesses, the text contextual menu unless given.
    explicit CSpellingCMAttachment(ResIDT menuID = kTextMenuID);
    static constexpr ResIDT kTextMenuID = 1110;

    // Makes the class known to window resources: the attachment's "menu" setting gives the
    // menu whose items follow the guesses.
    static void RegisterClass();

    // Those of the latest contextual click, UTF-8; none when its word was spelled right.
    const std::vector<std::string>& GetGuesses() const { return mGuesses; }
    // The text of a guess's item: whole up to kMaxGuessLength characters, and "unavailable"
    // for text that is not UTF-8.
    static std::string ItemText(const std::string& guess);

protected:
    // Ignores every message while the click it sends to the pane is under way.
    void ExecuteSelf(MessageT message, void* ioParam) override;
    void PreCMSelect(const EventRecord& event) override;
    void PopulateMenu(LMenu& menu) override;
    void DispatchCommand(UInt32 result, CommandT command) override;

private:
    // The spell-checking pane the attachment belongs to; null for any other host.
    CSpellCheckingWaste* GetHostPane() const;

    std::vector<std::string> mGuesses;
    SInt32 mBusy = 0;
};
