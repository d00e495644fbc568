#pragma once
// ^capitalize(text)^: each word of the text with a capital first letter, the words
// joined by single blanks.

#include "export/codes/MarkupFilter.h"
#include "foundation/Transformer.h"

class MarkupFilterCapitalize : public MarkupFilter {
public:
    MarkupFilterCapitalize(const std::string& name, const std::string& arguments)
        : MarkupFilter(name, arguments, std::make_unique<TransformerCapitalize>()) {}
};
