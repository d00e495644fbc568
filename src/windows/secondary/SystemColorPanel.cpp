/*
 * Keeps the list, name field, value field and swatch in step with the document's colour table.
 * Edits from Apply and Pick meet in Store, which changes the table, refills the list through
 * Build, chooses the row again and reports the change; Delete does its own removal, refill and
 * report. The table is fetched anew through GetColors for each command, and without a hypertext
 * there is none, so the commands then do nothing.
 */
#include "windows/secondary/SystemColorPanel.h"

#include "app/Prefs.h"
#include "document/Colors.h"
#include "hypertext/Hypertext.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LTextColumn.h"
#include "toolbox/framework/UNavServicesDialogs.h"
#include "windows/secondary/ColorSchemeFile.h"
#include "windows/secondary/ColorSwatchPane.h"

SystemColorPanel::SystemColorPanel(const toolbox::PaneResource& resource,
                                   LCommander* superCommander)
    : AttributeViewPanel(resource, superCommander) {}

SystemColorPanel::~SystemColorPanel() = default;

void SystemColorPanel::RegisterClass() { RegisterPanel<SystemColorPanel>(); }

void SystemColorPanel::FinishCreate() {
    if (Get<LTextColumn>(kList) == nullptr)
        return;
    // Delete and Pick stay off until ChangedSelection finds a colour table to work on.
    Enable(kDelete, false);
    Enable(kPick, false);
    Enable(kApply, true);
    HearList(kList, {kApply, kDelete, kPick, kSave});
}

void SystemColorPanel::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    InstallNameList(*this, broadcaster, hypertext);
}

void SystemColorPanel::ListenToMessage(MessageT message, void*) {
    // The handling shared by the name list panels goes first; only the buttons particular to this
    // panel are left for the code below.
    if (ObeyNameList(*this, message))
        return;
    if (message == MessageT(kPick))
        Pick();
    else if (message == MessageT(kSave))
        SaveColors();
}

Colors* SystemColorPanel::GetColors() {
    return GetHypertext() ? GetHypertext()->GetColorTable() : nullptr;
}

Prefs* SystemColorPanel::GetPreferences() const {
    return GetHypertext() ? GetHypertext()->GetPreferences() : nullptr;
}

void SystemColorPanel::SetSwatch(const std::string& name) {
    if (auto* swatch = Get<ColorSwatchPane>(kSwatch))
        swatch->For(name, GetHypertext());
}

void SystemColorPanel::Select(const std::string& name) {
    auto* list = Get<LTextColumn>(kList);
    if (list == nullptr)
        return;
    // Rows count from 1, so 0 means not found and the present choice stays. That happens for
    // "normal", which can be stored by typing its name but has no row.
    if (const UInt32 row = list->FindRow(name); row != 0) {
        list->UnselectAllCells(false);
        list->SelectCell(STableCell(row, 1));
    }
}

void SystemColorPanel::Build() {
    // The chosen text is read before the refill replaces the rows, so that the same name can be
    // chosen again afterwards.
    const std::string selected = SelectedRowText(kList);
    std::vector<std::string> names;
    if (const Colors* colours = GetColors())
        for (const auto& entry : *colours)
            if (entry.first != "normal")
                names.push_back(entry.first);
    if (RefillColumn(kList, names, selected) == nullptr)
        return;
    ChangedSelection();
}

void SystemColorPanel::ChangedSelection() {
    Colors* colours = GetColors();
    if (colours == nullptr)
        return;
    const std::string name = SelectedRowText(kList);
    Enable(kPick, true);
    Enable(kApply, true);
    // With no row chosen the fields are emptied and Apply turns into "Create"; Pick stays on,
    // because a typed name is enough for it.
    if (name.empty()) {
        Enable(kDelete, false);
        ShowWhole(kName, std::string());
        ShowWhole(kValue, std::string());
        SetTitle(kApply, "Create");
        return;
    }
    Enable(kDelete, true);
    SetTitle(kApply, "Change");
    ShowWhole(kName, name);
    ShowWhole(kValue, PColor::ToString(colours->Get(name).GetRGBColor()));
    SetSwatch(name);
}

// A typed name wins over the chosen row. With "red" chosen and "rouge" typed, "Change" stores
// "rouge" and leaves "red" in the table.
std::string SystemColorPanel::CommandName() const {
    std::string name = WholeText(kName);
    return name.empty() ? SelectedRowText(kList) : name;
}

// The caller must have checked that there is a colour table. Build comes before Select because a
// new name has no row until the list is refilled.
void SystemColorPanel::Store(const std::string& name, const PColor& colour) {
    GetColors()->Add(name, colour);
    Build();
    Select(name);
    ReportChange(kColorsChanged);
}

void SystemColorPanel::Apply() {
    const std::string name = CommandName();
    if (name.empty() || GetColors() == nullptr)
        return;
    Store(name, PColor(GetUTF8EditText(kValue)));
}

void SystemColorPanel::Pick() {
    const std::string name = CommandName();
    if (name.empty() || GetColors() == nullptr)
        return;
    // The picker starts from the colour in the value field, and whatever it returns is stored and
    // reported.
    Store(name, PColor(GetUTF8EditText(kValue)).Pick());
}

// Goes by the chosen row and not the name field, so "normal", which is never listed, cannot be
// deleted here.
void SystemColorPanel::Delete() {
    const std::string name = SelectedRowText(kList);
    Colors* colours = GetColors();
    if (name.empty() || colours == nullptr || !colours->Delete(name))
        return;
    Build();
    ReportChange(kColorsChanged);
}

void SystemColorPanel::SaveColors() {
    const Colors* colours = GetColors();
    if (colours == nullptr)
        return;
    const std::string text = ColorSchemeFile::Text(*colours, GetPreferences());
    std::string path;
    bool replacing = false;
    if (!UNavServicesDialogs::AskSaveFile(ColorSchemeFile::kDefaultName, ColorSchemeFile::kFileType,
                                          path, replacing))
        return;
    if (ColorSchemeFile::Write(path, text) != noErr) {
        // The warning names the file without its folders: "/a/b/scheme" is shown as "scheme", and
        // a path without a slash is shown whole.
        const auto slash = path.rfind('/');
        warn("The color scheme could not be saved as \"" +
             (slash == std::string::npos ? path : path.substr(slash + 1)) + "\".");
    }
}
