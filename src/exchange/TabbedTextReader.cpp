#include "exchange/TabbedTextReader.h"

#include "exchange/ImportWalk.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/sys/Memory.h"

#include <vector>

namespace {

// The line that starts at the position, a line feed just there skipped, up to the next
// carriage return, which is consumed. False at the end of the text and for a line longer
// than the limit.
bool NextLine(const std::string& text, std::size_t& position, std::size_t limit,
              std::string& line) {
    if (position < text.size() && text[position] == '\n')
        ++position;
    if (position >= text.size())
        return false;
    std::size_t end = text.find('\r', position);
    if (end == std::string::npos)
        end = text.size();
    if (end - position > limit)
        return false;
    line.assign(text, position, end - position);
    position = end + 1;
    return true;
}

} // namespace

TabbedTextReader::TabbedTextReader(Node* target, Node*) : mTarget(target) {}

int TabbedTextReader::ParseLine(const char* line, std::string& title) const {
    int depth = 0;
    while (line[depth] != '\0' && IsTab(line[depth]))
        ++depth;
    title.assign(line + depth);
    return depth;
}

bool TabbedTextReader::CanRead(const std::string& text) const {
    std::size_t position = 0;
    std::string line, title;
    int count = 0, indented = 0, base = 0, previous = 0;
    while (count < kLinesToJudge && NextLine(text, position, kLongestJudgedLine, line)) {
        const int depth = ParseLine(line.c_str(), title);
        if (count == 0)
            base = depth;
        else if (depth > previous + 1 || depth < base)
            return false;
        previous = depth;
        if (depth > 0)
            ++indented;
        ++count;
    }
    if (count < 7)
        return false;
    return indented > count / 3;
}

bool TabbedTextReader::CanRead(Handle text) const { return CanRead(HandleToString(text)); }

void TabbedTextReader::Parse(const std::string& text) {
    Hypertext* hypertext = mTarget ? mTarget->GetHypertext() : nullptr;
    if (!hypertext)
        return;
    Node* parent = mTarget;
    Node* previous = nullptr;
    int depth = 0;
    double y = 0.0;
    std::size_t position = 0;
    std::string line, title;
    while (NextLine(text, position, kLongestLine, line)) {
        const int lineDepth = ParseLine(line.c_str(), title);
        if (lineDepth == depth + 1 && previous) {
            parent = previous;
            previous = nullptr;
        } else if (lineDepth != depth && previous) {
            // Up one level per step; the notes never leave the target, however far the
            // depths written in the text lie from the levels made.
            for (int step = lineDepth; step < depth && parent != mTarget; ++step) {
                Node* father = parent->Father();
                if (!father || parent->IsRoot())
                    break;
                parent = father;
                previous = parent->YoungestSon();
            }
        }
        Node* note = hypertext->MakeNode(title, parent, previous, 0.0, y);
        depth = lineDepth;
        if (!note)
            continue;
        note->SetText(title);
        y += note->GetHeight();
        previous = note;
    }
    Cleanup(mTarget);
}

void TabbedTextReader::Parse(Handle text) { Parse(HandleToString(text)); }

void TabbedTextReader::Cleanup(Node* note) {
    if (!note || !note->HasChildren())
        return;
    // The containers are listed before any moves, since arranging reorders the children.
    std::vector<Node*> containers;
    std::vector<Node*> pending{note};
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        if (!n->HasChildren())
            continue;
        containers.push_back(n);
        std::vector<Node*> children;
        for (Node* child = n->Son(); child; child = child->Brother())
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    for (Node* container : containers)
        ImportWalk::Arrange(container);
}
