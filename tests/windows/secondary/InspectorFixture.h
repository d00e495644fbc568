#pragma once
// The inspector over a document of concrete notes: opened through the view factory under the
// document, the posted actions recorded by their undo texts, the selection set directly, and
// the palette's deferred rebuild run as the event loop runs it.

#include "windows/secondary/SecondaryFixture.h"

#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LAttachment.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LTabsControl.h"
#include "windows/secondary/InspectorView.h"
#include "windows/secondary/InspectorViewPanel.h"

#include <memory>
#include <string>
#include <vector>

// The undo texts of the actions posted to the document it is attached to, in order.
struct ActionRecorder : LAttachment {
    std::shared_ptr<std::vector<std::string>> undoTexts =
        std::make_shared<std::vector<std::string>>();
    ActionRecorder() : LAttachment(msg_PostAction) {}
    void ExecuteSelf(MessageT, void* param) override {
        std::string redo, undo;
        if (const auto* action = static_cast<const LAction*>(param))
            action->GetDescription(redo, undo);
        undoTexts->push_back(undo);
    }
};

struct InspectorTest : SecondaryTest {
    InspectorView* inspector = nullptr;
    std::shared_ptr<std::vector<std::string>> posted;

    void SetUp() override {
        SecondaryTest::SetUp();
        InspectorView::Register();
        auto* recorder = new ActionRecorder;
        doc.AddAttachment(recorder);
        posted = recorder->undoTexts;
    }
    void CloseWindows() override {
        if (inspector)
            inspector->DoClose();
        inspector = nullptr;
    }
    InspectorView* Open() {
        inspector = InspectorView::Create(&larch, &doc);
        return inspector;
    }
    void Select(std::vector<Node*> notes) {
        NodeVector selected;
        for (Node* n : notes)
            selected.push_back(n);
        larch.Selection()->SetSelection(selected, false);
        Idle();
    }
    // One pass of the event loop's repeaters: the palette rebuilds what changed.
    static void Idle() { LPeriodical::DevoteTimeToRepeaters(EventRecord{}); }
    void Undo() {
        doc.DispatchCommand(cmd_Undo, nullptr);
        Idle();
    }
    template <typename Panel> Panel* Tab(int tab, PaneIDT id) {
        inspector->GetTabs()->SimulateHotSpotClick(SInt16(tab));
        return dynamic_cast<Panel*>(inspector->FindPanel(id));
    }

    // What the user does to a panel's controls, each reaching the panel as its message.
    static void Choose(EPane& panel, long popup, int item) {
        panel.Get<LControl>(popup)->SetValue(item);
    }
    static void Check(EPane& panel, long box, bool on) {
        panel.Get<LControl>(box)->SetValue(on ? 1 : 0);
    }
    static void Type(EPane& panel, long field, const std::string& text) {
        auto* edit = panel.Get<LEditText>(field);
        edit->SelectAll();
        edit->TypeText(text);
    }
    static int Item(const EPane& panel, long popup) { return panel.GetCurrentMenuItem(popup); }
    static bool Enabled(const EPane& panel, long id) { return panel.GetPane(id)->IsEnabled(); }
    // The menu texts of the pop-up, in order.
    static std::vector<std::string> Items(const EPane& panel, long popup) {
        std::vector<std::string> texts;
        auto menu = SMenu::Create(panel.Get<LMenuController>(popup));
        for (int i = 1; i <= menu->GetCount(); ++i)
            texts.push_back(menu->GetUTF8String(i));
        return texts;
    }
    // The attribute's value on each note, "~" marking one the note does not have itself.
    static std::string Values(std::initializer_list<const Node*> notes, const char* attribute) {
        std::string shown;
        for (const Node* n : notes) {
            if (n != *notes.begin())
                shown += " ";
            shown += std::string(n->HasImmediate(attribute) ? "" : "~") + n->GetString(attribute);
        }
        return shown;
    }
};
