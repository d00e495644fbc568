#pragma once
// The text of a retrieved mail for a note, in UTF-8: a body decoded by its transfer encoding
// and converted from its declared charset. Of a multipart/alternative its plain-text part is
// taken, of any other multipart its text parts in order; parts that are not text, and
// attachments, are left out, each told by a line at the end.

#include <string>
#include <string_view>

class LInternetMessage;

class MailText {
public:
    static std::string BodyOf(const LInternetMessage& message);
    // The same, counting the parts left out.
    static std::string BodyOf(const LInternetMessage& message, int& leftOut);
    // The line that tells of a part left out: "[Not kept: name, type, N bytes]" and CR LF;
    // the name is the file name the part gives, else a forwarded message's subject.
    static std::string PartLine(const LInternetMessage& part);
    // One body or part, whatever its type; a Base64 body's lines end in CR LF.
    static std::string PartText(const LInternetMessage& part);

    // "quoted-printable" and "base64" (any case) are decoded; anything else stays as it is.
    static std::string TransferDecoded(std::string_view bytes, const std::string& encoding);
    // "=" and two hexadecimal digits give their byte, "=" at a line's end joins it to the
    // next; any other "=" stays as written. In an encoded word "_" is a space.
    static std::string QuotedPrintable(std::string_view text, bool encodedWord = false);
    static std::string Base64(std::string_view text);
    // The bytes in the charset as UTF-8. An unknown, missing or unusable charset: bytes
    // that are valid UTF-8 stay, others are read as Windows-1252.
    static std::string ToUTF8(std::string_view bytes, const std::string& charset);
};
