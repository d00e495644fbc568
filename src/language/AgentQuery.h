#pragma once
// A query text bound to a document: parsed once, it tells whether one note satisfies it and
// collects every note of the document that does. Under its truth test "never" is true.

#include <memory>
#include <string>
#include <vector>

class AAValue;
class Hypertext;
class Node;
class NodeVector;

class AgentQuery {
public:
    // Parses nothing yet.
    AgentQuery(Hypertext* document, Node* owner, const std::string& text, bool caseSensitive);
    AgentQuery(const AgentQuery&) = delete;
    AgentQuery& operator=(const AgentQuery&) = delete;
    virtual ~AgentQuery();

    virtual bool IsValid();
    // Raises 'asrt' for a null note; never true for the owner.
    virtual bool Eval(const Node* note, std::vector<std::string>& groups);
    // Appends the matching notes, never aliases or the root, in the document's order, and
    // answers how many the list then holds. Raises 'asrt' without a document.
    virtual int Search(NodeVector& found);
    virtual std::string Token() { return std::string(); }
    // A query without an owner belongs to the document's root.
    virtual AAValue* Parse();
    virtual AAValue* Reparse();

private:
    std::string mText;
    bool mValid = true;
    std::unique_ptr<AAValue> mExpression;
    Hypertext* mDocument; // not owned
    Node* mOwner;         // not owned
    bool mCaseSensitive;
};
