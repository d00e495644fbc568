/*
 * Gathers a note and its descendants, has their words counted together and only then strikes out
 * the stop words, so fewer words than were counted may remain.
 */
#include "windows/secondary/CloudPaneSection.h"

#include "language/WordList.h"
#include "model/Node.h"
#include "views/HypertextView.h"

void CloudPaneSection::RegisterClass() { RegisterCloudPaneClass<CloudPaneSection>(); }

const Node* CloudPaneSection::FontNote() const {
    return GetViewer() ? GetViewer()->GetParentNode() : nullptr;
}

std::vector<WordRecord> CloudPaneSection::ComputeWords() {
    const Node* top = RequireViewer()->GetParentNode();
    if (top == nullptr)
        return {};
    // The note and every note after it in outline order while it lies inside the note.
    std::vector<const Node*> section{top};
    // With B and C inside A and D after them, the walk takes A, B, C and stops at D; the null test
    // ends it when nothing follows.
    const Node* end = top->AfterDescendants();
    for (const Node* inside = top->Son(); inside != nullptr && inside != end;
         inside = inside->Next())
        section.push_back(inside);
    std::vector<WordRecord> words = CommonWordsOf(section);
    DoStopList(words, StopList());
    return words;
}
