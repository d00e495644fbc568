/*
 * Finds fonts by name or number and measures text with the font the drawing port has. Names arrive
 * in Mac Roman and pass through CatalogName before each catalogue lookup by name. SetFont,
 * SetStyle and TextSize change the current port, and NeededWidth, Ascent, Descent and Leading read
 * it back, so select the font first.
 */
#include "platform/mac/SFontMac.h"

#include "foundation/PString.h"
#include "foundation/UnicodeString.h"
#include "platform/Offscreen.h"
#include "platform/Platform.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"

SFontImpl* Platform::SFontHelper() { return new SFontMac; }

namespace {
// Font names are Mac Roman here and UTF-8 in the catalogue.
std::string CatalogName(const std::string& macRoman) {
    return UnicodeString::UTF8FromMacRoman(macRoman);
}
} // namespace

unsigned long SFontMac::FontNumber(const std::string& name) {
    const PString counted(name);
    // A missing value, not 0, marks an unknown name, so a family numbered 0 is still returned as
    // found.
    const std::optional<SInt16> number =
        toolbox::FontCatalog::Get().FamilyNumber(CatalogName(counted.c_str()));
    return static_cast<unsigned long>(number ? *number : toolbox::FontCatalog::kUnknownFamily);
}

std::string SFontMac::FontName(int number) {
    return UnicodeString(toolbox::FontCatalog::Get().FamilyName(SInt16(number)), true).MacRoman();
}

void SFontMac::SetFont(int number) { ::TextFont(SInt16(number)); }
void SFontMac::SetStyle(int face) { ::TextFace(SInt16(face)); }
// The leading :: reaches the toolbox call; the bare name would find this method.
void SFontMac::TextSize(int size) { ::TextSize(SInt16(size)); }

int SFontMac::NeededHeight(const UnicodeString& text, const SRect& rect, SFont& font) const {
    // Measures on the scratch offscreen, not the current port; without one the height is 0.
    Offscreen* scratch = Offscreen::Scratch();
    if (!scratch)
        return 0;
    QuartzDC dc(scratch);
    font.Use(&dc, font.GetSize());
    font.Size(font.GetSize());
    return rect.NeededHeight(&dc, text);
}

int SFontMac::NeededWidth(const UnicodeString& text) const {
    const std::string bytes = text.MacRoman();
    return ::TextWidth(bytes.data(), 0, SInt16(bytes.size()));
}

int SFontMac::Ascent() {
    FontInfo info;
    GetFontInfo(&info);
    return info.ascent;
}

int SFontMac::Descent() {
    FontInfo info;
    GetFontInfo(&info);
    return info.descent;
}

int SFontMac::Leading() {
    FontInfo info;
    GetFontInfo(&info);
    return info.leading;
}

unsigned long SFontMac::ATSU(const std::string& name) {
    return toolbox::FontCatalog::Get().FaceIdByFullName(CatalogName(name));
}
