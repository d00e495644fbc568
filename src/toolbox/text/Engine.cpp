/*
 * Edits styled text held in a model and keeps the selection, typing style, undo history, input
 * highlights and callbacks in step with it. Keys, paste, drop, cut and case changes all end in
 * ReplaceRange, which records the old content, replaces it, passes length changes to Flux and
 * reports the range through Changed. Undo and Redo hand a recorded action to Replay, which applies
 * it with recording off and builds its inverse. ReplaceRange does not look at the read-only
 * feature, so an editing command has to check it first.
 */
#include "toolbox/text/Engine.h"

#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/text/RTFReader.h"
#include "toolbox/text/RTFWriter.h"
#include "toolbox/text/ScrapCodec.h"
#include "toolbox/text/TextUnits.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace toolbox::text {

namespace {

// Features on in every instance unless cleared: undo.
constexpr UInt32 kDefaultFeatures = 1u << weFUndo;

TextFragment PlainFragment(std::u16string text) {
    TextFragment f;
    f.text = std::move(text);
    return f;
}

// Outside plain text: CRLF and LF become CR.
std::u16string OutsideLineEnds(std::u16string_view in) {
    std::u16string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The CR of a CRLF pair is skipped and the LF after it then becomes the CR, so "a\r\nb"
        // turns into "a\rb". A lone CR is kept.
        if (in[i] == 13 && i + 1 < in.size() && in[i + 1] == 10)
            continue;
        out += in[i] == 10 ? char16_t(13) : in[i];
    }
    return out;
}

// The first entry of a type wins. The result points into the vector, so it must not outlive the
// vector or a change to it.
const std::string* FindFlavor(const std::vector<std::pair<OSType, std::string>>& flavors,
                              OSType type) {
    for (const auto& [t, bytes] : flavors)
        if (t == type)
            return &bytes;
    return nullptr;
}

bool IsRTF(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

} // namespace

// The defaults are OR-ed in, so leaving undo out of `features` does not switch it off; FeatureFlag
// can clear it later.
Engine::Engine(UInt32 features) : mFeatures(features | kDefaultFeatures) {}

SInt8 Engine::GetChar(SInt32 offset) const {
    if (offset < 0 || offset >= Length())
        return 0;
    return SInt8(
        TextUnits::ToMacRoman(std::u16string_view(&mModel.Text()[std::size_t(offset)], 1))[0]);
}

void Engine::GetSelection(SInt32& start, SInt32& end) const {
    start = mSelStart;
    end = mSelEnd;
}

void Engine::SetSelection(SInt32 start, SInt32 end) {
    mModel.Clamp(start, end);
    // Setting the selection it already has keeps the pending typing style and the open typing run.
    // A real move ends both, so the next key starts from the style at the new place.
    if (start != mSelStart || end != mSelEnd) {
        mHasTypingStyle = false;
        mUndo.EndTyping();
    }
    mSelStart = start;
    mSelEnd = end;
}

// Returns the state from before the call. Actions are 1 to set, 0 to clear and -2 to toggle; any
// other value only queries. The range check comes first because shifting by a negative count or by
// 32 or more is undefined.
SInt16 Engine::FeatureFlag(SInt16 feature, SInt16 action) {
    if (feature < 0 || feature > 31)
        return 0;
    const UInt32 bit = 1u << feature;
    const SInt16 was = (mFeatures & bit) ? 1 : 0;
    if (action == 1)
        mFeatures |= bit;
    else if (action == 0)
        mFeatures &= ~bit;
    else if (action == -2)
        mFeatures ^= bit;
    return was;
}

bool Engine::Feature(SInt16 feature) const {
    return feature >= 0 && feature < 32 && (mFeatures & (1u << feature)) != 0;
}

// What `value` must point to depends on the selector: a FluxProc for 'flux', otherwise a plain
// pointer. A selector that was never set gives a null pointer and still returns noErr.
OSErr Engine::GetInfo(OSType selector, void* value) const {
    if (value == nullptr)
        return paramErr;
    if (selector == FourCC("flux")) {
        *static_cast<FluxProc*>(value) = mFlux;
        return noErr;
    }
    auto it = mInfo.find(selector);
    *static_cast<const void**>(value) = it == mInfo.end() ? nullptr : it->second;
    return noErr;
}

// `value` is the address of a variable holding the hook, not the hook itself, so a null hook can
// be stored while a null `value` is an error.
OSErr Engine::SetInfo(OSType selector, const void* value) {
    if (value == nullptr)
        return paramErr;
    if (selector == FourCC("flux")) {
        mFlux = *static_cast<const FluxProc*>(value);
        return noErr;
    }
    // The drawing hooks are kept for the layout half.
    mInfo[selector] = *static_cast<const void* const*>(value);
    return noErr;
}

OSErr Engine::GetUserInfo(OSType tag, SInt32& value) const {
    auto it = mUserInfo.find(tag);
    if (it == mUserInfo.end())
        return weUndefinedSelectorErr;
    value = it->second;
    return noErr;
}

void Engine::SetUserInfo(OSType tag, SInt32 value) { mUserInfo[tag] = value; }

// A negative delta is a deletion at `offset`, a positive one an insertion, and zero means that
// only formats changed. The highlights are moved before the outside hook runs, so the hook finds
// them already adjusted.
void Engine::Flux(SInt32 offset, SInt32 delta) {
    if (delta < 0)
        mHilite.Deleted(offset, -delta);
    else if (delta > 0)
        mHilite.Inserted(offset, delta, {});
    if (delta != 0)
        mHilite.Normalize([&](SInt32 s) { return s < Length(); });
    if (mFlux)
        mFlux(offset, delta, this);
}

void Engine::Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd, bool relayout) {
    if (mChanged)
        mChanged(start, oldEnd, newEnd, relayout);
}

void Engine::ReplaceRange(SInt32 start, SInt32 end, const TextFragment& with, SInt16 kind,
                          bool exactRulers) {
    mModel.Clamp(start, end);
    // Unstyled units take the typing style at the selection, elsewhere the style there.
    CharStyle typing;
    // Chosen before the model changes, because the replacement shifts the styles and the selection
    // that this reads.
    if (start == mSelStart && end == mSelEnd)
        typing = NullStyle();
    else
        typing = mModel.Styles().At(start < end || start == 0 ? start : start - 1);
    // The copy must be taken before the replacement destroys the range. The step keeps the old
    // content and the new length: after 3 units at 10 are replaced by 5, undoing swaps 10 to 15
    // for the saved 3. Replay sets mReplaying so that its own edits are not recorded here.
    if (Feature(weFUndo) && !mReplaying)
        mUndo.Record(kind, UndoStep{start, mModel.Copy(start, end), with.Length(), true});
    mModel.Replace(start, end, with, typing, exactRulers,
                   [this](SInt32 o, SInt32 d) { Flux(o, d); });
    ++mModCount;
    mHasTypingStyle = false;
    // Leaves a caret behind the new text. Callers that want something else selected, such as
    // ChangeCase, Drop and Replay, set the selection after this returns.
    mSelStart = mSelEnd = start + with.Length();
    Changed(start, end, start + with.Length());
}

OSErr Engine::Put(SInt32 start, SInt32 end, const std::string& bytes, UInt32 encoding,
                  UInt32 options, const std::vector<std::pair<OSType, std::string>>& flavors) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    TextFragment f;
    bool exact = false;
    // RTF is recognised only when the caller asks for it. It carries its own formats, so
    // `encoding` and `flavors` are then ignored.
    if ((options & wePutDetectRTF) && IsRTF(bytes)) {
        RTFReader::Read(bytes, f);
        exact = true;
    } else {
        f.text = TextUnits::Decode(bytes, encoding);
        if (const std::string* styl = FindFlavor(flavors, FourCC("styl")))
            f.styles = ScrapCodec::ReadStyles(*styl, f.Length());
        if (const std::string* soup = FindFlavor(flavors, FourCC("SOUP")))
            f.objects = ScrapCodec::ReadSoup(*soup);
        const std::string* ru = FindFlavor(flavors, FourCC("WEru"));
        const std::string* pf = FindFlavor(flavors, FourCC("WEpf"));
        // Rulers come as a pair, and one flavor without the other is ignored. If the pair yields
        // no rulers, `exact` stays false and the fragment goes in like text without them.
        if (ru != nullptr && pf != nullptr) {
            f.rulers = ScrapCodec::ReadRulers(*ru, *pf, f.Length());
            exact = !f.rulers.empty();
        }
        f.DropStrayObjects();
    }
    ReplaceRange(start, end, f, kUndoChange, exact);
    return noErr;
}

// The unnamed option word has no effect. An unknown flavor leaves `out` as it was, and an empty
// range is streamed like any other.
OSErr Engine::StreamRange(SInt32 start, SInt32 end, OSType flavor, UInt32, std::string& out) const {
    mModel.Clamp(start, end);
    const TextFragment f = mModel.Copy(start, end);
    switch (flavor) {
    case FourCC("TEXT"):
        out = TextUnits::ToMacRoman(f.text);
        return noErr;
    case FourCC("UTF8"):
    case FourCC("utf8"):
        out = TextUnits::ToUTF8(f.text);
        return noErr;
    case FourCC("utxt"):
        out = TextUnits::ToUTF16BE(f.text);
        return noErr;
    case FourCC("styl"):
        out = ScrapCodec::WriteStyles(f);
        return noErr;
    case FourCC("SOUP"):
        out = ScrapCodec::WriteSoup(f);
        return noErr;
    case FourCC("WEru"):
        out = ScrapCodec::WriteRulers(f);
        return noErr;
    case FourCC("WEpf"):
        out = ScrapCodec::WriteParagraphs(f);
        return noErr;
    case FourCC("RTF "):
        out = RTFWriter::Write(f);
        return noErr;
    default:
        return weBadFlavorErr;
    }
}

OSErr Engine::Delete() {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    // With nothing selected this succeeds without an edit, so no undo step is recorded and no
    // callback runs.
    if (mSelStart != mSelEnd)
        ReplaceRange(mSelStart, mSelEnd, {}, kUndoClear, false);
    return noErr;
}

OSErr Engine::Key(char16_t unit) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    SInt32 start = mSelStart, end = mSelEnd;
    // Backspace (8) and forward delete (0x7F) both remove the selection if there is one, and
    // otherwise the character beside the caret.
    if (unit == 8 || unit == 0x7F) {
        // A surrogate pair goes as a whole. With "a" at 0 and a pair at 1 and 2, backspace at 3
        // finds the low surrogate at 2 and moves the start to 1. The extra bounds tests keep an
        // unpaired surrogate at either end of the text from pushing the range outside it.
        if (start == end) {
            if (unit == 8 && start > 0)
                start -=
                    TextUnits::IsLowSurrogate(mModel.Text()[std::size_t(start - 1)]) && start > 1
                        ? 2
                        : 1;
            else if (unit == 0x7F && end < Length())
                end += TextUnits::IsHighSurrogate(mModel.Text()[std::size_t(end)]) &&
                               end + 1 < Length()
                           ? 2
                           : 1;
        }
        // At the edge of the text the range is still empty, so the key does nothing.
        if (start != end)
            ReplaceRange(start, end, {}, kUndoTyping, false);
    } else {
        ReplaceRange(start, end, PlainFragment(std::u16string(1, unit)), kUndoTyping, false);
    }
    return noErr;
}

// Replaces the whole text without going through ReplaceRange, so there is no step to undo.
OSErr Engine::UseText(const std::string& macRoman) {
    const SInt32 oldLength = Length();
    mModel.Replace(0, Length(), PlainFragment(TextUnits::FromMacRoman(macRoman)), NullStyle(),
                   false, [this](SInt32 o, SInt32 d) { Flux(o, d); });
    // The recorded steps hold offsets into the old text and would hit the wrong places in the new
    // one.
    mUndo.Clear();
    mSelStart = mSelEnd = 0;
    ++mModCount;
    Changed(0, oldLength, Length());
    return noErr;
}

// The fragment borrows the current text so that the styles are read against its length. A scrap
// that yields no styles changes nothing. No undo step is recorded.
OSErr Engine::UseStyleScrap(const std::string& styl) {
    TextFragment f;
    f.text = mModel.Text();
    f.styles = ScrapCodec::ReadStyles(styl, f.Length());
    if (f.styles.empty())
        return noErr;
    mModel.RestoreFormats(0, f);
    ++mModCount;
    Flux(0, 0);
    Changed(0, Length(), Length());
    return noErr;
}

OSErr Engine::InsertObject(OSType type, const std::string& data, Point size) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    TextFragment f = PlainFragment(std::u16string(1, kObjectUnit));
    // The position counts from the start of the fragment, not of the document, and has to match
    // the one object unit in its text.
    f.objects.push_back({0, {type, data, size}});
    ReplaceRange(mSelStart, mSelEnd, f, kUndoChange, false);
    return noErr;
}

// The search begins one past `offset`, so passing back the last position found walks through the
// objects, and -1 starts at the beginning. The returned pointer refers to the model's own entry,
// so do not keep it across an edit.
OSErr Engine::FindNextObject(SInt32 offset, SInt32& found, const EmbeddedObject*& object) const {
    const auto next = mModel.FirstObjectFrom(offset + 1);
    if (next != mModel.Objects().end()) {
        found = next->position;
        object = &next->object;
        return noErr;
    }
    found = -1;
    object = nullptr;
    return weNotFoundErr;
}

// A style set for the next typing comes first. Otherwise a range gives the style of its first
// unit, and a caret that of the unit before it, so typing continues the text on its left. At
// offset 0 there is no such unit, and the style there is used.
CharStyle Engine::NullStyle() const {
    if (mHasTypingStyle)
        return mTypingStyle;
    if (mSelStart != mSelEnd || mSelStart == 0)
        return mModel.Styles().At(mSelStart);
    return mModel.Styles().At(mSelStart - 1);
}

// Two offsets are special: -1 is the start of the selection, and -2 is the style the next typed
// text would take. Paragraph tags have no typing style, so for them -2 also means the start of the
// selection. Other offsets are clamped to the text.
OSErr Engine::GetAttribute(SInt32 offset, OSType tag, std::string& value) const {
    if (offset == -1)
        offset = mSelStart;
    if (offset == -2) {
        if (CharStyle::IsTag(tag))
            return NullStyle().Get(tag, value);
        offset = mSelStart;
    }
    offset = std::clamp(offset, SInt32(0), Length());
    if (CharStyle::IsTag(tag))
        return mModel.Styles().At(offset).Get(tag, value);
    if (ParagraphFormat::IsTag(tag))
        return mModel.Rulers().At(mModel.ParagraphStart(offset)).Get(tag, value);
    return weUndefinedSelectorErr;
}

OSErr Engine::SetAttributes(SInt32 start, SInt32 end,
                            const std::vector<std::pair<OSType, std::string>>& attributes) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    mModel.Clamp(start, end);
    bool anyParagraph = false;
    // Every tag is checked before anything is applied, so an unknown one late in the list is
    // refused with the text untouched.
    for (const auto& [tag, value] : attributes) {
        if (!CharStyle::IsTag(tag) && !ParagraphFormat::IsTag(tag))
            return weUndefinedSelectorErr;
        anyParagraph = anyParagraph || ParagraphFormat::IsTag(tag);
    }
    if (start == end && !anyParagraph) {
        // An empty range styles what is typed next.
        CharStyle s = NullStyle();
        // Worked out on a copy, so a bad value leaves the previous typing style in force. Nothing
        // in the text changes, hence no undo step and no callback.
        for (const auto& [tag, value] : attributes) {
            bool changed = false;
            if (OSErr err = s.Set(tag, value, changed))
                return err;
        }
        mTypingStyle = s;
        mHasTypingStyle = true;
        return noErr;
    }
    SInt32 from = start, to = end;
    // Paragraph formats apply to whole paragraphs, so the saved and redrawn range is widened to
    // match. `end` is exclusive, hence `end - 1`: in "ab\rcd" the range 0 to 3 ends with the first
    // paragraph's CR at 2 and does not pull in the second paragraph.
    if (anyParagraph) {
        from = mModel.ParagraphStart(start);
        to = end > start ? mModel.ParagraphEnd(end - 1) : mModel.ParagraphEnd(start);
    }
    // Copied before the loop changes any format. The final false marks a step that leaves the text
    // alone, which Replay undoes by restoring formats instead of replacing units.
    UndoStep step{from, mModel.Copy(from, to), to - from, false};
    bool anyChange = false;
    for (const auto& [tag, value] : attributes) {
        bool changed = false;
        if (OSErr err = mModel.SetAttribute(start, end, tag, value, changed))
            return err;
        anyChange = anyChange || changed;
    }
    // Setting values the text already has leaves no undo step, does not raise the modification
    // count and calls no hook.
    if (!anyChange)
        return noErr;
    if (Feature(weFUndo) && !mReplaying)
        mUndo.Record(kUndoChange, std::move(step));
    ++mModCount;
    Flux(start, 0);
    Changed(from, to, to);
    return noErr;
}

// `present` tells whether some value in the range matches a candidate, `continuous` whether the
// range holds a single value throughout. The two are independent: a mixed range can still contain
// a match.
OSErr Engine::MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize,
                              const std::vector<std::string>& candidates, bool& present,
                              bool& continuous) const {
    mModel.Clamp(start, end);
    present = continuous = false;
    std::vector<std::string> values;
    std::string v;
    // An empty range or a paragraph tag gives just one value to test, so `continuous` comes out
    // true. For the empty range that is the typing style if the tag is a character one.
    if (start == end || !CharStyle::IsTag(tag)) {
        if (OSErr err = GetAttribute(start == end ? -2 : start, tag, v))
            return err;
        values.push_back(v);
    } else {
        const auto& runs = mModel.Styles();
        // Starts with the run that covers `start`, which may begin before it, and stops at the
        // first run beginning at or after `end`.
        for (std::size_t i = runs.IndexAt(start); i < runs.Count() && runs[i].start < end; ++i) {
            runs[i].value.Get(tag, v);
            values.push_back(v);
        }
    }
    // Only the first `valueSize` bytes are compared, and a value or candidate shorter than that
    // never matches. The test for `continuous` compares the complete values instead.
    auto matches = [&](const std::string& value) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const std::string& c) {
            return c.size() >= valueSize && value.size() >= valueSize &&
                   c.compare(0, valueSize, value, 0, valueSize) == 0;
        });
    };
    continuous = std::all_of(values.begin(), values.end(),
                             [&](const std::string& x) { return x == values.front(); });
    present = std::any_of(values.begin(), values.end(), matches);
    return noErr;
}

// Highlights are not part of the document: no undo step is recorded, the modification count stays,
// and the change is reported as needing no new layout.
OSErr Engine::SetTSMHilite(SInt32 start, SInt32 end, SInt16 style) {
    mModel.Clamp(start, end);
    mHilite.Modify(start, end, [&](SInt16& s) { s = style; });
    mHilite.Normalize([&](SInt32 s) { return s < Length(); });
    Changed(start, end, end, false);
    return noErr;
}

void Engine::FindWord(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) const {
    const std::u16string& text = mModel.Text();
    const SInt32 length = Length();
    // A non-zero edge means the position belongs to the unit before it. In "one two", offset 3
    // with edge 1 looks at the "e" and gives 0 to 3; with edge 0 it looks at the space and gives 3
    // to 4.
    const SInt32 at = std::clamp(edge != 0 && offset > 0 ? offset - 1 : offset, SInt32(0), length);
    auto inWord = [&](SInt32 i) {
        return i >= 0 && i < length && TextUnits::IsWordUnit(text[std::size_t(i)]);
    };
    // A unit outside any word is returned on its own. At the end of the text both offsets equal
    // the length, so the range is empty.
    start = at;
    end = std::min(at + 1, length);
    if (inWord(at)) {
        while (inWord(start - 1))
            --start;
        while (inWord(end))
            ++end;
    }
}

void Engine::FindParagraph(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) const {
    // The trailing edge of a paragraph's CR belongs to that paragraph.
    const SInt32 at = edge != 0 && offset > 0 ? offset - 1 : offset;
    start = mModel.ParagraphStart(at);
    end = mModel.ParagraphEnd(start);
}

OSErr Engine::Find(const std::string& key, UInt32 encoding, UInt32 options, SInt32 start,
                   SInt32 end, SInt32& foundStart, SInt32& foundEnd) const {
    mModel.Clamp(start, end);
    std::u16string k = TextUnits::Decode(key, encoding);
    // An empty key would match at every offset, so it counts as not found.
    if (k.empty())
        return weNotFoundErr;
    const bool fold = (options & 2) != 0;
    // Folding maps one unit to one unit, so a match is as long as the key; a sharp s therefore
    // does not match "ss".
    auto same = [fold](char16_t a, char16_t b) {
        return a == b ||
               (fold && u_foldCase(a, U_FOLD_CASE_DEFAULT) == u_foldCase(b, U_FOLD_CASE_DEFAULT));
    };
    const std::u16string& text = mModel.Text();
    // The whole match has to lie before `end`. When nothing is found, the two result offsets are
    // left untouched.
    for (SInt32 at = start; at + SInt32(k.size()) <= end; ++at) {
        std::size_t i = 0;
        while (i < k.size() && same(text[std::size_t(at) + i], k[i]))
            ++i;
        if (i == k.size()) {
            foundStart = at;
            foundEnd = at + SInt32(k.size());
            return noErr;
        }
    }
    return weNotFoundErr;
}

OSErr Engine::ChangeCase(SInt16 toCase) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    if (mSelStart == mSelEnd)
        return noErr;
    // The case mapping is unit by unit and keeps the length, so the styles and objects copied
    // along with the text still sit at the right offsets.
    TextFragment f = mModel.Copy(mSelStart, mSelEnd);
    for (char16_t& u : f.text)
        u = char16_t(toCase == 1 ? u_toupper(u) : u_tolower(u));
    const SInt32 start = mSelStart;
    ReplaceRange(mSelStart, mSelEnd, f, kUndoCase, true);
    // ReplaceRange left a caret behind the text. Moving the start back selects the converted range
    // again.
    mSelStart = start;
    return noErr;
}

SInt16 Engine::GetUndoInfo(bool& redo) const {
    // Redo is reported only once there is nothing left to undo.
    redo = !mUndo.CanUndo() && mUndo.CanRedo();
    return mUndo.KindAt(redo ? -1 : 1);
}

OSErr Engine::EndAction(SInt16 kind) { return mUndo.EndAction(kind) ? noErr : paramErr; }

OSErr Engine::Replay(UndoAction action, bool toRedo) {
    UndoAction inverse{action.kind, {}};
    mReplaying = true;
    // The last step is taken back first, because its offsets refer to the text as the earlier
    // steps left it. The inverses are stored in the order they are made: undoing A, B stores B',
    // A', and since a redo also runs from the back, it applies A' and then B'.
    for (auto it = action.steps.rbegin(); it != action.steps.rend(); ++it) {
        UndoStep& s = *it;
        // Has to be captured before the step is applied, while the range still holds the content
        // that the opposite action must bring back.
        UndoStep back{s.start, mModel.Copy(s.start, s.start + s.length), s.before.Length(),
                      s.textChanged};
        if (s.textChanged) {
            ReplaceRange(s.start, s.start + s.length, s.before, action.kind, true);
        } else {
            mModel.RestoreFormats(s.start, s.before);
            ++mModCount;
            Flux(s.start, 0);
            Changed(s.start, s.start + s.length, s.start + s.length);
        }
        // Selects the restored range, overriding the caret left by ReplaceRange. With several
        // steps, the one recorded first is handled last and decides the final selection.
        mSelStart = s.start;
        mSelEnd = s.start + s.before.Length();
        inverse.steps.push_back(std::move(back));
    }
    mReplaying = false;
    if (toRedo)
        mUndo.PushRedo(std::move(inverse));
    else
        mUndo.PushUndo(std::move(inverse));
    return noErr;
}

OSErr Engine::Undo() {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    if (!mUndo.CanUndo())
        return weCantUndoErr;
    return Replay(mUndo.PopUndo(), true);
}

OSErr Engine::Redo() {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    if (!mUndo.CanRedo())
        return weCantUndoErr;
    return Replay(mUndo.PopRedo(), false);
}

// A pasteboard set on this instance takes precedence over the display's. The result can be null,
// so callers test it first.
Pasteboard* Engine::Clipboard() const {
    return mPasteboard != nullptr ? mPasteboard : Display::Get().GetPasteboard();
}

namespace {

constexpr Pasteboard::ItemID kFirstItem = 1;

// Copy and Paste both name their types through this function, which is what lets Paste find the
// flavors Copy wrote. The two Unicode flavors get their names here; the rest use the pasteboard's
// own mapping.
std::string TypeFor(OSType flavor) {
    if (flavor == FourCC("utf8"))
        return Pasteboard::kUTF8TextType;
    if (flavor == FourCC("utxt"))
        return "public.utf16-plain-text";
    return Pasteboard::TypeForFlavor(flavor);
}

} // namespace

OSErr Engine::Copy() const {
    Pasteboard* board = Clipboard();
    if (board == nullptr)
        return weNoClipboardErr;
    board->Clear();
    // All flavors go onto one item, as alternative forms of the same selection.
    for (OSType flavor : kCopyFlavors) {
        std::string bytes;
        StreamRange(mSelStart, mSelEnd, flavor, 0, bytes);
        board->PutItemFlavor(kFirstItem, TypeFor(flavor), std::move(bytes));
    }
    return noErr;
}

OSErr Engine::Cut() {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    // The copy comes first, so without a clipboard the text stays in place.
    if (OSErr err = Copy())
        return err;
    if (mSelStart != mSelEnd)
        ReplaceRange(mSelStart, mSelEnd, {}, kUndoCut, false);
    return noErr;
}

// Picks the richest usable form: Unicode text with objects, Mac Roman text with styles, a picture,
// then plain text as UTF-8, UTF-16 or 'TEXT'. Asking for unstyled content rules out the first
// three. `f` is reset at the start, so it is empty when the result is false.
bool Engine::FragmentFromFlavors(const std::vector<std::pair<OSType, std::string>>& flavors,
                                 UInt32 options, bool dropped, TextFragment& f) {
    const bool styled = (options & wePasteUnstyled) == 0;
    const std::string* utf8 = FindFlavor(flavors, FourCC("utf8"));
    const std::string* utxt = FindFlavor(flavors, FourCC("utxt"));
    const std::string* text = FindFlavor(flavors, FourCC("TEXT"));
    const std::string* styl = FindFlavor(flavors, FourCC("styl"));
    const std::string* soup = FindFlavor(flavors, FourCC("SOUP"));
    const std::string* pict = FindFlavor(flavors, FourCC("PICT"));
    f = {};
    if (styled && soup != nullptr && (utf8 != nullptr || utxt != nullptr)) {
        f.text = utf8 != nullptr ? TextUnits::FromUTF8(*utf8) : TextUnits::FromUTF16BE(*utxt);
        f.objects = ScrapCodec::ReadSoup(*soup);
        f.DropStrayObjects();
    } else if (styled && text != nullptr && styl != nullptr) {
        // Line ends are not converted here: dropping a unit would shift the text against the
        // offsets in the style scrap.
        f.text = TextUnits::FromMacRoman(*text);
    } else if (styled && pict != nullptr) {
        // A picture's frame is the 8 bytes after its 2-byte size.
        Point size;
        // A picture shorter than 10 bytes has no complete frame, and the object then keeps the
        // default size. A frame with top 0, left 0, bottom 100 and right 200 gives v 100 and h
        // 200.
        if (pict->size() >= 10) {
            const Rect r = GetRectBE(pict->data() + 2);
            size = Point{SInt16(r.bottom - r.top), SInt16(r.right - r.left)};
        }
        f.text = std::u16string(1, kObjectUnit);
        f.objects.push_back({0, {FourCC("PICT"), *pict, size}});
        return true;
    } else if (utf8 != nullptr) {
        f.text = OutsideLineEnds(TextUnits::FromUTF8(*utf8));
    } else if (utxt != nullptr) {
        f.text = OutsideLineEnds(TextUnits::FromUTF16BE(*utxt));
    } else if (text != nullptr) {
        // Other programs drag UTF-8 as 'TEXT'; the clipboard's 'TEXT' is Mac Roman.
        f.text = OutsideLineEnds(dropped && TextUnits::IsValidUTF8(*text)
                                     ? TextUnits::FromUTF8(*text)
                                     : TextUnits::FromMacRoman(*text));
    } else {
        return false;
    }
    if (styled && styl != nullptr)
        f.styles = ScrapCodec::ReadStyles(*styl, f.Length());
    return true;
}

OSErr Engine::InsertFlavors(const std::vector<std::pair<OSType, std::string>>& flavors,
                            UInt32 options, SInt16 kind) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    TextFragment f;
    // The kind matters twice: a drop may read 'TEXT' as UTF-8, and it reports unusable data with
    // the drag error rather than the flavor error.
    if (!FragmentFromFlavors(flavors, options, kind == kUndoDrop, f))
        return kind == kUndoDrop ? dragNotAcceptedErr : weBadFlavorErr;
    ReplaceRange(mSelStart, mSelEnd, f, kind, false);
    return noErr;
}

OSErr Engine::Drop(const std::vector<std::pair<OSType, std::string>>& flavors, SInt32 offset,
                   bool moveSelection) {
    if (Feature(weFReadOnly))
        return weReadOnlyErr;
    TextFragment f;
    // The fragment is built before the text is touched, so data that cannot be used does not cost
    // the selection being moved.
    if (!FragmentFromFlavors(flavors, 0, true, f))
        return dragNotAcceptedErr;
    offset = std::clamp(offset, SInt32(0), Length());
    if (moveSelection) {
        const SInt32 start = mSelStart, end = mSelEnd;
        // Dropping the selection onto itself or at either of its edges would move nothing, so it
        // succeeds without an edit.
        if (offset >= start && offset <= end)
            return noErr;
        // Grouping the deletion and the insertion lets a single undo take back the whole move.
        BeginAction();
        ReplaceRange(start, end, {}, kUndoDrag, false);
        // The deletion pulls later text forward. Moving 2 to 5 onto offset 9 removes 3 units, so
        // the insertion goes in at 6.
        if (offset > end)
            offset -= end - start;
        ReplaceRange(offset, offset, f, kUndoDrag, false);
        EndAction(kUndoDrag);
    } else {
        ReplaceRange(offset, offset, f, kUndoDrop, false);
    }
    mSelStart = offset;
    mSelEnd = offset + f.Length();
    return noErr;
}

OSErr Engine::Paste(UInt32 options) {
    Pasteboard* board = Clipboard();
    if (board == nullptr)
        return weNoClipboardErr;
    std::vector<std::pair<OSType, std::string>> flavors;
    Pasteboard::ItemID item = 0;
    const bool hasItem = board->ItemIdentifier(1, item) == noErr;
    for (OSType flavor : {FourCC("utf8"), FourCC("utxt"), FourCC("TEXT"), FourCC("styl"),
                          FourCC("SOUP"), FourCC("PICT")}) {
        std::string bytes;
        // The item's typed data is tried first, and the classic flavor is asked for only when that
        // fails. The order of the gathered list has no effect, since flavors are later looked up
        // by type.
        if (hasItem && board->ItemFlavorData(item, TypeFor(flavor), bytes) == noErr)
            flavors.emplace_back(flavor, std::move(bytes));
        else if (auto classic = board->GetFlavor(flavor))
            flavors.emplace_back(flavor, std::move(*classic));
    }
    return InsertFlavors(flavors, options, kUndoPaste);
}

bool Engine::CanPaste() const {
    Pasteboard* board = Clipboard();
    if (board == nullptr)
        return false;
    Pasteboard::ItemID item = 0;
    const bool hasItem = board->ItemIdentifier(1, item) == noErr;
    // Styles and objects are not asked about, because neither can make a fragment without text.
    // Any one of these four is enough for a paste with default options.
    for (OSType flavor : {FourCC("utf8"), FourCC("utxt"), FourCC("TEXT"), FourCC("PICT")}) {
        std::string bytes;
        if ((hasItem && board->ItemFlavorData(item, TypeFor(flavor), bytes) == noErr) ||
            board->GetFlavor(flavor))
            return true;
    }
    return false;
}

} // namespace toolbox::text
