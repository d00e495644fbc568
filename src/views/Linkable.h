#pragma once
// A window that can take the far end of a link dragged from another window. A window that
// tracks no links answers false and makes none.

class Node;

class Linkable {
public:
    virtual bool TrackingLink() const { return false; }
    // Makes a link from the note to what lies under the dragged end in this window.
    virtual void MakeLink(Node*) {}
    virtual void BeginLinkTracking() {}
    virtual void EndLinkTracking() {}

protected:
    ~Linkable() = default;
};
