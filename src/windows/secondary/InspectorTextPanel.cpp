/*
 * Shows the text background colour, paragraph spacing and line spacing of the selected notes, and
 * changes them through undoable actions. Build translates stored values into menu items, and the
 * Do methods translate the chosen item back, so the two directions must stay in step. Each Do
 * method reads its control first and then passes PostInscribed a function that makes the action,
 * which runs once the text being edited has been written into the notes.
 */
#include "windows/secondary/InspectorTextPanel.h"

#include "actions/BundleAttributeAction.h"
#include "actions/BundleRemoveAttributeAction.h"
#include "document/StInscribeAllViews.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/NodeVector.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/ColorMenus.h"
#include "views/StDontListen.h"

#include <string>

InspectorTextPanel::InspectorTextPanel(const toolbox::PaneResource& resource,
                                       LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander) {}

InspectorTextPanel::~InspectorTextPanel() = default;

void InspectorTextPanel::RegisterClass() { RegisterPanel<InspectorTextPanel>(); }

void InspectorTextPanel::FinishCreate() {
    // The panel hears the two colour menus through this binding, so the list below needs just the
    // spacing pop-ups.
    mBackground = MakeColorBinding(kBackground, kModifier, kSwatch);
    ListenToAll({kParagraphSpacing, kLineSpacing});
}

void InspectorTextPanel::DisableAllControls(const NodeVector&) {
    EnableAll({kBackground, kModifier}, false);
}

void InspectorTextPanel::EnableAllControls(const NodeVector&) {
    EnableAll({kBackground, kModifier}, true);
}

void InspectorTextPanel::Build() {
    // Selecting items below would otherwise come back to ListenToMessage as if the user had chosen
    // them, and post actions.
    StDontListen quiet(this);
    const NodeVector selection = EnableBySelection(*this);
    SetColorMenu("TextBackgroundColor", mBackground);
    // 0 and 1 show item 1, 2 and 3 item 2, and a mixed selection (-1) item 1.
    const long item = selection.SharedNumber("ParagraphSpacing") / 2 + 1;
    // An item outside the menu is not selected. A spacing of 6 gives item 4, which
    // DoParagraphSpacing turns back into 6.
    const LPopupButton* paragraphs = GetPopupButton(kParagraphSpacing);
    if (paragraphs != nullptr && item >= 1 && item <= paragraphs->GetMenuItemCount())
        SelectPopupButtonChoice(kParagraphSpacing, int(item));
    // The menu shows percentages while the attribute holds the bare number, so "150" is looked up
    // as "150%". Text that does not begin with a digit is looked up as it stands, and an empty
    // value selects item 1.
    std::string spacing = selection.SharedValue("LineSpacing");
    if (!spacing.empty() && spacing[0] >= '0' && spacing[0] <= '9')
        spacing += "%";
    SelectItemOrFirst(kLineSpacing, spacing);
}

void InspectorTextPanel::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kBackground:
    case kModifier:
        DoBackground();
        break;
    case kParagraphSpacing:
        DoParagraphSpacing();
        break;
    case kLineSpacing:
        DoLineSpacing();
        break;
    default:
        break;
    }
}

void InspectorTextPanel::PostInscribed(const std::function<LAction*(const NodeVector&)>& make) {
    Hypertext* hypertext = GetHypertext();
    // Declared before the inscribing object, the batch is destroyed after it, so both the written
    // text and the posted action fall inside one batch.
    StChanges batch(hypertext);
    const NodeVector selection = Selection();
    StInscribeAllViews inscribing(hypertext ? hypertext->GetDocument() : nullptr);
    Post(make(selection));
}

void InspectorTextPanel::DoBackground() {
    if (mBackground == nullptr)
        return;
    const std::string value = mBackground->Get();
    // Capturing by reference is enough, since PostInscribed calls the function before it returns.
    PostInscribed([&](const NodeVector& selection) {
        return new BundleAttributeAction(selection, "TextBackgroundColor", value);
    });
}

void InspectorTextPanel::DoParagraphSpacing() {
    const int item = GetCurrentMenuItem(kParagraphSpacing);
    PostInscribed([&](const NodeVector& selection) {
        return new BundleAttributeAction(selection, "ParagraphSpacing",
                                         std::to_string(2 * item - 2));
    });
}

void InspectorTextPanel::DoLineSpacing() {
    std::string spacing = GetUTF8PopupButtonChoice(kLineSpacing);
    if (spacing == "normal")
        spacing.clear();
    // Without a percent sign find gives npos and substr keeps the whole text.
    spacing = spacing.substr(0, spacing.find('%'));
    // The return type is spelled out because the two branches return pointers to different
    // classes.
    PostInscribed([&](const NodeVector& selection) -> LAction* {
        if (spacing.empty())
            return new BundleRemoveAttributeAction(selection, "LineSpacing");
        return new BundleAttributeAction(selection, "LineSpacing", spacing);
    });
}
