#pragma once
// The program's hold on the desktop's font panel, one for every window: shows and hides it
// for the fonts command, tells it the font of the current selection, and hands its choices
// to the target as the font panel command.

#include "toolbox/framework/MacTypes.h"

#include <string>

struct TextStyle;

class FontWindow {
public:
    static constexpr CommandT cmd_ShowFonts = FourCC("shfp");
    // What a choice in the panel reaches the target as; the parameter is a FontPanelData.
    static constexpr CommandT cmd_FontPanel = 1241;

    static FontWindow* Get();
    static OSStatus Set(const TextStyle& style);
    virtual ~FontWindow();

    // -1 when not available.
    virtual OSStatus DoSet(const TextStyle& style);
    virtual OSStatus DoShowHide();
    virtual void Closing() {}
    virtual bool Visible() const;

    static bool ObeyCommand(CommandT command, void* parameter);
    // Answers only 'shfp': enabled while available, reading "Hide Fonts" while the panel
    // shows and "Show Fonts" otherwise.
    static bool FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                  UInt16& outMark, std::string& outName);

private:
    FontWindow();
    bool mAvailable = false;
};
