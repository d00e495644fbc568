/*
 * Holds one line of UTF-8 text and paints it in a pane with a rule above it. Setting the text only
 * stores it and asks for a refresh; the painting happens later, when DrawSelf sets up the port,
 * gets a context from MakeContext and hands it to DrawIn.
 */
#include "map/views/StatusText.h"

#include "foundation/UnicodeString.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SLine.h"
#include "platform/SRect.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

StatusText::StatusText(PaneIDT paneID, Rect frame)
    : LPane(paneID, frame), mFont(std::make_unique<SFont>(SFont::ForTheme(kThemeFont))) {}

StatusText::StatusText(const toolbox::PaneResource& resource)
    : StatusText(resource.paneID, resource.frame) {}

StatusText::~StatusText() = default;

void StatusText::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) -> std::unique_ptr<LPane> {
                return std::make_unique<StatusText>(r);
            });
        return true;
    }();
    (void)registered;
}

// Converts first, so that mText holds UTF-8 whichever setter was used.
void StatusText::Set(const std::string& text) { SetUTF8(UnicodeString::UTF8FromMacRoman(text)); }

void StatusText::SetUTF8(const std::string& text) {
    mText = text;
    Refresh();
}

std::unique_ptr<DC> StatusText::MakeContext() {
    auto dc = std::make_unique<QuartzDC>(this);
    // Without a Quartz context the result is null, and DrawSelf then skips DrawIn.
    if (!dc->GetCG())
        return nullptr;
    return dc;
}

void StatusText::DrawSelf() {
    Rect local;
    CalcLocalFrameRect(local);
    mFont->Use(kTextSize);
    const RGBColor white = PColor::White().GetRGBColor(), black = PColor::Black().GetRGBColor();
    RGBBackColor(&white);
    RGBForeColor(&black);
    if (std::unique_ptr<DC> dc = MakeContext())
        DrawIn(*dc, SRect(local));
}

void StatusText::DrawIn(DC& dc, const SRect& frame) const {
    dc.Save();
    mFont->Use(&dc, kTextSize);
    frame.Fill(&dc, PColor::White(), 1.0);
    SRect text = frame;
    text.SetLeft(frame.Left() + kIndent);
    dc.Stroke(PColor::Black());
    // The indent comes off the width, so a frame 4 pixels wide leaves 0 and draws no text.
    if (!mText.empty() && text.Width() > 0)
        text.Draw(&dc, UnicodeString(mText, true), 0, nullptr);
    // Drawn after the fill, which would otherwise cover it.
    DrawRule(dc, frame);
    dc.Restore();
}

void StatusText::DrawRule(DC& dc, const SRect& frame) {
    SLine rule(SPoint(frame.Left(), frame.Top()), SPoint(frame.Right(), frame.Top()));
    rule.Draw(&dc, PColor::Gray(kRuleGray), 1);
}
