#pragma once
// The engine's binary flavours of a piece of text: 'styl' (a 2-byte count and 20-byte style
// elements), 'SOUP' (embedded objects), 'WEru' (the distinct paragraph formats) and 'WEpf'
// (each paragraph's start and the index of its format). Positions are relative to the piece.
// Readers take outside bytes: whatever does not fit is dropped, never trusted.

#include "toolbox/text/TextFragment.h"

#include <string>
#include <string_view>

namespace toolbox::text {

class ScrapCodec {
public:
    static std::string WriteStyles(const TextFragment& f);
    // Style runs from a 'styl' scrap, starts clamped to the length and kept in order.
    static std::vector<Run<CharStyle>> ReadStyles(std::string_view scrap, SInt32 length);

    static std::string WriteSoup(const TextFragment& f);
    static std::vector<PlacedObject> ReadSoup(std::string_view soup);

    static std::string WriteRulers(const TextFragment& f);
    static std::string WriteParagraphs(const TextFragment& f);
    // The paragraph formats from the two flavours; empty when either does not read.
    static std::vector<Run<ParagraphFormat>> ReadRulers(std::string_view rulers,
                                                        std::string_view paragraphs, SInt32 length);
};

} // namespace toolbox::text
