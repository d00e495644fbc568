#pragma once
// Decodes the encoded words of a mail header ("=?charset?Q?...?=", "=?charset?B?...?=") into
// UTF-8: Q and B decoded, then converted from the word's charset. White space between two
// adjacent encoded words is dropped; a malformed word stays as written.

#include <sstream>
#include <string>

class RFC2047 {
public:
    explicit RFC2047(const std::string& text);
    virtual ~RFC2047();
    RFC2047(const RFC2047&) = delete;
    RFC2047& operator=(const RFC2047&) = delete;

    // The decoded text; text outside encoded words that is not UTF-8 is read as
    // Windows-1252.
    virtual std::string Decode();
    // The characters up to the next "?", which is consumed; the stream fails without one.
    virtual std::string GetCharset();
    virtual std::string GetEncoding();
    // The word's bytes up to "?=" (consumed), decoded by the encoding just read; the stream
    // fails when the word does not end so.
    virtual std::string GetText();

private:
    // Reads one encoded word after its "=?"; false when it is malformed.
    bool ReadWord(std::string& charset, std::string& bytes);

    std::string mText;
    std::istringstream mIn;
    std::ostringstream mOut;
    std::string mEncoding;
};
