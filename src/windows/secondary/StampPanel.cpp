/*
 * Lists the document's stamps by name and lets the user create, change or delete them. The panel
 * works directly on the document's own vector and keeps no copy: Apply and Delete alter it, then
 * Rebuild sorts it and refills the list. Install attaches the document before the first Build, and
 * choosing a row fills the name and action fields that Apply later reads.
 */
#include "windows/secondary/StampPanel.h"

#include "document/Stamp.h"
#include "document/StampMenu.h"
#include "hypertext/Hypertext.h"
#include "toolbox/display/Display.h"

#include <algorithm>

namespace {

constexpr SInt16 kBeepLength = 10;

} // namespace

bool StampPanel::StampNameLess::operator()(const Stamp& a, const Stamp& b) const {
    return a.GetName() < b.GetName();
}

StampPanel::StampPanel(const toolbox::PaneResource& resource, LCommander* superCommander)
    : AttributeViewPanel(resource, superCommander) {}

StampPanel::~StampPanel() = default;

void StampPanel::RegisterClass() { RegisterPanel<StampPanel>(); }

void StampPanel::FinishCreate() {
    if (GetPane(kList) == nullptr)
        return;
    HearList(kList, {kApply, kDelete});
    SetTitle(kApply, "Create");
}

void StampPanel::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    Attach(broadcaster, hypertext);
    if (GetPane(kList) == nullptr)
        return;
    ListenTo(kList);
    Build();
}

void StampPanel::ListenToMessage(MessageT message, void*) { ObeyNameList(*this, message); }

std::vector<Stamp>* StampPanel::GetStamps() const {
    return GetHypertext() ? GetHypertext()->GetStamps() : nullptr;
}

// The pointer leads into the document's vector and holds only until a stamp is added or erased or
// the vector is sorted, so use it before Rebuild.
Stamp* StampPanel::FindStamp(const std::string& name) const {
    std::vector<Stamp>* stamps = GetStamps();
    if (stamps == nullptr)
        return nullptr;
    const auto found = std::find_if(stamps->begin(), stamps->end(),
                                    [&](const Stamp& s) { return s.GetName() == name; });
    return found == stamps->end() ? nullptr : &*found;
}

void StampPanel::Build() {
    // A list with a selected row is left alone, which keeps the user's selection; Rebuild refills
    // it regardless.
    if (SelectedRowText(kList).empty())
        Rebuild();
}

void StampPanel::Rebuild() {
    // Read before the refill, which is handed the name along with the new rows.
    const std::string selected = SelectedRowText(kList);
    std::vector<std::string> names;
    std::vector<Stamp>* stamps = GetStamps();
    if (stamps != nullptr) {
        // Stable, so that of two stamps of one name the first stays first.
        std::stable_sort(stamps->begin(), stamps->end(), StampNameLess());
        for (const Stamp& stamp : *stamps)
            names.push_back(stamp.GetName());
    }
    RefillColumn(kList, names, selected);
    if (stamps != nullptr)
        StampMenu::Build();
}

void StampPanel::ChangedSelection() {
    Hypertext* hypertext = GetHypertext();
    if (hypertext == nullptr)
        return;
    const std::string name = SelectedRowText(kList);
    ShowWhole(kName, name);
    // A stamp with no action text gives the button the title "Create".
    const std::string action = hypertext->GetStamp(name).GetAction();
    ShowWhole(kAction, action);
    SetTitle(kApply, action.empty() ? "Create" : "Change");
}

void StampPanel::Apply() {
    const std::string name = WholeText(kName);
    const std::string action = WholeText(kAction);
    // With no name, the press stores nothing: it only prepares the fields for a new stamp, with
    // "untitled" selected for typing over.
    if (name.empty()) {
        ShowWhole(kName, "untitled");
        ShowWhole(kAction, "");
        SetTitle(kApply, "Change");
        SwitchTargetTo(kName);
        SelectAll(kName);
        return;
    }
    if (action.empty()) {
        SysBeep(kBeepLength);
        return;
    }
    // An existing name has its action replaced in place, so applying the same name twice leaves
    // one stamp.
    if (Stamp* existing = FindStamp(name))
        *existing = Stamp(name, action);
    else if (std::vector<Stamp>* stamps = GetStamps())
        stamps->emplace_back(name, action);
    else
        return;
    Rebuild();
    MarkModified();
}

void StampPanel::Delete() {
    const std::string name = SelectedRowText(kList);
    std::vector<Stamp>* stamps = GetStamps();
    if (name.empty() || stamps == nullptr)
        return;
    const Stamp* found = FindStamp(name);
    // Remembered as a flag because the pointer no longer leads to the deleted stamp once it is
    // erased.
    const bool removed = found != nullptr;
    if (removed)
        stamps->erase(stamps->begin() + (found - stamps->data()));
    // Runs even when the stamp was not found, so a row without a stamp disappears; only a real
    // removal marks the document modified.
    Rebuild();
    if (removed)
        MarkModified();
}

void StampPanel::MarkModified() const {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->SetModified(true);
}
