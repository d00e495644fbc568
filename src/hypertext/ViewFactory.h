#pragma once
// The two-way table of view-kind names and numbers, by which stored documents name their
// windows, and the entry point that makes the view of a kind through a document's factory.

#include <map>
#include <string>

class Hypertext;
class HypertextView;
class Node;

class ViewFactory {
public:
    // The named kinds.
    ViewFactory();

    void Add(const std::string& name, int kind);
    // The kind's name, or the empty string.
    std::string Get(int kind) const;
    // The kind of that name (compared exactly), or 0.
    int Get(const std::string& name) const;
    static std::string GetKind(int kind);

    // The view the hypertext's view factory finds or makes, or null.
    static HypertextView* Create(Hypertext* hypertext, int kind, Node* note, bool force);
    // An unknown name asks for kind 0, which makes nothing.
    static HypertextView* Create(Hypertext* hypertext, const std::string& name, Node* note,
                                 bool force);

    static ViewFactory TheViewFactory;

private:
    std::map<int, std::string> mNames;
    std::map<std::string, int> mKinds;
};
