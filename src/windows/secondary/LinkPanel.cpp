/*
 * Carries link types between the document's table and the panel's controls. The panel keeps no
 * copy of a type: each method takes the name from the list or the name field and looks it up in
 * the table again, so a name that has gone in the meantime is noticed. Apply and Delete write to
 * the table first, then rebuild the list from it, then report the change.
 */
#include "windows/secondary/LinkPanel.h"

#include "document/LinkTypes.h"
#include "hypertext/Hypertext.h"
#include "toolbox/framework/LTextColumn.h"

namespace {

// The style boxes and the bit each stands for.
struct StyleBox {
    PaneIDT box;
    unsigned long bit;
};
constexpr StyleBox kStyleBoxes[] = {{LinkPanel::kBold, LinkStyle::kBold},
                                    {LinkPanel::kDotted, LinkStyle::kDotted},
                                    {LinkPanel::kDashed, LinkStyle::kDashed},
                                    {LinkPanel::kStraight, LinkStyle::kLinear}};

} // namespace

LinkPanel::LinkPanel(const toolbox::PaneResource& resource, LCommander* superCommander)
    : AttributeViewPanel(resource, superCommander) {}

LinkPanel::~LinkPanel() = default;

void LinkPanel::RegisterClass() { RegisterPanel<LinkPanel>(); }

void LinkPanel::FinishCreate() { HearList(kList, {kApply, kDelete}); }

void LinkPanel::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    InstallNameList(*this, broadcaster, hypertext);
}

void LinkPanel::ListenToMessage(MessageT message, void*) {
    ObeyNameList(*this, message);
}

LinkTypes* LinkPanel::GetLinkTypes() const {
    return GetHypertext() ? GetHypertext()->GetLinkTypes() : nullptr;
}

// The selected text is read before the refill replaces the rows, and handed over so that the same
// name can be chosen again. Without a document the names stay empty.
void LinkPanel::Build() {
    const std::string selected = SelectedRowText(kList);
    std::vector<std::string> names;
    if (const LinkTypes* types = GetLinkTypes())
        for (const auto& entry : *types)
            names.push_back(entry.first);
    RefillColumn(kList, names, selected);
}

void LinkPanel::ChangedSelection() {
    const std::string name = SelectedRowText(kList);
    LinkTypes* types = GetLinkTypes();
    if (name.empty() || types == nullptr || !types->Has(name))
        return;
    const LinkType type = types->Get(name, false);
    ShowWhole(kName, type.Name());
    ShowWhole(kColor, type.ColorString());
    SetCheckbox(kVisible, type.Visible());
    SetCheckbox(kShowLabel, type.ShowLabel());
    // Each box shows just its own bit, so a style with two of the bits set ticks two boxes.
    for (const StyleBox& style : kStyleBoxes)
        SetCheckbox(style.box, (type.Style().AsInt() & style.bit) != 0);
    Enable(kDelete, !type.Required());
}

void LinkPanel::Apply() {
    const std::string name = WholeText(kName);
    if (name.empty())
        return;
    const std::string colourText = WholeText(kColor);
    const PColor colour(colourText);
    LinkStyle style;
    for (const StyleBox& s : kStyleBoxes)
        style.Set(GetCheckbox(s.box), s.bit);
    LinkTypes* types = GetLinkTypes();
    if (types == nullptr)
        return;
    // The old type is copied before Add writes the entry, because its label is passed to Add and
    // its required flag is put back afterwards. A known type keeps its label; a new one named
    // "cites" is also labelled "cites".
    const bool known = types->Has(name);
    const LinkType before = known ? types->Get(name, false) : LinkType();
    types->Add(name, known ? before.Label() : name, colour.GetRGBColor(), colourText,
               GetCheckbox(kVisible), GetCheckbox(kShowLabel), style);
    // A type the document requires stays required whatever else changes.
    if (known && before.Required())
        for (auto& entry : *types)
            if (entry.first == name)
                entry.second.SetRequired(true);
    Build();
    ReportChange(kLinkTypesChanged);
}

void LinkPanel::Delete() {
    const std::string name = SelectedRowText(kList);
    LinkTypes* types = GetLinkTypes();
    // The order of the tests matters: the table is checked for null before Has, and Has comes
    // before Get, so Get is asked only for a name the table holds.
    if (name.empty() || name == "prototype" || name == LinkType::kUntitled || types == nullptr ||
        !types->Has(name) || types->Get(name, false).Required())
        return;
    types->Delete(name);
    Build();
    ReportChange(kLinkTypesChanged);
}
