#include "foundation/LineBreaks.h"

std::string LineBreaks::ToReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n')
            out += c;
        else if (i == 0 || text[i - 1] != '\r')
            out += '\r';
    }
    return out;
}
