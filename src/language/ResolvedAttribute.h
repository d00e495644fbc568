#pragma once
// The attribute a reference names, looked up by name once for each table of attributes it
// is asked in, while that table stays the same.

#include <string>

class Attribute;
class Node;
class Props;

class ResolvedAttribute {
public:
    explicit ResolvedAttribute(const std::string& name) : mName(name) {}
    // The note's document's attribute of the name, or the null attribute; the note has a
    // document.
    const Attribute* For(const Node* note);

private:
    std::string mName;
    const Props* mTable = nullptr;
    unsigned long long mGeneration = 0;
    const Attribute* mAttribute = nullptr;
};
