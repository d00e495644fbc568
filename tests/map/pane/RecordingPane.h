#pragma once
// The application's map pane with a log of what a click decided: the trackers it started,
// the messages and commands it sent, and the operations it hands on to the title editor, the
// drag out and the contextual menus, which answer as the test sets them. Trackers still run.
// A drawing policy that puts a chosen part under every point of a note, and answers whether
// the press on its triangle or check box ended over it.

#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "map/pane/SEvent.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapItem.h"
#include "model/Node.h"
#include "platform/SPoint.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/sys/Clock.h"

#include <optional>
#include <string>
#include <vector>

struct PartPolicy : LarchMapDrawingPolicy {
    std::optional<int> part; // none: the policy's own answer
    bool releasedOver = true;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override {
        return part && info ? *part : LarchMapDrawingPolicy::GetPart(info, p);
    }
    bool TrackWidget(const LayoutInfo*) const override { return releasedOver; }
    bool TrackCheckbox(const LayoutInfo*) const override { return releasedOver; }
};

struct RecordingPane : CMapPane {
    using CMapPane::AdjustResizeFrame;
    using CMapPane::CMapPane;

    std::vector<std::string> log;
    bool editor = false;
    bool drags = false;
    bool menuOpens = false;
    std::optional<bool> createMode; // none: the pane's own answer

    static std::string Name(const Node* n) { return n ? n->Name() : std::string("none"); }
    static std::string Name(const LayoutInfo* info) { return Name(info ? info->node : nullptr); }
    void Log(const std::string& what) { log.push_back(what); }

    bool HasEditor() const override { return editor; }
    void EditRequest(Node* note, int column, const std::string& attribute, const SPoint&) override {
        Log("edit " + Name(note) + " " + std::to_string(column) + " " + attribute);
    }
    void CancelEditRequest() override { Log("cancel edit"); }
    void CloseEditor(bool) override { Log("close editor"); }
    bool realDrags = false; // the pane's own drag out, not the scripted answer
    bool StartingDrag(const SEvent& e, const MapItem& item) override {
        Log("drag " + Name(item.node));
        return realDrags ? CMapPane::StartingDrag(e, item) : drags;
    }
    bool DoContextualMenu(const SEvent&) override {
        Log("contextual menu");
        return menuOpens;
    }
    void DoItemMenu(const SPoint&, LayoutInfo* info, bool) override {
        Log("item menu " + Name(info));
    }
    void DoLinkMenu(const SPoint&, LayoutInfo* info, bool) override {
        Log("link menu " + Name(info));
    }
    void DoBadgeMenu(const SPoint&, LayoutInfo* info) override { Log("badge menu " + Name(info)); }
    void DoPrototypeMenu(const SPoint&, LayoutInfo* info) override {
        Log("prototype menu " + Name(info));
    }
    void ProcessCommand(long command, void* param) override {
        Log("command " + std::to_string(command) + " " + Name(static_cast<Node*>(param)));
    }
    bool CreateMode(const SEvent& e, const Node* container) const override {
        return createMode ? *createMode : CMapPane::CreateMode(e, container);
    }

    void ClickOnWidget(const SEvent& e, const MapItem& item, int d) override {
        Log("widget " + Name(item.node));
        CMapPane::ClickOnWidget(e, item, d);
    }
    void ClickOnCheckbox(const SEvent& e, const MapItem& item, int d) override {
        Log("checkbox " + Name(item.node));
        CMapPane::ClickOnCheckbox(e, item, d);
    }
    void ClickOnLock(const SEvent& e, const MapItem& item) override {
        Log("lock " + Name(item.node));
        CMapPane::ClickOnLock(e, item);
    }
    void ClickOnSticky(const SEvent& e, const MapItem& item) override {
        Log("sticky " + Name(item.node));
        CMapPane::ClickOnSticky(e, item);
    }
    void ClickOnLeafWidget(const SEvent& e, const MapItem& item, int d) override {
        Log("leaf " + Name(item.node));
        CMapPane::ClickOnLeafWidget(e, item, d);
    }
    void ClickOnResizeHandle(const SEvent& e, LayoutInfo* info, int handle) override {
        Log("resize " + Name(info) + " " + std::to_string(handle));
        CMapPane::ClickOnResizeHandle(e, info, handle);
    }
    void ClickOnLinkWidget(const SEvent&, LayoutInfo* info, int) override {
        // The real one drags a line across the screen.
        Log("link widget " + Name(info));
    }
    void AdjustTitleHeight(LayoutInfo* info, const SEvent& e) override {
        Log("title height " + Name(info));
        CMapPane::AdjustTitleHeight(info, e);
    }
    void GrabbyHand(const SEvent& e) override {
        Log("hand");
        CMapPane::GrabbyHand(e);
    }
    void GrabbyHandInside(LayoutInfo* info, const SEvent& e) override {
        Log("hand inside " + Name(info));
        CMapPane::GrabbyHandInside(info, e);
    }
    void MarqueeSelect(const SEvent& e) override {
        Log("marquee");
        CMapPane::MarqueeSelect(e);
    }
    void AttemptToCreate(const SEvent& e) override {
        Log("create");
        CMapPane::AttemptToCreate(e);
    }
};

// The messages the pane sends its window.
struct HeardMessages : LListener {
    std::vector<std::string>* log = nullptr;
    void ListenToMessage(MessageT message, void* param) override {
        // The window's messages only: a broadcaster going away says so too.
        if (message < 3000 || message > 3999)
            return;
        log->push_back("message " + std::to_string(message) + " " +
                       RecordingPane::Name(static_cast<Node*>(param)));
    }
};

// A recording pane in a test window, with presses made as the user makes them: through the
// framework's click at a point of the pane, the mouse scripted to follow.
struct ClickTest : PaneTestOf<RecordingPane> {
    PartPolicy* parts = nullptr; // owned by the pane
    HeardMessages heard;
    UInt32 when = 1000;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        toolbox::Clock::Freeze(5000, 0);
        PaneTestOf::SetUp();
        parts = new PartPolicy;
        pane->SetDrawingPolicy(parts);
        heard.log = &pane->log;
        pane->AddListener(&heard);
    }
    void TearDown() override {
        PaneTestOf::TearDown();
        toolbox::Clock::Thaw();
        toolbox::HeadlessDisplay::Get().Reset();
    }

    SPoint Global(const SPoint& local) const {
        const SPoint port = pane->LocalToPortPoint(local);
        return SPoint(port.x + 40, port.y + 40);
    }
    static Point AsPoint(const SPoint& p) { return Point{SInt16(p.y), SInt16(p.x)}; }

    // The mouse from here on: each step a tick after the one before, the button held until
    // the last, where it comes up. No steps: a quick click that is over before it is handled.
    void Script(const std::vector<SPoint>& localSteps, bool releaseAtEnd = true) {
        std::vector<toolbox::HeadlessDisplay::MouseStep> steps;
        for (size_t i = 0; i < localSteps.size(); ++i) {
            const bool last = i + 1 == localSteps.size();
            steps.push_back({toolbox::HeadlessDisplay::MouseStep::kNext,
                             AsPoint(Global(localSteps[i])), !(last && releaseAtEnd)});
        }
        toolbox::HeadlessDisplay::Get().ScriptMouse(std::move(steps));
    }

    // A press at the local point with the modifiers, as the framework hands it to the pane.
    void Press(const SPoint& local, UInt16 modifiers = 0) {
        SMouseDownEvent down;
        down.macEvent.what = mouseDown;
        down.macEvent.where = AsPoint(Global(local));
        down.macEvent.modifiers = modifiers;
        down.macEvent.when = when;
        const SPoint port = pane->LocalToPortPoint(local);
        down.wherePort = AsPoint(port);
        down.whereLocal = AsPoint(local);
        // Unless a script moves it, the mouse stays where it was pressed.
        toolbox::HeadlessDisplay::Get().SetMouseLocation(down.macEvent.where);
        pane->Click(down);
    }
    // Two presses in a row at the point.
    void DoubleClick(const SPoint& local, UInt16 modifiers = 0) {
        Press(local, modifiers);
        pane->log.clear();
        Press(local, modifiers);
    }
    // The next press counts as a new click.
    void Later() { when += 1000; }

    SPoint On(const Node* note) const { return Info(note)->rect.Center(); }
};
