/*
 * Passes what the inherited Input yields through the URL byte encoder.
 */
#include "export/codes/MarkupURLEncode.h"

#include "foundation/ByteEncoder.h"

std::string MarkupURLEncode::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    return ByteEncoder::URL(Input(node, tmpl));
}
