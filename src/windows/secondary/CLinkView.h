#pragma once
// The application's links window: besides the type, it edits the selected link's web address
// and target, title, style class and drawing style, and offers the document's link types in a
// pop-up. It shows no guard, and keeps the one a link has.

#include "model/LinkStyle.h"
#include "windows/secondary/LinkView.h"

class LPopupButton;

class CLinkView : public LinkView {
public:
    static constexpr ClassIDT class_ID = FourCC("CLnV");

    using LinkView::LinkView;
    ~CLinkView() override;

    // The window and list classes, and the application set's maker of kind 11.
    static void RegisterClass();
    // None for the root note; 'nilP' when the window cannot be made.
    static CLinkView* CreateLinkView(Hypertext* hypertext, Node* note, LCommander* commander);

    // The style pop-up's item for a link's own style, and the style an item gives.
    static SInt16 StyleItem(const LinkStyle& style);
    static LinkStyle StyleForItem(SInt32 item);

    // Copies the chosen type's name into the type field; the link changes on Change.
    virtual void DoLinkTypeButton();

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    void UpdateEditFields() override;
    void ChangeSelectedLink() override;

private:
    LPopupButton* mTypePopup = nullptr; // not owned
    // The item the style pop-up showed for the selected link, and whether it stood for the
    // link's own style; a style without an item is kept while the pop-up is left alone.
    SInt32 mShownStyleItem = 0;
    bool mStyleShown = true;
};
