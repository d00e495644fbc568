#pragma once
// ^firstword(text)^: the first white-space delimited word of the text.

#include "export/codes/MarkupFilter.h"
#include "foundation/Transformer.h"

class MarkupFilterFirstWord : public MarkupFilter {
public:
    MarkupFilterFirstWord(const std::string& name, const std::string& arguments)
        : MarkupFilter(name, arguments, std::make_unique<TransformerFirstWord>()) {}
};
