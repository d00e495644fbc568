/*
 * Searches the first evaluated value for the second as a pattern; fewer than two arguments give
 * false.
 */
#include "export/codes/MarkupContains.h"

bool MarkupContains::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (mChildren.size() < 2)
        return false;
    const std::string text = mChildren[0]->ExportValue(node, tmpl);
    return boost::regex_search(text, Compiled(mChildren[1]->ExportValue(node, tmpl)));
}

const boost::regex& MarkupContains::Compiled(const std::string& pattern) {
    if (!mCompiled || pattern != mPattern) {
        mCompiled.reset();
        mCompiled.emplace(pattern);
        // Stored only after compiling succeeds, so a failed pattern is never taken as cached.
        mPattern = pattern;
    }
    return *mCompiled;
}
