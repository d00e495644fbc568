#pragma once
// ^linkto(designator)^, ^linkto(designator, text)^, ^linkto(designator, text, class)^: a link
// element to the designated note, its text evaluated for the current note and the note's name
// when it comes out empty.

#include "export/codes/MarkupNodeRelative.h"

class MarkupLinkTo : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

private:
    // The item, unquoted and evaluated for the note; empty when there is none.
    std::string Evaluated(int index, const Node* node, const ExportTemplate* tmpl) const;
};
