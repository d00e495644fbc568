#pragma once
// What going to a note, and the note viewed, mean in each mode of the lite window: a small
// strategy the window swaps as its mode changes.

class HypertextView;
class Node;
class WispMapView;

class ViewPolicy {
public:
    explicit ViewPolicy(HypertextView* view) : mView(view) {}
    ViewPolicy(const ViewPolicy&) = delete;
    ViewPolicy& operator=(const ViewPolicy&) = delete;
    virtual ~ViewPolicy() = default;

    virtual void GoTo(Node*, long /*offset*/) {}
    // The view's parent note.
    virtual Node* Viewing() const;

protected:
    HypertextView* mView; // not owned
};

// Map mode: the map window's go-to.
class MapViewPolicy : public ViewPolicy {
public:
    using ViewPolicy::ViewPolicy;
    void GoTo(Node* note, long offset) override;
};

// Chart and outline modes: the tree's go-to, selecting the note where it stands.
class HMapViewPolicy : public ViewPolicy {
public:
    using ViewPolicy::ViewPolicy;
    void GoTo(Node* note, long offset) override;
};

// Note mode: the viewed note is written back, and the note's text is loaded in its place.
class TextViewPolicy : public ViewPolicy {
public:
    explicit TextViewPolicy(WispMapView* view);
    void GoTo(Node* note, long offset) override;
    // The note whose text the window holds.
    Node* Viewing() const override;

private:
    WispMapView* mWisp; // not owned; the same window as the view
};
