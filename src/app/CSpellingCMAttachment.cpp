#include "app/CSpellingCMAttachment.h"

#include "text/CSpellCheckingWaste.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/text/TextUnits.h"

#include <cstdlib>

using toolbox::text::TextUnits;

CSpellingCMAttachment::CSpellingCMAttachment(ResIDT menuID) : LCMAttachment(menuID) {}

void CSpellingCMAttachment::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterAttachment(
            class_ID, [](const toolbox::AttachmentResource& r) {
                const auto menu = r.settings.find("menu");
                return std::make_unique<CSpellingCMAttachment>(
                    menu == r.settings.end() ? kTextMenuID
                                             : ResIDT(std::atoi(menu->second.c_str())));
            });
        return true;
    }();
    (void)registered;
}

namespace {
[[maybe_unused]] const bool sRegistered = (CSpellingCMAttachment::RegisterClass(), true);
} // namespace

CSpellCheckingWaste* CSpellingCMAttachment::GetHostPane() const {
    return dynamic_cast<CSpellCheckingWaste*>(GetOwnerHost());
}

std::string CSpellingCMAttachment::ItemText(const std::string& guess) {
    if (!TextUnits::IsValidUTF8(guess))
        return kUnavailable;
    // Cut after kMaxGuessLength characters, never inside one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < guess.size(); ++i)
        if ((UInt8(guess[i]) & 0xC0) != 0x80 && ++characters > kMaxGuessLength)
            return guess.substr(0, i);
    return guess;
}

void CSpellingCMAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    if (mBusy) {
        SetExecuteHost(true);
        return;
    }
    LCMAttachment::ExecuteSelf(message, ioParam);
}

void CSpellingCMAttachment::PreCMSelect(const EventRecord& event) {
    CSpellCheckingWaste* pane = GetHostPane();
    if (pane != nullptr && !mBusy) {
        mGuesses.clear();
        mBusy = 1;
        try {
            // A plain click where the contextual one was, so that the insertion point
            // moves to the word there.
            SMouseDownEvent down;
            down.macEvent = event;
            down.macEvent.modifiers = UInt16(event.modifiers & ~controlKey);
            down.wherePort = event.where;
            pane->GlobalToPortPoint(down.wherePort);
            down.whereLocal = down.wherePort;
            pane->PortToLocalPoint(down.whereLocal);
            static_cast<LPane*>(pane)->Click(down);
            if (pane->CheckingSpelling())
                pane->DoSpellCheck();
            mGuesses = pane->CopyGuessesForWordAroundSelection();
        } catch (...) {
            mBusy = 0;
            throw;
        }
        mBusy = 0;
    }
    LCMAttachment::PreCMSelect(event);
}

void CSpellingCMAttachment::PopulateMenu(LMenu& menu) {
    if (!mGuesses.empty()) {
        for (std::size_t i = 0; i < mGuesses.size(); ++i)
            menu.AppendUTF8Command(ItemText(mGuesses[i]), SyntheticCommand(SInt16(i)));
        menu.AppendItems("-");
    }
    LCMAttachment::PopulateMenu(menu);
}

void CSpellingCMAttachment::DispatchCommand(UInt32 result, CommandT command) {
    ResIDT menuID = 0;
    SInt16 item = 0;
    if ((result & 0xFFFF) != 0 && LCommander::IsSyntheticCommand(command, menuID, item) &&
        menuID == GetMenuID()) {
        if (item < 0 || std::size_t(item) >= mGuesses.size())
            Throw_(err_NilPointer);
        if (CSpellCheckingWaste* pane = GetHostPane())
            pane->ReplaceWordAroundSelection(mGuesses[std::size_t(item)]);
        return;
    }
    LCMAttachment::DispatchCommand(result, command);
}
