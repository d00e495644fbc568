#pragma once
// The progress placard: a small window with a title (pane 1001), a progress bar (1002) and
// an optional subtitle (1003), built from window resource 1000. Progress reports redraw it
// at most once every 16 ticks, so that frequent reports cost little.

#include "toolbox/framework/LWindow.h"

#include <string>

class LProgressBar;
class LStaticText;

class CPlacard : public LWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("plcd");
    static constexpr ResIDT kWindowID = 1000;
    static constexpr PaneIDT kTitlePane = 1001;
    static constexpr PaneIDT kProgressPane = 1002;
    static constexpr PaneIDT kSubtitlePane = 1003;

    CPlacard(ResIDT windowID, const std::string& title, Rect globalBounds,
             LCommander* superCommander);

    // Lets windows of this class be built from resources.
    static void RegisterClass();

    // Finds the panes; a missing title or progress bar throws 'nilP'.
    void FinishCreateSelf() override;

    // The subtitle, in Mac Roman or in UTF-8.
    virtual void Subtitle(const std::string& text);
    void SubtitleUTF8(const std::string& text);

    // Hands the bar an idle event, which moves an indeterminate bar on.
    void Tick();
    void Redraw();
    // Sets the title, resets the bar and brings the placard up at once: a title in Mac Roman,
    // or in UTF-8.
    void ShowWith(const unsigned char* title);
    void ShowWith(const char* title);
    void ShowWithUTF8(const std::string& title);
    void ChangeTitle(const char* title);
    void ChangeUTF8Title(const std::string& title);
    void set_value(long value);
    void bump(long by);

    LProgressBar* GetProgressBar() const { return mProgressBar; }

private:
    // Whether 16 ticks have passed since the last redraw.
    bool RedrawDue() const;

    LPane* mTitle = nullptr;
    LStaticText* mSubtitle = nullptr;
    LProgressBar* mProgressBar = nullptr;
    UInt32 mLastRedraw = 0;
};
