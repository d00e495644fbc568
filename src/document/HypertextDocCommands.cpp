// The commands every document takes: saving, the views of its notes, the reading history,
// colours, new notes, export and close; and the document's preferences.

#include "document/HypertextDoc.h"

#include "actions/NodeColorAction.h"
#include "app/PreferenceEditor.h"
#include "app/Prefs.h"
#include "document/ViewManager.h"
#include "foundation/SFile.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/Views.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/Window.h"
#include "toolbox/framework/LMenu.h"
#include "views/ColorMenu.h"
#include "views/HypertextView.h"
#include "views/Toolbar.h"

#include <memory>

namespace {

// The commands of this table.
enum : CommandT {
    kTextWindow = 1008,
    kOutline = 1009,
    kMap = 1010,
    kPreferences = 1011,
    kChart = 1013,
    kFind = 1014,
    kViewSix = 1015,
    kHistory = 1016,
    kTreemap = 1017,
    kReadHistory = 1018,
    kSaveHistory = 1019,
    kExportHTML = 1021,
    // The colour commands form one inclusive range, 1030 to 1036. ObeyCommand and
    // FindCommandStatus test that range before their switches, so a number inside it never reaches
    // a case there.
    kFirstColor = 1030,
    kLastColor = 1036,
    kNewSibling = 1045,
    kNewChild = 1046,
    kRoadmap = 1050,
    kDocInfo = 1054,
    kLocate = 1056,
    // This command and the next get their enabled state from FindCommandStatus, but ObeyCommand
    // has no case for them and passes them on to LDocument.
    kHasChildren = 1067,
    kIntoSibling = 1068,
    kSaveAsReader = 1075,
    kKeywords = 1078,
    kCloseFile = 1079,
    kPaths = 1081,
    kUpdateAndExport = 1082,
};

// The view menu the preference "AllowViews" puts into the menu bar.
std::unique_ptr<LMenu> sViewMenu;

} // namespace

// Null when there is no model, no selection or no selected cell. A note returned from here
// therefore also proves that the model exists, which FindCommandStatus relies on.
Node* HypertextDoc::CurrentNote() const {
    const Hypertext* model = GetHypertext();
    return model && model->Selection() ? model->Selection()->GetSelectedCell() : nullptr;
}

// The first of the three notes that is not null wins. For the map command with nothing selected
// and no first note, that is the root; when all three are null, ViewFactory receives null.
HypertextView* HypertextDoc::OpenView(int kind, Node* note, Node* fallback, Node* last) {
    Node* target = note ? note : fallback ? fallback : last;
    return ViewFactory(kind, target, false);
}

bool HypertextDoc::ViewIsVisible(int kind) const {
    // A null note matches a view of this kind for any note.
    HypertextView* view = FindView(kind, nullptr);
    const Window* window = view ? view->GetWindow() : nullptr;
    return window && window->IsVisible();
}

// True means the command stops here, even when a missing note or a cancelled dialog left nothing
// done. FindCommandStatus is not consulted, so the cases that use the model or the current note
// directly check for null themselves.
bool HypertextDoc::ObeyCommand(CommandT command, void* param) {
    Hypertext* model = GetHypertext();
    Node* current = CurrentNote();
    Node* first = model ? model->FirstNode() : nullptr;
    Node* root = model ? model->Root() : nullptr;
    if (command >= kFirstColor && command <= kLastColor) {
        // Asked again at execution, because this path doesn't depend on the menu item having been
        // disabled.
        if (current && CanEdit())
            PostAction(new NodeColorAction(current, ColorMenu::ChosenColor(command).GetRGBColor()));
        return true;
    }
    switch (command) {
    case cmd_Save:
        // A failed save has told the user why; the document stays modified.
        if (IsSpecified()) {
            TrySave();
            return true;
        }
        // A document without a file can't be saved in place, so Save continues as Save As.
        [[fallthrough]];
    case cmd_SaveAs: {
        FSSpec spec;
        SaveAs(spec, true);
        return true;
    }
    case cmd_Revert:
        try {
            DoRevert();
        } catch (...) {
            // The file could not be read again: the document object is gone with it.
        }
        // After a failed revert, neither the members nor the pointers fetched at the top may be
        // used, so the command just returns a constant.
        return true;
    case cmd_Print:
        DoPrint();
        return true;
    case kTextWindow:
        OpenView(Views::kText, current, first);
        return true;
    case kOutline:
        OpenView(Views::kOutline, current, root);
        return true;
    case kMap:
        OpenView(Views::kMap, current, first, root);
        return true;
    case kPreferences:
        // A negative pane leaves the stored pane number alone, so the dialog gets whichever one
        // the preferences already hold.
        EditDocumentPreferences(-1);
        return true;
    case kChart:
        OpenView(Views::kChart, current, root);
        return true;
    case kFind:
        ViewFactory(Views::kFind, nullptr, false);
        return true;
    case kViewSix:
        ViewFactory(6, nullptr, false);
        return true;
    case kHistory:
        ViewFactory(Views::kHistory, nullptr, false);
        return true;
    case kTreemap:
        OpenView(Views::kTreemap, current, root);
        return true;
    case kReadHistory:
        if (model) {
            SFile file = model->GetFile();
            ReadHistory(file);
        }
        return true;
    case kSaveHistory:
        SaveHistory();
        return true;
    case kExportHTML:
        ExportHTML(true);
        return true;
    case kNewSibling:
        if (model && current)
            model->CreateSiblingFor(current, nullptr);
        return true;
    case kNewChild:
        if (model && current)
            model->CreateChildFor(current, nullptr);
        return true;
    case kRoadmap:
        OpenView(Views::kRoadmap, current, first);
        return true;
    case kDocInfo:
        // There is no fallback note here: without a current note the factory gets null.
        ViewFactory(Views::kDocInfo, current, false);
        return true;
    case kLocate:
        OpenView(Views::kLocate, current, first);
        return true;
    case kSaveAsReader:
        SaveAsReader();
        return true;
    case kKeywords:
        OpenView(Views::kKeywords, current, first);
        return true;
    case kCloseFile:
        AttemptClose(true);
        return true;
    case kPaths:
        OpenView(Views::kPaths, current, first);
        return true;
    case kUpdateAndExport:
        // Agents run first so that the export works on their results. In a plain document
        // UpdateAgents does nothing and only the export happens.
        UpdateAgents(true);
        Export();
        return true;
    default:
        return LDocument::ObeyCommand(command, param);
    }
}

void HypertextDoc::FindCommandStatus(CommandT command, bool& enabled, bool& usesTick, UInt16& tick,
                                     std::string& name) {
    // None of the document's own commands uses a tick; only the default branch lets LDocument
    // change this.
    usesTick = false;
    const Hypertext* model = GetHypertext();
    // True only with a model, which is why the cases below may call the model after testing this
    // flag alone.
    const bool editable = model && CanEdit();
    const bool allowViews = GetPreferences() && GetPreferences()->mAllowViews;
    Node* current = CurrentNote();
    const bool currentNotRoot = current && current != model->Root();
    if (command >= kFirstColor && command <= kLastColor) {
        enabled = editable && current;
        return;
    }
    switch (command) {
    case cmd_Save:
        // IsLocked is false for an unspecified document, so a new editable one can choose Save,
        // which then asks for a file.
        enabled = editable && !IsLocked(model);
        return;
    case cmd_SaveAs:
        enabled = editable && model->CellCount() > 0;
        return;
    case cmd_Revert:
        enabled = editable && IsSpecified() && model->CellCount() > 0;
        return;
    case cmd_Print:
        enabled = model && CountViews() > 0;
        return;
    case kTextWindow:
        enabled = model && currentNotRoot;
        return;
    case kOutline:
    case kMap:
    case kChart:
    case kTreemap:
    case kRoadmap:
    case kDocInfo:
        enabled = allowViews;
        return;
    case kPreferences:
    case kLocate:
    case kCloseFile:
    case kPaths:
        enabled = true;
        // The item's text carries the document name. The other commands of this group leave the
        // name untouched.
        if (command == kCloseFile)
            name = "Close File \"" + GetDocumentName() + "\"";
        return;
    case kFind:
    case kHistory:
    case kSaveHistory:
        enabled = model != nullptr;
        return;
    case kViewSix:
    case kExportHTML:
    case kUpdateAndExport:
        enabled = editable;
        return;
    case kReadHistory: {
        // Stays false unless there is a model with a history, the document has a file, and the
        // history says it can read from that file.
        enabled = false;
        if (model && IsSpecified() && model->GetHistory()) {
            SFile file = model->GetFile();
            enabled = model->GetHistory()->CanReadFrom(file);
        }
        return;
    }
    case kNewSibling:
    case kNewChild:
        enabled = editable && current;
        return;
    case kHasChildren:
        enabled = editable && currentNotRoot && current->ChildCount() > 0;
        return;
    case kIntoSibling: {
        Node* brother = current ? current->Brother() : nullptr;
        enabled = editable && currentNotRoot && brother && current->AcceptsDrop(brother);
        return;
    }
    case kSaveAsReader:
        enabled = editable;
        return;
    case kKeywords:
        enabled = currentNotRoot;
        return;
    default:
        LDocument::FindCommandStatus(command, enabled, usesTick, tick, name);
        return;
    }
}

// Edits the document's own preferences object in place. Pending edits go into the notes before the
// dialog opens; afterwards the views are refreshed and the model synchronised even on cancel,
// while UpdatePreferences runs only after a confirmed dialog.
void HypertextDoc::EditDocumentPreferences(int pane) {
    Prefs* prefs = GetPreferences();
    if (prefs == nullptr)
        return;
    if (pane >= 0)
        prefs->mPreferencePane = SInt16(pane);
    InscribeAllViews();
    const bool confirmed = RunPreferenceEditor(prefs, !CanEdit());
    UpdateAfterInscribe();
    if (auto* model = GetHypertext())
        model->Sync();
    if (confirmed)
        UpdatePreferences();
}

bool HypertextDoc::RunPreferenceEditor(Prefs* prefs, bool readOnly) {
    if (prefs == nullptr)
        return false;
    return PreferenceEditor(this, *prefs, readOnly).Edit(false);
}

void HypertextDoc::UpdatePreferences() {
    Prefs* prefs = GetPreferences();
    if (prefs == nullptr)
        return;
    if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar()) {
        LMenu* installed = bar->FetchMenu(kViewMenu);
        // Installing only when the bar lacks the menu makes repeated calls harmless: a second call
        // with the preference still set changes nothing.
        if (prefs->mAllowViews && installed == nullptr) {
            sViewMenu = std::make_unique<LMenu>(kViewMenu);
            // The bar gets a plain pointer, so sViewMenu has to keep the menu alive for as long as
            // it is installed.
            bar->InstallMenu(sViewMenu.get(), kWindowMenu);
        } else if (!prefs->mAllowViews && installed != nullptr) {
            // The menu leaves the bar before it is destroyed, otherwise the bar would keep a
            // pointer to a deleted menu. One that sViewMenu doesn't own is removed but not
            // deleted.
            bar->RemoveMenu(installed);
            if (installed == sViewMenu.get())
                sViewMenu.reset();
        }
    }
    // A read-only state survives only together with "BecomeReadOnly".
    if (prefs->mReadOnly && !prefs->mBecomeReadOnly)
        prefs->mReadOnly = 0;
    if (prefs->mToolbarVisible)
        Toolbar::Show();
    else
        Toolbar::Hide();
    RedrawAllViews();
}

void HypertextDoc::ShowToolbar() {
    Prefs* prefs = GetPreferences();
    if (!prefs || !mHypertext || !mHypertext->GetToolbar())
        return;
    if (prefs->mToolbarVisible) {
        // Moved before it is shown, so that it appears directly at the stored place.
        Toolbar::MoveTo(prefs->mToolbarX, prefs->mToolbarY);
        Toolbar::Show();
    } else {
        Toolbar::Hide();
    }
}

void HypertextDoc::RecordToolbar() {
    Prefs* prefs = GetPreferences();
    if (!prefs)
        return;
    prefs->mToolbarVisible = Toolbar::ToolbarIsVisible() ? 1 : 0;
    // A hidden toolbar leaves the stored coordinates as they were, so the next ShowToolbar that
    // finds it switched on uses the last place recorded while it was visible.
    if (prefs->mToolbarVisible) {
        const Point place = Toolbar::Location();
        prefs->mToolbarX = place.h;
        prefs->mToolbarY = place.v;
    }
}

// Only sets a flag shared by all commanders, so calling it several times in a row costs no more
// than once.
void HypertextDoc::UpdateMenus() {
    // The application works the menu bar out again from the commands' states.
    LCommander::sUpdateCommandStatus = true;
}
