/*
 * Keeps a font as a name, a family number, a size and a face, and passes selection and measuring
 * on to its implementation object. Name and number are brought into line by Settle, which the
 * selecting methods run first. Use on a QuickDraw context works by family number, while on other
 * contexts it looks up a PostScript name for the face in the font catalog.
 */
#include "platform/SFont.h"

#include "platform/DC.h"
#include "platform/Platform.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/ThemeFont.h"

SFont::SFont() : mImpl(Platform::SFontHelper()), mNumber(1) {}

SFont::SFont(const std::string& name) : mImpl(Platform::SFontHelper()), mName(name) {}

SFont::SFont(unsigned long number) : mImpl(Platform::SFontHelper()), mNumber(UInt32(number)) {}

// The copy gets its own implementation object, because each destructor deletes mImpl. mInstalled
// is not copied and starts false.
SFont::SFont(const SFont& other)
    : mImpl(Platform::SFontHelper()), mName(other.mName), mSize(other.mSize),
      mNumber(other.mNumber), mFace(other.mFace), mInitialised(other.mInitialised) {}

SFont::~SFont() { delete mImpl; }

SFont& SFont::operator=(const SFont& other) {
    mName = other.mName;
    mSize = other.mSize;
    mNumber = other.mNumber;
    mFace = other.mFace;
    mInitialised = other.mInitialised;
    return *this;
}

SFont SFont::ForTheme(int themeFontId) {
    std::string name;
    SInt16 size = 0;
    Style style = 0;
    if (GetThemeFont(ThemeFontID(themeFontId), name, size, style) == noErr)
        return SFont(name);
    return SFont(1ul);
}

// Number 0 means not looked up yet, as in a font made by name. The lookup must come before mName
// is replaced, since FontNumber reads the name and Name reads the number.
void SFont::Settle() {
    if (mInitialised)
        return;
    mInitialised = true;
    if (mNumber == 0)
        mNumber = UInt32(FontNumber());
    mName = Name();
}

void SFont::Use() {
    Settle();
    mImpl->SetFont(int(mNumber));
}

void SFont::Use(int size) {
    Use();
    if (size != 0)
        Size(size);
}

void SFont::Use(DC* dc, int size) {
    Settle();
    if (dc->IsQuickdraw()) {
        Use(size);
        return;
    }
    // The family's face nearest the style, so that text laid out in it is bold or slanted.
    const std::optional<std::string> postScriptName = toolbox::FontCatalog::Get().PostScriptName(
        mName, (mFace & bold) ? 700 : 400, (mFace & italic) != 0);
    // Without a face from the catalog the system family is selected, and mInstalled becomes false
    // below. This branch leaves mSize alone; the QuickDraw branch stores a nonzero size.
    const std::string selected =
        postScriptName ? *postScriptName : std::string(toolbox::FontCatalog::kSystemFamily);
    if (CGContext* cg = dc->GetCG())
        cg->SelectFont(selected, CGFloat(size));
    dc->SetFont(selected, size);
    mInstalled = postScriptName.has_value();
    dc->TextDrawingMode(kCGTextFill);
}

unsigned long SFont::Get() {
    Settle();
    return mNumber;
}

void SFont::Size(int s) {
    mImpl->TextSize(s);
    mSize = s;
}

TextStyle SFont::GetStyle() {
    Settle();
    TextStyle style;
    style.tsFont = SInt16(mNumber);
    style.tsFace = 0;
    style.tsSize = SInt16(mSize);
    return style;
}

std::string SFont::Name() const { return mImpl->FontName(int(mNumber)); }
void SFont::SetStyle(int face) {
    mFace = SInt16(face);
    mImpl->SetStyle(face);
}
unsigned long SFont::FontNumber() { return mImpl->FontNumber(mName); }

// A font made by number has no name until it settles, so the name is then fetched by number. An id
// of 0 gives way to the family number.
unsigned long SFont::ATSU() const {
    const unsigned long id = mImpl->ATSU(mName.empty() ? Name() : mName);
    return id != 0 ? id : mNumber;
}

int SFont::NeededHeight(const UnicodeString& text, const SRect& rect) const {
    // Selecting settles the font; a copy takes that, so that this one stays as it is.
    SFont measuring(*this);
    return mImpl->NeededHeight(text, rect, measuring);
}

int SFont::NeededWidth(const UnicodeString& text) const { return mImpl->NeededWidth(text); }
int SFont::Ascent() { return mImpl->Ascent(); }
int SFont::Descent() { return mImpl->Descent(); }
int SFont::Leading() { return mImpl->Leading(); }
