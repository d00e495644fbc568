#pragma once
// Reads and edits a text engine style scrap in place: a signed 16-bit count, big-endian, then
// that many 20-byte elements. It never owns or frees the scrap; a null scrap reads as empty.
// A count beyond the elements the scrap holds reads only its whole elements.

#include "model/StyleElement.h"
#include "toolbox/framework/MacTypes.h"

#include <vector>

class PColor;
class Prefs;

class MacStyleHandle {
public:
    explicit MacStyleHandle(Handle scrap) : mScrap(scrap) {}
    virtual ~MacStyleHandle() = default;

    virtual long GetStyleDataSize() const;
    // The count at the head of the scrap.
    virtual int GetCount() const;
    // Sizes, line heights and ascents.
    virtual void ScaleBy(double factor);
    virtual void TranslateColor(const PColor& from, const PColor& to);
    virtual void TranslateFonts(const Prefs* prefs);

    // The runs, each element that does not differ in style from the run before it left out.
    std::vector<StyleElement> AsStyleVector() const;

    // A new scrap of the runs without the redundant ones; the caller owns it.
    static Handle CreateMacStyleHandle(const std::vector<StyleElement>& runs);
    // Each run that does not differ in style from the last one kept is dropped.
    static std::vector<StyleElement> RemoveExtraStyles(const std::vector<StyleElement>& runs);
    // Font, size, face, or the high byte of a colour channel; starts, heights and ascents
    // are not compared.
    static bool DifferentStyles(const ScrpSTElement& a, const ScrpSTElement& b);

private:
    // The elements the scrap holds whole, up to its count.
    int Elements() const;
    char* ElementAt(int i) const;
    template <typename Edit> void EachElement(Edit edit);

    Handle mScrap;
};
