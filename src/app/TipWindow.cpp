/*
 * Registers the tip window class, creates its windows through the inherited CreateTextSpace and
 * works out where each one goes. CreateTip calls Register itself, so no earlier call is needed. A
 * window's size comes from the note where it has one, its corner from the preferences.
 */
#include "app/TipWindow.h"

#include "app/Prefs.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

void TipWindow::Register() {
    TextSpace::Register();
    // The static's initializer runs once, so repeated calls to Register add the window class a
    // single time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<TipWindow>(r.id, r.title, r.bounds, super);
            });
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kTips, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc*) -> HypertextView* {
                               return CreateTip(hypertext, note, nullptr);
                           });
}

TipWindow* TipWindow::CreateTip(Hypertext* hypertext, Node* note, LCommander* commander) {
    ThrowIfNil_(note);
    Register();
    TextSpace* window = CreateTextSpace(hypertext, note, commander, true, kWindowID);
    // A window of another class fails the cast and throws rather than coming back as null.
    return ThrowIfNil_(dynamic_cast<TipWindow*>(window));
}

Rect TipWindow::GetWindowPositionFor(Node* note) const {
    ThrowIfNil_(note);
    Rect place = note->GetWindowPosition();
    // Measured before the corner moves: a note with left 10 and right 310 is 300 wide, so with
    // mTipWindowX at 50 its right edge becomes 350.
    SInt16 width = SInt16(place.right - place.left), height = SInt16(place.bottom - place.top);
    if (width <= 0 || height <= 0) {
        // A tip without a size of its own keeps the window's.
        const Rect bounds = GetGlobalBounds();
        width = SInt16(bounds.right - bounds.left);
        height = SInt16(bounds.bottom - bounds.top);
    }
    if (const Prefs* prefs = GetPreferences()) {
        place.left = prefs->mTipWindowX;
        place.top = prefs->mTipWindowY;
    }
    place.right = SInt16(place.left + width);
    place.bottom = SInt16(place.top + height);
    return place;
}
