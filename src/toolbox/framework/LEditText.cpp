/*
 * Edits one UTF-8 text whose selection is kept in bytes while its limit counts characters. Mac
 * Roman input is converted and joins the UTF-8 path. Each edit stores the new text first and then
 * collapses the selection to a caret measured in it. Typing and deleting end by broadcasting the
 * field's message unless it is 0, and text still being composed stays apart until CommitText.
 */
#include "toolbox/framework/LEditText.h"

#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/sys/UTF8Characters.h"

#include <algorithm>

LEditText::LEditText(PaneIDT paneID, Rect frame, LCommander* superCommander,
                     const std::string& text, SInt16 maxChars, MessageT message)
    : LPane(paneID, frame), LCommander(superCommander), mMaxChars(maxChars), mMessage(message) {
    SetText(text);
}

// A limit of 0 or less means none. Otherwise characters are turned into bytes: a limit of 2 cuts
// "aéb", 4 bytes long, after byte 3.
std::string LEditText::Limited(const std::string& text) const {
    if (mMaxChars <= 0)
        return text;
    return text.substr(0, toolbox::UTF8PrefixBytes(text, std::size_t(mMaxChars)));
}

void LEditText::SetText(const std::string& macRoman) {
    SetUTF8Text(toolbox::MacRomanToUTF8(macRoman));
}

void LEditText::SetUTF8Text(const std::string& text) {
    const std::string cut = Limited(text);
    SetUTF8Descriptor(cut);
    mSelStart = mSelEnd = SInt32(cut.size());
}

void LEditText::SelectAll() {
    mSelStart = 0;
    mSelEnd = SInt32(GetUTF8Descriptor().size());
}

void LEditText::SetSelection(SInt32 start, SInt32 end) {
    const std::string text = GetUTF8Descriptor();
    const auto size = SInt32(text.size());
    // The start is settled first because it bounds the end: 5 and 2 in a long enough text become
    // an empty selection at 5. Both then move back to the start of a character.
    start = std::clamp<SInt32>(start, 0, size);
    end = std::clamp<SInt32>(end, start, size);
    mSelStart = SInt32(toolbox::UTF8CharacterStart(text, std::size_t(start)));
    mSelEnd = SInt32(toolbox::UTF8CharacterStart(text, std::size_t(end)));
}

void LEditText::TypeText(const std::string& macRoman) {
    TypeUTF8Text(toolbox::MacRomanToUTF8(macRoman));
}

void LEditText::TypeUTF8Text(const std::string& text) {
    const std::string current = GetUTF8Descriptor();
    // Clamped to the text as it is now, since substr throws when an offset lies past the end.
    const auto start = std::size_t(std::clamp<SInt32>(mSelStart, 0, SInt32(current.size())));
    const auto end =
        std::size_t(std::clamp<SInt32>(mSelEnd, SInt32(start), SInt32(current.size())));
    const std::string before = current.substr(0, start);
    const std::string after = current.substr(end);
    // What is typed past the limit is dropped, never a character already there.
    std::string typed = text;
    if (mMaxChars > 0) {
        // The selected characters are going, so they free their room: with a limit of 5 and "bc"
        // selected in "abcde", 3 are kept and typing "xyz" inserts "xy".
        const std::size_t kept =
            toolbox::CountUTF8Characters(before) + toolbox::CountUTF8Characters(after);
        // The comparison keeps the unsigned subtraction from wrapping when the text is already
        // over the limit.
        const std::size_t room = kept < std::size_t(mMaxChars) ? mMaxChars - kept : 0;
        typed.resize(toolbox::UTF8PrefixBytes(typed, room));
    }
    SetUTF8Descriptor(before + typed + after);
    mSelStart = mSelEnd = SInt32(start + typed.size());
    // Sent last, so that a listener finds the new text and caret in place.
    if (mMessage != 0)
        BroadcastMessage(mMessage, this);
}

void LEditText::DeleteAroundCaret(SInt32 before, SInt32 after) {
    const std::string current = GetUTF8Descriptor();
    std::size_t caret = std::size_t(std::clamp<SInt32>(mSelStart, 0, SInt32(current.size())));
    std::size_t from = caret;
    // Each step goes back one whole character: in "aéb" with the caret at 3, one step lands on 1
    // and both bytes of the "é" go.
    for (SInt32 i = 0; i < before && from > 0; ++i)
        from = toolbox::UTF8CharacterStart(current, from - 1);
    std::size_t to = caret;
    for (SInt32 i = 0; i < after && to < current.size(); ++i)
        to += toolbox::UTF8CharacterLength(current, to);
    // Nothing to delete, as with both counts 0, sends no message.
    if (from == to)
        return;
    SetUTF8Descriptor(current.substr(0, from) + current.substr(to));
    mSelStart = mSelEnd = SInt32(from);
    if (mMessage != 0)
        BroadcastMessage(mMessage, this);
}

void LEditText::CommitText(const std::string& text) {
    // Cleared before typing, so that a listener told of the new text no longer finds the
    // composition beside it.
    SetPreedit({});
    TypeUTF8Text(text);
}

bool LEditText::GetSurrounding(std::string& text, std::size_t& caret) const {
    text = GetUTF8Descriptor();
    caret = std::size_t(std::clamp<SInt32>(mSelStart, 0, SInt32(text.size())));
    return true;
}

// Answers the frame of the whole field, wherever the caret stands in it.
Rect LEditText::CaretFrame() const {
    Rect frame;
    CalcPortFrameRect(frame);
    return frame;
}

void LEditText::SetPreedit(const std::string& text) {
    if (text == mPreedit)
        return;
    mPreedit = text;
    Refresh();
}

std::string LEditText::GetShownText() const {
    if (!mHidesText)
        return GetUTF8Text();
    std::string bullets;
    // Counts characters and not bytes, so an "é" gets one bullet.
    for (std::size_t n = toolbox::CountUTF8Characters(GetUTF8Text()); n > 0; --n)
        bullets += "\xE2\x80\xA2";
    return bullets;
}
