/*
 * Sums the profiles of a note and its descendants into a temporary one, then picks the common
 * words from the total.
 */
#include "export/codes/MarkupCloudSection.h"

#include "language/Lynx.h"
#include "language/WordRecord.h"
#include "model/Node.h"

std::vector<WordRecord> MarkupCloudSection::CommonWords(const Node* node,
                                                        const ExportTemplate* tmpl, int maxWords) {
    const Node* designated = GetNode(node, tmpl, false);
    if (designated == nullptr)
        return {};
    InitializeStopList(designated->GetHypertext());
    Lynx section;
    section.Add(designated->GetLynx());
    const Node* end = designated->AfterDescendants();
    // The walk stops at the first note after the section, or at null when nothing follows it.
    for (const Node* inside = designated->Son(); inside != nullptr && inside != end;
         inside = inside->Next())
        section.Add(inside->GetLynx());
    return section.CommonWords(maxWords, mStopList);
}
