#include "toolbox/framework/LEditText.h"

#include <algorithm>

LEditText::LEditText(PaneIDT paneID, Rect frame, LCommander* superCommander,
                     const std::string& text, SInt16 maxChars, MessageT message)
    : LPane(paneID, frame), LCommander(superCommander), mMaxChars(maxChars), mMessage(message) {
    SetText(text);
}

void LEditText::SetText(const std::string& text) {
    std::string cut = mMaxChars > 0 && text.size() > std::size_t(mMaxChars)
                          ? text.substr(0, std::size_t(mMaxChars))
                          : text;
    SetDescriptor(cut);
    mSelStart = mSelEnd = SInt32(cut.size());
}

void LEditText::SelectAll() {
    mSelStart = 0;
    mSelEnd = SInt32(GetDescriptor().size());
}

void LEditText::TypeText(const std::string& text) {
    std::string current = GetDescriptor();
    const auto start = std::size_t(std::clamp<SInt32>(mSelStart, 0, SInt32(current.size())));
    const auto end = std::size_t(std::clamp<SInt32>(mSelEnd, SInt32(start), SInt32(current.size())));
    std::string next = current.substr(0, start) + text + current.substr(end);
    if (mMaxChars > 0 && next.size() > std::size_t(mMaxChars))
        next.resize(std::size_t(mMaxChars));
    SetDescriptor(next);
    mSelStart = mSelEnd = SInt32(std::min(next.size(), start + text.size()));
    if (mMessage != 0)
        BroadcastMessage(mMessage, this);
}
