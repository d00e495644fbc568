/*
 * Evaluates the depth expression for the note and repeats the indent text that many times.
 */
#include "export/codes/MarkupIndent.h"

#include "language/Action.h"
#include "model/Node.h"

#include <cstdlib>

MarkupIndent::MarkupIndent(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    if (mItems.size() >= 1)
        mIndent = TrimQuotes(mItems.at(0));
    if (mItems.size() >= 2)
        mDepth = TrimQuotes(mItems.at(1));
}

std::string MarkupIndent::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return std::string();
    const std::string result = Action::Evaluate(const_cast<Node*>(node), mDepth);
    // Only the leading whole number counts: "3.7" gives 3, and a result without a number gives 0.
    long depth = std::strtol(result.c_str(), nullptr, 10);
    // A depth out of range is dropped, not clamped: 101 writes no indent at all, just as -1 does.
    if (depth < 0 || depth > kDeepest)
        depth = 0;
    std::string out;
    for (long i = 0; i < depth; ++i)
        out += mIndent;
    return out;
}
