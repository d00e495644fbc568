/*
 * Turns the bytes of a page into UTF-8, settling the charset in a fixed order and converting once.
 * ToUTF8 drives the others: it asks CharsetOf, then DeclaredCharset, and hands the label to the
 * decoder; a label the decoder refuses falls through to the validity check and Windows-1252
 * instead of failing. RepairUTF8 is the last step there and also serves alone for text that mixes
 * both encodings. No state is kept between calls.
 */
#include "exchange/PageText.h"

#include "exchange/TextFileEncoding.h"
#include "foundation/UTF8Text.h"
#include "toolbox/sys/CharsetDecoder.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The value after "name=" at the given place: quoted, or up to a separator.
std::string ValueAfter(const std::string& text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        const char quote = text[at++];
        const std::size_t end = text.find(quote, at);
        // A quote that is never closed takes the whole rest of the text.
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    std::size_t end = at;
    // strchr also finds the terminating null of its list, so a null byte in the text ends the
    // value too.
    while (end < text.size() && !std::strchr(" \t;\"'>/", text[end]))
        ++end;
    return text.substr(at, end - at);
}

// Writes at most three bytes, so the code must stay below 0x10000, as every Windows-1252 character
// does. The euro sign, 0x20AC, comes out as E2 82 AC.
void AppendCodePoint(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // These bounds hold for the second byte only. They are narrowed after E0 and F0 to refuse
    // overlong forms, after ED to refuse surrogates, and after F4 to refuse codes above 0x10FFFF.
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // Tested before any continuation byte is read; a sequence cut off by the end of the text
    // counts as malformed.
    if (at + length > text.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

std::string PageText::CharsetOf(const std::string& contentType) {
    // Lowered before the search, so "text/html; Charset=UTF-8" gives "utf-8" and ToUTF8 can
    // compare labels exactly.
    const std::string lower = Lower(contentType);
    const std::size_t at = lower.find("charset=");
    return at == std::string::npos ? std::string() : ValueAfter(lower, at + 8);
}

std::string PageText::DeclaredCharset(const std::string& bytes) {
    const std::string head = Lower(bytes.substr(0, 4096));
    if (head.compare(0, 5, "<?xml") == 0) {
        const std::size_t end = head.find("?>");
        const std::size_t at = head.find("encoding=");
        // An "encoding=" after the closing "?>" belongs to the page, not to the declaration. When
        // the head holds no "?>", any match is taken.
        if (at != std::string::npos && (end == std::string::npos || at < end))
            return ValueAfter(head, at + 9);
    }
    for (std::size_t meta = head.find("<meta"); meta != std::string::npos;
         meta = head.find("<meta", meta + 5)) {
        const std::size_t end = head.find('>', meta);
        const std::size_t at = head.find("charset=", meta);
        // The match must lie inside this tag. Both meta forms pass: in content="text/html;
        // charset=x" the value starts unquoted and stops at the attribute's closing quote.
        if (at != std::string::npos && (end == std::string::npos || at < end))
            return ValueAfter(head, at + 8);
    }
    return std::string();
}

std::string PageText::RepairUTF8(const std::string& text) {
    if (UTF8Text::IsValid(text))
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Each round moves on by at least one byte. In the bytes E9 20 C3 A9, the E9 has no
        // continuation byte after it and is rewritten as C3 A9, while the pair already there is
        // copied unchanged.
        if (const std::size_t length = SequenceAt(text, at)) {
            out.append(text, at, length);
            at += length;
        } else {
            AppendCodePoint(out,
                            TextFileEncoding::Windows1252(static_cast<unsigned char>(text[at++])));
        }
    }
    return out;
}

std::string PageText::ToUTF8(const std::string& bytes, const std::string& contentType) {
    std::string charset = CharsetOf(contentType);
    if (charset.empty())
        charset = DeclaredCharset(bytes);
    // Pages labelled Latin-1 or ASCII are Windows-1252 in practice, as browsers read them.
    if (charset == "iso-8859-1" || charset == "iso8859-1" || charset == "latin1" ||
        charset == "us-ascii" || charset == "ascii")
        charset = "windows-1252";
    // A UTF-8 label is not taken on trust: it skips the decoder and leaves the decision to the
    // validity check, so mislabelled bytes still reach Windows-1252.
    if (!charset.empty() && charset != "utf-8" && charset != "utf8") {
        std::string decoded;
        if (toolbox::DecodeToUTF8(bytes, charset, decoded))
            return decoded;
    }
    if (UTF8Text::IsValid(bytes))
        return bytes;
    // Text that is not UTF-8 and says nothing of itself is most often Windows-1252.
    std::string decoded;
    if (toolbox::DecodeToUTF8(bytes, "windows-1252", decoded))
        return decoded;
    // Reached only when the decoder refuses Windows-1252 as well; the repair does without that
    // decoder.
    return RepairUTF8(bytes);
}
