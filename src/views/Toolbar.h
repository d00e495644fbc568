#pragma once
// The floating tool window shared by every document: at most one exists, and the class-wide
// operations act on it, or do nothing when there is none.

class Node;

class Toolbar {
public:
    Toolbar(const Toolbar&) = delete;
    Toolbar& operator=(const Toolbar&) = delete;
    virtual ~Toolbar();

    // Tells the toolbar that the note (for null, the document) changed.
    static void Update(const Node* note);
    static void Hide();
    static void Show();
    // False when there is no toolbar.
    static bool ToolbarIsVisible();
    // Forgets the link being dragged through the toolbar.
    static void ClearTunnel();

    virtual void UpdateSelf(const Node* note) = 0;
    virtual void HideSelf() = 0;
    virtual void ShowSelf() = 0;
    virtual bool IsVisibleSelf() const = 0;
    // A toolbar that passes no links through has nothing to forget.
    virtual void ClearTunnelSelf() {}

protected:
    // The newest toolbar becomes the single one.
    Toolbar();

    static Toolbar* theToolbar;
};
