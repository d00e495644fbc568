/*
 * Runs the quick stamp palette as a thin window over a QuickStamper, which is given this window's
 * panes and the one static choice. FinishCreateSelf binds the pop-ups and starts listening; Create
 * then attaches the document before Set fills the panes. After that, control messages and the
 * Return key lead to the menu methods, Apply or UseDefault, and a document change comes in through
 * Update. Flags hold back two things: pane refreshes while the palette is hidden, and closing
 * while a stamp runs.
 */
#include "windows/secondary/QuickStamp.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Window.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

namespace {

constexpr char kReturn = 13;

} // namespace

QuickStamper::Choice QuickStamp::sChoice;

// The stamper only stores references to the palette and to sChoice here, so it may be built before
// the panes exist.
QuickStamp::QuickStamp(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextViewPalette(r.id, r.title, r.bounds, superCommander), mStamper(*this, sChoice) {
    mViewKind = kViewKind;
}

QuickStamp::~QuickStamp() = default;

void QuickStamp::Register() { RegisterPalette<QuickStamp>(kViewKind); }

QuickStamp* QuickStamp::Create(Hypertext* hypertext, LCommander* commander) {
    auto* palette = MakeFromResource<QuickStamp>(kWindowID, commander);
    if (hypertext != nullptr)
        palette->ForHypertext(hypertext);
    // Set reads the document through GetHypertext, so it has to follow ForHypertext.
    palette->Set();
    palette->SetWindowTitle();
    ShowMade(palette);
    return palette;
}

void QuickStamp::FinishCreateSelf() {
    if (Window* window = GetWindow())
        window->AllowForDock();
    // Until this runs the stamper has no pop-ups and FillMenus returns without doing anything.
    mStamper.Bind();
    for (const PaneIDT id : {QuickStamper::kCategoryPopup, QuickStamper::kAttributePopup,
                             QuickStamper::kApplyButton, QuickStamper::kDefaultButton})
        ListenToControl(id);
}

std::string QuickStamp::WindowTitle() const { return "Quick Stamp"; }

void QuickStamp::Update(const Node* note) {
    if (GetHypertext() == nullptr)
        return;
    if (IsVisible()) {
        Set();
    } else {
        // Hidden, the palette shows nothing: the pop-ups and the remembered choice follow the
        // document as ever, and the panes that walk the selection wait until it is shown.
        mStamper.FillMenus(GetHypertext(), *this);
        // Calls the stamper directly, because the palette's own DoAttributeMenu would go on to
        // SetValuePane and walk the selection.
        mStamper.DoAttributeMenu(GetHypertext());
        mPanesStale = true;
    }
    HypertextViewPalette::Update(note);
}

void QuickStamp::Show() {
    HypertextViewPalette::Show();
    // The flag stays set when there is no document, so a later Show can still refill the panes.
    if (mPanesStale && GetHypertext() != nullptr) {
        mPanesStale = false;
        SetValuePane();
        SetInfoPane();
    }
}

void QuickStamp::Set() {
    // The menus come first: DoAttributeMenu reads the choice back from the pop-up texts.
    mStamper.FillMenus(GetHypertext(), *this);
    // The choice shown becomes the remembered one, and the value panes follow it.
    DoAttributeMenu();
    SetInfoPane();
}

void QuickStamp::SetInfoPane() {
    const NodeVector selected = GetSelectedCells();
    std::string text;
    // With nothing selected the text stays empty and clears the pane; one note gives its name,
    // three give "3 selected notes".
    if (selected.size() == 1)
        text = selected.at(0)->Name();
    else if (selected.size() > 1)
        text = std::to_string(selected.size()) + " selected notes";
    SetUTF8StaticText(kSelectionText, text);
}

void QuickStamp::SetValuePane() { mStamper.SetValuePane(GetHypertext()); }

void QuickStamp::EnablePanes() { mStamper.EnablePanes(GetHypertext()); }

std::string QuickStamp::GetCommonValue(const NodeVector& notes, const std::string& attribute) {
    return QuickStamper::GetCommonValue(notes, attribute);
}

std::string QuickStamp::ChosenAttribute() const { return mStamper.ChosenAttribute(); }

void QuickStamp::Apply(const std::string& attribute, const std::string& value) {
    // The stamper handles pending events while it works, so a close can arrive in the middle of
    // this call. The flag makes DoClose and AttemptClose only record it.
    mStamping = true;
    mStamper.Apply(GetHypertext(), attribute, value, this);
    mStamping = false;
    // The request is copied and cleared before it is carried out, and no member is touched after
    // the close call, so the palette may be gone by then.
    const Closing asked = mCloseAsked;
    mCloseAsked = Closing::kNone;
    if (asked == Closing::kDo)
        DoClose();
    else if (asked == Closing::kAttempt)
        AttemptClose();
}

void QuickStamp::UseDefault(const std::string& attribute) {
    mStamper.UseDefault(GetHypertext(), attribute, *this);
}

void QuickStamp::DoAttributeMenu() {
    mStamper.DoAttributeMenu(GetHypertext());
    SetValuePane();
}

void QuickStamp::DoAttributeClassMenu() {
    mStamper.DoAttributeClassMenu(GetHypertext(), *this);
    SetValuePane();
}

int QuickStamp::DefaultAttributeChoice(SMenu* menu) const {
    return mStamper.DefaultAttributeChoice(GetHypertext(), menu);
}

std::string QuickStamp::EscapeQuotes(const std::string& text) const {
    return QuickStamper::EscapeQuotes(text);
}

// The pop-ups are told apart by their pane ids, the two buttons by their own message numbers, 900
// and 4007.
void QuickStamp::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case QuickStamper::kCategoryPopup:
        DoAttributeClassMenu();
        break;
    case QuickStamper::kAttributePopup:
        DoAttributeMenu();
        break;
    case QuickStamper::msg_Apply:
        Apply(ChosenAttribute(), mStamper.TypedValue());
        break;
    case QuickStamper::msg_UseDefault:
        UseDefault(ChosenAttribute());
        break;
    default:
        break;
    }
}

bool QuickStamp::HandleKeyPress(const EventRecord& event) {
    if (char(event.message & charCodeMask) == kReturn) {
        Apply(ChosenAttribute(), mStamper.TypedValue());
        return true;
    }
    return HypertextViewPalette::HandleKeyPress(event);
}

void QuickStamp::DoClose() {
    if (mStamping) {
        mCloseAsked = Closing::kDo;
        return;
    }
    HypertextViewPalette::DoClose();
}

void QuickStamp::AttemptClose() {
    if (mStamping) {
        // An attempt never replaces a request already recorded, while DoClose overwrites an
        // attempt: whichever order the two come in, kDo wins.
        if (mCloseAsked == Closing::kNone)
            mCloseAsked = Closing::kAttempt;
        return;
    }
    HypertextViewPalette::AttemptClose();
}
