#include "export/codes/MarkupRandomLine.h"

#include "foundation/RandomIndex.h"
#include "foundation/UnicodeString.h"
#include "model/Node.h"

#include <vector>

bool MarkupRandomLine::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return designated != nullptr && designated->HasText();
}

std::string MarkupRandomLine::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* note = GetNode(node, tmpl, false);
    if (note == nullptr)
        return std::string();
    const std::string text = UnicodeString::MacRomanFromUTF8(note->GetText());
    // Lines end at each separator; the piece after the last one is a line when not empty.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == mSeparator) {
            lines.emplace_back(start, i - start);
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(start, text.size() - start);
    if (lines.empty())
        return std::string();
    // One draw chooses each line with the same chance.
    const auto& line = lines[std::size_t(RandomIndex::Of(long(lines.size()), RandomIndex::Draw()))];
    return text.substr(line.first, line.second);
}
