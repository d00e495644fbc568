/*
 * Works out the order of notes along a path from its links, and fills a map that owns one Path
 * object per link name. NodesOnPath places the ends of each link next to ends already placed, so
 * the outcome depends on the order in which the links arrive.
 */
#include "model/Path.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <list>

const std::string Path::untitled = "<untitled>";

bool Path::IsNamed(const std::string& name) const {
    if (name == untitled)
        return mName.empty();
    return mName == name;
}

void Path::NodesOnPath(Hypertext* document, NodeVector& out) const {
    // A list, because inserting leaves the source and dest iterators valid. Links B to C, then A
    // to B, then A to D build B C, then A B C, then A D B C.
    std::list<Node*> order;
    if (document && document->Links()) {
        const LinkBundle links = document->Links()->LinksOnPath(this, false);
        auto find = [&order](const Linked* end) {
            return std::find_if(order.begin(), order.end(), [end](const Node* n) {
                return static_cast<const Linked*>(n) == end;
            });
        };
        for (const Link* link : links) {
            const auto source = find(link->Source());
            const auto dest = find(link->Dest());
            const bool hasSource = source != order.end();
            const bool hasDest = dest != order.end();
            // An end that is not a note puts nothing on the path.
            if (!hasSource && link->SourceNode())
                order.insert(hasDest ? dest : order.end(), link->SourceNode());
            if (!hasDest && link->DestNode())
                order.insert(hasSource ? std::next(source) : order.end(), link->DestNode());
        }
    }
    out.clear();
    for (Node* note : order)
        out.Add(note);
}

void PathMap::Erase() {
    for (auto& [name, path] : *this)
        delete path;
    clear();
}

void PathMap::FromHypertext(Hypertext* document) {
    ThrowIfNil_(document);
    for (const Link* link : document->Links()->All()) {
        const std::string name = link->Name();
        // Looking first keeps existing Path objects and avoids allocating one that emplace would
        // refuse and nothing would delete.
        if (find(name) == end())
            emplace(name, new Path(name));
    }
}
