#pragma once
// Modal dialogs: PDialog is a dialog made from a window resource and run by the framework's
// dialog handler, with typed access to its panes; warn shows a message in the warning alert;
// Ask runs a dialog until OK, Cancel or a third button answers.

#include "platform/EPane.h"
#include "toolbox/framework/StDialogHandler.h"

#include <string>

class PDialog : public StDialogHandler, public EPane {
public:
    PDialog(short dialogID, LCommander* superCommander);

    virtual void Show();
    virtual void Hide();
    virtual void SetDescriptor(const unsigned char* title);
    // The static text shows the whole text, uncut; when its lines need more room than its
    // frame, it and the window grow downwards and the pane `below` (its button) moves down.
    void SetWholeText(PaneIDT id, const std::string& text, PaneIDT below);
    // The global position of the window's top left corner.
    virtual void RecordWindowPosition(short& h, short& v) const;
    // Moves there when the point lies on a screen; (-1, -1), never recorded, changes nothing.
    virtual void SetWindowPosition(short h, short v);
    virtual void SetWindowSize(short width, short height);
    // The broadcaster pane with that id is heard by this dialog.
    virtual void ListenTo(short id);
};

// The warning alert (dialog 1001) with the message, UTF-8, in its static text 100, until any button
// closes it. An empty message shows nothing.
void warn(const std::string& message);
void warn(const char* message);

class Ask {
public:
    static constexpr MessageT kThirdButton = 5;

    // Runs the dialog under the default commander: 1 for OK, 0 for Cancel, 2 for the third
    // button.
    static int Do(short dialogID);
};
