#pragma once
// The base set of document windows: finds or makes the view of a kind for a note, and the
// named operations that open each kind of window.

#include "hypertext/Views.h"

class FablegroveViews : public Views {
public:
    using Views::Views;

    virtual bool HasView(HypertextView* view) const;

    // Each answers the view found or made, or null; unless said otherwise, null when views
    // are not allowed, and a null note stands for the root.
    virtual HypertextView* Outline(Node* note, bool show);
    virtual HypertextView* Treemap(Node* note);
    virtual HypertextView* Map(Node* note);
    // Shows the note in the map of its container.
    virtual HypertextView* MapFor(Node* note);
    virtual HypertextView* Chart(Node* note);
    // Null for a null note and for the root.
    virtual HypertextView* Roadmap(Node* note);
    virtual HypertextView* GetInfo(Node* note);
    // Null for a null note.
    virtual HypertextView* LinkView(Node* note);
    // The document's, for no note.
    virtual HypertextView* DocInfoView(Node* note);
    // These three take the note as it is, null included.
    virtual HypertextView* LocateView(Node* note);
    virtual HypertextView* KeywordView(Node* note);
    virtual HypertextView* PathView(Node* note);
    // These take the note as it is and open even when views are not allowed.
    virtual HypertextView* TextSpace(Node* note);
    // The similar-notes palette, the link-neighbourhood window and the statistics window:
    // the open one of the document, else a new one, sent to the note. The factories make
    // none of these kinds.
    virtual HypertextView* LynxView(Node* note);
    virtual HypertextView* CloudView(Node* note);
    virtual HypertextView* IrisView(Node* note);
    virtual HypertextView* StudyView(Node* note);
    // Shows the note in the main window; modes 0 to 3 make it in outline, chart, map or
    // note mode when none is open.
    virtual HypertextView* MultiMapFor(Node* note, int mode);
    virtual HypertextView* WispNoter(Node* note);
    virtual HypertextView* HTMLView(Node* note);
    virtual HypertextView* SmoothTextView(Node* note);

    // The open view of the kind for the note, brought to the front, or a new window of the
    // kind; null for a kind this set does not make. The base set ignores `force`.
    virtual HypertextView* ViewFactory(int kind, Node* note, bool force);
    // Opens the text of a note (of an alias, its original): in the text window already open
    // unless windows are kept open, else in a new one. Null for none and for the root.
    virtual HypertextView* CreateTextSpace(Hypertext* hypertext, Node* note,
                                           HypertextDoc* document);
    virtual HypertextView* DoCreateTextSpace(Hypertext* hypertext, Node* note,
                                             HypertextDoc* document);

protected:
    // The root for a null note.
    Node* OrRoot(Node* note) const;
    // The note's container; the root stands for itself.
    Node* Container(Node* note) const;
    // Selects the note and scrolls the view to it.
    void ShowIn(HypertextView* view, Node* note);
    // The open window of the kind sent to the note, or a new one made for it.
    HypertextView* FindOrMake(int kind, Node* note);
};
