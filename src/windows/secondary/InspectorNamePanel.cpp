/*
 * Shows how the selected notes' names are drawn and posts the user's changes as actions over the
 * selection. Build fills the controls while listening is held off; afterwards a control's message,
 * which is its pane id, leads through ListenToMessage to the method that posts. The Do methods
 * read the control's present state, not anything carried by the message.
 */
#include "windows/secondary/InspectorNamePanel.h"

#include "actions/BundleAttributeAction.h"
#include "actions/BundleRemoveAttributeAction.h"
#include "model/NodeVector.h"
#include "views/ColorMenus.h"
#include "views/StDontListen.h"

InspectorNamePanel::InspectorNamePanel(const toolbox::PaneResource& resource,
                                       LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander) {}

InspectorNamePanel::~InspectorNamePanel() = default;

void InspectorNamePanel::RegisterClass() { RegisterPanel<InspectorNamePanel>(); }

void InspectorNamePanel::FinishCreate() {
    // Build and DoColor use this binding, so FinishCreate has to come first.
    mColor = MakeColorBinding(kColor, kModifier, kSwatch);
    ListenToAll({kAlignment, kBold, kStrike});
}

void InspectorNamePanel::DisableAllControls(const NodeVector&) {
    EnableAll({kColor, kModifier, kSwatch, kAlignment, kBold, kStrike}, false);
}

void InspectorNamePanel::EnableAllControls(const NodeVector&) {
    EnableAll({kColor, kModifier, kSwatch, kAlignment, kBold, kStrike}, true);
}

void InspectorNamePanel::Build() {
    // Without it, setting the menus and boxes below could be taken for user changes and written
    // back to the notes.
    StDontListen quiet(this);
    const NodeVector selection = EnableBySelection(*this);
    SetColorMenu("NameColor", mColor);
    const std::string alignment = selection.SharedValue("NameAlignment");
    // With no shared alignment the menu is asked for "left".
    SelectItemOrFirst(kAlignment, alignment.empty() ? std::string("left") : alignment);
    // A mixed selection shows the box on.
    SetCheckbox(kBold, selection.SharedBoolean("NameBold") != 0);
    SetCheckbox(kStrike, selection.SharedBoolean("NameStrike") != 0);
}

void InspectorNamePanel::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kColor:
    case kModifier:
        DoColor();
        break;
    case kAlignment:
        DoAlign();
        break;
    case kBold:
        DoBold();
        break;
    case kStrike:
        DoStrike();
        break;
    default:
        break;
    }
}

void InspectorNamePanel::DoColor() {
    // Taken once, so the emptiness test and the action work on the same list of notes.
    const NodeVector selection = Selection();
    if (!selection.empty() && mColor != nullptr)
        Post(new BundleAttributeAction(selection, "NameColor", mColor->Get()));
}

void InspectorNamePanel::DoAlign() {
    const NodeVector selection = Selection();
    if (selection.empty())
        return;
    const std::string alignment = GetUTF8PopupButtonChoice(kAlignment);
    // "normal" is not stored as a value: it removes the attribute from the notes, while another
    // choice such as "left" is written as it reads.
    if (alignment == "normal")
        Post(new BundleRemoveAttributeAction(selection, "NameAlignment"));
    else
        Post(new BundleAttributeAction(selection, "NameAlignment", alignment));
}

void InspectorNamePanel::DoBold() { SetFlag("NameBold", kBold); }

void InspectorNamePanel::DoStrike() { SetFlag("NameStrike", kStrike); }

// Reads the box after the click has changed it, so a box now on writes "true" to the whole
// selection, including notes that differed before.
void InspectorNamePanel::SetFlag(const char* attribute, PaneIDT box) {
    const NodeVector selection = Selection();
    if (!selection.empty())
        Post(new BundleAttributeAction(selection, attribute, GetCheckbox(box) ? "true" : "false"));
}
