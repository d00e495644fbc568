#pragma once
// What is drawn over every window rather than in one: the line a link being dragged shows
// across the screen, and the hint balloon. Each is a borderless window of its own that the
// mouse passes through; at most one of each is up.

#include "toolbox/display/Display.h"

#include <optional>

typedef struct _GtkWidget GtkWidget;

namespace toolbox::gtk {

class ScreenOverlays {
public:
    ScreenOverlays() = default;
    ~ScreenOverlays();
    ScreenOverlays(const ScreenOverlays&) = delete;
    ScreenOverlays& operator=(const ScreenOverlays&) = delete;

    void ShowLine(Point from, Point to, SInt16 width);
    void HideLine();
    void ShowBalloon(const Display::Balloon& balloon);
    void HideBalloon();

    // The windows up now; null when none is.
    GtkWidget* LineWindow() const { return mLine; }
    GtkWidget* BalloonWindow() const { return mBalloon; }

private:
    struct Line {
        Point from, to;
        SInt16 width = 1;
    };
    GtkWidget* mLine = nullptr;
    Line mLineShown;
    GtkWidget* mBalloon = nullptr;
    std::optional<Display::Balloon> mBalloonShown;
};

} // namespace toolbox::gtk
