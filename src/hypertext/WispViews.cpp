/*
 * Answers a request for a view with an open window where one will do, and makes one otherwise. An
 * open view of the kind is tried first, then the open main window switched to the right mode, then
 * the registered makers, and last the base class for the remaining kinds.
 */
#include "hypertext/WispViews.h"

#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "platform/Window.h"
#include "views/HypertextView.h"

namespace {

using Set = WindowMakers::Set;

// The kind of the main window in the mode, and the command that switches an open main
// window to it.
struct Mode {
    int kind;
    long command;
};

bool ModeFor(int kind, Mode& mode) {
    switch (kind) {
    case Views::kMap:
    case Views::kWispMap:
        mode = {Views::kWispMap, WispViews::cmd_MapMode};
        return true;
    case Views::kChart:
    case Views::kWispChart:
        mode = {Views::kWispChart, WispViews::cmd_ChartMode};
        return true;
    case Views::kOutline:
    case Views::kWispOutline:
        mode = {Views::kWispOutline, WispViews::cmd_OutlineMode};
        return true;
    case Views::kText:
    case Views::kExplorer:
    case Views::kWispNote:
        mode = {Views::kWispNote, WispViews::cmd_NoteMode};
        return true;
    default:
        return false;
    }
}

} // namespace

HypertextView* WispViews::ViewFactory(int kind, Node* note, bool force) {
    if (HypertextView* found = ViewFor(kind, note)) {
        Window* w = found->GetWindow();
        // The toggle comes first in the test, so a palette shows or hides even under force and no
        // second one is made.
        if ((w && w->ToggleIfPalette()) || !force)
            return found;
    }
    HypertextView* main = nullptr;
    // ViewFor also brings the main window found to the front, before the kind is known to be one
    // of its modes.
    for (int k : {kWispMap, kWispChart, kWispOutline, kWispNote}) {
        if ((main = ViewFor(k, note)))
            break;
    }
    Hypertext* h = mHypertext;
    HypertextDoc* doc = GetDocument();
    Mode mode;
    if (ModeFor(kind, mode)) {
        if (main) {
            main->ObeyCommand(mode.command, nullptr);
            return main;
        }
        return WindowMakers::Make(Set::kApplication, mode.kind, h, note, doc);
    }
    switch (kind) {
    case kFind:
        // Find opens on the document's first node, not on the note passed in.
        return WindowMakers::Make(Set::kApplication, kind, h, h ? h->FirstNode() : nullptr, doc);
    case kInfo:
    case kLinks:
    case kDocInfo:
    case kAttributePalette:
    case kUpdateNotice:
    case kInspector:
        return WindowMakers::Make(Set::kApplication, kind, h, note, doc);
    default:
        return FablegroveViews::ViewFactory(kind, note, false);
    }
}
