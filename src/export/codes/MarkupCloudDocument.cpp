/*
 * Replaces only the source of the words; sizing and writing stay with MarkupCloud.
 */
#include "export/codes/MarkupCloudDocument.h"

#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "language/WordRecord.h"
#include "model/Node.h"

// The word limit is the first item here, not the second as in ^cloud^.
int MarkupCloudDocument::GetMaxWords() const { return MaxWordsIn(0); }

std::vector<WordRecord> MarkupCloudDocument::CommonWords(const Node* node, const ExportTemplate*,
                                                         int maxWords) {
    Hypertext* document = node ? node->GetHypertext() : nullptr;
    const Lynx* profile = document ? document->GetLynx() : nullptr;
    if (profile == nullptr)
        return {};
    // The stop list must be filled before the profile is asked.
    InitializeStopList(document);
    return profile->CommonWords(maxWords, mStopList);
}
