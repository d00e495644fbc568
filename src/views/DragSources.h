#pragma once
// What the program's own drags in progress answer, reached through the live-drag token that
// their four-byte flavour carries. A drag registers itself for as long as it runs.

#include "model/NodeVector.h"
#include "toolbox/display/DragReference.h"
#include "views/DragFlavors.h"

#include <string>

class Link;
class Node;

// A drag of notes out of a map.
class NodeDragSource {
public:
    static constexpr OSType kFlavor = kNodeDragFlavor;
    // The note under the mouse when the drag began.
    virtual Node* DraggedNode() const = 0;
    // The other dragged notes.
    virtual NodeVector AlsoDragged() const = 0;

protected:
    ~NodeDragSource() = default;
};

class LinkDragSource {
public:
    static constexpr OSType kFlavor = kLinkFlavor;
    virtual Link* GetLink() const = 0;

protected:
    ~LinkDragSource() = default;
};

class MacroDragSource {
public:
    static constexpr OSType kFlavor = kMacroFlavor;
    virtual std::string Name() const = 0;
    virtual std::string Value() const = 0;

protected:
    ~MacroDragSource() = default;
};

class ColumnDragSource {
public:
    static constexpr OSType kFlavor = kColumnFlavor;
    virtual std::string Name() const = 0;
    virtual SInt32 Value() const = 0;

protected:
    ~ColumnDragSource() = default;
};

// Keeps a drag source registered under its flavour for a scope; Bytes() is what the drag
// writes in that flavour.
template <typename Source> class StLiveDragSource : public toolbox::StLiveDrag {
public:
    explicit StLiveDragSource(Source& source)
        : toolbox::StLiveDrag(Source::kFlavor, static_cast<void*>(&source)) {}
};

// The live source a token stands for; null when none of that kind is live.
template <typename Source> Source* FindDragSource(UInt32 token) {
    return static_cast<Source*>(toolbox::DragReference::FindLive(Source::kFlavor, token));
}
