/*
 * Runs a state machine over raw markup bytes and turns each tag into StartElement and EndElement
 * calls, which keep the counts and a stack with one flag per open element. What a later byte
 * depends on is held in members, so a piece may end inside a name, value or comment and the next
 * call to Take goes on from there. Pieces must therefore come in order, and Sure is to be asked
 * after the last one. Nothing here clears mUnsure: a fresh scan needs a new object.
 */
#include "document/LarchReaderScan.h"

#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first byte of an element's name: a letter, '_', ':' or a byte of a longer character.
bool StartsName(char c) {
    // Where plain char is signed, a byte such as 0xC3 is negative and would fail the test against
    // 0x80 without this cast.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// The name without its namespace prefix.
const char* WithoutPrefix(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    return name.c_str() + (colon == std::string::npos ? 0 : colon + 1);
}

} // namespace

bool LarchReaderScan::Sure() const {
    // Ending in any state but Text means the bytes stopped inside a tag, comment or other markup.
    return !mUnsure && mState == State::Text && mRootClosed && mOthers.empty() && mElements > 0;
}

void LarchReaderScan::StartElement(const char* local) {
    if (mRootClosed) {
        mUnsure = true;
        return;
    }
    ++mElements;
    const bool attribute = std::strcmp(local, "attribute") == 0;
    // The new element is not pushed yet, so back() is its parent's flag. A "text" child sets it,
    // and an "attribute" child after that clears mAttributesFirst for good.
    if (!mOthers.empty()) {
        // A value after anything else of its element would be read before it by the walk.
        if (attribute && mOthers.back())
            mAttributesFirst = false;
        else if (!attribute)
            mOthers.back() = true;
    }
    // Depth is counted before the push: 1 is a child of the root, 2 a grandchild. A "links"
    // section with three children adds a 0 that rises to 3; what lies deeper is not counted.
    if (mOthers.size() == 1) {
        mInLinks = std::strcmp(local, "links") == 0;
        if (mInLinks)
            mLinkCounts.push_back(0);
    } else if (mOthers.size() == 2 && mInLinks) {
        ++mLinkCounts.back();
    }
    mOthers.push_back(false);
}

void LarchReaderScan::EndElement() {
    if (mOthers.empty()) {
        mUnsure = true;
        return;
    }
    mOthers.pop_back();
    mRootClosed = mOthers.empty();
}

bool LarchReaderScan::Take(const char* bytes, std::size_t count) {
    const char* p = bytes;
    const char* end = bytes + count;
    while (p < end && !mUnsure) {
        switch (mState) {
        case State::Text: {
            // Text holds no markup: straight to the next tag.
            const void* lt = std::memchr(p, '<', std::size_t(end - p));
            if (lt == nullptr)
                return true;
            p = static_cast<const char*>(lt) + 1;
            mState = State::TagStart;
            break;
        }
        case State::TagStart: {
            const char c = *p++;
            if (c == '/') {
                mState = State::EndTag;
            } else if (c == '?') {
                mMatched = 0;
                mState = State::Instruction;
            } else if (c == '!') {
                mBang.clear();
                mState = State::Bang;
            } else if (StartsName(c)) {
                mName.assign(1, c);
                mState = State::Name;
            } else {
                mUnsure = true;
            }
            break;
        }
        case State::Name: {
            const char* const from = p;
            // A name cut by the end of a piece stays in mName: "attri" and then "bute" give
            // "attribute".
            while (p < end && *p != '>' && *p != '/' && !IsSpace(*p))
                ++p;
            mName.append(from, std::size_t(p - from));
            if (p == end)
                return true;
            const char c = *p++;
            if (c == '>') {
                StartElement(WithoutPrefix(mName));
                mState = State::Text;
            } else if (c == '/') {
                mSlash = true;
                mState = State::Tag;
            } else {
                mSlash = false;
                mState = State::Tag;
            }
            break;
        }
        case State::Tag: {
            // Names, '=' and white space, up to a value's quote or the tag's end; the tag
            // closes itself when '/' comes last before its end.
            const char* const from = p;
            while (p < end && *p != '>' && *p != '"' && *p != '\'')
                ++p;
            // When no byte was passed over, mSlash keeps its earlier value, since the slash may
            // have been consumed in State::Name or ended the previous piece.
            if (p > from)
                mSlash = p[-1] == '/';
            if (p == end)
                return true;
            const char c = *p++;
            if (c == '>') {
                StartElement(WithoutPrefix(mName));
                if (mSlash)
                    EndElement();
                mState = State::Text;
            } else {
                mQuote = c;
                mSlash = false;
                mState = State::Quoted;
            }
            break;
        }
        case State::Quoted: {
            // Only the quote that opened the value closes it, so a '>' or '/' inside does not end
            // the tag.
            const void* close = std::memchr(p, mQuote, std::size_t(end - p));
            if (close == nullptr)
                return true;
            p = static_cast<const char*>(close) + 1;
            mState = State::Tag;
            break;
        }
        case State::EndTag: {
            const void* gt = std::memchr(p, '>', std::size_t(end - p));
            if (gt == nullptr)
                return true;
            p = static_cast<const char*>(gt) + 1;
            // The end tag's name is skipped, not compared; only the depth changes.
            EndElement();
            mState = State::Text;
            break;
        }
        case State::Bang: {
            // "<!--" opens a comment and "<![CDATA[" character data; any other declaration
            // (a document type) is not for this scan.
            mBang += *p++;
            // The bytes after '!' are gathered until they equal an opener or can no longer begin
            // one: "[CD" waits for more, "D" matches neither and makes the scan unsure.
            if (mBang == "--") {
                mMatched = 0;
                mState = State::Comment;
            } else if (mBang == "[CDATA[") {
                mMatched = 0;
                mState = State::CharData;
            } else if (std::string("--").compare(0, mBang.size(), mBang) != 0 &&
                       std::string("[CDATA[").compare(0, mBang.size(), mBang) != 0) {
                mUnsure = true;
            }
            break;
        }
        case State::Comment:
        case State::CharData: {
            // Ends at two dashes or brackets and '>'.
            const char mark = mState == State::Comment ? '-' : ']';
            const char c = *p++;
            // mMatched counts an unbroken run of marks, so three brackets before '>' also end the
            // section, while any other byte starts the count again.
            if (c == '>' && mMatched >= 2)
                mState = State::Text;
            else
                mMatched = c == mark ? mMatched + 1 : 0;
            break;
        }
        case State::Instruction: {
            const char c = *p++;
            if (c == '>' && mMatched == 1)
                mState = State::Text;
            else
                mMatched = c == '?' ? 1 : 0;
            break;
        }
        }
    }
    // True means only that nothing has stopped the scan so far; whether the text is complete is
    // for Sure to say.
    return !mUnsure;
}
