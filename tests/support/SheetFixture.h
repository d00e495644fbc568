#pragma once
// An application document with its undoer, the interface resources and a headless display
// whose dialog answers the tests queue: for the property sheets, the actions they post and
// the operations that create and rename notes through them.

#include "document/LarchDoc.h"
#include "hypertext/Larch.h"
#include "model/Adornment.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LUndoer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

struct SheetTest : ::testing::Test {
    using Answer = toolbox::DialogAnswer;

    LarchDoc* doc = nullptr;
    Larch* larch = nullptr;
    Node* root = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
        doc = LarchDoc::Create(nullptr);
        larch = static_cast<Larch*>(doc->GetHypertext());
        root = larch->Root();
    }
    void TearDown() override {
        doc->Close();
        display().Reset();
    }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    static void Queue(Answer answer) { display().QueueAnswer(std::move(answer)); }
    static Answer OK() { return Answer::PressOK(); }
    static Answer Cancel() { return Answer::PressCancel(); }

    void Undo() { doc->DispatchCommand(cmd_Undo, nullptr); }
    void Redo() { doc->DispatchCommand(cmd_Redo, nullptr); }

    CNode* Make(const char* name, Node* parent = nullptr, double x = 0, double y = 0,
                double width = 2, double height = 1) {
        parent = parent ? parent : root;
        CNode* note = CNode::Create(name, parent, parent->YoungestSon(), x, y, true);
        note->SetDouble("Width", width);
        note->SetDouble("Height", height);
        return note;
    }
    CNode* Prototype(const char* name) {
        CNode* note = Make(name);
        note->SetBoolean("IsPrototype", true);
        return note;
    }
};
