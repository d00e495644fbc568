#pragma once
// ^uppercase(text)^: the text with its ASCII small letters made capital.

#include "export/codes/MarkupFilter.h"
#include "foundation/Transformer.h"

class MarkupFilterUppercase : public MarkupFilter {
public:
    MarkupFilterUppercase(const std::string& name, const std::string& arguments)
        : MarkupFilter(name, arguments, std::make_unique<TransformerUpperCase>()) {}
};
