/*
 * Renders a chosen note through a template into a string that becomes this code's value.
 * ExportValue picks the note, turns away circular or too deep inclusion, records the inclusion,
 * and only then loads and runs the template.
 */
#include "export/codes/MarkupInclude.h"

#include "export/ExportTemplate.h"
#include "export/codes/StExportable.h"
#include "model/Node.h"

#include <sstream>

MarkupInclude::MarkupInclude(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    if (mItems.size() < 2) {
        mDesignator = mArguments;
    } else {
        mDesignator = mItems.at(0);
        mTemplateName = TrimQuotes(mItems.at(1));
    }
}

Node* MarkupInclude::ChosenNode(const Node* node, const ExportTemplate* tmpl) const {
    return GetNodeNamed(node, mDesignator, tmpl, true);
}

// Names the template that holds the code, not the included one, which is not yet loaded when this
// text is needed.
std::string MarkupInclude::CircularText(const ExportTemplate* tmpl) const {
    return "<^include(" + mDesignator + "," + tmpl->GetName() + "):: circular include>";
}

std::string MarkupInclude::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    Node* chosen = ChosenNode(node, tmpl);
    if (chosen == nullptr || !chosen->CanBeExported())
        return {};
    // Templates including one another through different notes end where the stack still
    // holds, as a note including itself ends after its hundredth inclusion.
    if (AlreadyIncluded(chosen, tmpl) ||
        ExportTemplate::RenderingDepth() >= ExportTemplate::kRenderingLimit)
        return CircularText(tmpl);
    // Recorded before the export starts, so that inclusions nested inside it can be checked
    // against this one.
    Including(chosen, tmpl);
    std::unique_ptr<ExportTemplate> loaded = LoadExportTemplate(mTemplateName, chosen, node, tmpl);
    // Not used by name again: it is built before the export and lives until the method returns, so
    // its lifetime spans the rendering.
    StExportable exportable(chosen);
    std::ostringstream out;
    // A failed load puts a message into the output and lets the rest of the page go on.
    if (loaded && loaded->IsValid())
        loaded->Export(out, chosen, tmpl->ForFile(), nullptr);
    else
        out << "^include(" << mDesignator << "," << mTemplateName
            << ")::<template not found, or template includes itself>";
    return out.str();
}
