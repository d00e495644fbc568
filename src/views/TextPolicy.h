#pragma once
// How note text looks in a document window and whether it can be edited there: link and text
// colours, margins, paragraph spacing and picture magnification, read from the window's
// preferences (with the defaults below when it has none) and from the note.

#include "model/TextSpan.h"
#include "platform/PColor.h"

class HypertextView;
class Node;
class Prefs;

class TextPolicy {
public:
    // Margins are the note's numbers times this many pixels.
    static constexpr long kMarginUnit = 9;

    explicit TextPolicy(HypertextView* view) : mView(view) {}
    TextPolicy(const TextPolicy&) = delete;
    TextPolicy& operator=(const TextPolicy&) = delete;
    virtual ~TextPolicy() = default;

    virtual const Prefs* GetPreferences() const;
    virtual PColor TextLinkColor() const;
    virtual PColor VisitedLinkColor() const;
    virtual PColor ActiveLinkColor() const;
    // The shown note's text colour; without a note, the preference.
    virtual PColor TextColor() const;
    virtual bool MagnifyPictures() const;
    virtual bool AlwaysShowColoredTextLinks() const;
    virtual bool ShowLinkFrames() const;
    // In pixels; the right margin is negative, an inset from the right edge. 0 for null.
    virtual long LeftMargin(const Node* note) const;
    virtual long RightMargin(const Node* note) const;
    virtual long Spacing(const Node* note) const;
    // The selection of the window's text pane; an empty span at 0 without one.
    virtual TextSpan GetTextSelection() const;
    virtual bool CanEditContent() const { return true; }

protected:
    HypertextView* GetView() const { return mView; }

private:
    HypertextView* mView; // not owned
};
