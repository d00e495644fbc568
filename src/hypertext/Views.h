#pragma once
// A document's view policy: finds the open view of a kind for a note; its subclasses make
// the views.

class Hypertext;
class HypertextDoc;
class HypertextView;
class Node;

class Views {
public:
    // The view kinds: the number each document window reports as its type.
    enum Kind : int {
        kMap = 1,
        kChart = 2,
        kOutline = 3,
        kTreemap = 4,
        kText = 5,
        kFind = 7,
        kHistory = 8,
        kRoadmap = 9,
        kInfo = 10,
        kLinks = 11,
        kDocInfo = 12,
        kLocate = 13,
        kKeywords = 14,
        kPaths = 15,
        kQuickStamp = 201,
        kAttributePalette = 202,
        kExplorer = 203,
        kHTML = 204,
        kSmoothText = 205,
        kNetStatus = 206,
        kLynx = 207,
        kCloud = 208,
        kIris = 209,
        kUpdateNotice = 210,
        kInspector = 211,
        kWispMap = 212,
        kWispChart = 213,
        kWispOutline = 214,
        kWispNote = 215,
        kWispNoter = 216,
        kStatistics = 217,
        // Stored window records only: a note text window.
        kStoredText = 218,
    };

    explicit Views(Hypertext* hypertext) : mHypertext(hypertext) {}
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;
    virtual ~Views() = default;

    // Whether the document's preferences allow views ("AllowViews").
    virtual bool AllowViews() const;
    virtual Node* Root() const;
    // The document's open view of the kind for the note, or null.
    virtual HypertextView* FindView(int kind, const Node* note);
    // FindView, and the window of the view found comes to the front.
    virtual HypertextView* ViewFor(int kind, const Node* note);
    virtual HypertextDoc* GetDocument() const;
    // Whether the window is still open on the document.
    virtual bool HasView(HypertextView* view) const;
    // The open window that holds the note's text as it is typed: its note window, else the
    // explorer while it shows the note; none otherwise.
    virtual HypertextView* TextWindowOf(const Node* note);
    // The words of the note's text as that window holds it, typing included; false without
    // one, the stored text then being all there is.
    virtual bool TypedWordCount(const Node* note, long& words);

protected:
    Hypertext* mHypertext; // not owned: the model owns its view policy
};
