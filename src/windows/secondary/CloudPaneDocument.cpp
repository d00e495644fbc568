/*
 * Takes the common words from the Lynx profile of the viewer's whole hypertext; with no hypertext
 * or no profile the list is empty and the cloud has no words.
 */
#include "windows/secondary/CloudPaneDocument.h"

#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "language/WordList.h"
#include "views/HypertextView.h"

void CloudPaneDocument::RegisterClass() { RegisterCloudPaneClass<CloudPaneDocument>(); }

std::vector<WordRecord> CloudPaneDocument::ComputeWords() {
    Hypertext* document = RequireViewer()->GetHypertext();
    const Lynx* profile = document ? document->GetLynx() : nullptr;
    return profile ? profile->CommonWords(kWordLimit, StopList()) : std::vector<WordRecord>();
}
