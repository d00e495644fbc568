#pragma once
// The one-line pane along the bottom of a map-like window, in which the window tells the user
// something short: the typed-ahead text, or the name of the note it found. Drawn on white in
// the theme's label font, with a grey rule along its top edge.

#include "toolbox/framework/LPane.h"

#include <memory>
#include <string>

class DC;
class SFont;
class SRect;
namespace toolbox {
struct PaneResource;
}

class StatusText : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("StTx");
    // The theme's label font.
    static constexpr int kThemeFont = 6;
    static constexpr int kTextSize = 12;
    // The text starts this many pixels in from the left edge.
    static constexpr int kIndent = 4;
    // The rule's shade in the built-in grey table.
    static constexpr int kRuleGray = 4;

    StatusText(PaneIDT paneID, Rect frame);
    explicit StatusText(const toolbox::PaneResource& resource);
    ~StatusText() override;
    // Known to the pane registry under class_ID.
    static void RegisterClass();

    // Shows the platform text (Mac Roman) at the next update.
    virtual void Set(const std::string& text);
    // Shows UTF-8 text, such as a note's name, at the next update.
    virtual void SetUTF8(const std::string& text);
    // What the line shows, as UTF-8.
    const std::string& GetText() const { return mText; }

    void DrawSelf() override;
    // Erases the frame, draws the text and the rule into the context.
    void DrawIn(DC& dc, const SRect& frame) const;
    // The rule along the top of the frame, in the context.
    static void DrawRule(DC& dc, const SRect& frame);

protected:
    // The context the pane draws into: its own on its port; none without one.
    virtual std::unique_ptr<DC> MakeContext();

private:
    std::string mText; // UTF-8
    std::unique_ptr<SFont> mFont;
};
