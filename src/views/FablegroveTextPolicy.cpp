/*
 * Answers each question by reading one field of the preferences the note hands out, through one
 * helper that the three methods share.
 */
#include "views/FablegroveTextPolicy.h"

#include "app/Prefs.h"
#include "model/Node.h"

namespace {

// The setting of the note's document preferences; 0 for a note without them.
long DocumentSetting(const Node* note, SInt16 PrefsValues::*field) {
    const Prefs* prefs = note ? note->GetPreferences() : nullptr;
    return prefs ? prefs->*field : 0;
}

} // namespace

long FablegroveTextPolicy::LeftMargin(const Node* note) const {
    return kMarginUnit * DocumentSetting(note, &PrefsValues::mLeftMargin);
}

// The right margin is negated: a setting of 3 gives -3 * kMarginUnit, where the left one gives 3 *
// kMarginUnit.
long FablegroveTextPolicy::RightMargin(const Node* note) const {
    return -kMarginUnit * DocumentSetting(note, &PrefsValues::mRightMargin);
}

long FablegroveTextPolicy::Spacing(const Node* note) const {
    return DocumentSetting(note, &PrefsValues::mParagraphSpacing);
}
