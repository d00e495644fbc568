#pragma once
// The controls of one window as GTK widgets laid over its drawing area at their panes'
// frames (each an overlay of its own, so that the area takes the presses elsewhere), kept in
// step both ways: a change of the pane shows in its widget, and the user's
// work on the widget sets the pane's value, which broadcasts.

#include "toolbox/framework/MacTypes.h"

#include <map>

class LPane;
class LRadioButton;
class LView;
typedef struct _GtkWidget GtkWidget;

namespace toolbox::gtk {

class ControlSet {
public:
    // The widgets go into `overlay`, a GtkOverlay whose main child is the drawing area.
    explicit ControlSet(GtkWidget* overlay);
    ~ControlSet();
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // Makes widgets for the controls below the view that have none yet.
    void AddControlsBelow(LView& view);
    // Brings the pane's widget in step with it, making one for a control that has none.
    void PaneChanged(LPane& pane);
    void PaneDestroyed(LPane& pane);
    GtkWidget* WidgetOf(const LPane& pane) const;
    // Whether the pane is one that a widget shows.
    static bool IsWidgetPane(const LPane& pane);

private:
    struct Control {
        GtkWidget* outer = nullptr; // the widget laid over the area
        GtkWidget* inner = nullptr; // the one the user works (a table's tree view)
        GtkWidget* picture = nullptr; // a bevel button's picture, over its inner widget
    };
    Control Make(LPane& pane);
    void Sync(LPane& pane, const Control& control);
    void Connect(LPane& pane, const Control& control);
    // The hidden button of a radio group, on while none of the group's buttons is.
    GtkWidget* RadioAnchor(const LRadioButton& radio);

    GtkWidget* mOverlay;
    std::map<const LPane*, Control> mControls;
    std::map<const GtkWidget*, Rect> mFrames; // where each outer widget lies in the port
    bool mSyncing = false;                    // a widget is being set from its pane
    // By the view and group number of the buttons.
    std::map<std::pair<const LView*, SInt32>, GtkWidget*> mRadioAnchors;
};

} // namespace toolbox::gtk
