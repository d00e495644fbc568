/*
 * Holds the units, style runs, paragraph formats and objects as separate structures over the same
 * offsets and keeps them in step. Replace is the path that changes the length: it deletes, then
 * inserts, and mends the run lists before each flux call. The other changing methods touch formats
 * alone and do not call flux. Paragraph formats from a fragment return through SetParagraphs,
 * which checks them against the CRs in the text. Objects must stay sorted by position, because
 * lookups are binary searches.
 */
#include "toolbox/text/TextModel.h"

#include "toolbox/text/TextUnits.h"

#include <algorithm>

namespace toolbox::text {

std::vector<PlacedObject>::const_iterator TextModel::FirstObjectFrom(SInt32 offset) const {
    return std::lower_bound(mObjects.begin(), mObjects.end(), offset,
                            [](const PlacedObject& o, SInt32 p) { return o.position < p; });
}

std::vector<PlacedObject>::iterator TextModel::FirstObjectFrom(SInt32 offset) {
    return std::lower_bound(mObjects.begin(), mObjects.end(), offset,
                            [](const PlacedObject& o, SInt32 p) { return o.position < p; });
}

// The search gives the first object at or after the offset, so its position is compared too. The
// pointer goes into mObjects and does not outlast a change to that list.
const EmbeddedObject* TextModel::ObjectAt(SInt32 offset) const {
    auto it = FirstObjectFrom(offset);
    return it != mObjects.end() && it->position == offset ? &it->object : nullptr;
}

void TextModel::Clamp(SInt32& start, SInt32& end) const {
    start = std::clamp(start, SInt32(0), Length());
    end = std::clamp(end, SInt32(0), Length());
    if (end < start)
        std::swap(start, end);
}

// Walks back until the unit before is a CR. In "ab", CR, "cd", offsets 0 to 2 give 0 and offsets 3
// to 5 give 3.
SInt32 TextModel::ParagraphStart(SInt32 offset) const {
    offset = std::clamp(offset, SInt32(0), Length());
    while (offset > 0 && mText[std::size_t(offset - 1)] != kParagraphEnd)
        --offset;
    return offset;
}

SInt32 TextModel::ParagraphEnd(SInt32 offset) const {
    offset = std::clamp(offset, SInt32(0), Length());
    // The offset steps past the CR before the loop ends, so a CR belongs to the paragraph it
    // closes. At the text's end the loop does not run, and the result equals the offset.
    while (offset < Length())
        if (mText[std::size_t(offset++)] == kParagraphEnd)
            break;
    return offset;
}

TextFragment TextModel::Copy(SInt32 start, SInt32 end) const {
    Clamp(start, end);
    TextFragment f;
    f.text = mText.substr(std::size_t(start), std::size_t(end - start));
    f.styles = mStyles.Slice(start, end);
    f.rulers.push_back({0, mRulers.At(start)});
    // A CR as the last unit copied still adds a ruler, placed at the fragment's length: "a", CR,
    // "b", CR gives rulers at 0, 2 and 4.
    for (SInt32 i = start; i < end; ++i)
        if (mText[std::size_t(i)] == kParagraphEnd)
            f.rulers.push_back({i + 1 - start, mRulers.At(i + 1)});
    for (auto o = FirstObjectFrom(start); o != mObjects.end() && o->position < end; ++o)
        f.objects.push_back({o->position - start, o->object});
    return f;
}

void TextModel::Replace(SInt32 start, SInt32 end, const TextFragment& with, const CharStyle& typing,
                        bool exactRulers, const Flux& flux) {
    Clamp(start, end);
    const SInt32 n = end - start;
    if (n > 0) {
        mText.erase(std::size_t(start), std::size_t(n));
        mStyles.Deleted(start, n);
        mRulers.Deleted(start, n);
        // Both ends are looked up before any position moves, since the search relies on the old
        // offsets. Objects in [start, end) go with their units.
        const auto from = FirstObjectFrom(start);
        const auto to = FirstObjectFrom(end);
        for (auto o = mObjects.erase(from, to); o != mObjects.end(); ++o)
            o->position -= n;
        NormalizeRulers();
        NormalizeStyles();
        // A replacement reports twice, and the new text is not yet in at the first call: 3 units
        // replaced by 5 at offset 10 gives (10, -3), then (10, 5).
        if (flux)
            flux(start, -n);
    }
    const SInt32 m = with.Length();
    if (m > 0) {
        mText.insert(std::size_t(start), with.text);
        if (with.styles.empty())
            mStyles.Inserted(start, m, {Run<CharStyle>{0, typing}});
        else
            mStyles.Inserted(start, m, with.styles);
        mRulers.Inserted(start, m, {});
        // The objects stay in order of their offsets: the new ones go in where they stand.
        const auto at = FirstObjectFrom(start);
        // Only positions change here, so the iterator stays good for the insert below. Shifting
        // first keeps the new objects from being moved as well.
        for (auto o = at; o != mObjects.end(); ++o)
            o->position += m;
        std::vector<PlacedObject> added;
        for (const auto& o : with.objects)
            if (o.position >= 0 && o.position < m &&
                with.text[std::size_t(o.position)] == kObjectUnit)
                added.push_back({start + o.position, o.object});
        std::stable_sort(added.begin(), added.end(),
                         [](const auto& a, const auto& b) { return a.position < b.position; });
        mObjects.insert(at, std::make_move_iterator(added.begin()),
                        std::make_move_iterator(added.end()));
        NormalizeRulers();
        // Must follow the text insert, because SetParagraphs looks for the CRs in mText.
        if (exactRulers)
            SetParagraphs(start, with.rulers);
        NormalizeStyles();
        if (flux)
            flux(start, m);
    }
}

OSErr TextModel::SetAttribute(SInt32 start, SInt32 end, OSType tag, const std::string& value,
                              bool& changed) {
    Clamp(start, end);
    changed = false;
    OSErr err = noErr;
    if (CharStyle::IsTag(tag)) {
        mStyles.Modify(start, end, [&](CharStyle& s) {
            bool c = false;
            // After the first error the remaining runs are left alone, but runs already set keep
            // their new value, so an error can come back with changed true.
            if (err == noErr)
                err = s.Set(tag, value, c);
            changed = changed || c;
        });
        NormalizeStyles();
        return err;
    }
    if (!ParagraphFormat::IsTag(tag))
        return weUndefinedSelectorErr;
    const SInt32 from = ParagraphStart(start);
    // An empty range at the end of a text that ends with CR still names its last paragraph.
    SInt32 to = end > start ? ParagraphEnd(end - 1) : ParagraphEnd(start);
    // The two are equal only for an empty last paragraph, whose format sits at the text length.
    // One more makes the range cover it: after "ab", CR, the range becomes [3, 4).
    if (to == from)
        to = from + 1;
    mRulers.Modify(from, to, [&](ParagraphFormat& f) {
        bool c = false;
        if (err == noErr)
            err = f.Set(tag, value, c);
        changed = changed || c;
    });
    NormalizeRulers();
    return err;
}

void TextModel::RestoreFormats(SInt32 start, const TextFragment& f) {
    const SInt32 end = std::min(Length(), start + f.Length());
    std::vector<Run<CharStyle>> styles;
    styles.reserve(f.styles.size());
    for (const auto& r : f.styles)
        styles.push_back({start + r.start, r.value});
    mStyles.Overwrite(start, end, styles);
    NormalizeStyles();
    SetParagraphs(start, f.rulers);
}

void TextModel::ResetFormats(const CharStyle& style, const ParagraphFormat& ruler) {
    mStyles.Reset(style);
    mRulers.Reset(ruler);
}

void TextModel::SetParagraphs(SInt32 start, const std::vector<Run<ParagraphFormat>>& rulers) {
    // The first names the paragraph holding `start`; the others must start paragraphs.
    std::vector<Run<ParagraphFormat>> runs;
    runs.reserve(rulers.size());
    for (const auto& r : rulers) {
        // The ruler at 0 may land before start: with start 5 in "ab", CR, "cdef", it goes to 3.
        const SInt32 at = r.start == 0 ? ParagraphStart(start) : start + r.start;
        // Keeps the runs strictly ascending and inside the text; of two rulers that land on one
        // offset, the first wins.
        if (r.start < 0 || at > Length() || (!runs.empty() && at <= runs.back().start))
            continue;
        if (r.start != 0 && mText[std::size_t(at - 1)] != kParagraphEnd)
            continue;
        runs.push_back({at, r.value});
    }
    if (runs.empty())
        return;
    // An empty last paragraph needs the same widening by one as in SetAttribute.
    SInt32 to = ParagraphEnd(runs.back().start);
    if (to == runs.back().start)
        to = to + 1;
    mRulers.Overwrite(runs.front().start, to, runs);
    NormalizeRulers();
}

void TextModel::NormalizeRulers() {
    const SInt32 length = Length();
    mRulers.Normalize([&](SInt32 start) {
        // A start equal to the length passes if a CR precedes it, since the empty paragraph after
        // a final CR has its own format. Styles have no such case, as no unit stands there.
        return start <= length && mText[std::size_t(start - 1)] == kParagraphEnd;
    });
}

void TextModel::NormalizeStyles() {
    const SInt32 length = Length();
    mStyles.Normalize([&](SInt32 start) { return start < length; });
}

} // namespace toolbox::text
