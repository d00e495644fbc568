#pragma once
// What the engine stores: the units, the style runs, the paragraph formats (one run a
// paragraph, a paragraph ending after each CR) and the embedded objects. Every change
// reports itself through the flux callback as (offset, signed change of length).

#include "toolbox/text/TextFragment.h"

#include <functional>

namespace toolbox::text {

constexpr char16_t kParagraphEnd = 13;

class TextModel {
public:
    using Flux = std::function<void(SInt32 offset, SInt32 delta)>;

    const std::u16string& Text() const { return mText; }
    SInt32 Length() const { return SInt32(mText.size()); }
    const RunList<CharStyle>& Styles() const { return mStyles; }
    const RunList<ParagraphFormat>& Rulers() const { return mRulers; }
    // In order of their offsets.
    const std::vector<PlacedObject>& Objects() const { return mObjects; }
    const EmbeddedObject* ObjectAt(SInt32 offset) const;
    // The first object at or after the offset.
    std::vector<PlacedObject>::const_iterator FirstObjectFrom(SInt32 offset) const;

    // The range clamped to the text.
    void Clamp(SInt32& start, SInt32& end) const;
    SInt32 ParagraphStart(SInt32 offset) const;
    // The offset after the paragraph's CR, or the text length.
    SInt32 ParagraphEnd(SInt32 offset) const;

    TextFragment Copy(SInt32 start, SInt32 end) const;
    // Replaces the range. Without styles the new units take `typing`; with `exactRulers`
    // the fragment's paragraph formats are put back, otherwise new paragraphs take the
    // format of the paragraph at the start.
    void Replace(SInt32 start, SInt32 end, const TextFragment& with, const CharStyle& typing,
                 bool exactRulers, const Flux& flux);
    // Changes one attribute over the range (paragraph attributes over its paragraphs);
    // answers whether any value changed.
    OSErr SetAttribute(SInt32 start, SInt32 end, OSType tag, const std::string& value,
                       bool& changed);
    // Puts the fragment's styles and paragraph formats back over the range it was copied
    // from, leaving the units.
    void RestoreFormats(SInt32 start, const TextFragment& formats);
    void ResetFormats(const CharStyle& style, const ParagraphFormat& ruler);

private:
    std::vector<PlacedObject>::iterator FirstObjectFrom(SInt32 offset);
    // Each paragraph named by a ruler (the first at `start`'s paragraph) takes its format.
    void SetParagraphs(SInt32 start, const std::vector<Run<ParagraphFormat>>& rulers);
    void NormalizeRulers();
    void NormalizeStyles();

    std::u16string mText;
    RunList<CharStyle> mStyles;
    RunList<ParagraphFormat> mRulers;
    std::vector<PlacedObject> mObjects;
};

} // namespace toolbox::text
