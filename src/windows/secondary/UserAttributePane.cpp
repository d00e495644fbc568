/*
 * Shows the chosen user attribute's type, default and sequential flag in the panel's controls and
 * writes them back on request. A choice in the list arrives through ListenToMessage and
 * ChangedSelection, which loads the controls; Apply reads them back into the definition. Each
 * command looks up the chosen attribute or the hypertext again and does nothing when what it needs
 * is absent.
 */
#include "windows/secondary/UserAttributePane.h"

#include "actions/DeleteAttributeAction.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "windows/secondary/AttributeEditor.h"
#include "windows/secondary/CAttributeList.h"

UserAttributePane::UserAttributePane(const toolbox::PaneResource& resource,
                                     LCommander* superCommander)
    : AttributeViewPanel(resource, superCommander) {}

UserAttributePane::~UserAttributePane() = default;

void UserAttributePane::RegisterClass() { RegisterPanel<UserAttributePane>(); }

void UserAttributePane::FinishCreate() {
    // The default, type and sequential controls are not listened to: changing them has no effect
    // until Apply reads them.
    for (PaneIDT id : {kList, kApply, kDelete, kNew})
        ListenTo(id);
    Enable(kApply, false);
    Enable(kDelete, false);
}

void UserAttributePane::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    CAttributeList* list = InstallList(broadcaster, hypertext, kList);
    if (list == nullptr)
        return;
    list->AcceptDrags(true);
    // Hidden attributes are left out of the list; a deleted attribute stays in the tree as a
    // hidden one.
    Rebuild(*list, "User", [](const Attribute& a) { return !a.IsHidden(); });
}

void UserAttributePane::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kList:
        ChangedSelection();
        break;
    case kApply:
        Apply();
        break;
    case kDelete:
        DeleteAttribute();
        break;
    case kNew:
        CreateNewAttribute();
        break;
    default:
        break;
    }
}

Attribute* UserAttributePane::GetSelectedAttribute(long paneID) { return ChosenIn(paneID); }

void UserAttributePane::ChangedSelection() {
    const Attribute* attribute = GetSelectedAttribute(kList);
    const bool chosen = attribute != nullptr;
    Enable(kApply, chosen);
    Enable(kDelete, chosen);
    Enable(kSequential, chosen);
    Enable(kType, true);
    // Without a choice only the default field is emptied; the type pop-up and the check box keep
    // what they last showed.
    if (!chosen) {
        SetUTF8EditText(kDefault, std::string());
        return;
    }
    SetUTF8EditText(kDefault, attribute->GetDefaultValueAsString());
    // Menu items count from 1 and types from 0, so type 0 shows as item 1; Apply takes the 1 off
    // again. Both places must change together.
    SetCtlValue(kType, attribute->GetType() + 1);
    SetCheckbox(kSequential, attribute->IsSequential());
    Redraw(kType);
}

void UserAttributePane::Apply() {
    Attribute* attribute = GetSelectedAttribute(kList);
    Hypertext* hypertext = GetHypertext();
    if (attribute == nullptr || hypertext == nullptr)
        return;
    // The type is set first, so the default is given to a definition that already has its new
    // type.
    attribute->SetType(GetCtlValue(kType) - 1);
    attribute->SetDefault(GetUTF8EditText(kDefault));
    attribute->BeSequential(GetCheckbox(kSequential));
    // Nothing undoes this, but the document must know it changed, or closing loses it.
    hypertext->Changed(nullptr, 1);
}

void UserAttributePane::DeleteAttribute() {
    const Attribute* attribute = GetSelectedAttribute(kList);
    Hypertext* hypertext = GetHypertext();
    if (attribute == nullptr || hypertext == nullptr || !attribute->IsValid())
        return;
    // The action is given the attribute's name and the root, not the attribute itself.
    hypertext->PostAction(new DeleteAttributeAction(hypertext->Root(), attribute->GetName()));
}

void UserAttributePane::CreateNewAttribute() {
    if (GetHypertext() == nullptr)
        return;
    AttributeEditor editor(GetHypertext(), nullptr, false);
    editor.Edit(this);
}
