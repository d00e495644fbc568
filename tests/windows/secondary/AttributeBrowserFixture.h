#pragma once
// Application documents, each with its undoer, the interface resources and the headless
// display, for the attribute browser: its window, its panels, its lists and the definition
// dialog. Presses and drags go through the real click and drag paths.

#include "document/LarchDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/sys/Clock.h"
#include "windows/secondary/AttributeView.h"
#include "windows/secondary/CAttributeList.h"
#include "windows/secondary/SystemAttributePane.h"
#include "windows/secondary/UserAttributePane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Counts the actions posted to the document it is attached to.
struct PostCounter : LAttachment {
    std::shared_ptr<int> count = std::make_shared<int>(0);
    PostCounter() : LAttachment(msg_PostAction) {}
    void ExecuteSelf(MessageT, void*) override { ++*count; }
};

struct AttributeBrowserTest : ::testing::Test {
    using Answer = toolbox::DialogAnswer;
    static constexpr CommandT kAttributesCommand = 1507;

    std::vector<LarchDoc*> docs;
    LarchDoc* doc = nullptr;
    Hypertext* larch = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
        toolbox::Clock::Freeze(50000, 0);
        AttributeView::Register();
        doc = NewDocument();
        larch = doc->GetHypertext();
    }
    void TearDown() override {
        for (LarchDoc* d : docs) {
            d->CloseViews();
            d->Close();
        }
        toolbox::Clock::Thaw();
        display().Reset();
    }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    static void Queue(Answer answer) { display().QueueAnswer(std::move(answer)); }

    // The drag comes over the pane and is dropped there; it leaves whatever the answer.
    static bool Drop(LPane& pane, toolbox::DragReference& drag) {
        const bool taken = display().DropOn(pane, drag);
        display().DragAway();
        return taken;
    }
    LarchDoc* NewDocument() {
        LarchDoc* d = LarchDoc::Create(nullptr);
        docs.push_back(d);
        return d;
    }
    // The number of actions posted to the document from now on.
    static std::shared_ptr<int> CountPosts(LarchDoc* d) {
        auto* counter = new PostCounter;
        d->AddAttachment(counter);
        return counter->count;
    }
    static void Undo(LarchDoc* d) { d->DispatchCommand(cmd_Undo, nullptr); }

    // The document's browser, opened by its command.
    static AttributeView* Browser(LarchDoc* d) {
        d->ObeyCommand(kAttributesCommand, nullptr);
        return dynamic_cast<AttributeView*>(d->FindView(Views::kAttributePalette, nullptr));
    }
    static Attribute* Define(Hypertext* h, const char* name, int type = Attribute::kStringType,
                             const char* category = "User") {
        return h->Attributes()->CreateBasicAttribute(name, category, true, type);
    }
    static Attribute* Find(Hypertext* h, const std::string& name) {
        Attribute* a = h->Attributes()->GetAttribute(name);
        return a == h->Attributes()->NullAttribute() ? nullptr : a;
    }
    static std::vector<std::string> Rows(const CAttributeList& list) {
        std::vector<std::string> names;
        for (UInt32 row = 1; row <= list.CountRows(); ++row)
            names.push_back(list.GetAttribute(STableCell(row, 1))->GetName());
        return names;
    }
    static std::string Chosen(const CAttributeList& list) {
        const Attribute* a = list.ChosenAttribute();
        return a ? a->GetName() : std::string("-");
    }
    static UserAttributePane* UserPanel(AttributeView* v) {
        return dynamic_cast<UserAttributePane*>(v->FindPanel(AttributeView::userPanel));
    }
    static SystemAttributePane* SystemPanel(AttributeView* v) {
        return dynamic_cast<SystemAttributePane*>(v->FindPanel(AttributeView::systemPanel));
    }
    static CAttributeList& UserList(AttributeView* v) {
        return *UserPanel(v)->Get<CAttributeList>(UserAttributePane::kList);
    }
    static CAttributeList& SystemList(AttributeView* v) {
        return *SystemPanel(v)->Get<CAttributeList>(SystemAttributePane::kList);
    }
    static void Key(LCommander& to, char key) {
        EventRecord event{};
        event.what = keyDown;
        event.message = UInt32(static_cast<unsigned char>(key));
        to.HandleKeyPress(event);
    }

    // A press on the list's row, through the list's click path; the mouse moves away while
    // the button is held when drag is true.
    static void Press(CAttributeList& list, UInt32 row, bool drag = false) {
        PressAt(list, Point{SInt16((row - 1) * CAttributeList::kRowHeight + 5), 20}, drag);
    }
    // A press at the pane's local point, through its click path.
    static void PressAt(LPane& pane, Point local, bool drag) {
        Point global = local;
        pane.LocalToPortPoint(global);
        pane.PortToGlobalPoint(global);
        SMouseDownEvent down;
        down.macEvent.what = mouseDown;
        down.macEvent.where = global;
        down.macEvent.when = toolbox::Clock::Ticks();
        down.whereLocal = local;
        Point port = local;
        pane.LocalToPortPoint(port);
        down.wherePort = port;
        display().SetMouseLocation(global);
        if (drag) {
            Point away = global;
            away.h += 20;
            using Step = toolbox::HeadlessDisplay::MouseStep;
            display().ScriptMouse({{Step::kNext, global, true},
                                   {Step::kNext, away, true},
                                   {Step::kNext, away, false}});
        }
        pane.Click(down);
        // The next press is a click of its own.
        toolbox::Clock::Freeze(toolbox::Clock::Ticks() + 600, 0);
    }
};
