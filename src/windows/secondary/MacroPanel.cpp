/*
 * Mirrors the document's macros in a list and two text fields, and writes edits back through the
 * hypertext. AddMacro serves both Apply and a drop on the list; like Delete, it changes the
 * document first, rebuilds the list from it, then reports the change. A rebuild ends in
 * ChangedSelection, which fills the fields from the row now selected.
 */
#include "windows/secondary/MacroPanel.h"

#include "hypertext/Larch.h"
#include "windows/secondary/MacroListView.h"

MacroPanel::MacroPanel(const toolbox::PaneResource& resource, LCommander* superCommander)
    : AttributeViewPanel(resource, superCommander) {}

MacroPanel::~MacroPanel() = default;

void MacroPanel::Register() {
    MacroListView::RegisterClass();
    RegisterPanel<MacroPanel>();
}

void MacroPanel::FinishCreate() { HearList(kList, {kApply, kDelete}); }

void MacroPanel::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    InstallNameList(*this, broadcaster, hypertext);
}

void MacroPanel::ListenToMessage(MessageT message, void*) {
    ObeyNameList(*this, message);
}

MacroList MacroPanel::GetMacros() {
    // The cast also fails for a null hypertext, so the call below needs no check of its own.
    if (dynamic_cast<Larch*>(GetHypertext()) == nullptr)
        return {};
    return GetHypertext()->GetMacros();
}

std::string MacroPanel::SelectedName() const {
    const auto* list = Get<MacroListView>(kList);
    return list ? list->SelectedName() : std::string();
}

// The name is read before the rows it comes from are removed.
void MacroPanel::Build() { BuildChoosing(SelectedName()); }

void MacroPanel::BuildChoosing(const std::string& name) {
    auto* list = Get<MacroListView>(kList);
    if (list == nullptr)
        return;
    list->RemoveAllRows(false);
    UInt32 chosen = 0;
    for (const auto& [macro, text] : GetMacros()) {
        // CountRows is the last row, so each macro goes to the end: with 2 rows it becomes row 3,
        // and a match sets chosen to 3, the count after the insert. Zero means no match, as rows
        // count from 1.
        list->Insert(STableCell(list->CountRows(), 1), macro, text);
        if (chosen == 0 && !name.empty() && macro == name)
            chosen = list->CountRows();
    }
    if (chosen != 0)
        list->SelectCell(STableCell(chosen, 1));
    list->SetViewer(this);
    list->Refresh();
    ChangedSelection();
}

void MacroPanel::ChangedSelection() {
    const std::string name = SelectedName();
    ShowWhole(kName, name);
    const std::string text = name.empty() ? std::string() : GetMacros().Get(name);
    SetTitle(kApply, text.empty() ? "Create" : "Change");
    ShowWhole(kText, text);
}

void MacroPanel::AddMacro(const std::string& name, const std::string& text) {
    Hypertext* hypertext = GetHypertext();
    if (hypertext == nullptr || name.empty())
        return;
    hypertext->SetMacro(name, text);
    BuildChoosing(name);
    ReportChange(kMacrosChanged);
}

void MacroPanel::Apply() { AddMacro(WholeText(kName), WholeText(kText)); }

void MacroPanel::Delete() {
    const std::string name = SelectedName();
    Hypertext* hypertext = GetHypertext();
    if (hypertext == nullptr || name.empty())
        return;
    hypertext->DeleteMacro(name);
    // Build looks for the deleted name, finds no row for it, and so chooses none.
    Build();
    ReportChange(kMacrosChanged);
}
