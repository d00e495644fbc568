#pragma once
// The one-line pane that shows a note's value of an attribute and edits it where it stands.
// For the string, action and set attributes the user may edit, a grey arrow at its right end
// pops up the values the document already uses. Its text is UTF-8 and kept whole: the host's
// descriptor carries only the first 255 characters, the field it opens up to 8192.

#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/framework/LInPlaceHostView.h"

#include <memory>
#include <string>
#include <vector>

class Attribute;
class DC;
class Node;
class SFont;
class SMenu;

class PInPlaceHostView : public LInPlaceHostView {
public:
    static constexpr ClassIDT class_ID = FourCC("PIHV");
    static constexpr SInt16 kEditLimit = 8192;
    // The value menu: "normal", a separator, then the values, made anew at every use.
    static constexpr ResIDT kValueMenuID = 1101;
    static constexpr MessageT kValueChanged = 1215;
    // The arrow's grey, of the table of greys.
    static constexpr int kWidgetGray = 12;

    PInPlaceHostView(PaneIDT paneID, Rect frame, LCommander* commander);
    PInPlaceHostView(const toolbox::PaneResource& resource, LCommander* commander);
    ~PInPlaceHostView() override;
    static void RegisterClass();

    void SpawnInPlaceEditor() override;
    virtual void StopEditing();
    virtual void StartEditing();
    // What the value menu lists; nothing is drawn or fetched again.
    virtual void For(Node* note, const Attribute* attribute);
    const Attribute* GetAttribute() const { return mAttribute; }
    Node* GetNode() const { return mNote; }
    // The square at the right end of the frame, in local coordinates.
    virtual SRect GetWidgetRect() const;
    // An attribute the user may edit, of the string, action or set type.
    virtual bool HasWidget() const;
    virtual void SetText(const std::string& text);
    // The open field's whole text, or the text shown.
    virtual std::string GetText() const;
    // The note's name font at 12 points, plain, on the drawing context.
    virtual void ChooseFont();
    void ChooseFontFor(LInPlaceEditField* field) override;
    // The open field's font.
    virtual void SetFont(SFont& font);
    virtual void DrawWidget(const SRect& rect);
    // Empties the menu and fills it with the document's values of the attribute; answers the
    // values in menu order, whole and UTF-8.
    virtual std::vector<std::string> BuildMenu(SMenu* menu);
    // A set toggles the value in or out of its items; any other attribute takes it whole.
    virtual void ChosenValue(const std::string& value);
    // Replaces the drawing context, deleting the one before.
    virtual void SetDC(DC* dc);
    DC* GetDC() const { return mDrawing ? mDrawing : mDC.get(); }

    // The arrow the widget square shows: its tip and its length.
    struct ArrowShape {
        SPoint tip;
        int length = 0;
    };
    static ArrowShape WidgetArrow(const SRect& widget);

    std::string GetUTF8Descriptor() const override;
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;
    std::unique_ptr<LPane> RemoveSubPane(LPane* pane) override;

private:
    const Attribute* mAttribute = nullptr; // not owned
    Node* mNote = nullptr;                 // not owned
    std::unique_ptr<DC> mDC;
    DC* mDrawing = nullptr; // the context of one drawing, in place of mDC while it lasts
    std::string mText;      // UTF-8, whole
};
