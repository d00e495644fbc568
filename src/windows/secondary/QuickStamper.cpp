/*
 * Turns a category, an attribute and a typed value into a stamp on the selected notes, and keeps
 * the panes in step with that choice. The choice lives with the owner and is reached by reference;
 * the document's preferences hold their own copy, which FillMenus reads and the two menu methods
 * write. Bind must come first, then FillMenus, then DoAttributeMenu to record what the pop-ups
 * really show, and SetValuePane last, since it reads the recorded attribute. The document may be
 * null in each call that takes one.
 */
#include "windows/secondary/QuickStamper.h"

#include "actions/BundleRemoveAttributeAction.h"
#include "app/Prefs.h"
#include "document/Stamp.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "platform/EPane.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/LPane.h"
#include "views/HypertextView.h"
#include "views/StDontListen.h"
#include "windows/text/AttributeCategory.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The first item of exactly that UTF-8 text; 0 when none.
int ItemOf(const SMenu& menu, const std::string& text) {
    // Menu items count from 1, which leaves 0 free to mean that nothing matched.
    for (int i = 1; i <= menu.GetCount(); ++i)
        if (menu.GetUTF8String(i) == text)
            return i;
    return 0;
}

// The quick stamp of a quoted value: its statement gives the attribute the typed text
// itself. Read back as the action language, some texts (a backslash before a quote or at the
// end, a "$" name, a ";") would lose characters or run as statements of their own.
class LiteralStamp : public Stamp {
public:
    // The base class gets the quoted statement as its action text: attribute A with the value it's
    // becomes A='it\'s'. Run never parses that text.
    LiteralStamp(const std::string& attribute, const std::string& value)
        : Stamp(QuickStamper::kStampName,
                attribute + "='" + QuickStamper::EscapeQuotes(value) + "'"),
          mAttribute(attribute), mValue(value) {}

    void Run(Node* note) override {
        const Attribute* a = note->GetAttribute(mAttribute);
        // A note that lacks the attribute, or holds it as invalid or not editable, is passed over,
        // and the stamp goes on to the others.
        if (a == nullptr || !a->IsValid() || !a->IsEditable())
            return;
        note->ChangedAttribute(mAttribute);
        note->Set(mAttribute, mValue);
    }

private:
    std::string mAttribute;
    // The value as typed, without the escapes that the action text carries.
    std::string mValue;
};

} // namespace

void QuickStamper::Bind() {
    mAttributeMenu = mPanes.Get<LMenuController>(kAttributePopup);
    mCategoryMenu = mPanes.Get<LMenuController>(kCategoryPopup);
}

NodeVector QuickStamper::Selected(Hypertext* hypertext) {
    return hypertext ? hypertext->Selection()->GetSelectedCells() : NodeVector();
}

int QuickStamper::SelectionCount(Hypertext* hypertext) {
    return hypertext ? hypertext->Selection()->SelectionCount() : 0;
}

void QuickStamper::FillMenus(Hypertext* hypertext, LListener& quiet) {
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    if (props == nullptr || mCategoryMenu == nullptr || mAttributeMenu == nullptr)
        return;
    // Setting the items below would otherwise reach the owner as if the user had chosen them. The
    // guard lasts to the end of the method.
    StDontListen quieted(&quiet);
    const std::unique_ptr<SMenu> categories = SMenu::Create(mCategoryMenu);
    // The current item is read before the menu is rebuilt, and counts only when the document has
    // no stored category.
    int item = mCategoryMenu->GetCurrentMenuItem();
    props->BuildTypesMenu(categories.get());
    const Prefs* prefs = hypertext->GetPreferences();
    // A stored category replaces the item even when the pop-up lacks it: the item is then 0, which
    // sends it through the fallbacks below.
    if (prefs && !prefs->mCurrentAttributeClass.empty())
        item = ItemOf(*categories, prefs->mCurrentAttributeClass);
    // The document's stored attribute overrides the remembered one, so a choice shared between
    // palettes follows the document being filled.
    if (prefs && !prefs->mCurrentAttribute.empty())
        mChoice.attribute = prefs->mCurrentAttribute;
    if (item <= 0 || item > categories->GetCount()) {
        // A remembered category the pop-up lacks falls back to the default one.
        item = mChoice.category.empty() ? 0 : ItemOf(*categories, mChoice.category);
        if (item == 0)
            item = DefaultAttributeChoice(hypertext, categories.get());
    }
    mCategoryMenu->SetCurrentMenuItem(SInt16(item));
    const std::unique_ptr<SMenu> attributes = SMenu::Create(mAttributeMenu);
    // The attribute list depends on the category, so the category item must be settled by now.
    props->BuildMenu(attributes.get(), categories->GetUTF8String(item));
    const int chosen = ItemOf(*attributes, mChoice.attribute);
    // An attribute outside this category gives 0 and so the first item. The choice itself is not
    // changed here; it catches up when the owner calls DoAttributeMenu.
    mAttributeMenu->SetCurrentMenuItem(SInt16(chosen != 0 ? chosen : 1));
}

int QuickStamper::DefaultAttributeChoice(Hypertext* hypertext, SMenu* menu) const {
    return AttributeCategory::DefaultChoice(hypertext, menu);
}

void QuickStamper::DoAttributeMenu(Hypertext* hypertext) {
    const std::string category = mPanes.GetUTF8PopupButtonChoice(kCategoryPopup);
    const std::string attribute = ChosenAttribute();
    // An empty pop-up text leaves the remembered choice alone. The document is still given the
    // empty attribute, which FillMenus takes as none stored.
    if (!category.empty())
        mChoice.category = category;
    if (!attribute.empty())
        mChoice.attribute = attribute;
    if (Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr)
        prefs->mCurrentAttribute = attribute;
}

void QuickStamper::DoAttributeClassMenu(Hypertext* hypertext, LListener& quiet) {
    const std::string category = mPanes.GetUTF8PopupButtonChoice(kCategoryPopup);
    mChoice.category = category;
    Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    if (prefs != nullptr)
        prefs->mCurrentAttributeClass = category;
    // Without preferences the category is still remembered, but the attribute pop-up and the
    // attribute choice stay as they were. Past this point the document cannot be null, since the
    // preferences came from it.
    if (prefs == nullptr || mAttributeMenu == nullptr)
        return;
    StDontListen quieted(&quiet);
    const std::unique_ptr<SMenu> attributes = SMenu::Create(mAttributeMenu);
    hypertext->Attributes()->BuildMenu(attributes.get(), category);
    mAttributeMenu->SetCurrentMenuItem(1);
    // Recorded by hand because the owner is not listening and will not call DoAttributeMenu. The
    // attribute stored in the document is left unchanged.
    mChoice.attribute = attributes->GetUTF8String(1);
}

void QuickStamper::SetValuePane(Hypertext* hypertext) {
    const Attribute* attribute =
        hypertext ? hypertext->Attributes()->GetAttribute(mChoice.attribute) : nullptr;
    const std::string fallback = attribute ? attribute->GetDefaultValueAsString() : std::string();
    const NodeVector selected = Selected(hypertext);
    // A note with a value of its own does not inherit, whatever its prototype holds.
    const bool inheriting = std::none_of(selected.begin(), selected.end(), [&](const Node* n) {
        return n->HasImmediate(mChoice.attribute);
    });
    std::string inherited;
    // An empty selection also counts as inheriting, since none_of is true for no notes, hence the
    // separate test. If one of three notes has its own value, the title shows the default instead.
    if (!selected.empty() && inheriting &&
        selected.GetCommonInheritedValueAsString(mChoice.attribute, inherited))
        mPanes.SetUTF8PaneDescriptor(kDefaultButton, "inherited:" + inherited);
    else
        mPanes.SetUTF8PaneDescriptor(kDefaultButton, "use default:" + fallback);
    mPanes.SetUTF8StaticText(kCommonValue, GetCommonValue(selected, mChoice.attribute));
    EnablePanes(hypertext);
}

void QuickStamper::EnablePanes(Hypertext* hypertext) {
    const Attribute* attribute =
        hypertext ? hypertext->Attributes()->GetAttribute(mChoice.attribute) : nullptr;
    // With no document or an unknown attribute the pointer is null, and all three controls are
    // disabled.
    const bool on = attribute && attribute->IsEditable() && SelectionCount(hypertext) > 0;
    for (const PaneIDT id : {kApplyButton, kDefaultButton, kValueField})
        if (LPane* pane = mPanes.GetPane(id)) {
            if (on)
                pane->Enable();
            else
                pane->Disable();
        }
}

std::string QuickStamper::ChosenAttribute() const {
    return mPanes.GetUTF8PopupButtonChoice(kAttributePopup);
}

std::string QuickStamper::TypedValue() const { return mPanes.GetUTF8EditText(kValueField); }

bool QuickStamper::Evaluates(Hypertext* hypertext, const std::string& attribute) const {
    const Attribute* definition = hypertext ? hypertext->GetAttribute(attribute) : nullptr;
    // An attribute that is a set is taken literally even with the box on; one the document does
    // not know follows the box.
    return !(definition && definition->IsSet()) && mPanes.GetCheckbox(kExpressionBox);
}

std::unique_ptr<Stamp> QuickStamper::MakeStamp(Hypertext* hypertext, const std::string& attribute,
                                               const std::string& value) const {
    // For attribute A and the value 1+2, the evaluated stamp reads A=1+2 and the literal one
    // A='1+2'.
    if (Evaluates(hypertext, attribute))
        return std::make_unique<Stamp>(kStampName, attribute + "=" + value);
    return std::make_unique<LiteralStamp>(attribute, value);
}

std::string QuickStamper::StampText(Hypertext* hypertext, const std::string& attribute,
                                    const std::string& value) const {
    return MakeStamp(hypertext, attribute, value)->GetAction();
}

void QuickStamper::Apply(Hypertext* hypertext, const std::string& attribute,
                         const std::string& value, HypertextView* view) {
    // The selection is taken before events are handled, so a click handled meanwhile does not
    // change which notes are stamped.
    const NodeVector selected = Selected(hypertext);
    mPanes.ShowPane(kBusy, true);
    try {
        if (view != nullptr)
            view->ProcessEvents();
        MakeStamp(hypertext, attribute, value)->ApplyTo(selected, view);
    } catch (const std::exception&) {
        // The notes stamped so far keep their value; the rest stay as they were.
    }
    // Reached after a caught failure too, so the busy indicator does not stay on.
    mPanes.ShowPane(kBusy, false);
}

void QuickStamper::UseDefault(Hypertext* hypertext, const std::string& attribute,
                              LCommander& poster) {
    if (hypertext == nullptr)
        return;
    // The batch is open until the method returns, so it covers the posted action.
    StChanges batch(hypertext);
    const NodeVector selected = Selected(hypertext);
    if (!selected.empty())
        poster.PostAction(new BundleRemoveAttributeAction(selected, attribute));
}

std::string QuickStamper::GetCommonValue(const NodeVector& notes, const std::string& attribute) {
    // An empty result is ambiguous: no notes, differing values, or a shared value that is itself
    // empty.
    if (notes.empty())
        return {};
    const std::string first = notes.at(0)->GetShortString(attribute);
    for (const Node* note : notes)
        if (note->GetShortString(attribute) != first)
            return {};
    return first;
}

std::string QuickStamper::EscapeQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}
