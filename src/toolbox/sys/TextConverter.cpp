#include "toolbox/sys/TextConverter.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace toolbox {

namespace {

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

// U+F8FF, the character of Mac Roman's 0xF0, in each Unicode form.
std::string_view AppleLogo(TextCharset set) {
    switch (set) {
    case TextCharset::UTF8:
        return {"\xEF\xA3\xBF", 3};
    case TextCharset::UTF16BE:
        return {"\xF8\xFF", 2};
    case TextCharset::UTF16LE:
        return {"\xFF\xF8", 2};
    default:
        return {};
    }
}

} // namespace

// Collects iconv's output in the scratch area, moving it to the result when full.
class TextConverter::Sink {
public:
    Sink(char* scratch, std::size_t size, std::string& output)
        : mScratch(scratch), mSize(size), mOutput(output), mNext(scratch), mLeft(size) {}
    ~Sink() { Flush(); }

    char** Next() { return &mNext; }
    std::size_t* Left() { return &mLeft; }
    bool Empty() const { return mNext == mScratch; }

    void Flush() {
        mOutput.append(mScratch, std::size_t(mNext - mScratch));
        mNext = mScratch;
        mLeft = mSize;
    }

    void Put(std::string_view bytes) {
        if (mLeft < bytes.size())
            Flush();
        if (mLeft < bytes.size()) {
            mOutput.append(bytes);
            return;
        }
        std::memcpy(mNext, bytes.data(), bytes.size());
        mNext += bytes.size();
        mLeft -= bytes.size();
    }

private:
    char* mScratch;
    std::size_t mSize;
    std::string& mOutput;
    char* mNext;
    std::size_t mLeft;
};

TextConverter::TextConverter(TextCharset from, TextCharset to) : mHandle(kNotOpen), mFrom(from) {
    mHandle = iconv_open(IconvName(to, !IsUnicode(to)), IconvName(from, false));
    if (from == TextCharset::MacRoman && IsUnicode(to)) {
        mSpecialIn = "\xF0";
        mSpecialOut = AppleLogo(to);
    } else if (IsUnicode(from) && to == TextCharset::MacRoman) {
        mSpecialIn = AppleLogo(from);
        mSpecialOut = "\xF0";
    }
}

TextConverter::~TextConverter() {
    if (IsOpen())
        iconv_close(static_cast<iconv_t>(mHandle));
}

bool TextConverter::IsOpen() const {
    return static_cast<iconv_t>(mHandle) != kNotOpen;
}

std::size_t TextConverter::FindSpecial(std::string_view input, std::size_t from) const {
    if (mSpecialIn.empty())
        return std::string_view::npos;
    const bool utf16 = mFrom == TextCharset::UTF16BE || mFrom == TextCharset::UTF16LE;
    for (;;) {
        const std::size_t at = input.find(mSpecialIn, from);
        // A UTF-16 unit starts at an even offset; the bytes may straddle two units.
        if (at == std::string_view::npos || !utf16 || at % 2 == 0)
            return at;
        from = at + 1;
    }
}

bool TextConverter::Convert(std::string_view input, char* scratch, std::size_t scratchSize,
                            std::string& output) {
    if (!IsOpen() || scratch == nullptr || scratchSize == 0)
        return false;
    iconv(static_cast<iconv_t>(mHandle), nullptr, nullptr, nullptr, nullptr);
    Sink sink(scratch, scratchSize, output);
    std::size_t start = 0;
    for (;;) {
        const std::size_t special = FindSpecial(input, start);
        const std::size_t end = special == std::string_view::npos ? input.size() : special;
        if (!ConvertRun(input.substr(start, end - start), sink))
            return false;
        if (special == std::string_view::npos)
            return true;
        sink.Put(mSpecialOut);
        start = special + mSpecialIn.size();
    }
}

bool TextConverter::ConvertRun(std::string_view run, Sink& sink) {
    // iconv's interface takes a non-const input pointer but never writes through it.
    char* in = const_cast<char*>(run.data());
    std::size_t inLeft = run.size();
    while (inLeft > 0) {
        if (iconv(static_cast<iconv_t>(mHandle), &in, &inLeft, sink.Next(), sink.Left()) !=
            std::size_t(-1))
            break;
        if (errno != E2BIG || sink.Empty())
            return false;
        sink.Flush();
    }
    return true;
}

} // namespace toolbox
