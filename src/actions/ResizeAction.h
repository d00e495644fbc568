#pragma once
// Gives a note a new map size and, when the resize moved its corner, a new position in the
// same container after the same elder sibling. An alias is resized itself: it has its own
// size.

#include "actions/NodeAction.h"
#include "toolbox/framework/MacTypes.h"

class ResizeAction : public NodeAction {
public:
    // The corners are pane pixels at the scale (pixels per map unit).
    ResizeAction(Node* note, double newWidth, double newHeight, const Point& newCorner,
                 const Point& oldCorner, double scale);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void Apply(double width, double height, const Point& corner);

    double mNewWidth;
    double mOldWidth;
    double mNewHeight;
    double mOldHeight;
    Point mNewCorner;
    Point mOldCorner;
    double mScale;
};
