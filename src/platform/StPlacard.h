#pragma once
// The scope of one long operation's progress placard: the placard window is made when the
// guard is, and goes when the guard ends, an exception passing included; the current port's
// colours are kept meanwhile. Without the
// placard's window resource there is no placard, and every operation does nothing.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/QuickDraw.h"

#include <memory>
#include <string>

class CPlacard;

class StPlacard {
public:
    // Made but not shown until SetTitle. Titles and subtitles are UTF-8.
    StPlacard();
    // Shown at once with the title.
    explicit StPlacard(const std::string& title);
    explicit StPlacard(const char* title);
    StPlacard(const StPlacard&) = delete;
    StPlacard& operator=(const StPlacard&) = delete;
    virtual ~StPlacard();

    // Shows the placard with the title and resets the bar.
    void SetTitle(const std::string& title);
    void ChangeTitle(const std::string& title);
    void Subtitle(const std::string& text);
    void SetRange(SInt32 minValue, SInt32 maxValue);
    void SetValue(SInt32 value);
    void Bump(SInt32 by = 1);
    void SetIndeterminate(bool on);
    void Start();
    void Stop();
    void Tick();
    // Sends what was drawn to the screen.
    void Update();

    CPlacard* GetPlacard() const { return mPlacard.get(); }

private:
    // Declared first: the port's colours come back after the placard has gone.
    StColorState mSavedColors;
    std::unique_ptr<CPlacard> mPlacard;
};
