#pragma once
// The application's map pane: its own look with shadows and bezier links, containers shown
// at a smaller interior scale, the neighbourhood faded in and out as its window comes and
// goes, and the target changes told to the window.

#include "map/pane/MapPane.h"

class CMapPane : public MapPane {
public:
    static constexpr ClassIDT class_ID = FourCC("CMpP");
    // Told to the pane's listeners as the pane becomes, or stops being, the target.
    static constexpr MessageT kBecameTarget = 1211;
    static constexpr MessageT kStoppedBeingTarget = 1212;
    // The pane's idle task runs every tick while its window is active.
    static constexpr int kInteriorScale = 3;

    explicit CMapPane(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});
    explicit CMapPane(const toolbox::PaneResource& resource);
    ~CMapPane() override;
    static void RegisterClass();

    void FinishCreateSelf() override;
    void BeTarget() override;
    void DontBeTarget() override;

    // The outline of the container whose interior the pane shows.
    virtual void DrawShadow();

    // The application map's menus, which also make agents, adornments and pictures.
    void DoMenu(const SPoint& where, bool control) override;
    void DoItemMenu(const SPoint& where, LayoutInfo* info, bool control) override;
    void ProcessMenuCommand(long command, const SPoint& point) override;
    using MapPane::ProcessMenuCommand;
    void MakeNote(int kind, const SPoint& point) override;
    // The clipboard's picture as an adornment at a point.
    void PastePictureToMap(const SPoint& point) override;
    // Pictures dropped on the background become adornments; notes of this document dropped
    // here move together; news items become notes.
    using MapPane::Accept;
    using MapPane::IsAcceptable;
    bool Accept(PictureDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool IsAcceptable(SyndicationDrag* drag) override;
    bool Accept(SyndicationDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(NativeDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool ImportWebBrindlew(SFile& file, Node* note) override;

    // The selected note's resize handles and link widget.
    void ClickOnResizeHandle(const SEvent& e, LayoutInfo* info, int handle) override;
    void ClickOnLinkWidget(const SEvent& e, LayoutInfo* info, int part) override;
    // A link dragged from the note starts at its link widget.
    bool Locate(const Node* note, Point& global) override;
    // Moves the edges the handle (1 to 8, clockwise from the top left) controls to the mouse,
    // snapped to half map units.
    virtual void AdjustResizeFrame(SRect& frame, int handle, const SPoint& mouse) const;

protected:
    // A transparent adornment holding the picture, sized to it at the pane's scale, after the
    // container's youngest child at the map position.
    Node* MakePictureAdornment(Handle picture, double x, double y);
    // As above, at a scale of its own: notes inside a container are drawn smaller.
    static void AdjustResizeFrame(SRect& frame, int handle, const SPoint& mouse, double scale);
    void ActivateSelf() override;
    void DeactivateSelf() override;
};
