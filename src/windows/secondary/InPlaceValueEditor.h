#pragma once
// The small pane that shows and edits one attribute value of one note inside a table row,
// its face chosen by the attribute's type. It commits nothing itself but a picked colour: it
// broadcasts msg_ValueChanged, with itself as parameter, for its owner to decide.
//
// The owner's side is declared here; the editor class registers the maker that Create uses.
// Until one is registered Create makes none, and a table shows its values without editors.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <functional>
#include <string>

class Attribute;
class LCommander;
class Node;
class SFont;

// A value host or check box changed its value (the editor passes it on with itself).
constexpr MessageT msg_ValueChanged = 1215;
// The view-in-browser button was pressed.
constexpr MessageT msg_ViewInBrowser = 1260;

class InPlaceValueEditor : public LView, public LListener, public LBroadcaster {
public:
    // The window resource the editor's panes are made from.
    static constexpr ResIDT kResourceID = 1215;

    using Maker = std::function<InPlaceValueEditor*(LView* container, const Rect& frame,
                                                    ResIDT resource, LCommander* commander)>;
    // The maker that Create calls; an empty one takes it away.
    static void SetMaker(Maker maker);
    // Makes an editor inside the container over the frame (the container's local
    // coordinates), its panes commanded by the commander; the container owns it. None while
    // no maker is registered.
    static InPlaceValueEditor* Create(LView* container, const Rect& frame, ResIDT resource,
                                      LCommander* commander);

    using LView::LView;

    // The value as the user sees it, UTF-8: "true" or "false" for a boolean.
    virtual std::string Get() const = 0;
    virtual const Attribute* GetAttribute() const = 0;
    virtual Node* GetNode() const = 0;
    // Shows the note's value of the attribute.
    virtual void Set(Node* note, const Attribute* attribute) = 0;
    // Whether its text is being edited.
    virtual bool IsActive() const = 0;
    // Whether it shows a text field (every type but boolean).
    virtual bool HasTextPane() const = 0;
    virtual void StopEditing() = 0;
    virtual void StartEditing() = 0;
    virtual void SetFont(SFont& font) = 0;
};
