/*
 * Lists the attributes that are visible in the editor, shows the chosen one's default value as
 * text and writes an edited default back to it. Install fills the list; after that ListenToMessage
 * drives everything, sending a new choice to ChangedSelection, the button to Apply, and typing or
 * row steps to the list. No choice is cached: each handler asks the list again.
 */
#include "windows/secondary/SystemAttributePane.h"

#include "document/Warnings.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "views/HypertextView.h"
#include "windows/secondary/CAttributeList.h"

SystemAttributePane::SystemAttributePane(const toolbox::PaneResource& resource,
                                         LCommander* superCommander)
    : AttributeViewPanel(resource, superCommander) {}

SystemAttributePane::~SystemAttributePane() = default;

void SystemAttributePane::RegisterClass() { RegisterPanel<SystemAttributePane>(); }

void SystemAttributePane::FinishCreate() {
    ListenTo(kList);
    ListenTo(kApply);
    // No row is chosen yet, so the field and button start in the state ChangedSelection gives for
    // no choice.
    EnableAny(*this, kDefault, false);
    Enable(kApply, false);
}

void SystemAttributePane::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    CAttributeList* list = InstallList(broadcaster, hypertext, kList);
    if (list == nullptr)
        return;
    Rebuild(*list, "System", [](const Attribute& a) { return a.VisibleInEditor(); });
}

void SystemAttributePane::ListenToMessage(MessageT message, void*) {
    // Pane ids serve as messages here, beside the typeahead and row messages.
    switch (message) {
    case kList:
        ChangedSelection();
        break;
    case kApply:
        Apply();
        break;
    case msg_Typeahead:
        DoTypeahead();
        break;
    case msg_NextRow:
        ScrollDown();
        break;
    case msg_PreviousRow:
        ScrollUp();
        break;
    default:
        break;
    }
}

Attribute* SystemAttributePane::GetSelectedAttribute(long paneID) { return ChosenIn(paneID); }

void SystemAttributePane::ChangedSelection() {
    const Attribute* attribute = GetSelectedAttribute(kList);
    if (attribute == nullptr) {
        SetUTF8EditText(kDefault, std::string());
        EnableAny(*this, kDefault, false);
        Enable(kApply, false);
        return;
    }
    SetUTF8EditText(kDefault, attribute->GetDefaultValueAsXML(GetHypertext()));
    const bool changeable = attribute->IsEditable() && !attribute->IsPreferenceAttribute();
    EnableAny(*this, kDefault, changeable);
    Enable(kApply, changeable);
    // The order of the tests decides the label: an attribute that is both uneditable and a
    // preference reads "read only", and "preference" appears just for editable ones.
    SetTitle(kApply, !attribute->IsEditable()             ? "read only"
                     : attribute->IsPreferenceAttribute() ? "preference"
                                                          : "Change");
}

void SystemAttributePane::Apply() {
    Attribute* attribute = GetSelectedAttribute(kList);
    Hypertext* hypertext = GetHypertext();
    // Repeats the conditions that enable the button, so a call arriving by another route cannot
    // change a fixed default.
    if (attribute == nullptr || hypertext == nullptr || attribute->IsPreferenceAttribute() ||
        !attribute->IsEditable())
        return;
    // Asked before anything is written: a refusal leaves the default and the document's changed
    // state untouched.
    if (!Warnings::AskToSetDefault(hypertext))
        return;
    attribute->SetDefault(GetUTF8EditText(kDefault));
    hypertext->Changed(nullptr, 1);
}

void SystemAttributePane::DoTypeahead() {
    const HypertextView* viewer = GetViewer();
    auto* list = Get<CAttributeList>(kList);
    if (viewer == nullptr || list == nullptr)
        return;
    const std::string typed = viewer->TypeaheadString();
    // An empty string is a prefix of every name and would select the first attribute listed.
    if (typed.empty())
        return;
    // Rows count from 1, so the last row is included and an empty list skips the loop. The first
    // match in list order wins; with none the selection stays.
    for (UInt32 row = 1; row <= list->CountRows(); ++row) {
        const Attribute* attribute = list->GetAttribute(STableCell(row, 1));
        // A case-sensitive prefix test: "Co" finds "Color" but not "color" or "C". Rows that hold
        // no attribute are passed over.
        if (attribute != nullptr && attribute->GetName().compare(0, typed.size(), typed) == 0 &&
            attribute->GetName().size() >= typed.size()) {
            list->Select(attribute);
            return;
        }
    }
}

void SystemAttributePane::ScrollDown() {
    if (auto* list = Get<CAttributeList>(kList))
        list->ScrollDown();
}

void SystemAttributePane::ScrollUp() {
    if (auto* list = Get<CAttributeList>(kList))
        list->ScrollUp();
}
