#pragma once
// The plain title band of the note text window: the note's name drawn in the title font at
// three quarters of the band's height, in the window's title colours.

#include "platform/PColor.h"
#include "text/AbstractTitlePane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <string>

class DC;
class SFont;
struct OpaqueATSUStyle;

class TitlePane : public LView, public AbstractTitlePane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("TitP");

    TitlePane(PaneIDT paneID, Rect frame);
    // Known to the pane registry under class_ID.
    static void RegisterClass();

    void Set(Node* note, const std::string& attribute) override;
    void Clear() override;
    // The plain pane ignores the flag.
    void SetColors(const PColor& foreground, const PColor& background, bool flag) override;
    virtual void SetFont(int number) { mFont = SInt16(number); }
    void Align(int alignment) override { mAlignment = alignment; }
    using AbstractTitlePane::TextSize;
    int TextSize() const override;
    void SetText(const std::string& text) override { mText = text; }
    std::string GetText() const override { return mText; }
    void SetView(HypertextView*) override {}
    void CloseEditor() override {}
    // The pane's font at TextSize(), made current on the context and the port.
    virtual SFont ChooseFont(DC* dc) const;
    // A style of the foreground colour at the size in the font; none when it cannot be made.
    virtual std::unique_ptr<OpaqueATSUStyle> CreateStyle(const SFont& font, int size) const;

    const PColor& Foreground() const { return mForeground; }
    const PColor& Background() const { return mBackground; }
    SInt16 FontNumber() const { return mFont; }
    int Alignment() const { return mAlignment; }

    void DrawSelf() override;

private:
    PColor mForeground{0xFFFF, 0xFFFF, 0xFFFF};
    PColor mBackground{0, 0, 0};
    SInt16 mFont = 1;
    int mAlignment = 0; // 0 left, 1 centre, -1 right
    std::string mText;  // UTF-8
};
