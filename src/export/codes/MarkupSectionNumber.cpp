/*
 * Writes the section number of the designated note, or nothing when there is none.
 */
#include "export/codes/MarkupSectionNumber.h"

#include "model/Node.h"

bool MarkupSectionNumber::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    // Truth depends on the note's name, not on its number: a nameless note is false.
    return designated != nullptr && !designated->Name().empty();
}

std::string MarkupSectionNumber::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return designated ? designated->GetSectionNumber() : std::string();
}
