#pragma once
// The map's cursors as the application's cursor resources and the desktop theme's cursors.

#include "map/pane/MapCursorImpl.h"

class MapCursorMac : public MapCursorImpl {
public:
    static constexpr int kArrow = 0;
    static constexpr int kCross = 2;
    static constexpr int kGrabbyHand = 9000;
    static constexpr int kGrab = 9001;
    static constexpr int kAddChild = 9002;
    static constexpr int kAddAfter = 9003;
    static constexpr int kAddBefore = 9004;
    static constexpr int kCreate = 9005;
    static constexpr int kGrabbyHandWithMenu = 9007;
    static constexpr int kPoof = 9008;
    static constexpr int kAddURL = 9009;
    // Resize cursors: diagonal down, horizontal, diagonal up, vertical.
    static constexpr int kResizeOther = 9100;
    static constexpr int kResizeTopRight = 9101;
    static constexpr int kResizeVertical = 9102;
    static constexpr int kResizeTopLeft = 9103;

    void GrabbyHandWithMenu() override;
    void GrabbyHand() override;
    void Grab() override;
    void Arrow() override;
    void ArrowWithMenu() override;
    void Resize(int handle) override;
    void Create() override;
    void Cross() override;
    void AddBefore() override;
    void AddAfter() override;
    void AddChild() override;
    void Poof() override;
    void AddURL() override;

    // The cursor resource of a resize handle.
    static int ResizeCursor(int handle);
};
