/*
 * Shows the shadow settings of the selected notes and posts an action when one of its controls
 * changes. Build reads the selection into the check box, the two fields and the colour binding
 * while the panel is not listening, so filling a control is not taken for an edit. In the other
 * direction ListenToMessage, whose messages are the ids of the controls, records which shadow
 * control spoke and calls DoShadow, or calls DoColor for the colour menus. Each of these asks for
 * the selection again rather than keeping the one Build used.
 */
#include "windows/secondary/InspectorShadowPanel.h"

#include "actions/BundleAttributeAction.h"
#include "actions/BundleShadowAction.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/ColorMenus.h"
#include "views/StDontListen.h"

#include <cctype>

namespace {

// The shadow action's undo text.
constexpr short kShadowText = 40;
// What an empty selection disables; the fields stay, keeping their text.
const std::initializer_list<long> kListed = {
    InspectorShadowPanel::kShadow, InspectorShadowPanel::kColor,
    InspectorShadowPanel::kColorModifier, InspectorShadowPanel::kColorSwatch};

} // namespace

InspectorShadowPanel::InspectorShadowPanel(const toolbox::PaneResource& resource,
                                           LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander) {}

InspectorShadowPanel::~InspectorShadowPanel() = default;

void InspectorShadowPanel::FinishCreate() {
    mColor = MakeColorBinding(kColor, kColorModifier, kColorSwatch);
    // The check box shows a selection that differs as its mixed state, 2.
    if (auto* box = Get<LControl>(kShadow))
        box->SetMaxValue(2);
    ListenToAll({kShadow, kDistance, kBlur});
}

void InspectorShadowPanel::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kShadow:
    case kDistance:
    case kBlur:
        // Must be set before DoShadow, which uses it to choose the one attribute it writes to
        // several notes.
        mChanged = PaneIDT(message);
        DoShadow();
        break;
    case kColor:
    case kColorModifier:
        DoColor();
        break;
    default:
        break;
    }
}

void InspectorShadowPanel::Build() {
    StDontListen quiet(this);
    const NodeVector selection = EnableBySelection(*this);
    SetCtlValue(kShadow, selection.SharedBoolean("Shadow"));
    SetColorMenu("ShadowColor", mColor);
    // With no first note the two fields keep their last text. With several notes they show the
    // first note's numbers, even where the others differ.
    if (selection.empty() || !selection[0])
        return;
    SetEditText(kDistance, int(selection[0]->GetLong("ShadowDistance")));
    SetEditText(kBlur, int(selection[0]->GetLong("ShadowBlur")));
}

void InspectorShadowPanel::DisableAllControls(const NodeVector&) { EnableAll(kListed, false); }

void InspectorShadowPanel::EnableAllControls(const NodeVector&) { EnableAll(kListed, true); }

long InspectorShadowPanel::ReadLimited(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    // Capping at kLimit + 1 after each digit holds the product to 1019 at most, so a long run of
    // digits cannot overflow. For "-250px" the number goes 2, 25, 101, the loop stops at "p", the
    // cap makes it 100 and the result is -100.
    long number = 0;
    // Digits past the limit change nothing, however many there are.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min(kLimit + 1, number * 10 + (text[at] - '0'));
    number = std::min(number, kLimit);
    return negative ? -number : number;
}

void InspectorShadowPanel::DoShadow() {
    const NodeVector selection = Selection();
    // The mixed state, 2, counts as on.
    const bool on = GetCtlValue(kShadow) != 0;
    const long distance = ReadLimited(GetEditText(kDistance));
    const long blur = ReadLimited(GetEditText(kBlur));
    // An empty selection takes this branch too, so the action can be made with no notes.
    if (selection.size() <= 1) {
        Post(new BundleShadowAction(selection, on, int(distance), int(blur)));
        return;
    }
    if (mChanged == kDistance)
        Post(new BundleAttributeAction(selection, kShadowText, "ShadowDistance",
                                       std::to_string(distance)));
    else if (mChanged == kBlur)
        Post(new BundleAttributeAction(selection, kShadowText, "ShadowBlur", std::to_string(blur)));
    else
        Post(new BundleAttributeAction(selection, kShadowText, "Shadow", on ? "true" : "false"));
}

void InspectorShadowPanel::DoColor() {
    const NodeVector selection = Selection();
    std::string value;
    // The emptiness test comes first because ChosenColor may rebuild the panel. When it returns
    // false nothing is posted.
    if (!selection.empty() && ChosenColor(mColor, value))
        Post(new BundleAttributeAction(selection, "ShadowColor", value));
}
