#pragma once
// The small pane that shows and edits one attribute value of one note inside a table row,
// its face chosen by the attribute's type: a check box for a boolean, a colour swatch beside
// the text for a colour, the text with a view-in-browser button for a URL, the text alone for
// the rest. It commits nothing itself but a colour picked on the swatch: it broadcasts
// msg_ValueChanged, with itself as parameter, for its owner to decide.
//
// Create makes editors through the registered maker (RegisterClass registers Make); until one
// is registered it makes none, and a table shows its values without editors.

#include "platform/PColor.h"
#include "platform/SRect.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <functional>
#include <string>

class Attribute;
class LCheckBox;
class LCommander;
class LControl;
class Node;
class PInPlaceHostView;
class SFont;

// A value host or check box changed its value (the editor passes it on with itself).
constexpr MessageT msg_ValueChanged = 1215;
// The view-in-browser button was pressed.
constexpr MessageT msg_ViewInBrowser = 1260;

class InPlaceValueEditor : public LView, public LListener, public LBroadcaster {
public:
    // The view resource the editor's panes are made from, and their ids in it.
    static constexpr ResIDT kResourceID = 1215;
    static constexpr PaneIDT kHostID = 1216;
    static constexpr PaneIDT kCheckBoxID = 1217;
    static constexpr PaneIDT kBrowserButtonID = 1218;
    // Where the text starts for a URL, room for the button.
    static constexpr SInt16 kURLIndent = 24;

    using Maker = std::function<InPlaceValueEditor*(LView* container, const Rect& frame,
                                                    ResIDT resource, LCommander* commander)>;
    // The maker that Create calls; an empty one takes it away.
    static void SetMaker(Maker maker);
    // Makes an editor inside the container over the frame (the container's local
    // coordinates), its panes commanded by the commander; the container owns it. None while
    // no maker is registered.
    static InPlaceValueEditor* Create(LView* container, const Rect& frame, ResIDT resource,
                                      LCommander* commander);
    // The editor's maker: its panes from the view resource under the commander, placed and
    // sized to the frame inside the container. 'nilP' when the resource or a pane is missing.
    static InPlaceValueEditor* Make(LView* container, const Rect& frame, ResIDT resource,
                                    LCommander* commander);
    // The host's pane class, and Make as the maker.
    static void RegisterClass();

    using LView::LView;
    ~InPlaceValueEditor() override;

    // The value as the user sees it, UTF-8: "true" or "false" for a boolean.
    virtual std::string Get() const;
    virtual const Attribute* GetAttribute() const { return mAttribute; }
    virtual Node* GetNode() const { return mNode; }
    // Shows the note's value of the attribute, in the face of its type.
    virtual void Set(Node* note, const Attribute* attribute);
    // Whether its text is being edited.
    virtual bool IsActive() const;
    // Whether it shows a text field (every type but boolean).
    virtual bool HasTextPane() const;
    virtual void StopEditing();
    virtual void StartEditing();
    virtual void SetFont(SFont& font);
    void ListenToMessage(MessageT message, void* param) override;
    // The swatch of a colour value: a square of the frame's height at its left, inset 1
    // across and 2 down; empty for any other value.
    virtual SRect SwatchRect() const;
    // Opens the text as a URL in the user's browser.
    virtual void ViewInBrowser();
    virtual void DrawSwatch();
    virtual void ClickSwatch() {}
    // The colour the text names, as a colour text or a named colour of the document; black
    // for neither.
    virtual PColor GetColor() const;

    // Finds the sub-panes and listens to them.
    virtual void FinishCreateSelf();
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;
    // Only the text host is enabled and disabled.
    void Enable() override;
    void Disable() override;

    PInPlaceHostView* GetHost() const { return mHost; }
    LCheckBox* GetCheckBox() const { return mCheckBox; }
    LControl* GetBrowserButton() const { return mButton; }
    int GetValueType() const { return mType; }

private:
    // Lays the host over the frame from `indent` pixels in.
    void PlaceHost(SInt16 indent);

    PInPlaceHostView* mHost = nullptr; // not owned
    LCheckBox* mCheckBox = nullptr;    // not owned
    LControl* mButton = nullptr;       // not owned
    int mType = 0;
    Node* mNode = nullptr;                 // not owned
    const Attribute* mAttribute = nullptr; // not owned
    bool mShowing = false; // Set is putting the value in the panes: they tell nothing
};
