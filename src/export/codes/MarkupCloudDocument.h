#pragma once
// ^documentcloud(most words)^: the cloud of the whole document's words, from the profile
// the document keeps up to date.

#include "export/codes/MarkupCloud.h"

class MarkupCloudDocument : public MarkupCloud {
public:
    using MarkupCloud::MarkupCloud;
    int GetMaxWords() const override;
    std::vector<WordRecord> CommonWords(const Node* node, const ExportTemplate* tmpl,
                                        int maxWords) override;
};
