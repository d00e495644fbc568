/*
 * Expands the macro named by the first item, then evaluates the result for the note.
 */
#include "export/codes/MarkupDo.h"

#include "hypertext/Hypertext.h"
#include "hypertext/Macro.h"
#include "model/Node.h"

std::string MarkupDo::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (mItems.size() == 0 || node == nullptr || node->GetHypertext() == nullptr)
        return {};
    Macro macro(node->GetHypertext()->GetMacro(mItems.at(0)));
    // Do receives the whole list, the macro's name included.
    return EvaluateArgument(macro.Do(mItems), node, tmpl);
}
