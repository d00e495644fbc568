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

protected:
    void ActivateSelf() override;
    void DeactivateSelf() override;
};
