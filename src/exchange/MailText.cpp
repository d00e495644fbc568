/*
 * Turns a parsed mail into one UTF-8 text. BodyOf walks the tree of parts; PartText takes each
 * readable one through TransferDecoded and then ToUTF8, while PartLine describes each one left
 * out. The helpers share no state. Malformed input still gives text to read: a broken escape stays
 * as written, and an unusable charset falls back to a repair of the bytes.
 */
#include "exchange/MailText.h"

#include "document/Base64.h"
#include "exchange/PageText.h"
#include "exchange/RFC2047.h"
#include "toolbox/net/LInternetMessage.h"
#include "toolbox/sys/CharsetDecoder.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A charset name as MIME writes them; anything else is not handed to the converter.
bool IsCharsetName(const std::string& name) {
    // The name comes from the mail's header, so its length and characters are bounded before
    // DecodeToUTF8 sees it.
    return !name.empty() && name.size() <= 40 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ':' || c == '(' ||
                      c == ')' || c == '+';
           });
}

bool IsAttachment(const LInternetMessage& part) {
    return LInternetMessage::MediaTypeOf(part.GetHeaderField("Content-Disposition")) ==
           "attachment";
}

// The part of an alternative to read: the plain text, else the first.
const LInternetMessage* Alternative(const LInternetMessage& message) {
    // Needs at least one part, which BodyOf makes sure of before the call; front() of an empty
    // list would be undefined.
    for (const auto& part : message.Parts())
        if (part->MediaType() == "text/plain")
            return part.get();
    return message.Parts().front().get();
}

} // namespace

std::string MailText::BodyOf(const LInternetMessage& message) {
    int leftOut = 0;
    return BodyOf(message, leftOut);
}

std::string MailText::BodyOf(const LInternetMessage& message, int& leftOut) {
    leftOut = 0;
    std::string text;
    // Kept apart from the text so that these lines follow it, wherever in the mail the parts
    // stood.
    std::string notKept;
    // Walked on a stack of its own: nesting is outside input.
    std::vector<const LInternetMessage*> pending{&message};
    while (!pending.empty()) {
        const LInternetMessage* part = pending.back();
        pending.pop_back();
        if (part->IsMultipart() && !part->Parts().empty()) {
            if (part->MediaType() == "multipart/alternative") {
                pending.push_back(Alternative(*part));
            } else {
                // Pushed last to first: parts 1, 2, 3 go on as 3, 2, 1, so 1 is popped first and
                // its own parts are read before 2.
                for (auto it = part->Parts().rbegin(); it != part->Parts().rend(); ++it)
                    pending.push_back(it->get());
            }
            continue;
        }
        // Only text types, and a multipart that holds no parts, go on to PartText; an attachment
        // mark counts on an inner part, not on the message itself.
        const std::string type = part->MediaType();
        // A multipart without parts gives its own body.
        if ((part != &message && IsAttachment(*part)) ||
            (type.compare(0, 5, "text/") != 0 && type.compare(0, 10, "multipart/") != 0)) {
            notKept += PartLine(*part);
            ++leftOut;
            continue;
        }
        text += PartText(*part);
    }
    // The first line told must not run on from a body without a final line feed; with no body at
    // all, no blank line is put before it.
    if (!notKept.empty() && !text.empty() && text.back() != '\n')
        text += "\r\n";
    return text + notKept;
}

std::string MailText::PartLine(const LInternetMessage& part) {
    std::string name =
        LInternetMessage::Parameter(part.GetHeaderField("Content-Disposition"), "filename");
    if (name.empty())
        name = LInternetMessage::Parameter(part.GetHeaderField("Content-Type"), "name");
    if (name.empty() && part.MediaType() == "message/rfc822") {
        // A forwarded message is named by its subject.
        const LInternetMessage inner{std::string(part.Body())};
        name = inner.GetHeaderField("Subject");
    }
    // The size is that of the decoded content: the four Base64 characters TWFu count as 3 bytes.
    const std::size_t size =
        TransferDecoded(part.Body(), part.GetHeaderField("Content-Transfer-Encoding")).size();
    return "[Not kept: " + (name.empty() ? std::string("(no name)") : RFC2047(name).Decode()) +
           ", " + part.MediaType() + ", " + std::to_string(size) + " bytes]\r\n";
}

std::string MailText::PartText(const LInternetMessage& part) {
    const std::string contentType = part.GetHeaderField("Content-Type");
    const std::string encoding = part.GetHeaderField("Content-Transfer-Encoding");
    // The transfer encoding comes off first, since the charset describes the bytes beneath it.
    std::string text = ToUTF8(TransferDecoded(part.Body(), encoding),
                              LInternetMessage::Parameter(contentType, "charset"));
    if (Lower(encoding) != "base64")
        return text;
    // Lines encoded whole may end in a line feed alone: they end in CR LF like the others.
    std::string lines;
    lines.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back in the source, not in the result: a lone LF becomes CR LF, and a pair already
        // there gets no second CR.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            lines += '\r';
        lines += text[i];
    }
    return lines;
}

std::string MailText::TransferDecoded(std::string_view bytes, const std::string& encoding) {
    const std::string name = Lower(encoding);
    if (name == "quoted-printable")
        return QuotedPrintable(bytes);
    if (name == "base64")
        return Base64(bytes);
    return std::string(bytes);
}

std::string MailText::QuotedPrintable(std::string_view text, bool encodedWord) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_' && encodedWord) {
            out += ' ';
            continue;
        }
        if (c != '=') {
            out += c;
            continue;
        }
        // =41 gives 4 * 16 + 1 = 65, the letter A; i += 2 and the loop's own step pass all three
        // characters.
        if (i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
            continue;
        }
        if (!encodedWord) {
            // A soft line break, blanks before it allowed.
            std::size_t end = i + 1;
            while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
                ++end;
            if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
                text[end + 1] == '\n') {
                i = end + 1;
                continue;
            }
            if (end < text.size() && text[end] == '\n') {
                i = end;
                continue;
            }
            if (end == text.size()) {
                i = end;
                continue;
            }
        }
        // Only the sign itself is written here; what follows is read afresh, so =4G comes out as
        // =4G.
        out += c;
    }
    return out;
}

// The leading colons name the class outside; without them Base64 would mean this method.
std::string MailText::Base64(std::string_view text) { return ::Base64::Decode(std::string(text)); }

std::string MailText::ToUTF8(std::string_view bytes, const std::string& charset) {
    // iso-8859-1*en becomes iso-8859-1; without an asterisk find gives npos and substr the whole
    // name.
    std::string name = Lower(charset.substr(0, charset.find('*'))); // no language suffix
    // UTF-8 and ASCII need no converter; they, a refused name and a failed conversion all end in
    // RepairUTF8.
    if (IsCharsetName(name) && name != "utf-8" && name != "utf8" && name != "us-ascii") {
        std::string decoded;
        if (toolbox::DecodeToUTF8(bytes, name, decoded))
            return decoded;
    }
    return PageText::RepairUTF8(std::string(bytes));
}
