#pragma once
// A reading path: the trail that the links of one type lay through a document, and the map
// of every path of a document. Links without a type form the untitled path.

#include <map>
#include <string>

class Hypertext;
class NodeVector;

class Path {
public:
    // Stands for the empty name wherever a name is shown or given.
    static const std::string untitled;

    explicit Path(const std::string& name) : mName(name) {}
    virtual ~Path() = default;

    virtual std::string Name() const { return mName.empty() ? untitled : mName; }
    virtual std::string ActualName() const { return mName; }
    virtual void SetName(const std::string& name) { mName = name == untitled ? "" : name; }
    virtual bool IsNamed(const std::string& name) const;
    // The notes the path's visible links join, in reading order, each once.
    virtual void NodesOnPath(Hypertext* document, NodeVector& out) const;

private:
    std::string mName;
};

// One path for every link type of a document, keyed by the type as the links hold it.
class PathMap : public std::map<std::string, Path*> {
public:
    PathMap() = default;
    PathMap(const PathMap&) = delete;
    PathMap& operator=(const PathMap&) = delete;
    virtual ~PathMap() { Erase(); }

    virtual void Erase();
    // Adds the paths of the document's link types that the map lacks.
    virtual void FromHypertext(Hypertext* document);
};
