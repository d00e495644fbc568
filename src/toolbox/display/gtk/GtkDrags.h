#pragma once
// Drags on the screen. A window's drop site turns a drag that comes over it (from this
// program or another) into a drag reference for the drop target of the pane under the
// mouse; a drag out of the program offers its items by MIME type, the private flavours
// only to this process.

#include "toolbox/display/Display.h"
#include "toolbox/display/DragReference.h"

#include <map>
#include <memory>
#include <string>

class LDragAndDrop;
class LWindow;
typedef struct _GtkWidget GtkWidget;
typedef struct _GdkDragContext GdkDragContext;
typedef struct _GtkSelectionData GtkSelectionData;

namespace toolbox::gtk {

class DropSite {
public:
    // Drops land on `area`, the window's drawing area.
    DropSite(LWindow& window, GtkWidget* area);
    ~DropSite();
    DropSite(const DropSite&) = delete;
    DropSite& operator=(const DropSite&) = delete;

    // Starts a drag of the request's items from the press now held in `area`; answers, once
    // the drag is over, whether something took it.
    static bool Drag(GtkWidget* area, const Display::DragRequest& request);

private:
    bool Motion(GdkDragContext* context, int x, int y, unsigned time);
    void Received(GdkDragContext* context, GtkSelectionData* data, unsigned time);
    bool Drop(GdkDragContext* context, int x, int y, unsigned time);
    void Leave();
    // Brings the drag over the target of the pane under the point, the drag's data all in.
    void Track(int x, int y);
    void Forget();

    LWindow& mWindow;
    GtkWidget* mArea;
    GdkDragContext* mContext = nullptr; // the drag over the window, not owned
    std::unique_ptr<DragReference> mDrag;
    int mPending = 0;                         // data asked for and not yet in
    std::map<std::string, std::string> mData; // by MIME type
    LDragAndDrop* mTarget = nullptr;          // the target the drag is over
    bool mDropWaiting = false;                // dropped before the data was in
    int mX = 0, mY = 0;
    unsigned mDropTime = 0;
};

} // namespace toolbox::gtk
