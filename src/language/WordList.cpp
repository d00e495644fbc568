/*
 * Both sources pass through FromStream; FromFile clears the list first while For adds to it, so a
 * caller who wants both must call FromFile before For.
 */
#include "language/WordList.h"

#include "foundation/CharacterClass.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"

#include <fstream>
#include <sstream>

void WordList::FromFile(SFile& file) {
    clear();
    std::ifstream in(file.UnixPath());
    if (in)
        FromStream(in);
}

void WordList::For(Hypertext* document) {
    const Node* note = document ? document->FindNodeNamed("stoplist") : nullptr;
    if (!note)
        return;
    std::istringstream in(note->GetText());
    FromStream(in);
}

std::string WordList::Filter(const std::string& word) const {
    std::string lower = word;
    for (char& c : lower)
        c = char(ascii::ToLower(c));
    return lower;
}

void WordList::FromStream(std::istream& in) {
    std::string word;
    // Has compares exactly, so words go in lower-cased: "The" and "the" become one entry.
    while (in >> word)
        insert(Filter(word));
}
