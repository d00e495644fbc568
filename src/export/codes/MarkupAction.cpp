/*
 * Runs the argument text as an AgentAction on the note; the effect is on the note, and the
 * exported text is empty.
 */
#include "export/codes/MarkupAction.h"

#include "language/Action.h"
#include "model/Node.h"

#include <vector>

std::string MarkupAction::ExportValue(const Node* node, const ExportTemplate*) {
    if (mArguments.empty() || node == nullptr)
        return {};
    AgentAction action(node->GetHypertext(), mArguments);
    std::vector<std::string> groups;
    action.Apply(const_cast<Node*>(node), groups);
    return {};
}
