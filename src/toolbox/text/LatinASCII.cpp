/*
 * Turns UTF-8 text into ASCII spellings through one shared ICU transliterator. Pure ASCII input
 * returns before that object is ever built, and if it cannot be built the text comes back
 * unchanged.
 */
#include "toolbox/text/LatinASCII.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace toolbox::text {
namespace {

// Made once: building the rules takes far longer than using them.
const icu::Transliterator* ToLatinASCII() {
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The order matters: other scripts first become Latin letters, possibly accented, which
        // the second step then reduces to ASCII.
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        // A failure is kept too: the static stays null and later calls do not retry.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return transliterator.get();
}

} // namespace

std::string LatinASCII(const std::string& utf8) {
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 128; }))
        return utf8;
    const icu::Transliterator* transliterator = ToLatinASCII();
    if (transliterator == nullptr)
        return utf8;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    transliterator->transliterate(text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace toolbox::text
