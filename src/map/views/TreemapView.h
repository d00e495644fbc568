#pragma once
// The treemap window: the viewed note as one rectangle filling the window and its
// descendants as nested slices of it. A treemap is never zoomed.

#include "map/views/HMapView.h"

class TreemapView : public HMapView {
public:
    static constexpr ClassIDT class_ID = FourCC("TrmV");
    static constexpr ResIDT kWindowID = 216;
    static constexpr int kViewKind = 4;
    static constexpr int kTextSize = 14;
    static constexpr const char* kTitlePrefix = "Treemap: ";

    TreemapView(ResIDT windowID, const std::string& title, Rect globalBounds,
                LCommander* superCommander);
    ~TreemapView() override = default;

    // The maker of view kind 4; 'nilP' when the window resource makes no treemap window.
    // The document's root stands aside for its first child.
    static TreemapView* CreateTreemap(Hypertext* hypertext, Node* note, LCommander* commander,
                                      bool show);
    // Makes window resources able to name the treemap window, and treemaps the windows of
    // kind 4.
    static void Register();

    CommandPolicy* CreateCommandPolicy() override;
    bool AllowHighResolutionPrinting() const override { return false; }
    // Selects the note's parent.
    void ExpandViewSelf(Node* note) override;
    std::string WindowTitle() const override;
    MapPolicy* CreateMapPolicy() override;
    virtual bool CanMagnify() const { return false; }
    virtual bool CanShrink() const { return false; }
};
