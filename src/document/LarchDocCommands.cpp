// The application's own document commands: its palettes and special windows, its agents
// and pings, and the items of the Color and stamp menus.

#include "document/LarchDoc.h"

#include "actions/BundleAttributeAction.h"
#include "actions/NodeColorAction.h"
#include "app/Prefs.h"
#include "document/StInscribeAllViews.h"
#include "document/StampMenu.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "hypertext/Views.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "views/HypertextView.h"
#include "views/ColorMenu.h"
#include "windows/secondary/AttributeView.h"
#include "windows/secondary/CloudView.h"
#include "windows/secondary/NetStatus.h"

namespace {

// A number listed here but without a case in ObeyCommand or FindCommandStatus falls to
// HypertextDoc in that method, as kCloseFile does when its status is asked.
enum : CommandT {
    kCloseFile = 1079,
    kSimilarNotes = 1236,
    kWordCloud = 1237,
    kStampPanel = 1505,
    kQuickStamp = 1506,
    kAttributes = 1507,
    kExplorer = 1508,
    kHTMLView = 1509,
    kRenderedText = 1510,
    kNetStatus = 1511,
    kStatistics = 1512,
    kAutomaticAgents = 1514,
    kUpdateAgents = 1515,
    kUpdateNotice = 1517,
    kPing = 1519,
    kInspector = 1562,
    // The Window menu's windows of the selected note.
    kSimilarNotesWindow = 1593,
    kLinkNeighbourhood = 1594,
    kDocumentStatistics = 1595,
};

// The factories only find the export windows; their commands make them when none is open.
HypertextView* FindOrMakeExportWindow(LarchDoc& doc, int kind, Node* note) {
    // The lookup comes first even for a null note, so a window that is already open can still
    // answer; only the making of a new one needs a note.
    if (HypertextView* open = doc.ViewFactory(kind, note, false))
        return open;
    // With no open window and no note the answer is null. ObeyCommand ignores it and still counts
    // the command as handled.
    return note != nullptr ? WindowMakers::Make(WindowMakers::Set::kBase, kind,
                                                doc.GetHypertext(), note, &doc)
                           : nullptr;
}

// The colour the selected notes share, or none: the current note's when nothing else is
// selected.
std::string SharedColor(const NodeVector& selected, const Node* current) {
    // A selection that is not empty is asked before the current note. An empty answer means there
    // is no colour to show, and FindCommandStatus then ticks no item.
    if (!selected.empty())
        return selected.ColorOf("Color");
    return current ? current->GetString("Color") : std::string();
}

} // namespace

// The three windows are built by the model's view maker, and only if that maker is a
// FablegroveViews; with another maker, or without a model, the command has no effect.
void LarchDoc::OpenNoteWindow(CommandT command, Node* note) {
    Hypertext* model = GetHypertext();
    auto* views = model ? dynamic_cast<FablegroveViews*>(model->ViewMaker()) : nullptr;
    if (!views)
        return;
    // The last branch takes whatever number is left, so a command other than the three named ones
    // would open the StudyView window. IrisView gets the note's Original(), the other two the note
    // as given.
    if (command == kSimilarNotesWindow)
        views->LynxView(note);
    else if (command == kLinkNeighbourhood)
        views->IrisView(note ? note->Original() : nullptr);
    else
        views->StudyView(note);
}

// True means the command was taken here, even if its branch found nothing to act on. Commands not
// recognised go to HypertextDoc, whose answer is passed back. FindCommandStatus has to be kept in
// step with the cases below.
bool LarchDoc::ObeyCommand(CommandT command, void* param) {
    Hypertext* model = GetHypertext();
    if (model == nullptr)
        return false;
    Node* current = CurrentNote();
    const NodeVector selected = model->Selection()->GetSelectedCells();
    ResIDT menu = 0;
    SInt16 item = 0;
    // A synthetic command stands for a menu item and has no number of its own in the enum; the
    // call fills in menu and item, by which the Color and stamp menus are told apart.
    if (LCommander::IsSyntheticCommand(command, menu, item)) {
        // The current note goes first: it gets an action for one note, and only without it are the
        // selected notes recoloured, together in one bundled action. With neither, the item still
        // counts as handled.
        if (ColorMenu::IsColorMenuID(menu)) {
            const std::string name = ColorMenu::ChosenColorName(item);
            if (current)
                PostAction(new NodeColorAction(current, name));
            else if (!selected.empty())
                PostAction(new BundleColorAction(selected, name));
            return true;
        }
        // An item that StampMenu::Do turns down is not swallowed; it goes on to HypertextDoc like
        // an item of any other menu.
        if (StampMenu::IsStampMenuID(menu) && StampMenu::Do(menu, item, selected))
            return true;
        return HypertextDoc::ObeyCommand(command, param);
    }
    switch (command) {
    case kCloseFile:
        // Idling stops before the question, so that rules and agents do not run on a document that
        // may be going away. When CloseAsked answers true the document is not touched again, which
        // matters if closing has ended it.
        StopIdling();
        // A document the user keeps open goes on with its idle work.
        if (!CloseAsked(true))
            StartIdling(kIdleInterval);
        return true;
    case kSimilarNotes:
        ViewFactory(Views::kLynx, current, false);
        return true;
    case kWordCloud:
        // The view sets find an open cloud window but make none.
        if (!ViewFactory(Views::kCloud, current, false))
            CloudView::Create(model, current, this);
        return true;
    case kStampPanel:
        // The palette is switched to its stamp panel only when ViewFactory hands one back; on null
        // the command ends here, handled.
        if (HypertextView* palette = ViewFactory(Views::kAttributePalette, nullptr, false))
            palette->ShowPanel(AttributeView::stampPanel);
        return true;
    case kQuickStamp:
        // The view sets show or hide an open palette but make none.
        if (!ViewFactory(Views::kQuickStamp, nullptr, false))
            WindowMakers::Make(WindowMakers::Set::kApplication, Views::kQuickStamp, model, nullptr,
                               this);
        return true;
    case kAttributes:
        ViewFactory(Views::kAttributePalette, nullptr, false);
        return true;
    case kExplorer:
        ViewFactory(Views::kExplorer, current, false);
        return true;
    case kHTMLView:
        FindOrMakeExportWindow(*this, Views::kHTML, current);
        return true;
    case kRenderedText:
        // The first selected cell decides the text, not the current note, and FindCommandStatus
        // enables the item by the same test.
        FindOrMakeExportWindow(*this, Views::kSmoothText,
                               model->Selection()->GetFirstSelectedCell());
        return true;
    case kNetStatus:
        // The view sets only find the palette; the document makes it when none is open.
        if (!ViewFactory(Views::kNetStatus, nullptr, false))
            NetStatus::Create(model, this);
        return true;
    case kStatistics:
        ViewFactory(Views::kStatistics, current, false);
        return true;
    case kAutomaticAgents: {
        Prefs* prefs = GetPreferences();
        // Any value but 0 counts as on, and the switch leaves either 0 or 1. SpendTime reads the
        // preference afresh, so the change works without restarting the idle calls.
        prefs->mAutomaticAgentUpdate = prefs->mAutomaticAgentUpdate ? 0 : 1;
        return true;
    }
    case kUpdateAgents:
        // The user's own request goes straight to the update: neither the pause after a key nor
        // the automatic-update preference, both tested in SpendTime, holds it back.
        UpdateAgents(true);
        return true;
    case kUpdateNotice:
        ViewFactory(Views::kUpdateNotice, nullptr, false);
        return true;
    case kPing:
        if (GetPreferences())
            DoPings();
        return true;
    case kInspector:
        ViewFactory(Views::kInspector, nullptr, false);
        return true;
    case kSimilarNotesWindow:
    case kLinkNeighbourhood:
    case kDocumentStatistics:
        // The root stands in when there is no current note, which is why these three items can
        // stay enabled with nothing selected.
        OpenNoteWindow(command, current ? current : model->Root());
        return true;
    default:
        return HypertextDoc::ObeyCommand(command, param);
    }
}

void LarchDoc::FindCommandStatus(CommandT command, bool& enabled, bool& usesTick, UInt16& tick,
                                 std::string& name) {
    // Items carry no tick unless a case below calls tickWhile; whether the item is enabled is left
    // to the case or to HypertextDoc.
    usesTick = false;
    const Hypertext* model = GetHypertext();
    if (model == nullptr) {
        HypertextDoc::FindCommandStatus(command, enabled, usesTick, tick, name);
        return;
    }
    Node* current = CurrentNote();
    const NodeVector selected = model->Selection()->GetSelectedCells();
    const bool anySelected = current != nullptr || !selected.empty();
    // Sets usesTick for an unticked item too, with tick 0: the item can carry a mark but has none
    // at present, unlike the items that leave usesTick false.
    auto tickWhile = [&](bool on) {
        usesTick = true;
        tick = on ? UInt16(kTick) : 0;
    };
    ResIDT menu = 0;
    SInt16 item = 0;
    if (LCommander::IsSyntheticCommand(command, menu, item)) {
        if (ColorMenu::IsColorMenuID(menu)) {
            enabled = anySelected;
            // If the shared colour is "red", only an item whose colour name is "red" is ticked.
            // The test for an empty colour keeps notes without a common one from matching an item
            // whose name is empty.
            const std::string shared = SharedColor(selected, current);
            tickWhile(!shared.empty() && shared == ColorMenu::ChosenColorName(item));
            return;
        }
        if (StampMenu::IsStampMenuID(menu)) {
            enabled = anySelected;
            return;
        }
        HypertextDoc::FindCommandStatus(command, enabled, usesTick, tick, name);
        return;
    }
    switch (command) {
    case kSimilarNotes:
        enabled = true;
        tickWhile(ViewIsVisible(Views::kLynx));
        return;
    case kWordCloud:
    case kStatistics:
    case kUpdateAgents:
    case kSimilarNotesWindow:
    case kLinkNeighbourhood:
    case kDocumentStatistics:
        enabled = true;
        return;
    case kStampPanel:
        enabled = CanEdit();
        return;
    case kQuickStamp:
        enabled = CanEdit();
        tickWhile(ViewIsVisible(Views::kQuickStamp));
        return;
    case kAttributes:
        enabled = CanEdit();
        tickWhile(ViewIsVisible(Views::kAttributePalette));
        return;
    case kExplorer:
    case kHTMLView:
        enabled = current != nullptr;
        return;
    case kRenderedText:
        enabled = model->Selection()->GetFirstSelectedCell() != nullptr;
        return;
    case kNetStatus:
        enabled = true;
        tickWhile(ViewIsVisible(Views::kNetStatus));
        return;
    case kAutomaticAgents:
        enabled = true;
        tickWhile(GetPreferences()->mAutomaticAgentUpdate != 0);
        return;
    case kUpdateNotice:
        enabled = true;
        tickWhile(ViewIsVisible(Views::kUpdateNotice));
        return;
    case kPing:
        // An empty address fails this test, and so does a bare host name without "http", so Ping
        // stays disabled until the address holds that text.
        enabled = GetPreferences()->mPingURL.find("http") != std::string::npos;
        return;
    case kInspector:
        enabled = CanEdit();
        tickWhile(ViewIsVisible(Views::kInspector));
        return;
    default:
        HypertextDoc::FindCommandStatus(command, enabled, usesTick, tick, name);
        return;
    }
}

void LarchDoc::Export() {
    // Made before the agents run and kept to the end of the method, so it spans both the update
    // and the opening of the window. UpdateAgents puts the modified flag back, so the update alone
    // does not mark the document as changed.
    StInscribeAllViews inscribing(this);
    UpdateAgents(true);
    if (Hypertext* model = GetHypertext())
        FindOrMakeExportWindow(*this, Views::kSmoothText, model->Root());
}
