/*
 * Turns the general map window into a chart. CreateChart builds the window from its resource,
 * installs the chart's policies and then goes to the note. Register makes the class known to the
 * pane registry and the view kind to WindowMakers, and it has to run before CreateChart, which
 * needs the resource to produce a ChartView.
 */
#include "map/views/ChartView.h"

#include "document/HypertextDoc.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/render/ChartDrawingPolicy.h"
#include "map/render/ChartLayoutPolicy.h"
#include "map/views/ChartKeyPolicy.h"
#include "model/Node.h"
#include "platform/UReanimator.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

ChartView::ChartView(ResIDT windowID, Rect globalBounds, LCommander* superCommander)
    : HMapView(windowID, kUntitled, globalBounds, superCommander) {
    mViewKind = kViewKind;
}

ChartView* ChartView::CreateChart(Hypertext* hypertext, Node* note, LCommander* commander,
                                  bool show) {
    LCommander::SetDefaultCommander(commander);
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(kWindowID, commander);
    // The cast is checked while the unique_ptr still holds the window, so a window of another
    // class is deleted when this throws.
    auto* view = ThrowIfNil_(dynamic_cast<ChartView*>(window.get()));
    // The window owns itself from here: closing it deletes it.
    window.release();
    view->ForHypertext(hypertext);
    UReanimator::LinkListenerToBroadcasters(view, view);
    MapPane* pane = view->GetMapPane();
    // The policies go in before SetParent and GoTo, so that the first note is already handled by
    // the chart's own.
    pane->SetDrawingPolicy(new ChartDrawingPolicy);
    pane->SetLayoutPolicy(new ChartLayoutPolicy);
    pane->SetLinkPolicy(nullptr);
    pane->SetKeyPolicy(new ChartKeyPolicy);
    // Without a note only the preferences are skipped; SetParent and GoTo still run with null.
    if (note)
        view->SetPreferences(note->GetPreferences());
    view->SetParent(note);
    view->GoTo(note, 0, false);
    if (show)
        if (Window* w = view->GetWindow())
            w->Show();
    return view;
}

void ChartView::Register() {
    MapView::Register();
    // The static is initialised once, so repeated calls register the window class a single time,
    // while the calls before and after it run each time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<ChartView>(r.id, r.bounds, super);
            });
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               // The document serves as the new window's commander, and the window
                               // is shown at once.
                               return CreateChart(hypertext, note, document, true);
                           });
}

void ChartView::ListenToMessage(MessageT message, void* param) {
    // A message that the turned arrow takes goes no further; the rest reach MapView.
    if (!ObeyTurnedArrow(message))
        MapView::ListenToMessage(message, param);
}

std::string ChartView::WindowTitle() const {
    const Node* viewed = GetParentNode();
    // With no viewed note the title is the prefix alone.
    return viewed ? kTitlePrefix + viewed->DisplayName() : kTitlePrefix;
}
