/*
 * Answers questions about the look of text from the window's preferences or from a note, looking
 * them up afresh at each call and storing nothing but the view pointer. The preference getters go
 * through GetPreferences, so a null view and a view without preferences both end in the default
 * given at the call.
 */
#include "views/TextPolicy.h"

#include "app/Prefs.h"
#include "model/Node.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/LEditText.h"
#include "views/HypertextView.h"

namespace {

// The member pointer picks the field, so the null test stands in one place. The fallback replaces
// missing preferences only; a black colour that is set stays black.
PColor PreferredColor(const Prefs* prefs, RGBColor PrefsValues::*field, PColor fallback) {
    return prefs ? PColor(prefs->*field) : fallback;
}

bool PreferredFlag(const Prefs* prefs, unsigned char PrefsValues::*field, bool fallback) {
    return prefs ? prefs->*field != 0 : fallback;
}

} // namespace

const Prefs* TextPolicy::GetPreferences() const {
    return mView ? mView->GetPreferences() : nullptr;
}

PColor TextPolicy::TextLinkColor() const {
    return PreferredColor(GetPreferences(), &PrefsValues::mTextLinkColor, PColor(0, 0xCC00, 0));
}

PColor TextPolicy::VisitedLinkColor() const {
    return PreferredColor(GetPreferences(), &PrefsValues::mVisitedLinkColor, PColor(0xCC00, 0, 0));
}

PColor TextPolicy::ActiveLinkColor() const {
    return PreferredColor(GetPreferences(), &PrefsValues::mActiveLinkColor, PColor::Black());
}

PColor TextPolicy::TextColor() const {
    if (const Node* note = mView ? mView->Viewing() : nullptr)
        return PColor(note->TextColor());
    return PreferredColor(GetPreferences(), &PrefsValues::mTextColor, PColor::Black());
}

bool TextPolicy::MagnifyPictures() const {
    return PreferredFlag(GetPreferences(), &PrefsValues::mMagnifyPictures, true);
}

bool TextPolicy::AlwaysShowColoredTextLinks() const {
    return PreferredFlag(GetPreferences(), &PrefsValues::mAlwaysShowTextLinks, false);
}

bool TextPolicy::ShowLinkFrames() const {
    return PreferredFlag(GetPreferences(), &PrefsValues::mTextLinkFrames, false);
}

// A LeftMargin of 3 gives 27 pixels, and a RightMargin of 3 gives -27.
long TextPolicy::LeftMargin(const Node* note) const {
    return note ? kMarginUnit * note->GetLong("LeftMargin") : 0;
}

long TextPolicy::RightMargin(const Node* note) const {
    return note ? -kMarginUnit * note->GetLong("RightMargin") : 0;
}

// Used as it stands, without kMarginUnit.
long TextPolicy::Spacing(const Node* note) const {
    return note ? note->GetLong("ParagraphSpacing") : 0;
}

TextSpan TextPolicy::GetTextSelection() const {
    LPane* shown = mView ? mView->GetTextPane() : nullptr;
    if (auto* text = dynamic_cast<FgvWTextView*>(shown))
        return text->AsTextDisplay()->GetSelection();
    const auto* pane = dynamic_cast<const LEditText*>(mView ? mView->GetTextPane() : nullptr);
    if (!pane)
        return TextSpan(0, 0);
    const long start = pane->GetSelectionStart();
    const long end = pane->GetSelectionEnd();
    // The second value is a length: a selection from 5 to 9 becomes (5, 4). An end before the
    // start gives 0, as the negative difference would turn into a huge unsigned number.
    return TextSpan(start, end > start ? (unsigned long)(end - start) : 0);
}
