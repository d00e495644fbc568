#pragma once
// The window that shows one tip of the tips document: a note text window placed where the
// user last left a tip window, at the size stored with the tip, which never records its
// place in the tip itself.

#include "text/TextSpace.h"

class Hypertext;
class LCommander;
class Node;

class TipWindow : public TextSpace {
public:
    static constexpr ClassIDT class_ID = FourCC("TipW");
    static constexpr ResIDT kWindowID = 227;

    using TextSpace::TextSpace;

    // Makes the window known to window resources and the maker of the tips set's note text
    // windows.
    static void Register();
    // The window showing the note; 'nilP' for no note, or a resource that makes none.
    static TipWindow* CreateTip(Hypertext* hypertext, Node* note, LCommander* commander);

    // The note's stored rectangle, its size kept, moved to "TipWindowX", "TipWindowY".
    Rect GetWindowPositionFor(Node* note) const override;
    // True: a tip is shown at its own size; and nothing is stored in the note.
    bool RememberWindowPosition() const override { return true; }
    void RememberWindowPosition(Node*) override {}
    bool IsTip() const override { return true; }
};
