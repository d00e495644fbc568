#pragma once
// The attribute browser's link types panel: lists every link type of the document, shows
// the chosen one's colour, visibility, label display and style, applies the fields to the
// type named in the name field (creating it when new) and deletes a type the document does
// not need. Every edit marks the document modified and redraws its views; none is undoable.

#include "windows/secondary/AttributeViewPanel.h"

class LinkTypes;

class LinkPanel : public AttributeViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("LTyP");
    // Its controls; each broadcasts its id.
    static constexpr PaneIDT kList = 2671;
    static constexpr PaneIDT kName = 2672;
    static constexpr PaneIDT kColor = 2673;
    static constexpr PaneIDT kVisible = 2674;
    static constexpr PaneIDT kShowLabel = 2675;
    static constexpr PaneIDT kBold = 2676;
    static constexpr PaneIDT kDotted = 2677;
    static constexpr PaneIDT kDashed = 2678;
    static constexpr PaneIDT kStraight = 2679;
    static constexpr PaneIDT kApply = 2680;
    static constexpr PaneIDT kDelete = 2681;
    // The change every edit reports.
    static constexpr unsigned long kLinkTypesChanged = 32;

    LinkPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~LinkPanel() override;
    static void RegisterClass();

    virtual void Apply();
    // Shows the chosen type; with no row chosen the fields keep what they show.
    virtual void ChangedSelection();
    virtual void Build();
    // "prototype", "*untitled" and the types the document requires are never deleted.
    virtual void Delete();
    virtual LinkTypes* GetLinkTypes() const;

    void Install(LBroadcaster* broadcaster, Hypertext* hypertext) override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;
};
