#pragma once
// The character style runs of a note's text, in text order: read from and made into the
// text engine's style scrap, scaled, recoloured and given the fonts of a document's font map.

#include "model/StyleElement.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <vector>

class PColor;
class Prefs;

class AbstractTextStyle {
public:
    virtual ~AbstractTextStyle() = default;

    // New run lists, owned by the caller: empty, or holding a copy of the runs.
    static std::unique_ptr<AbstractTextStyle> Create();
    static std::unique_ptr<AbstractTextStyle> CreateFor(const std::vector<StyleElement>& runs);

    virtual std::unique_ptr<AbstractTextStyle> Clone() const = 0;
    // The size of the scrap MakeMacHandle would make.
    virtual long GetStyleDataSize() const = 0;
    virtual void FromHandle(Handle scrap) = 0;
    // A new scrap of the runs that the caller owns.
    virtual Handle MakeMacHandle() const = 0;
    virtual void TranslateFonts(const Prefs* prefs) = 0;
    virtual void ScaleBy(double factor) = 0;
    virtual void TranslateColor(const PColor& from, const PColor& to) = 0;
    virtual bool HasStyle() const = 0;
    virtual int GetCount() const = 0;
    // The element of run i; out of range raises the standard out-of-range error.
    virtual ScrpSTElement GetStyle(int i) const = 0;
    // The font of run i, 0 out of range.
    virtual long GetStyleFont(int i) const = 0;
    // A copy of run i; out of range raises the standard out-of-range error.
    virtual StyleElement GetStyleElement(int i) const = 0;
    // Replaces run i, or appends at i equal to the count; any other i is ignored.
    virtual void SetStyleElement(int i, const StyleElement& run) = 0;
};
