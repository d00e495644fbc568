#pragma once
// A note with a value of every type, own and inherited from its prototype, a named colour of
// the document, and a pane of the window behind in which value editors and hosts are made.

#include "windows/secondary/SecondaryFixture.h"

#include "document/Colors.h"
#include "toolbox/framework/LView.h"
#include "windows/secondary/InPlaceValueEditor.h"

#include <string>

struct InPlaceValueTest : SecondaryTest {
    static constexpr RGBColor kSage{0x7000, 0x9000, 0x7000};
    LView* container = nullptr;
    CNode* proto = nullptr;
    CNode* note = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        InPlaceValueEditor::RegisterClass();
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
        props->CreateBasicAttribute("Hue", "User", true, Attribute::kColorType);
        props->CreateBasicAttribute("Fixed", "User", false, Attribute::kColorType);
        props->CreateBasicAttribute("Site", "User", true, Attribute::kURLType);
        props->CreateBasicAttribute("Tags", "User", true, Attribute::kSetType);
        props->CreateBasicAttribute("Motto", "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Script", "User", true, Attribute::kActionType);
        props->CreateBasicAttribute("Locked", "User", false, Attribute::kStringType);
        larch.GetColorTable()->Add("sage", PColor(kSage));
        proto = Note("proto");
        proto->Set("Motto", "inherited motto");
        note = Note("card");
        note->SetPrototype(proto, false);
        container = static_cast<LView*>(
            behind->AddSubPane(std::make_unique<LView>(50, Rect{10, 10, 110, 310})));
    }
    void TearDown() override {
        InPlaceValueEditor::SetMaker({});
        SecondaryTest::TearDown();
    }
    Attribute* A(const std::string& name) const { return larch.Attributes()->GetAttribute(name); }
    // An editor 200 by 18 at the top left of the container, showing the note's value.
    InPlaceValueEditor* EditorFor(const std::string& name, SInt16 height = 18) {
        InPlaceValueEditor* editor = InPlaceValueEditor::Create(
            container, Rect{0, 0, height, 200}, InPlaceValueEditor::kResourceID, behind.get());
        editor->Set(note, A(name));
        return editor;
    }
};
