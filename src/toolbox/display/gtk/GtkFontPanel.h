#pragma once
// The font panel on the screen: a window of its own, beside the document windows and never
// modal, holding the desktop's font chooser. Each choice the user makes there is sent as a
// selection event; closing the window hides it and sends the closing event.

#include "toolbox/display/FontPanel.h"

#include <gtk/gtk.h>

namespace toolbox::gtk {

class GtkFontPanel : public FontPanel {
public:
    GtkFontPanel();
    ~GtkFontPanel() override;
    GtkFontPanel(const GtkFontPanel&) = delete;
    GtkFontPanel& operator=(const GtkFontPanel&) = delete;

    void Show(bool visible) override;
    bool IsVisible() const override;
    // Shows the family, face and size without sending them back as a choice.
    OSStatus SetSelection(const FontPanelSelection& selection) override;

    GtkWidget* Window() const { return mWindow; }
    GtkFontChooser* Chooser() const { return GTK_FONT_CHOOSER(mChooser); }

private:
    static void FontChanged(GObject*, GParamSpec*, gpointer self);
    static gboolean DeleteRequested(GtkWidget*, GdkEvent*, gpointer self);
    // The event of the chooser's font now.
    FontPanelEvent Choice() const;

    GtkWidget* mWindow = nullptr;
    GtkWidget* mChooser = nullptr;
    bool mTelling = false; // the program is setting the chooser, not the user
    RGBColor mColor{0, 0, 0};
};

} // namespace toolbox::gtk
