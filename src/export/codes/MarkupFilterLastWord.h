#pragma once
// ^lastword(text)^: the last white-space delimited word of the text.

#include "export/codes/MarkupFilter.h"
#include "foundation/Transformer.h"

class MarkupFilterLastWord : public MarkupFilter {
public:
    MarkupFilterLastWord(const std::string& name, const std::string& arguments)
        : MarkupFilter(name, arguments, std::make_unique<TransformerLastWord>()) {}
};
