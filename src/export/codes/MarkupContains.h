#pragma once
// ^contains(a, pattern)^: whether the regular expression, case counting, matches somewhere
// in value a. A pattern that is no regular expression, or one too costly to match, raises
// the library's error, which ends the export. The compiled pattern is kept while its text
// stays the same.

#include "export/codes/MarkupWithArgumentList.h"

#include <boost/regex.hpp>

#include <optional>

class MarkupContains : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;

private:
    const boost::regex& Compiled(const std::string& pattern);

    std::string mPattern;
    std::optional<boost::regex> mCompiled;
};
