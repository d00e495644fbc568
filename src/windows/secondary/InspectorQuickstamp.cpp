/*
 * Lets the user pick an attribute, type a value and stamp it on the selected notes. The work is
 * done by mStamper; the panel passes it the current document and turns messages and the Return key
 * into calls on it. Whenever the chosen attribute or category changes, the value pane is set again
 * so that it belongs to the new choice. Binding the stamper to its panes in FinishCreate comes
 * before any of this.
 */
#include "windows/secondary/InspectorQuickstamp.h"

#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/NodeVector.h"
#include "toolbox/framework/Events.h"
#include "views/StDontListen.h"

namespace {

constexpr char kReturn = 13;

} // namespace

// The stamper receives the panel while the panel is still being constructed; its panes are bound
// later, in FinishCreate.
InspectorQuickstamp::InspectorQuickstamp(const toolbox::PaneResource& resource,
                                         LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander), mStamper(*this, mChoice) {}

InspectorQuickstamp::~InspectorQuickstamp() = default;

void InspectorQuickstamp::RegisterClass() { RegisterPanel<InspectorQuickstamp>(); }

void InspectorQuickstamp::FinishCreate() {
    mStamper.Bind();
    ListenToAll({QuickStamper::kAttributePopup, QuickStamper::kCategoryPopup,
                 QuickStamper::kApplyButton, QuickStamper::kDefaultButton});
}

void InspectorQuickstamp::Build() {
    {
        // The inner block ends the quiet spell once the menus are filled, before the value pane is
        // brought up to date.
        StDontListen quiet(this);
        EnableBySelection(*this);
        mStamper.FillMenus(GetHypertext(), *this);
    }
    // Called directly, because filling the menus under the quiet guard does not lead to
    // DoAttributeMenu.
    DoAttributeMenu();
    SetInfoPane();
}

void InspectorQuickstamp::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case QuickStamper::kAttributePopup:
        DoAttributeMenu();
        break;
    case QuickStamper::kCategoryPopup:
        DoAttributeClassMenu();
        break;
    // The two buttons are listened to by pane id but recognised by the stamper's own messages,
    // unlike the pop-ups above.
    case QuickStamper::msg_Apply:
        Apply();
        break;
    case QuickStamper::msg_UseDefault:
        UseDefault(mStamper.ChosenAttribute());
        break;
    default:
        break;
    }
}

bool InspectorQuickstamp::HandleKeyPress(const EventRecord& event) {
    // The low byte of a key event's message holds the character. Keys other than Return are
    // reported as not handled.
    if (char(event.message & charCodeMask) != kReturn)
        return false;
    Apply();
    return true;
}

int InspectorQuickstamp::DefaultAttributeChoice(SMenu* menu) const {
    return mStamper.DefaultAttributeChoice(GetHypertext(), menu);
}

void InspectorQuickstamp::DoAttributeMenu() {
    mStamper.DoAttributeMenu(GetHypertext());
    SetValuePane();
}

// A new category can change which attribute is chosen, so the value pane follows here too.
void InspectorQuickstamp::DoAttributeClassMenu() {
    mStamper.DoAttributeClassMenu(GetHypertext(), *this);
    SetValuePane();
}

void InspectorQuickstamp::SetValuePane() { mStamper.SetValuePane(GetHypertext()); }

void InspectorQuickstamp::EnablePanes() { mStamper.EnablePanes(GetHypertext()); }

void InspectorQuickstamp::UseDefault(const std::string& attribute) {
    mStamper.UseDefault(GetHypertext(), attribute, *this);
}

void InspectorQuickstamp::Apply() {
    // Takes the attribute and the typed text as they stand at this moment, for the button and the
    // Return key alike.
    Apply(mStamper.ChosenAttribute(), UnicodeString(mStamper.TypedValue(), true));
}

void InspectorQuickstamp::Apply(const std::string& attribute, const UnicodeString& value) {
    mStamper.Apply(GetHypertext(), attribute, value.UTF8(), nullptr);
}

std::string InspectorQuickstamp::GetCommonValue(const NodeVector& notes,
                                                const std::string& attribute) {
    return QuickStamper::GetCommonValue(notes, attribute);
}

std::string InspectorQuickstamp::EscapeQuotes(const std::string& text) const {
    return QuickStamper::EscapeQuotes(text);
}

Prefs* InspectorQuickstamp::GetPreferences() const {
    // The panel can stand without a document, and then there are no preferences to give.
    return GetHypertext() ? GetHypertext()->GetPreferences() : nullptr;
}

int InspectorQuickstamp::SelectionCount() const {
    // Without a document the count is 0, so callers need not test for one.
    return GetHypertext() ? GetHypertext()->Selection()->SelectionCount() : 0;
}

NodeVector InspectorQuickstamp::GetSelectedCells() const { return Selection(); }
