/*
 * Escapes byte by byte, so a"b becomes a\"b.
 */
#include "export/codes/MarkupBackslashEncode.h"

std::string MarkupBackslashEncode::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const std::string input = Input(node, tmpl);
    std::string out;
    // Room for one escape in eight bytes; more only makes the string grow.
    out.reserve(input.size() + input.size() / 8);
    for (const char c : input) {
        if (c == '\'' || c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}
