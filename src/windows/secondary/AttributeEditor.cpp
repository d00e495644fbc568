/*
 * Fills a dialog from an attribute, keeps its OK button in step with what is typed, and turns the
 * result into one undoable action. Edit runs the loop, calling UpdateSelf at the start and after a
 * name or type message, and Finish after OK. Finish compares the default field with mShownDefault,
 * so Edit must have recorded that text before the user could type.
 */
#include "windows/secondary/AttributeEditor.h"

#include "actions/CreateAttributeAction.h"
#include "actions/EditAttributeAction.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "windows/secondary/AttributeViewPanel.h"

// A new attribute is never read-only, so Finish can use mAttribute without a check in its
// read-only branch.
AttributeEditor::AttributeEditor(Hypertext* hypertext, Attribute* attribute, bool readOnly)
    : mAttribute(attribute), mHypertext(hypertext), mReadOnly(readOnly && attribute) {}

AttributeEditor::~AttributeEditor() = default;

bool AttributeEditor::IsTaken(const std::string& name) const {
    Props* props = mHypertext ? mHypertext->Attributes() : nullptr;
    if (props == nullptr)
        return false;
    const Attribute* holder = props->GetAttribute(name);
    // The lookup may answer the null attribute, which counts as free. The edited attribute's own
    // name is free too, or OK would be disabled on an unchanged name.
    return holder != props->NullAttribute() && holder != nullptr && holder != mAttribute;
}

bool AttributeEditor::Edit(LCommander* commander) {
    LCommander* before = LCommander::GetTarget();
    PDialog dialog(kDialogID, commander);
    if (mAttribute != nullptr) {
        dialog.SetUTF8EditText(kName, mAttribute->GetName());
        dialog.SetUTF8EditText(kDefault, mAttribute->GetDefaultValueAsXML(mHypertext));
        // Pop-up items count from 1 and types from 0; Finish subtracts the 1 again.
        dialog.SetCtlValue(kType, mAttribute->GetType() + 1);
        dialog.SetCheckbox(kSequential, mAttribute->IsSequential());
    }
    // Read back from the field rather than from the attribute, so that Finish compares field text
    // with field text even if the field changed what it was given.
    mShownDefault = dialog.GetUTF8EditText(kDefault);
    if (mReadOnly) {
        AttributeViewPanel::EnableAny(dialog, kName, false);
        dialog.Enable(kType, false);
        dialog.Enable(kSequential, false);
    }
    dialog.SwitchTargetTo(kName);
    // Sets the first state of OK: with an empty or taken name the dialog must not open with it
    // enabled.
    UpdateSelf(dialog);
    dialog.Show();
    for (;;) {
        const MessageT message = dialog.DoDialog();
        if (message == msg_Cancel)
            return false;
        if (message == msg_OK)
            break;
        if (message == MessageT(kName) || message == MessageT(kType))
            UpdateSelf(dialog);
    }
    Finish(dialog);
    if (before != nullptr)
        LCommander::SwitchTarget(before);
    return true;
}

void AttributeEditor::UpdateSelf(PDialog& dialog) {
    dialog.ShowPane(kSequential, dialog.GetCtlValue(kType) == kNumberItem);
    const std::string name = dialog.GetUTF8EditText(kName);
    dialog.Enable(kOK, Attribute::IsValidAttributeName(name) && !IsTaken(name));
}

void AttributeEditor::Finish(PDialog& dialog) {
    std::string text = dialog.GetUTF8EditText(kDefault);
    // A default the user left alone is the attribute's own, whole, whatever the field holds.
    if (mAttribute != nullptr && text == mShownDefault)
        text = mAttribute->GetDefaultValueAsXML(mHypertext);
    std::string name;
    int type = 0;
    bool sequential = false;
    if (mReadOnly) {
        name = mAttribute->GetName();
        type = mAttribute->GetType();
        sequential = mAttribute->IsSequential();
    } else {
        // The type is the pop-up's item less 1, so item 3, the number item, gives type 2.
        name = dialog.GetUTF8EditText(kName);
        type = dialog.GetCtlValue(kType) - 1;
        // The box may still be ticked while hidden, so its value counts for the number type alone.
        sequential = dialog.GetCheckbox(kSequential) && type == Attribute::kNumberType;
    }
    if (mHypertext == nullptr)
        Throw_(err_NilPointer);
    if (mAttribute != nullptr)
        mHypertext->PostAction(
            new EditAttributeAction(mHypertext, mAttribute, name, type, sequential, text));
    else
        mHypertext->PostAction(new CreateAttributeAction(mHypertext, name, type, sequential, text));
}
