/*
 * Escapes the input in a single pass, so the ampersands it writes are not escaped again.
 */
#include "export/codes/MarkupOPMLEncode.h"

std::string MarkupOPMLEncode::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const std::string input = Input(node, tmpl);
    std::string out;
    // An eighth extra leaves room for some escapes, 90 bytes for an input of 80; the string still
    // grows when more is needed.
    out.reserve(input.size() + input.size() / 8);
    for (const char c : input) {
        switch (c) {
        // Each character is replaced on its own, so a CR LF pair gives two references.
        case '\r':
        case '\n':
            out += "&#10;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}
