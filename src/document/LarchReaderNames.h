#pragma once
// The definitions a reader's notes name their values by, remembered from note to note: the
// notes of a document mostly give the same names in the same order, so each value's name is
// compared with the name given in its place in the note before, and looked up only when it
// differs. What is remembered holds while the document's definitions keep their names.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class Attribute;
class Node;
class Props;

class LarchReaderNames {
public:
    // The definition of the name as the note looks it up, the name given in that place.
    Attribute* Get(const Node* note, const std::string& name, std::size_t place);

private:
    std::vector<std::pair<std::string, Attribute*>> mNamed;
    const Props* mProps = nullptr;
    unsigned long long mGeneration = 0;
};
