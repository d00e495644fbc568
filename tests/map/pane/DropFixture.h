#pragma once
// Drops on the application's map pane as the display hands them over: a drag of chosen
// flavours with its mouse over a point of the pane, the document's undoer recording what
// the drops post, and a note drag of this program that stays live while a test holds it.

#include "document/LarchDoc.h"
#include "map/pane/RecordingPane.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LCommander.h"
#include "views/DragFlavors.h"
#include "views/DragSources.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Counts the actions that reach the document's undoer.
struct CountedActions : LAttachment {
    std::shared_ptr<int> count = std::make_shared<int>(0);
    CountedActions() : LAttachment(msg_PostAction) {}
    void ExecuteSelf(MessageT, void*) override { ++*count; }
};

// Notes dragged by this program, found through the token while the object lives.
struct LiveNotes : NodeDragSource {
    Node* note = nullptr;
    NodeVector others;
    LiveNotes(Node* n, NodeVector o) : note(n), others(std::move(o)), live(*this) {}
    Node* DraggedNode() const override { return note; }
    NodeVector AlsoDragged() const override { return others; }
    StLiveDragSource<NodeDragSource> live;
};

struct DropTest : ClickTest {
    using Flavors = std::vector<std::pair<OSType, std::string>>;
    LarchDoc* doc = nullptr;
    std::shared_ptr<int> posted;

    void SetUp() override {
        ClickTest::SetUp();
        doc = LarchDoc::Create(nullptr);
        auto* recorder = new CountedActions;
        posted = recorder->count;
        doc->AddAttachment(recorder);
        larch.SetDocument(doc);
        pane->SetSuperCommander(doc);
        pane->Layout(false);
    }
    void TearDown() override {
        pane->SetSuperCommander(nullptr);
        larch.SetDocument(nullptr);
        doc->Close();
        // The drags' checks stepped the shared autoscroll clock.
        MapPane::sLastAutoscroll = 0;
        ClickTest::TearDown();
    }
    void Undo() { doc->DispatchCommand(cmd_Undo, nullptr); }

    // A drag of one item with the flavours, from this program unless ours is false.
    toolbox::DragReference DragAt(const SPoint& local, const Flavors& flavors, UInt16 modifiers = 0,
                                  bool ours = true) {
        toolbox::DragReference drag;
        const ItemReference item = drag.AddItem().reference;
        for (const auto& [type, data] : flavors)
            drag.AddFlavor(item, type, data);
        drag.SetFromThisProcess(ours);
        drag.SetAttributes(ours ? DragAttributes(kDragInsideSenderApplication) : DragAttributes(0));
        drag.SetModifiers(modifiers);
        drag.SetMouseLocation(AsPoint(Global(local)));
        return drag;
    }
    // A drag of the live notes.
    toolbox::DragReference NotesAt(const SPoint& local, const LiveNotes& notes,
                                   UInt16 modifiers = 0) {
        return DragAt(local, {{kNodeDragFlavor, notes.live.Bytes()}}, modifiers);
    }
    bool Drop(toolbox::DragReference& drag) {
        return toolbox::HeadlessDisplay::Get().DropOn(*pane, drag);
    }
    // A point of the background, 20 pixels away from every note.
    SPoint Background() const {
        const SRect frame = pane->LocalFrame();
        for (int y = frame.Top() + 20; y < frame.Top() + frame.Height() - 20; y += 10)
            for (int x = frame.Left() + 20; x < frame.Left() + frame.Width() - 20; x += 10) {
                bool clear = true;
                for (int dy = -20; clear && dy <= 20; dy += 10)
                    for (int dx = -20; clear && dx <= 20; dx += 10)
                        clear = !pane->FindNodeAt(SLocalPoint(pane, SPoint(x + dx, y + dy)), false)
                                     .node;
                if (clear)
                    return SPoint(x, y);
            }
        ADD_FAILURE() << "no background";
        return SPoint();
    }
};
