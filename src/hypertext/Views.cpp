/*
 * Looks up a hypertext's views through its document object; without a hypertext or a document the
 * answers are null or false. FindView only looks, while ViewFor also selects the window of the
 * view it finds, and a view without a window is still returned.
 */
#include "hypertext/Views.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "platform/Window.h"
#include "views/HypertextView.h"

bool Views::AllowViews() const {
    const Prefs* prefs = mHypertext ? mHypertext->GetPreferences() : nullptr;
    return prefs && prefs->mAllowViews != 0;
}

Node* Views::Root() const { return mHypertext ? mHypertext->Root() : nullptr; }

HypertextDoc* Views::GetDocument() const {
    return mHypertext ? mHypertext->GetDocument() : nullptr;
}

bool Views::HasView(HypertextView* view) const {
    HypertextDoc* doc = GetDocument();
    return view && doc && doc->HasView(view);
}

HypertextView* Views::FindView(int kind, const Node* note) {
    HypertextDoc* doc = GetDocument();
    return doc ? doc->FindView(kind, note) : nullptr;
}

HypertextView* Views::ViewFor(int kind, const Node* note) {
    HypertextView* view = FindView(kind, note);
    if (Window* w = view ? view->GetWindow() : nullptr)
        w->Select();
    return view;
}

// A text window found for the note comes first; the explorer counts only while it is viewing this
// very note.
HypertextView* Views::TextWindowOf(const Node* note) {
    if (HypertextView* window = FindView(kText, note))
        return window;
    HypertextView* explorer = FindView(kExplorer, nullptr);
    return explorer && explorer->Viewing() == note ? explorer : nullptr;
}

// On false, words keeps the value the caller gave it.
bool Views::TypedWordCount(const Node* note, long& words) {
    const HypertextView* window = TextWindowOf(note);
    if (!window)
        return false;
    words = window->WordCount();
    return true;
}
