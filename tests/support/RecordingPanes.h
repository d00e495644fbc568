#pragma once
// Panes and a commander that record what the event loop hands them, for the tests of the
// loop on either display.

#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/gfx/QuickDraw.h"

#include <string>
#include <vector>

namespace testsupport {

// Fills its frame with its colour when drawn; records presses in its own coordinates.
class RecordingPane : public LPane {
public:
    RecordingPane(PaneIDT id, Rect frame, RGBColor colour = {0xFFFF, 0, 0})
        : LPane(id, frame), mColour(colour) {}

    void DrawSelf() override {
        ++draws;
        Rect frame;
        CalcLocalFrameRect(frame);
        RGBForeColor(&mColour);
        PaintRect(&frame);
    }
    void ClickSelf(const SMouseDownEvent& event) override { clicks.push_back(event); }
    void AdjustMouseSelf(Point portPoint, const EventRecord&, toolbox::Region*) override {
        hovers.push_back(portPoint);
    }

    std::vector<SMouseDownEvent> clicks;
    std::vector<Point> hovers; // where the mouse moved over the pane, the button up
    int draws = 0;

private:
    RGBColor mColour;
};

// Takes the keys, and every command, whose state the test sets.
class RecordingTarget : public LCommander {
public:
    explicit RecordingTarget(LCommander* super) : LCommander(super) {}

    bool HandleKeyPress(const EventRecord& event) override {
        keys.push_back(event);
        return true;
    }
    bool ObeyCommand(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }
    void FindCommandStatus(CommandT, bool& outEnabled, bool& outUsesMark, UInt16& outMark,
                           std::string&) override {
        outEnabled = enabled;
        outUsesMark = true;
        outMark = mark;
    }

    std::vector<EventRecord> keys;
    std::vector<CommandT> commands;
    bool enabled = true;
    UInt16 mark = 0;
};

} // namespace testsupport
