#pragma once
// The small window in which the tutorial explains each scene: one text at a time in a
// read-only styled text pane, laid out in one style and paragraph format, and the Next
// button that moves the tutorial on.

#include "platform/EPane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LWindow.h"

#include <string>

class Tutorial;
class WTextView;

class TutorialWindow : public LWindow, public EPane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("TutW");
    static constexpr PaneIDT kTextPane = 2000;
    static constexpr PaneIDT kNextButton = 10;
    // The text's style: the application font, plain, 9 points.
    static constexpr SInt16 kTextSize = 9;
    // Its paragraphs, in points.
    static constexpr int kIndent = 12;
    static constexpr int kSpaceBefore = 8;
    // What Tell replaces: the old text up to this many characters.
    static constexpr SInt32 kReplacedRange = 16384;

    TutorialWindow(ResIDT windowID, const std::string& title, Rect globalBounds,
                   LCommander* superCommander);
    ~TutorialWindow() override;

    // Lets window resources name the class.
    static void Register();
    // Window resource id, over the tutorial, which hears its controls; 'nilP' when the
    // resource makes no tutorial window.
    static TutorialWindow* Create(ResIDT id, Tutorial* tutorial);

    // The text as the window shows it: trimmed of white space at both ends, a blank line a
    // paragraph break, every other line break with the indentation after it one space. A
    // text that is only white space stays as it is.
    static std::string Paragraphs(const std::string& text);

    // Shows the text (Mac Roman) in place of the one shown.
    virtual void Tell(const std::string& text);
    // Seen at once, even while a scene runs.
    virtual void EnableNextButton(bool on);
    virtual void DefaultStyle();
    virtual void DefaultRuler();

    void FinishCreateSelf() override;

    WTextView* GetTextView() const { return mText; }
    Tutorial* GetTutorial() const { return mTutorial; }

private:
    WTextView* mText = nullptr;    // a sub-pane
    Tutorial* mTutorial = nullptr; // the owner
};
