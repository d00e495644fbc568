/*
 * Turns the evaluated argument into an identifier, whether or not the template uses entities.
 */
#include "export/codes/MarkupIDEncode.h"

#include "foundation/ByteEncoder.h"

std::string MarkupIDEncode::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    return ByteEncoder::Identifier(Input(node, tmpl));
}
