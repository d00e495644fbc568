#pragma once
// Names a note relative to another: a designator word ("parent", "nextSibling", "original"),
// a "/"-separated path of note names, or an expression when the text starts with "$" or a
// quote. Resolution never throws; every miss answers none.

#include <string>
#include <vector>

class Node;

class HTPath {
public:
    HTPath(const std::string& text, bool exportableOnly);
    virtual ~HTPath();

    virtual Node* Get(const Node* note) const;
    virtual Node* Get(Node* note) const { return Get(static_cast<const Node*>(note)); }
    // Like Get, but makes the notes of a path that do not exist yet, through undoable
    // creations posted to the document.
    virtual Node* Create(Node* note) const;
    // Makes a child of the given name as Create makes each missing step, at the end of the
    // parent's children, and names it so should its making have named it otherwise
    // (`renamed` tells); the note made, or none when the parent refuses it.
    static Node* MakeChild(Node* parent, const std::string& name, bool* renamed = nullptr);
    virtual void Parse(const std::string& text);
    virtual Node* Next(const Node* note) const;
    virtual Node* Previous(const Node* note) const;
    virtual Node* NextSibling(const Node* note) const;
    virtual Node* PrevSibling(const Node* note) const;
    // "." is the note, ".." its father, else the first child of exactly that name.
    virtual Node* FindChildNamed(const Node* note, const std::string& name) const;
    virtual Node* ParsePath(const Node* note, const std::string& path) const;
    virtual bool IsExpression(const std::string& text) const;
    virtual std::string Evaluate(const Node* note, const std::string& text) const;

    // Whether the text is one of the designator words ("parent", "this", "nextSibling" ...)
    // rather than a name.
    static bool IsWord(const std::string& text);
    // Every designator word, in order.
    static std::vector<std::string> Words();

    const std::string& Path() const { return mPath; }
    const std::string& Argument() const { return mArgument; }
    bool ExportableOnly() const { return mExportableOnly; }

private:
    Node* Resolve(const Node* note, const std::string& path) const;
    // The first step that exports, or any first step without the exportable-only rule.
    Node* Step(const Node* start, Node* (*step)(const Node*), bool insideStart) const;

    std::string mPath;
    std::string mArgument;
    bool mExportableOnly;
};
