/*
 * Fills a post from a note and its document's preferences. Without a note every field keeps its
 * default, and without preferences only the user id stays empty.
 */
#include "exchange/WeblogPost.h"

#include "app/Prefs.h"
#include "exchange/WeblogDate.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/STime.h"
#include "model/Node.h"

#include <algorithm>
#include <climits>

namespace {

// Limits a number to 32 bits where long is wider, so 3000000000 becomes 2147483647 instead of
// wrapping to a negative.
SInt32 Whole(long n) { return SInt32(std::clamp<long>(n, INT32_MIN, INT32_MAX)); }

} // namespace

WeblogPost::WeblogPost(const Node* note) {
    if (note == nullptr)
        return;
    if (note->GetBoolean("HTMLMarkupText"))
        mDescription = HTMLMarkup(note, note, nullptr, 0).ToString();
    else
        mDescription = note->GetText();
    if (const Prefs* prefs = note->GetPreferences())
        mUserID = prefs->mWeblogUser;
    mDateCreated = WeblogDate::ForSending(STime(note->Created()));
    mTitle = note->Name();
    mAllowComments = Whole(note->GetLong("mt_allow_comments"));
    mAllowPings = Whole(note->GetLong("mt_allow_pings"));
    mConvertBreaks = note->GetString("mt_convert_breaks");
    mKeywords = note->GetString("mt_keywords");
}

std::string WeblogPost::ToString() const {
    return "(" + mUserID + ":" + mPostID + ":" + mDateCreated + ")" + mDescription;
}
