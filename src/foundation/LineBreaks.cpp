/*
 * Copies the text once into a new string in either direction, so the caller's text is never
 * altered.
 */
#include "foundation/LineBreaks.h"

#include <cstring>

std::string LineBreaks::ToReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The runs between line feeds go over whole.
    std::size_t from = 0;
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, '\n', text.size() - from);
        const std::size_t at =
            found ? std::size_t(static_cast<const char*>(found) - text.data()) : text.size();
        out.append(text.data() + from, at - from);
        if (at == text.size())
            break;
        // The run just copied already ends in the CR of a CR LF pair, so "a\r\nb" gets no second
        // one and becomes "a\rb".
        if (at == 0 || text[at - 1] != '\r')
            out += '\r';
        from = at + 1;
    }
    return out;
}

std::string LineBreaks::ToLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        // Steps over the LF of a pair, which would otherwise make a second break.
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}
