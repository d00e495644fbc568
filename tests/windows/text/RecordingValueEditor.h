#pragma once
// A value editor for the tables' tests: it shows the note's value as text, "edits" when told
// to, and reports a typed value as the real editor does. The maker puts one in each row.

#include "model/Attribute.h"
#include "model/Node.h"
#include "windows/secondary/InPlaceValueEditor.h"

#include <memory>
#include <string>

struct RecordingValueEditor : InPlaceValueEditor {
    Node* note = nullptr;
    const Attribute* attribute = nullptr;
    std::string text;
    bool active = false;
    bool enabled = true;
    int starts = 0;
    int stops = 0;

    explicit RecordingValueEditor(const Rect& frame) : InPlaceValueEditor(0, frame) {}

    std::string Get() const override {
        if (attribute && attribute->GetType() == Attribute::kBooleanType)
            return text == "true" ? "true" : "false";
        return text;
    }
    const Attribute* GetAttribute() const override { return attribute; }
    Node* GetNode() const override { return note; }
    void Set(Node* n, const Attribute* a) override {
        note = n;
        attribute = a;
        text = a && n ? a->Reformat(n->GetShortString(a->GetName())) : std::string();
    }
    bool IsActive() const override { return active; }
    bool HasTextPane() const override {
        return !attribute || attribute->GetType() != Attribute::kBooleanType;
    }
    void StopEditing() override {
        ++stops;
        active = false;
    }
    void StartEditing() override {
        if (!HasTextPane())
            return;
        ++starts;
        active = true;
    }
    void SetFont(SFont&) override {}
    void ListenToMessage(MessageT, void*) override {}
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }

    // The user typed the text and left the field.
    void Type(const std::string& typed) {
        text = typed;
        BroadcastMessage(msg_ValueChanged, this);
    }

    // Registers the maker for a test's scope.
    struct Installed {
        Installed() {
            InPlaceValueEditor::SetMaker(
                [](LView* container, const Rect& frame, ResIDT, LCommander*) {
                    auto editor = std::make_unique<RecordingValueEditor>(frame);
                    auto* raw = editor.get();
                    container->AddSubPane(std::move(editor));
                    return raw;
                });
        }
        ~Installed() { InPlaceValueEditor::SetMaker({}); }
    };
};
