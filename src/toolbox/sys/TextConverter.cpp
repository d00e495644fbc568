/*
 * Converts text by running iconv in batches through a scratch area that the caller supplies. The
 * constructor opens the iconv handle and decides whether U+F8FF must be exchanged before or after
 * conversion, which only Mac Roman needs. Convert then applies the input exchange to a copy, loops
 * over iconv, and lets Sink apply the output exchange as it empties each batch into the result.
 * The handle is kept between calls and reset at the start of each.
 */
#include "toolbox/sys/TextConverter.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace toolbox {

namespace {

// iconv_open reports failure with this value, not with null, and it must never reach iconv_close.
const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);

bool IsUnicode(TextCharset set) {
    return set == TextCharset::UTF8 || set == TextCharset::UTF16BE || set == TextCharset::UTF16LE;
}

const char* IconvName(TextCharset set, bool transliterate) {
    switch (set) {
    case TextCharset::UTF8:
        return "UTF-8";
    case TextCharset::UTF16BE:
        return "UTF-16BE";
    case TextCharset::UTF16LE:
        return "UTF-16LE";
    case TextCharset::MacRoman:
        return transliterate ? "MACINTOSH//TRANSLIT" : "MACINTOSH";
    case TextCharset::Latin1:
        return transliterate ? "ISO-8859-1//TRANSLIT" : "ISO-8859-1";
    }
    return "";
}

// U+F8FF, the character of Mac Roman's 0xF0, and iconv's U+E01E in place of it.
TextConverter::Swap LogoSwap(TextCharset set, bool toIconv) {
    // Both codes have the same length in each form, so one can overwrite the other in place. An
    // 8-bit set gets an empty Swap, which Apply ignores.
    std::string_view logo, iconvs;
    std::size_t unit = 2;
    switch (set) {
    case TextCharset::UTF8:
        logo = {"\xEF\xA3\xBF", 3};
        iconvs = {"\xEE\x80\x9E", 3};
        unit = 1;
        break;
    case TextCharset::UTF16BE:
        logo = {"\xF8\xFF", 2};
        iconvs = {"\xE0\x1E", 2};
        break;
    case TextCharset::UTF16LE:
        logo = {"\xFF\xF8", 2};
        iconvs = {"\x1E\xE0", 2};
        break;
    default:
        return {};
    }
    return toIconv ? TextConverter::Swap{logo, iconvs, unit}
                   : TextConverter::Swap{iconvs, logo, unit};
}

} // namespace

bool TextConverter::Swap::Apply(char* bytes, std::size_t size) const {
    if (from.empty())
        return false;
    bool swapped = false;
    const std::string_view text(bytes, size);
    for (std::size_t at = text.find(from); at != std::string_view::npos;
         at = text.find(from, at + 1)) {
        // A match off a unit boundary belongs to two neighbours: in UTF-16BE, U+00F8 U+FF00 is 00
        // F8 FF 00, where F8 FF is found at offset 1 and must stay. The search moves on by one
        // byte, so a misaligned match cannot hide an aligned one.
        if (at % unit == 0) {
            std::memcpy(bytes + at, to.data(), to.size());
            swapped = true;
        }
    }
    return swapped;
}

// Collects iconv's output in the scratch area, moving it to the result when full. iconv
// writes whole characters only, so each batch moved holds whole characters.
class TextConverter::Sink {
public:
    Sink(char* scratch, std::size_t size, std::string& output, const Swap& swap)
        : mScratch(scratch), mSize(size), mOutput(output), mSwap(swap), mNext(scratch),
          mLeft(size) {}
    // Runs on every return from Convert once the sink exists, which is how text converted before
    // malformed input still reaches the output.
    ~Sink() { Flush(); }

    char** Next() { return &mNext; }
    std::size_t* Left() { return &mLeft; }
    bool Empty() const { return mNext == mScratch; }

    void Flush() {
        const std::size_t produced = std::size_t(mNext - mScratch);
        mSwap.Apply(mScratch, produced);
        mOutput.append(mScratch, produced);
        mNext = mScratch;
        mLeft = mSize;
    }

private:
    char* mScratch;
    std::size_t mSize;
    std::string& mOutput;
    const Swap& mSwap;
    char* mNext;
    std::size_t mLeft;
};

TextConverter::TextConverter(TextCharset from, TextCharset to) : mHandle(kNotOpen) {
    // iconv_open takes the target first. Transliteration is asked for only when the target is an
    // 8-bit set.
    mHandle = iconv_open(IconvName(to, !IsUnicode(to)), IconvName(from, false));
    if (from == TextCharset::MacRoman)
        mOutputSwap = LogoSwap(to, false);
    else if (to == TextCharset::MacRoman)
        mInputSwap = LogoSwap(from, true);
}

TextConverter::~TextConverter() {
    if (IsOpen())
        iconv_close(static_cast<iconv_t>(mHandle));
}

bool TextConverter::IsOpen() const { return static_cast<iconv_t>(mHandle) != kNotOpen; }

bool TextConverter::Convert(std::string_view input, char* scratch, std::size_t scratchSize,
                            std::string& output) {
    if (!IsOpen() || scratch == nullptr || scratchSize == 0)
        return false;
    // iconv's interface takes a non-const input pointer but never writes through it.
    std::string swapped;
    if (!mInputSwap.from.empty() && input.find(mInputSwap.from) != std::string_view::npos) {
        // The caller's bytes are read-only, so the exchange works on a copy, made only when the
        // code occurs. The copy must outlive the loop below, since input then points into it.
        swapped.assign(input);
        if (mInputSwap.Apply(swapped.data(), swapped.size()))
            input = swapped;
    }
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();

    iconv_t handle = static_cast<iconv_t>(mHandle);
    // Returns the handle to its initial state, so that a call which stopped midway does not affect
    // this one.
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    Sink sink(scratch, scratchSize, output, mOutputSwap);
    while (inLeft > 0) {
        if (iconv(handle, &in, &inLeft, sink.Next(), sink.Left()) != std::size_t(-1))
            break;
        // A full scratch area is the one error that can be continued, and only if something was
        // written. With a scratch of 2 bytes and a character needing 3, flushing would free
        // nothing and the loop would never end. With 4 bytes, each pass moves one such character
        // and goes on.
        if (errno != E2BIG || sink.Empty())
            return false;
        sink.Flush();
    }
    return true;
}

} // namespace toolbox
