/*
 * Shows the selected notes' shared border settings and turns each change of a control into one
 * posted action over the selection. Build reads the attributes into the controls with listening
 * held off, and ListenToMessage sends a control's message to the method that posts its action. The
 * bevel also governs whether the dash box can be used.
 */
#include "windows/secondary/InspectorBorderPanel.h"

#include "actions/BundleAttributeAction.h"
#include "actions/BundleBorderWidthAction.h"
#include "model/NodeVector.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/ColorMenus.h"
#include "views/StDontListen.h"

namespace {

// The width pop-up's items stand for these widths.
constexpr int kWidths[] = {1, 2, 4};

// What an empty selection disables; the dash box is enabled again by the bevel.
const std::initializer_list<long> kListed = {
    InspectorBorderPanel::kColor, InspectorBorderPanel::kColorModifier,
    InspectorBorderPanel::kColorSwatch, InspectorBorderPanel::kBevel, InspectorBorderPanel::kWidth,
    InspectorBorderPanel::kDash};

bool TakesDash(const std::string& bevel) { return bevel == "plain" || bevel == "automatic"; }

} // namespace

InspectorBorderPanel::InspectorBorderPanel(const toolbox::PaneResource& resource,
                                           LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander) {}

InspectorBorderPanel::~InspectorBorderPanel() = default;

void InspectorBorderPanel::FinishCreate() {
    // Build and DoColor both work through this binding, so it has to exist before either runs.
    mColor = MakeColorBinding(kColor, kColorModifier, kColorSwatch);
    ListenToAll({kBevel, kWidth, kDash});
}

void InspectorBorderPanel::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kColor:
    case kColorModifier:
        DoColor();
        break;
    case kBevel:
        DoStyle();
        break;
    case kWidth:
        DoWidth();
        break;
    case kDash:
        DoDash();
        break;
    default:
        break;
    }
}

void InspectorBorderPanel::Build() {
    StDontListen quiet(this);
    const NodeVector selection = EnableBySelection(*this);
    SetColorMenu("BorderColor", mColor);
    // No shared bevel is shown as "automatic", which also counts as a bevel that takes a dash
    // below.
    std::string bevel = selection.SharedValue("BorderBevel");
    if (bevel.empty())
        bevel = "automatic";
    SelectUTF8PopupButtonChoice(kBevel, bevel);
    const long width = selection.SharedNumber("Border");
    // Menu items count from 1 and the table from 0, so a shared width of 4, at index 2, selects
    // item 3.
    for (int item = 1; item <= int(std::size(kWidths)); ++item)
        if (width == kWidths[item - 1])
            SelectPopupButtonChoice(kWidth, item);
    SetCheckbox(kDash, selection.SharedNumber("BorderDash") != 0);
    // Comes after EnableBySelection, so that the bevel has the last word on the dash box.
    Enable(kDash, TakesDash(bevel));
}

void InspectorBorderPanel::DisableAllControls(const NodeVector&) { EnableAll(kListed, false); }

void InspectorBorderPanel::EnableAllControls(const NodeVector&) { EnableAll(kListed, true); }

void InspectorBorderPanel::DoColor() {
    std::string value;
    if (ChosenColor(mColor, value))
        Post(new BundleBorderColorAction(Selection(), value));
}

void InspectorBorderPanel::DoStyle() {
    Post(new BundleBorderStyleAction(Selection(), GetUTF8PopupButtonChoice(kBevel)));
}

void InspectorBorderPanel::DoWidth() {
    // The range test guards the table index: items 1, 2 and 3 give widths 1, 2 and 4, and anything
    // else posts nothing.
    const int item = GetCurrentMenuItem(kWidth);
    if (item < 1 || item > int(std::size(kWidths)))
        return;
    Post(new BundleBorderWidthAction(Selection(), kWidths[item - 1]));
}

void InspectorBorderPanel::DoDash() {
    // Checking writes "5", while Build shows any dash other than 0 as checked.
    Post(new BundleAttributeAction(Selection(), "BorderDash", GetCheckbox(kDash) ? "5" : "0"));
}
