/*
 * Decodes header text in one pass over a stream. Decode tries ReadWord at each "=?" and, when that
 * fails, rewinds and treats the characters as plain text. GetCharset, GetEncoding and GetText
 * share the stream's position and must run in that order; each reports failure through the
 * stream's fail bit.
 */
#include "exchange/RFC2047.h"

#include "exchange/MailText.h"
#include "exchange/PageText.h"

#include <strings.h>

namespace {

// Carriage return and line feed count too, so the break of a folded header line between two words
// is dropped like a space.
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Longer than any sender writes them, and short enough that a header full of "=?" that open
// no word is read in linear time.
constexpr std::size_t kLongestCharset = 64;
constexpr std::size_t kLongestText = 4096;

bool Named(const std::string& text, const char* name) {
    return strcasecmp(text.c_str(), name) == 0;
}

} // namespace

RFC2047::RFC2047(const std::string& text) : mText(text), mIn(mText) {}

RFC2047::~RFC2047() = default;

std::string RFC2047::GetCharset() {
    std::string text;
    for (int c = mIn.get(); c != std::char_traits<char>::eof(); c = mIn.get()) {
        if (c == '?')
            return text;
        if (IsBlank(c) || text.size() >= kLongestCharset)
            break;
        text += char(c);
    }
    // Once this is set, further reads return end of file at once, so ReadWord can call GetEncoding
    // before testing the stream.
    mIn.setstate(std::ios::failbit);
    return text;
}

std::string RFC2047::GetEncoding() { return mEncoding = GetCharset(); }

std::string RFC2047::GetText() {
    std::string text;
    for (int c = mIn.get(); c != std::char_traits<char>::eof(); c = mIn.get()) {
        // A "?" without "=" after it is kept as part of the text.
        if (c == '?' && mIn.peek() == '=') {
            mIn.get();
            return Named(mEncoding, "b") ? MailText::Base64(text)
                                         : MailText::QuotedPrintable(text, true);
        }
        if (IsBlank(c) || text.size() >= kLongestText)
            break;
        text += char(c);
    }
    mIn.setstate(std::ios::failbit);
    return text;
}

bool RFC2047::ReadWord(std::string& charset, std::string& bytes) {
    charset = GetCharset();
    const std::string encoding = GetEncoding();
    if (!mIn || charset.empty() || (!Named(encoding, "q") && !Named(encoding, "b")))
        return false;
    bytes = GetText();
    // Success rests on the stream, not on the bytes, so a word with empty text still counts as a
    // word.
    return bool(mIn);
}

std::string RFC2047::Decode() {
    mOut.str(std::string());
    // Cleared before seeking, because a failed stream does not seek; this lets Decode be called
    // again.
    mIn.clear();
    mIn.seekg(0);
    std::string plain;   // text outside words, not yet written
    std::string blanks;  // white space after a word, dropped when another word follows
    std::string pending; // bytes of adjacent words in one charset, converted together
    std::string pendingCharset;
    auto flushWords = [&] {
        if (!pending.empty())
            mOut << MailText::ToUTF8(pending, pendingCharset);
        pending.clear();
    };
    auto flushPlain = [&] {
        if (!plain.empty())
            mOut << PageText::RepairUTF8(plain);
        plain.clear();
    };
    bool afterWord = false;
    for (int c = mIn.get(); c != std::char_traits<char>::eof(); c = mIn.get()) {
        if (c == '=' && mIn.peek() == '?') {
            // The place of the "?" after "=". After a malformed word, reading resumes there and
            // only the "=" has been used up as plain text.
            const auto start = mIn.tellg();
            mIn.get();
            std::string charset;
            std::string bytes;
            if (ReadWord(charset, bytes)) {
                // Plain text is written before bytes are added to pending, and pending before
                // plain grows, so the two are never both filled and the output keeps its order.
                flushPlain();
                // Flushed before the charset changes, since flushWords reads it. Within one
                // charset the bytes are joined, so a character split as C3 in one word and A9 in
                // the next converts whole.
                if (!Named(charset, pendingCharset.c_str()))
                    flushWords();
                pendingCharset = charset;
                pending += bytes;
                blanks.clear();
                afterWord = true;
                continue;
            }
            mIn.clear();
            mIn.seekg(start);
        }
        if (afterWord && IsBlank(c)) {
            blanks += char(c);
            continue;
        }
        flushWords();
        afterWord = false;
        // Something other than a word followed, so the blanks held back are real text and go
        // before this character.
        plain += blanks;
        blanks.clear();
        plain += char(c);
    }
    flushWords();
    // Blanks after the last word had no word following them and are kept.
    plain += blanks;
    flushPlain();
    return mOut.str();
}
