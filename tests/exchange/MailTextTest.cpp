// Decoding retrieved mail: encoded words in headers, bodies by transfer encoding and charset,
// the parts of MIME messages, and the server's message list.

#include "exchange/MailText.h"
#include "exchange/MailThread.h"
#include "exchange/RFC2047.h"
#include "toolbox/net/LInternetMessage.h"
#include "toolbox/net/POP3Listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// In a Q word "_" is a space and "=E9" a byte, which Latin-1 reads as U+00E9, in UTF-8 C3 A9. The
// bytes of adjacent words are joined before the charset is applied: "ww==" gives C3 and "qQ=="
// gives A9, neither a character alone. In "a=2_b=ZZ" no two hexadecimal digits follow either "=",
// so both stay.
TEST(RFC2047, DecodesEncodedWordsFromTheirCharsets) {
    const struct {
        std::string header;
        std::string decoded;
    } cases[] = {
        {"=?iso-8859-1?Q?Caf=E9_au_lait?=", "Caf\xC3\xA9 au lait"},
        {"=?UTF-8?B?w6lsw6h2ZQ==?=", "\xC3\xA9l\xC3\xA8ve"},
        // White space between adjacent words goes; around plain text it stays.
        {"=?utf-8?q?Hello?= \r\n =?utf-8?q?_World?=", "Hello World"},
        {"Re: =?utf-8?q?a?= and =?utf-8?q?b?= ", "Re: a and b "},
        // A character split across two words is whole again.
        {"=?utf-8?B?ww==?= =?utf-8?B?qQ==?=", "\xC3\xA9"},
        // An unknown charset: UTF-8 when it is, else Windows-1252.
        {"=?x-unknown?Q?caf=C3=A9?=", "caf\xC3\xA9"},
        {"=?x-unknown?Q?caf=E9?=", "caf\xC3\xA9"},
        // A lone "=" and malformed words stay as written.
        {"1 = 2 =", "1 = 2 ="},
        {"=?utf-8?Q?a=2_b=ZZ?=", "a=2 b=ZZ"},
        {"=?utf-8?X?abc?=", "=?utf-8?X?abc?="},
        {"=?utf-8?q?never closed", "=?utf-8?q?never closed"},
        {"=??q?no charset?=", "=??q?no charset?="},
        // 8-bit text outside words.
        {"caf\xE9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RFC2047(c.header).Decode(), c.decoded) << c.header;
}

// The note text of a retrieved message.
std::string BodyText(const std::string& bytes) {
    // The body is decoded first and its line ends are converted after, so a CR LF that appears
    // only when Base64 is decoded becomes a carriage return too.
    LInternetMessage message(bytes);
    // The thread serves only for its text methods here; it has no host, user or password and is
    // not started.
    MailThread thread("", "", "", nullptr, nullptr);
    return thread.Linefeeds(thread.MessageBody(&message));
}

// In the quoted-printable case "=" at a line's end joins the next line, which also removes the
// last line break after "3". "=3D" becomes "=", while "=2 " is no code and stays. The undeclared
// body mixes both kinds of bytes: C3 AF is valid UTF-8 and is kept, the lone EF is converted to
// the same character.
TEST(MailText, DecodesBodiesByTheirEncodingAndCharset) {
    const struct {
        const char* what;
        std::string message;
        std::string text;
    } cases[] = {
        {"CR LF", "Subject: a\r\n\r\nline 1\r\nline 2\r\n", "line 1\rline 2\r"},
        {"LF", "Subject: a\n\nline 1\nline 2\n", "line 1\nline 2\n"},
        {"quoted-printable",
         "Content-Type: text/plain; charset=\"ISO-8859-1\"\r\n"
         "Content-Transfer-Encoding: Quoted-Printable\r\n\r\n"
         "Caf=E9 =\r\nau lait, 1=2 =3D 3=\r\n",
         "Caf\xC3\xA9 au lait, 1=2 = 3"},
        {"base64",
         "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
         "R3LDvMOfZSBhdXMg\r\nS8O2bG4NCg==\r\n",
         "Gr\xC3\xBC\xC3\x9F"
         "e aus K\xC3\xB6ln\r"},
        {"8bit Latin-1", "Content-Type: text/plain; charset=iso-8859-1\r\n\r\nna\xEFve",
         "na\xC3\xAFve"},
        {"undeclared 8-bit", "Subject: a\r\n\r\nna\xC3\xAFve na\xEFve",
         "na\xC3\xAFve na\xC3\xAFve"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BodyText(c.message), c.text) << c.what;
}

// Text parts are joined without a separator, so "first\xC3\xA9" runs straight into " second", and
// the lines for what was not kept follow at the end. Sizes are counted after decoding: 20 Base64
// characters give 15 bytes. The line break before a boundary belongs to the boundary, so "an
// attached file" counts 16. A part marked as an attachment is left out even when it is plain text.
TEST(MailText, TakesThePlainTextOfAMultipartAndLeavesAttachmentsOut) {
    const struct {
        const char* what;
        std::string message;
        std::string text;
    } cases[] = {
        {"alternative",
         "MIME-Version: 1.0\r\nContent-Type: multipart/alternative; boundary=\"b1\"\r\n\r\n"
         "preamble\r\n--b1\r\nContent-Type: text/html\r\n\r\n<p>rich</p>\r\n"
         "--b1\r\nContent-Type: text/plain\r\n\r\nplain\r\n--b1--\r\nepilogue\r\n",
         "plain"},
        {"mixed with an attachment and a nested alternative",
         "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=outer\r\n\r\n"
         "--outer\r\nContent-Type: multipart/alternative; boundary=inner\r\n\r\n"
         "--inner\r\nContent-Type: text/plain; charset=iso-8859-1\r\n"
         "Content-Transfer-Encoding: quoted-printable\r\n\r\nfirst=E9\r\n"
         "--inner\r\nContent-Type: text/html\r\n\r\n<b>first</b>\r\n--inner--\r\n"
         "--outer\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n\r\n"
         "JVBERi0xLjQgYmluYXJ5\r\n"
         "--outer\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; "
         "filename=notes.txt\r\n\r\nan attached file\r\n"
         "--outer\r\n\r\n second\r\n--outer--\r\n",
         "first\xC3\xA9 second\r[Not kept: (no name), application/pdf, 15 bytes]\r"
         "[Not kept: notes.txt, text/plain, 16 bytes]\r"},
        {"a boundary inside a line is text",
         "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\nsee --b here\r\n--b--",
         "see --b here"},
        {"no closing boundary",
         "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\nunclosed\r\n", "unclosed"},
        {"no boundary: its own body", "Content-Type: multipart/mixed\r\n\r\nas it is\r\n",
         "as it is\r"},
        {"not text at all", "Content-Type: image/png\r\n\r\n\x89PNG",
         "[Not kept: (no name), image/png, 4 bytes]\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BodyText(c.message), c.text) << c.what;
}

// Each of the 10000 levels opens a multipart inside the one before; a reader that called itself
// for each would need as many nested calls.
TEST(MailText, DeepNestingIsReadWithoutRecursion) {
    std::string message = "Content-Type: multipart/mixed; boundary=b\r\n\r\n";
    for (int i = 0; i < 10000; ++i)
        message += "--b\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n";
    message += "--b\r\n\r\ndeep\r\n";
    // Beyond the deepest nesting the innermost body is left whole and, a multipart without
    // parts of its own, read as it stands.
    EXPECT_NE(BodyText(message).find("deep"), std::string::npos);
}

TEST(MailThread, ExtractsHeaderLinesAsTheyStand) {
    MailThread thread("", "", "", nullptr, nullptr);
    // Reading stops at the empty line, so "Body: no" is not taken for a header. The folded Subject
    // loses its line break but keeps the tab.
    thread.ExtractHeaders("Subject: one\r\n\ttwo\r\nFrom:me@example.org \r\nX: \r\n\r\nBody: no");
    const std::map<std::string, std::string> expected{
        {"Subject", "one\ttwo"}, {"From", "e@example.org"}, {"X", ""}};
    EXPECT_EQ(thread.Headers(), expected);
    LInternetMessage message("Subject: a\r\n b\r\n\r\nbody");
    EXPECT_EQ(thread.MessageHeaders(&message), "Subject: a\r\n b\r\n");
    // The field is found whatever the case of its name, and the folded line is joined here as
    // well.
    EXPECT_EQ(message.GetHeaderField("subject"), "a b");
    EXPECT_EQ(thread.MessageBody(nullptr), "");
}

TEST(POP3Listing, ReadsNumbersAndSizesAndSkipsWhatIsNot) {
    using toolbox::ParsePOP3List;
    // Skipped are the line of letters, message number 0, the second entry for number 1, the
    // missing size, the size too large for 64 bits and "7x". Text after the size, a tab as
    // separator and a bare line feed are accepted. The line with the single dot ends the list, so
    // "7 1" is not read.
    const std::string answer = "1 120\r\n2 300 extra\r\n x y\r\n0 5\r\n1 999\r\n3\r\n"
                               "4 99999999999999999999999\r\n5 7x\r\n6\t42\n.\r\n7 1\r\n";
    const auto listings = ParsePOP3List(answer);
    std::vector<std::pair<long, std::uint64_t>> got;
    for (const auto& l : listings)
        got.emplace_back(l.number, l.size);
    const std::vector<std::pair<long, std::uint64_t>> expected{{1, 120}, {2, 300}, {6, 42}};
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(ParsePOP3List("").empty());
}

} // namespace
