#pragma once
// The makers of document windows by view kind. Each window subsystem registers the makers of
// its windows; the view factories make every window through them, so that the document
// model does not depend on the window classes.

#include <functional>

class Hypertext;
class HypertextDoc;
class HypertextView;
class Node;

class WindowMakers {
public:
    // Opens a window of the kind on the note for the document; answers the window's view.
    using Maker = std::function<HypertextView*(Hypertext*, Node*, HypertextDoc*)>;

    // Some kinds have two windows: the base set's, and the application's own (its find,
    // info, links and document info windows). The application's main window in its four
    // modes and its palettes are the application's too; a tips document opens its notes
    // (kind 5) in tip windows.
    enum class Set { kBase, kApplication, kTips };

    // Replaces the maker registered for the kind, if any; an empty maker removes it.
    static void Register(Set set, int kind, Maker maker);
    static void Remove(Set set, int kind);
    static bool Has(Set set, int kind);
    // The view of the window made; null when no maker is registered for the kind.
    static HypertextView* Make(Set set, int kind, Hypertext* hypertext, Node* note,
                               HypertextDoc* document);
};
