#pragma once
// ^sectioncloud^, with an optional designator and most words: the cloud of a note's words
// together with those of every note inside it, summed afresh on each evaluation.

#include "export/codes/MarkupCloud.h"

class MarkupCloudSection : public MarkupCloud {
public:
    using MarkupCloud::MarkupCloud;
    std::vector<WordRecord> CommonWords(const Node* node, const ExportTemplate* tmpl,
                                        int maxWords) override;
};
