#pragma once
// The attribute browser's panel of user attributes: lists the document's user attributes,
// makes a new one through the definition dialog, deletes the chosen one (undoably), and
// applies a new type, default and sequential flag to it. Attributes dragged from another
// document's list are defined here.

#include "windows/secondary/AttributeViewPanel.h"

class CAttributeList;

class UserAttributePane : public AttributeViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("UAtP");
    // Its controls; each broadcasts its id.
    static constexpr PaneIDT kList = 2631;
    static constexpr PaneIDT kDefault = 2632;
    static constexpr PaneIDT kType = 2633;
    static constexpr PaneIDT kSequential = 2634;
    static constexpr PaneIDT kNew = 2635;
    static constexpr PaneIDT kDelete = 2636;
    static constexpr PaneIDT kApply = 2637;

    UserAttributePane(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~UserAttributePane() override;
    static void RegisterClass();

    void Install(LBroadcaster* broadcaster, Hypertext* hypertext) override;
    void ListenToMessage(MessageT message, void* param) override;
    Attribute* GetSelectedAttribute(long paneID) override;
    void FinishCreate() override;

    virtual void DeleteAttribute();
    virtual void CreateNewAttribute();
    // Changes the chosen definition in place and reports a document-wide change, so the
    // document is marked modified; it is not undoable.
    virtual void Apply();
    virtual void ChangedSelection();
};
