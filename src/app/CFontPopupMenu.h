#pragma once
// A pop-up menu of font names that answers in font numbers. Built from a window resource
// whose menu has no items, it lists every installed family. Its value message carries the chosen
// item's text (a std::string, UTF-8), so that a family named in any script arrives whole.

#include "toolbox/framework/LStdPopupMenu.h"

class CFontPopupMenu : public LStdPopupMenu {
public:
    static constexpr ClassIDT class_ID = FourCC("fpop");

    CFontPopupMenu(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                   const std::string& title = {});

    // Makes the class known to windows built from resources.
    static void RegisterClass();

    // The font number of the current item's text.
    virtual short GetFontValue() const;
    // Chooses the item of that font, else the application font's item (the last of each
    // when several match); with neither the value stays and the debug log says so.
    virtual void SetInitialValue(short font);

protected:
    void BroadcastValueMessage() override;
};
