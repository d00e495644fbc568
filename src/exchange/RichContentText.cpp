/*
 * Builds readable text in one pass over a parser's start, end and character events. Tags only
 * leave a line break owed or change the hidden depth; the separator itself is written just before
 * the next visible character, so none leads or trails the text and a run of them shrinks to one.
 * State carries over between calls, so text may arrive in pieces.
 */
#include "exchange/RichContentText.h"

#include "foundation/CharacterClass.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// "uri*p" gives "p". The view points into name and must not outlive it.
std::string_view LocalName(const std::string& name) {
    const std::size_t star = name.rfind('*');
    return star == std::string::npos ? std::string_view(name)
                                     : std::string_view(name).substr(star + 1);
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool StartsALine(std::string_view name) {
    return IsOneOf(name, {"p", "br", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "pre",
                          "blockquote", "ul", "ol", "table", "dt", "dd", "hr"});
}

bool IsHidden(std::string_view name) { return IsOneOf(name, {"head", "style", "script"}); }

} // namespace

void RichContentText::Start(const std::string& name) {
    const std::string_view local = LocalName(name);
    if (IsHidden(local))
        ++mHidden;
    else if (StartsALine(local))
        Break();
}

void RichContentText::End(const std::string& name) {
    const std::string_view local = LocalName(name);
    if (IsHidden(local))
        mHidden = std::max(0, mHidden - 1);
    else if (StartsALine(local))
        Break();
}

void RichContentText::Characters(const char* chars, int length) {
    if (mHidden > 0)
        return;
    for (int i = 0; i < length; ++i) {
        const char c = chars[i];
        if (ascii::IsSpace(static_cast<unsigned char>(c))) {
            // No space is owed at the start of a line: "Hi " in one paragraph and " you" in the
            // next give "Hi", a line feed, "you".
            mPendingSpace = !mText.empty() && !mPendingBreak;
            continue;
        }
        if (mPendingBreak)
            mText += '\n';
        else if (mPendingSpace)
            mText += ' ';
        mPendingBreak = mPendingSpace = false;
        mText += c;
    }
}

void RichContentText::Break() {
    mPendingBreak = !mText.empty();
    mPendingSpace = false;
}
