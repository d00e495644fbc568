#pragma once
// Views built from view resources: a view resource is kept in the resource store as a window
// resource of class 'view' (the element "view" of the interface files); its bounds give the
// view's frame inside its super view.

#include "toolbox/framework/MacTypes.h"

class LCommander;
class LListener;
class LView;

class UReanimator {
public:
    // Builds the view (pane id = the resource id) with its panes inside the super view, which
    // owns it; null when there is no such view resource or a pane of it cannot be made.
    static LView* CreateView(ResIDT viewID, LView* superView, LCommander* commander);
    // Makes the listener hear every broadcaster below the view.
    static void LinkListenerToBroadcasters(LListener* listener, LView* view);
};
