/*
 * Converts text between a Unicode form and an eight-bit encoding, with one converter for each
 * direction made at construction. Both directions pass through Convert, which lends the converter
 * a scratch buffer shared by all Unicoder objects and returns the result as its own string.
 * ToUnicode first looks for input that is already UTF-16 and sends that through a temporary
 * converter instead. File names in HFSUniStr255 form take a separate route through a system string
 * and use neither the converters nor the buffer.
 */
#include "foundation/Unicoder.h"

#include "toolbox/framework/LException.h"
#include "toolbox/sys/CFString.h"

#include <algorithm>
#include <cstring>
#include <new>

// Both have constant initialisers, so they are set before any Unicoder with static lifetime is
// constructed.
char* Unicoder::buffer = nullptr;
unsigned long Unicoder::bufsize = 0;

namespace {

using toolbox::TextCharset;
using toolbox::TextConverter;

// On false `set` is left untouched, so the caller must test the result before using it.
bool UnicodeCharset(int form, TextCharset& set) {
    switch (form) {
    case kUnicode16BitFormat:
        set = TextCharset::UTF16BE;
        return true;
    case kUnicodeUTF8Format:
        set = TextCharset::UTF8;
        return true;
    default:
        return false;
    }
}

bool EightBitCharset(int encoding, TextCharset& set) {
    switch (encoding) {
    case kTextEncodingMacRoman:
        set = TextCharset::MacRoman;
        return true;
    case kTextEncodingISOLatin1:
        set = TextCharset::Latin1;
        return true;
    default:
        return false;
    }
}

// A converter for the pair, or none when the pair is unknown or iconv lacks it.
std::unique_ptr<TextConverter> MakeConverter(bool fromUnicode, int form, int encoding) {
    TextCharset unicode, eightBit;
    if (!UnicodeCharset(form, unicode) || !EightBitCharset(encoding, eightBit))
        return nullptr;
    auto converter = fromUnicode ? std::make_unique<TextConverter>(unicode, eightBit)
                                 : std::make_unique<TextConverter>(eightBit, unicode);
    if (!converter->IsOpen())
        return nullptr;
    return converter;
}

} // namespace

Unicoder::Unicoder(int unicodeForm, int encoding) : mUnicodeForm(unicodeForm), mEncoding(encoding) {
    InitFromUnicode();
    InitToUnicode();
}

Unicoder::~Unicoder() = default;

void Unicoder::InitFromUnicode() { mFromUnicode = MakeConverter(true, mUnicodeForm, mEncoding); }
void Unicoder::InitToUnicode() { mToUnicode = MakeConverter(false, mUnicodeForm, mEncoding); }
// From here until InitFromUnicode runs again, FromUnicode on a std::string returns an empty text.
void Unicoder::CleanupFromUnicode() { mFromUnicode.reset(); }
void Unicoder::CleanupToUnicode() { mToUnicode.reset(); }

char* Unicoder::Buffer(unsigned long n) {
    if (bufsize < n) {
        delete[] buffer;
        // Cleared before the allocation, so that after a failure the size matches the null pointer
        // and the next call tries again.
        bufsize = 0;
        // A request for 2000 bytes allocates 3012, so slightly longer texts reuse the buffer.
        // Growing discards the contents and invalidates pointers returned earlier.
        const unsigned long size = n + n / 4 + 512;
        buffer = new (std::nothrow) char[size];
        if (buffer != nullptr)
            bufsize = size;
    }
    return buffer;
}

std::string Unicoder::Convert(TextConverter* converter, const std::string& text,
                              unsigned long bufferSize) {
    if (text.empty())
        return {}; // before any buffer exists, an empty text has none to ask for
    char* scratch = Buffer(bufferSize);
    ThrowIf_(scratch == nullptr);
    std::string result;
    // Without a converter the result stays empty and nothing is thrown; only a missing buffer
    // raises.
    if (converter != nullptr)
        converter->Convert(text, scratch, bufsize, result);
    return result;
}

std::string Unicoder::FromUnicode(const std::string& text) {
    return Convert(mFromUnicode.get(), text, 2 * text.size());
}

std::string Unicoder::ToUnicode(const std::string& text) {
    if (text.empty())
        return {};
    // A Mac Roman byte takes at most three bytes in UTF-8, so four times the size leaves room.
    if (!SeemsToBeUTF16(text))
        return Convert(mToUnicode.get(), text, 4 * text.size());

    // Big-endian unless a byte order mark says otherwise; the mark itself is skipped. This path
    // yields UTF-8 and does not use mToUnicode.
    TextCharset order = TextCharset::UTF16BE;
    std::size_t skip = 0;
    if (text.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(text[0]);
        const auto b1 = static_cast<unsigned char>(text[1]);
        if (b0 == 0xFE && b1 == 0xFF) {
            skip = 2;
        } else if (b0 == 0xFF && b1 == 0xFE) {
            order = TextCharset::UTF16LE;
            skip = 2;
        }
    }
    TextConverter fromUTF16(order, TextCharset::UTF8);
    char* scratch = Buffer(2 * text.size());
    ThrowIf_(scratch == nullptr);
    std::string result;
    fromUTF16.Convert(std::string_view(text).substr(skip), scratch, bufsize, result);
    return result;
}

bool Unicoder::SeemsToBeUTF16(const std::string& text) const {
    const char* p = text.data();
    const char* end = p + text.size();
    // Four zero bytes anywhere are enough: "Note" in UTF-16 has four and passes, "Not" has three
    // and is treated as eight-bit text.
    for (int nuls = 0; nuls < 4; ++nuls) {
        p = static_cast<const char*>(std::memchr(p, 0, std::size_t(end - p)));
        if (p == nullptr)
            return false;
        ++p;
    }
    return true;
}

std::string Unicoder::FromUnicode(const HFSUniStr255& name) {
    CFStringRef string =
        CFStringCreateWithCharacters(name.unicode, std::min<CFIndex>(name.length, 255));
    // At most 255 units at one Mac Roman byte each, plus the terminator, fit here; a name that
    // cannot be converted gives an empty string.
    char bytes[512];
    const bool ok = CFStringGetCString(string, bytes, sizeof bytes, kCFStringEncodingMacRoman);
    CFRelease(string);
    return ok ? std::string(bytes) : std::string();
}
