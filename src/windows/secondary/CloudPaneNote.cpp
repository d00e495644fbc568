/*
 * Takes the common words from the profile of the viewer's parent node; with no node or no profile
 * the list is empty.
 */
#include "windows/secondary/CloudPaneNote.h"

#include "language/Lynx.h"
#include "language/WordList.h"
#include "model/Node.h"
#include "views/HypertextView.h"

void CloudPaneNote::RegisterClass() { RegisterCloudPaneClass<CloudPaneNote>(); }

// Tests for a viewer itself, so it can be asked before one is installed; ComputeWords goes through
// RequireViewer.
const Node* CloudPaneNote::FontNote() const {
    return GetViewer() ? GetViewer()->GetParentNode() : nullptr;
}

std::vector<WordRecord> CloudPaneNote::ComputeWords() {
    const Node* note = RequireViewer()->GetParentNode();
    const Lynx* profile = note ? note->GetLynx() : nullptr;
    return profile ? profile->CommonWords(kWordLimit, StopList()) : std::vector<WordRecord>();
}
