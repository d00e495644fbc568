/*
 * Keeps two pop-ups and a swatch in step with one colour value text. A user's choice in a pop-up
 * arrives in ListenToMessage, which reads the controls with Get, puts the value back through Set
 * to settle picker, label and swatch, then broadcasts the colour pane's id. Set itself broadcasts
 * nothing. Set and the calls that add or remove entries run Initialize first, which fills the
 * pop-up from the document's colour table.
 */
#include "views/ColorMenus.h"

#include "document/Colors.h"
#include "hypertext/Hypertext.h"
#include "platform/EPane.h"
#include "platform/PColor.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/StDontListen.h"

namespace {

constexpr const char* kAutomatic = "automatic";
constexpr const char* kTransparent = "transparent";
constexpr const char* kCustom = "custom";
constexpr const char* kNormal = "normal";

} // namespace

ColorMenus::ColorMenus(EPane& host, Hypertext* hypertext, long colourPane, long modifierPane,
                       long swatchPane)
    : mHost(&host), mHypertext(hypertext), mColourPane(colourPane), mModifierPane(modifierPane),
      mSwatchPane(swatchPane) {}

// The controls hold this object as a listener, so it lets go of them here, while the host must
// still exist.
ColorMenus::~ColorMenus() {
    Forget(mColourPane);
    Forget(mModifierPane);
    if (mSwatchPane)
        Forget(mSwatchPane);
}

void ColorMenus::Hear(long pane) {
    if (auto* b = mHost->Get<LBroadcaster>(pane))
        b->AddListener(this);
}

void ColorMenus::Forget(long pane) {
    if (auto* b = mHost->Get<LBroadcaster>(pane))
        b->RemoveListener(this);
}

LPopupButton* ColorMenus::GetColorMenu() const { return mHost->Get<LPopupButton>(mColourPane); }

LPopupButton* ColorMenus::GetModMenu() const {
    return mModifierPane ? mHost->Get<LPopupButton>(mModifierPane) : nullptr;
}

LGAColorSwatchControl* ColorMenus::GetColorSwatch() const {
    return mSwatchPane ? mHost->Get<LGAColorSwatchControl>(mSwatchPane) : nullptr;
}

void ColorMenus::Initialize() {
    if (mInitialized)
        return;
    // Marked before the checks, so a call without a document, colour table or pop-up also uses up
    // the single run; ForHypertext has to come before it.
    mInitialized = true;
    Colors* colors = mHypertext ? mHypertext->GetColorTable() : nullptr;
    LPopupButton* popup = GetColorMenu();
    if (!colors || !popup)
        return;
    auto menu = SMenu::Create(static_cast<LMenuController*>(popup));
    colors->BuildMenu(menu.get());
    Hear(mColourPane);
    if (mModifierPane)
        Hear(mModifierPane);
    if (mSwatchPane)
        Hear(mSwatchPane);
}

void ColorMenus::CanBeAutomatic() {
    Initialize();
    LPopupButton* popup = GetColorMenu();
    // The entry is looked for at its one place, item 3, so a second call adds nothing.
    if (popup && SMenu::Create(popup)->GetString(kAutomaticAfter + 1) != kAutomatic)
        popup->GetMenu()->InsertCommand(kAutomatic, 0, kAutomaticAfter);
}

void ColorMenus::CannotBeAutomatic() {
    Initialize();
    auto menu = SMenu::Create(GetColorMenu());
    if (menu->GetString(kAutomaticAfter + 1) == kAutomatic)
        menu->Remove(kAutomaticAfter + 1);
}

void ColorMenus::CanBeTransparent() {
    Initialize();
    LPopupButton* popup = GetColorMenu();
    // Searched by name because its place moves: put in after item 3 it is item 4, and an automatic
    // entry added later at item 3 pushes it to 5.
    if (popup && !SMenu::Create(popup)->Has(kTransparent))
        popup->GetMenu()->InsertCommand(kTransparent, 0, kTransparentAfter);
}

void ColorMenus::CannotBeTransparent() {
    Initialize();
    auto menu = SMenu::Create(GetColorMenu());
    if (const int item = menu->IndexOf(kTransparent))
        menu->Remove(item);
}

bool ColorMenus::IsCustomColor(const std::string& text) const {
    return text.find(kCustom) != std::string::npos || (!text.empty() && text[0] == '#');
}

// A custom colour takes no modifier, and a blank modifier item reads as a space; otherwise "dark"
// and "red" give "dark red".
std::string ColorMenus::Get() const {
    const std::string colour = mHost->GetUTF8PopupButtonChoice(mColourPane);
    const std::string modifier = GetModMenu() ? mHost->GetUTF8PopupButtonChoice(mModifierPane) : "";
    if (IsCustomColor(colour) || modifier.empty() || modifier == " ")
        return colour;
    return modifier + " " + colour;
}

void ColorMenus::Set(const std::string& value) {
    // Held to the end of the call: the choices made below must not come back through
    // ListenToMessage as the user's.
    StDontListen quiet(this);
    Initialize();
    Colors* colors = mHypertext ? mHypertext->GetColorTable() : nullptr;
    if (!colors)
        return;
    const std::string modifier = colors->GetColorModifier(value);
    std::string name = value;
    // For "dark red" with modifier "dark" the cut is at 4 + 1 = 5, leaving "red". A value that is
    // the modifier alone is cut at its own length, giving an empty name where substr past the end
    // would throw.
    if (!modifier.empty() && value.find(modifier) != std::string::npos)
        name = value.substr(std::min(value.size(), modifier.size() + 1));
    if (name == "auto")
        name = kAutomatic;
    bool picked = false;
    PColor pickedColour;
    if (name == kCustom) {
        // Chosen in the pop-up, "custom" already shows there: the picker starts from the
        // colour the swatch still shows. A cancel changes nothing.
        const std::string shown = Get();
        LGAColorSwatchControl* swatch = GetColorSwatch();
        RGBColor inSwatch{};
        if (shown == kCustom && swatch)
            swatch->GetSwatchColor(inSwatch);
        const PColor before =
            shown == kCustom && swatch ? PColor(inSwatch) : mHypertext->TranslateColor(shown);
        if (!before.Choose(pickedColour))
            return;
        name = pickedColour.AsString();
        picked = true;
    }
    if (GetModMenu())
        mHost->SelectUTF8PopupButtonChoice(mModifierPane, modifier);
    if (name == kNormal) {
        mHost->SelectPopupButtonChoice(mColourPane, 1);
    } else if (IsCustomColor(name)) {
        // Item 2 takes the colour's text as its label, since Get later reads the value back from
        // what the pop-up shows.
        SMenu::Create(GetColorMenu())->SetText(2, name);
        mHost->SelectPopupButtonChoice(mColourPane, 2);
    } else {
        mHost->SelectUTF8PopupButtonChoice(mColourPane, name);
    }
    if (LGAColorSwatchControl* swatch = GetColorSwatch()) {
        PColor shown;
        // The whole value is translated, not the bare name, so that the modifier counts; after the
        // picker the value is still "custom", so the picked colour's text is used instead.
        if (name == kTransparent || name == kAutomatic || name == kCustom)
            shown = PColor::White();
        else if (name == kNormal)
            shown = PColor(0xC000, 0xC000, 0xC000);
        else
            shown = mHypertext->TranslateColor(picked ? pickedColour.AsString() : value);
        swatch->SetSwatchColor(shown.GetRGBColor());
    }
    Update();
}

void ColorMenus::Update() {
    const std::string value = Get();
    if (IsCustomColor(value)) {
        mHost->Enable(mModifierPane, false);
    } else if (value.find(kNormal) != std::string::npos ||
               value.find(kTransparent) != std::string::npos) {
        // Set has its own guard, but ListenToMessage also calls this directly, and the choice
        // below must not arrive as the user's.
        StDontListen quiet(this);
        mHost->SelectPopupButtonChoice(mModifierPane, kNoModifierItem);
        mHost->Enable(mModifierPane, false);
    } else {
        mHost->Enable(mModifierPane, true);
    }
}

void ColorMenus::Pick(const PColor& colour) {
    Set(colour.AsString());
    BroadcastMessage(mColourPane, nullptr);
}

void ColorMenus::ListenToMessage(MessageT message, void*) {
    if (message == mColourPane || (mModifierPane && message == mModifierPane)) {
        // The pop-ups already show the choice; setting it again opens the picker for "custom" and
        // brings the swatch into line.
        Set(Get());
        // Set leaves before its own Update when there is no colour table or the picker is
        // cancelled.
        Update();
        BroadcastMessage(mColourPane, nullptr);
    } else if (mSwatchPane && message == mSwatchPane) {
        // The swatch holds the colour the user chose in its picker.
        if (LGAColorSwatchControl* swatch = GetColorSwatch()) {
            RGBColor chosen;
            swatch->GetSwatchColor(chosen);
            Pick(PColor(chosen));
        }
    }
}
