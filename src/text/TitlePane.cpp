/*
 * Paints a band in the background colour with the stored title text over it. Changes go into
 * members first, and DrawSelf later builds the font, style and text from them anew at each draw.
 * The text size is worked out from the frame each time, so it follows the band's height without
 * being stored.
 */
#include "text/TitlePane.h"

#include "foundation/UnicodeString.h"
#include "model/Node.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/TextBox.h"

TitlePane::TitlePane(PaneIDT paneID, Rect frame) : LView(paneID, frame), AbstractTitlePane(this) {}

void TitlePane::RegisterClass() {
    // The static's initializer runs once, so repeated calls register the class a single time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                return std::unique_ptr<LPane>(std::make_unique<TitlePane>(r.paneID, r.frame));
            });
        return true;
    }();
    (void)registered;
}

void TitlePane::Set(Node* note, const std::string& attribute) {
    if (note == nullptr) {
        mText.clear();
        return;
    }
    // The attribute is read from the original when there is one; the note itself serves when
    // GetOriginal yields null or something that is not a Node.
    const auto* original = dynamic_cast<const Node*>(note->GetOriginal());
    const std::string value = (original != nullptr ? original : note)->GetString(attribute);
    if (value != mText) {
        SetText(value);
        Refresh();
    }
}

void TitlePane::Clear() {
    mText.clear();
    Refresh();
}

void TitlePane::SetColors(const PColor& foreground, const PColor& background, bool) {
    if (foreground == mForeground && background == mBackground)
        return;
    mForeground = foreground;
    mBackground = background;
    Refresh();
}

int TitlePane::TextSize() const {
    const Rect frame = GetFrame();
    // Multiplying first loses less to integer division: a band 30 high gives 90 / 4 = 22, while 30
    // / 4 * 3 would give 21.
    return (frame.bottom - frame.top) * 3 / 4;
}

SFont TitlePane::ChooseFont(DC* dc) const {
    SFont font((unsigned long)mFont);
    font.Use(dc, TextSize());
    font.Use(TextSize());
    return font;
}

std::unique_ptr<OpaqueATSUStyle> TitlePane::CreateStyle(const SFont& font, int size) const {
    if (size <= 0)
        return nullptr;
    auto style = std::make_unique<OpaqueATSUStyle>();
    const std::string name = font.Name();
    if (name.empty())
        return nullptr;
    style->postScriptName = name;
    style->size = size;
    // Scales 16-bit channels to the range 0 to 1: 65535 becomes 1.0 and 0 stays 0. The alpha of 1
    // is opaque.
    style->color =
        ATSURGBAlphaColor{float(mForeground.Red() / 65535.0), float(mForeground.Green() / 65535.0),
                          float(mForeground.Blue() / 65535.0), 1};
    return style;
}

void TitlePane::DrawSelf() {
    const RGBColor fore = mForeground.GetRGBColor(), back = mBackground.GetRGBColor();
    RGBForeColor(&fore);
    RGBBackColor(&back);
    QuartzDC dc(this);
    // Leaves before Save, so Save and Restore stay paired.
    if (dc.GetCG() == nullptr)
        return;
    dc.Save();
    const SFont font = ChooseFont(&dc);
    Rect local;
    CalcLocalFrameRect(local);
    SRect frame(local);
    frame.Fill(&dc, mBackground, 1.0);
    // Inset only after the fill: the background covers the full width while the text keeps 5 units
    // from either side.
    frame.Inset(5, 0);
    const UnicodeString title(mText, true);
    dc.Stroke(mForeground);
    dc.PenSize(0.5);
    const std::unique_ptr<OpaqueATSUStyle> style = CreateStyle(font, font.GetSize());
    frame.Draw(&dc, title, mAlignment, style.get());
    dc.Restore();
}
