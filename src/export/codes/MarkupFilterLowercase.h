#pragma once
// ^lowercase(text)^: the text with its ASCII capitals made small.

#include "export/codes/MarkupFilter.h"
#include "foundation/Transformer.h"

class MarkupFilterLowercase : public MarkupFilter {
public:
    MarkupFilterLowercase(const std::string& name, const std::string& arguments)
        : MarkupFilter(name, arguments, std::make_unique<TransformerLowerCase>()) {}
};
