#pragma once
// A pane that lives in a map holder beside the map: the note half of the lite window. The
// window reaches it only through these operations, so the window works, and shows no note,
// while it has none.

class FgvWTextView;
class HypertextView;
class MapHolder;
class Node;
class TextDisplay;

class AbstractMapPane {
public:
    virtual ~AbstractMapPane() = default;

    // Binds the pane to its window; called once, as the window finishes creation.
    virtual void SetView(HypertextView* view, MapHolder* holder) = 0;

    // The window is about to hide or show the pane.
    virtual void AboutToHide() = 0;
    virtual void AboutToShow() = 0;
    // Shows the note's header and lists; none leaves them empty.
    virtual void For(Node* note) = 0;
    // The note is the one shown, or listed beside it.
    virtual bool Has(const Node* note) const = 0;
    // The title and badge again from the shown note.
    virtual void DoRedraw() = 0;
    // Arranges the pane and has the holder place the text.
    virtual void AdjustPanePositions() = 0;
    virtual void SelectTypingPane() = 0;
    virtual void DoSwitchPanes() = 0;
    // The note text pane inside; none when the pane has none.
    virtual FgvWTextView* GetFgvWTextView() const = 0;
    virtual TextDisplay* GetTextPane() const = 0;
};
