/*
 * Shows the fill settings that the selected notes share and posts an action when the user changes
 * one. FinishCreate makes the two colour bindings and the fill and badge menus, which Build then
 * sets from the selection and the Do methods read. Pattern choices go through a table indexed by
 * menu item, used in both directions: Build searches it for the item, DoPattern indexes it for the
 * value.
 */
#include "windows/secondary/InspectorFillPanel.h"

#include "actions/BundleAttributeAction.h"
#include "map/pane/BadgeMenu.h"
#include "model/NodeVector.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/ColorMenus.h"
#include "views/StDontListen.h"
#include "windows/secondary/FillMenu.h"

#include <iterator>

namespace {

constexpr int kSeparatorItem = 2;
constexpr const char* kEnd = "*";
// What an empty selection disables.
const std::initializer_list<long> kListed = {
    InspectorFillPanel::kColor,   InspectorFillPanel::kColorModifier, InspectorFillPanel::kColor2,
    InspectorFillPanel::kColor2Modifier, InspectorFillPanel::kPattern, InspectorFillPanel::kFill,
    InspectorFillPanel::kTranslucent,    InspectorFillPanel::kBadge};

} // namespace

// Menu items count from 1, so slot 0 only fills the place, and slot 2 is the separator's. "lines"
// is item 4 and "cylinder" item 8, the last before the end mark. A change to the pop-up's order
// needs the same change here.
const char* const InspectorFillPanel::patterns[10] = {
    "xxx", "inherited", "-", "", "lines", "gradient", "radial", "diagonal", "cylinder", kEnd};

InspectorFillPanel::InspectorFillPanel(const toolbox::PaneResource& resource,
                                       LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander) {}

InspectorFillPanel::~InspectorFillPanel() = default;

void InspectorFillPanel::FinishCreate() {
    mColor = MakeColorBinding(kColor, kColorModifier, kColorSwatch);
    mColor2 = MakeColorBinding(kColor2, kColor2Modifier, kColor2Swatch);
    // Without a fill button both fill members stay null.
    if (auto* fill = Get<LMenuController>(kFill)) {
        mFillPopup = SMenu::Create(fill);
        // The fill menu works on a raw pointer to the pop-up. The header declares mFillPopup
        // before mFills, so the pop-up is destroyed after it.
        mFills = std::make_unique<FillMenu>(mFillPopup.get());
        mFills->Build();
    }
    mBadges = BadgeMenu::ForButton(Get<LMenuController>(kBadge));
    ListenToAll({kBadge, kFill, kTranslucent, kPattern});
}

void InspectorFillPanel::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kColor:
    case kColorModifier:
        DoColor();
        break;
    case kColor2:
    case kColor2Modifier:
        DoColor2();
        break;
    case kPattern:
        DoPattern();
        break;
    case kFill:
        DoFill();
        break;
    case kTranslucent:
        DoTranslucent();
        break;
    case kBadge:
        DoBadge();
        break;
    default:
        break;
    }
}

void InspectorFillPanel::Build() {
    // Keeps the settings made below from coming back through ListenToMessage and being posted as
    // the user's changes.
    StDontListen quiet(this);
    const NodeVector selection = EnableBySelection(*this);
    // Offered before the value shows, so that a shared "transparent" finds its item.
    if (mColor && selection.OnlyAdornments())
        mColor->CanBeTransparent();
    else if (mColor)
        mColor->CannotBeTransparent();
    SetColorMenu("Color", mColor);
    SetColorMenu("Color2", mColor2);

    const std::string pattern = selection.SharedValue("Pattern");
    for (int i = 0;; ++i) {
        // The end mark is tested before the match, so the search stops inside the table. A pattern
        // that is not listed selects item 1; "radial" stops at 6.
        if (patterns[i] == std::string(kEnd)) {
            SelectPopupButtonChoice(kPattern, 1);
            break;
        }
        if (pattern == patterns[i]) {
            SelectPopupButtonChoice(kPattern, i);
            break;
        }
    }
    ShowChoice(mFills.get(), kFill, selection, "Fill");
    ShowChoice(mBadges.get(), kBadge, selection, "Badge");
    // Only a shared value of exactly "50" checks the box; other opacities show it off.
    SetCheckbox(kTranslucent, selection.SharedValue("Opacity") == "50");
}

void InspectorFillPanel::DoColor() {
    // Filled by ChosenColor, and used only when that reports a choice.
    std::string value;
    if (ChosenColor(mColor, value))
        Post(new BundleColorAction(Selection(), value));
}

void InspectorFillPanel::DoColor2() {
    std::string value;
    if (ChosenColor(mColor2, value))
        Post(new BundleAttributeAction(Selection(), "Color2", value));
}

void InspectorFillPanel::DoPattern() {
    // With ten entries the last usable item is 8, since index 9 holds the end mark.
    const int item = GetCurrentMenuItem(kPattern);
    // The separator, or an item past the table, names no pattern.
    if (item < 1 || item == kSeparatorItem || item >= int(std::size(patterns)) - 1)
        return;
    Post(new BundlePatternStyleAction(Selection(), patterns[item]));
}

void InspectorFillPanel::DoFill() { ApplyChoice(mFills.get(), kFill); }

void InspectorFillPanel::DoBadge() { ApplyChoice(mBadges.get(), kBadge); }

void InspectorFillPanel::DoTranslucent() {
    // Unchecking writes "100" outright instead of bringing back an earlier opacity.
    Post(new BundleAttributeAction(Selection(), "Opacity", GetCheckbox(kTranslucent) ? "50" : "100"));
}

void InspectorFillPanel::DisableAllControls(const NodeVector&) { EnableAll(kListed, false); }

void InspectorFillPanel::EnableAllControls(const NodeVector&) { EnableAll(kListed, true); }
