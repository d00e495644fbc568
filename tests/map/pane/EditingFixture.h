#pragma once
// The application's map pane in a window that holds the in-place editor, over a document
// whose undoer records the actions posted to it. Three notes side by side: a, b and c.

#include "actions/ChangeAttributeAction.h"
#include "actions/NodeDeleteAction.h"
#include "actions/RenameAction.h"
#include "document/LarchDoc.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "support/InPlaceEditor.h"
#include "support/Resources.h"
#include "support/TypeKeys.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/sys/Clock.h"
#include "windows/text/Editor.h"

#include <memory>
#include <string>
#include <vector>

// What reaches the document's undoer, by kind; the actions still run.
struct EditActions : LAttachment {
    std::shared_ptr<std::vector<std::string>> kinds = std::make_shared<std::vector<std::string>>();
    EditActions() : LAttachment(msg_PostAction) {}
    void ExecuteSelf(MessageT, void* param) override {
        auto* action = static_cast<LAction*>(param);
        if (dynamic_cast<RenameAction*>(action))
            kinds->push_back("rename");
        else if (dynamic_cast<ChangeAttributeAction*>(action))
            kinds->push_back("attribute");
        else if (dynamic_cast<NodeDeleteAction*>(action))
            kinds->push_back("delete");
        else
            kinds->push_back("other");
        SetExecuteHost(true);
    }
};

struct EditingTest : PaneTestOf<CMapPane> {
    LarchDoc* doc = nullptr;
    std::shared_ptr<std::vector<std::string>> posted;
    Editor* editor = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        toolbox::Clock::Freeze(5000, 0);
        a = Make("alpha", root, 0, 0, 4, 2);
        b = Make("beta", root, 6, 0, 4, 2);
        c = Make("gamma", root, 12, 0, 4, 2);
        PaneTestOf::SetUp();
        prefs.mInPlaceEditing = 1;
        editor = testsupport::AddInPlaceEditor(*viewer);
        // The pane finds the window's editor as it is finished.
        pane->FinishCreateSelf();
        doc = LarchDoc::Create(nullptr);
        auto* recorder = new EditActions;
        posted = recorder->kinds;
        doc->AddAttachment(recorder);
        larch.SetDocument(doc);
        pane->SetSuperCommander(doc);
        pane->Layout(false);
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        if (pane)
            pane->SetSuperCommander(nullptr);
        larch.SetDocument(nullptr);
        doc->Close();
        PaneTestOf::TearDown();
        toolbox::Clock::Thaw();
        toolbox::HeadlessDisplay::Get().Reset();
    }

    Point Global(const SPoint& local) const {
        const SPoint port = pane->LocalToPortPoint(local);
        return Point{SInt16(port.y + 40), SInt16(port.x + 40)};
    }
    // The mouse at the point, its button down or up, from now on.
    void Mouse(const SPoint& local, bool down) {
        toolbox::HeadlessDisplay::Get().ScriptMouse(
            {{toolbox::Clock::Ticks(), Global(local), down}});
    }
    void Idle() { pane->SpendTime(EventRecord{}); }
    void Key(unsigned char character, UInt16 modifiers = 0) {
        testsupport::PressKey(*editor, character, modifiers);
    }
    void Type(const std::string& text) { testsupport::TypeKeys(*editor, text); }
    // The editor open on the note's title, as a held press leaves it.
    void Open(Node* note) {
        larch.Selection()->ClearSelection();
        pane->Select(note, false, false);
        pane->EditName(note, 0, "Name");
    }
    bool LayoutOn() const { return larch.GetLayoutIsEnabled(); }
};
