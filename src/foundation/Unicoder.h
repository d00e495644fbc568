#pragma once
// Converts between one Unicode form (UTF-16 or UTF-8) and one 8-bit encoding (Mac Roman or
// ISO Latin-1). All converters share one scratch buffer that grows and never shrinks.

#include "toolbox/sys/TextConverter.h"

#include <memory>
#include <string>

struct HFSUniStr255;

class Unicoder {
public:
    // Forms and encodings by the platform's numbers (kUnicodeUTF8Format,
    // kTextEncodingMacRoman ...). A pair the converter cannot handle converts to nothing.
    Unicoder(int unicodeForm, int encoding);
    Unicoder(const Unicoder&) = delete;
    Unicoder& operator=(const Unicoder&) = delete;
    virtual ~Unicoder();

    virtual std::string FromUnicode(const std::string& text);
    // Text that seems to be UTF-16 is read as such (by its byte-order mark, else big-endian)
    // and comes back as UTF-8, whatever this converter's forms.
    virtual std::string ToUnicode(const std::string& text);
    virtual void CleanupFromUnicode();
    virtual void CleanupToUnicode();
    virtual bool SeemsToBeUTF16(const std::string& text) const;
    // The shared scratch buffer, at least n bytes; valid until the next conversion.
    virtual char* Buffer(unsigned long n);

    // A file name record as Mac Roman; empty when it cannot be converted.
    std::string FromUnicode(const HFSUniStr255& name);
    void InitFromUnicode();
    void InitToUnicode();

    static unsigned long BufferSize() { return bufsize; }

private:
    std::string Convert(toolbox::TextConverter* converter, const std::string& text,
                        unsigned long bufferSize);

    int mUnicodeForm;
    int mEncoding;
    std::unique_ptr<toolbox::TextConverter> mFromUnicode;
    std::unique_ptr<toolbox::TextConverter> mToUnicode;

    static char* buffer;
    static unsigned long bufsize;
};
