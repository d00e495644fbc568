/*
 * Links the desktop's font panel to the command chain through one shared object. Get creates that
 * object and attaches the listener, and the static entry points go through it, so the first use of
 * one of them starts the listening. Styles flow out through Set to the panel; choices come back
 * through the listener as cmd_FontPanel.
 */
#include "text/FontWindow.h"

#include "text/FontPanelData.h"
#include "toolbox/display/FontPanel.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/gfx/QuickDraw.h"

using toolbox::FontPanel;
using toolbox::FontPanelEvent;

FontWindow::FontWindow() : mAvailable(true) {}

FontWindow::~FontWindow() = default;

FontWindow* FontWindow::Get() {
    static FontWindow* const single = new FontWindow;
    // The panel belongs to the display in use, which the start-up and tests may replace.
    static FontPanel* listenedTo = nullptr;
    // The listener is attached once per panel and again only when Get finds a different one;
    // otherwise each call would set it anew.
    if (FontPanel& panel = FontPanel::Get(); &panel != listenedTo) {
        listenedTo = &panel;
        panel.SetListener([](const FontPanelEvent& event) {
            if (event.GetKind() == FontPanelEvent::Kind::Closed) {
                single->Closing();
                return;
            }
            FontPanelData data = FontPanelData::FromEvent(event);
            // The data lives on the listener's stack, so a handler that needs it after the command
            // returns must copy it.
            LCommander::ProcessCommand(cmd_FontPanel, &data);
        });
    }
    return single;
}

OSStatus FontWindow::Set(const TextStyle& style) { return Get()->DoSet(style); }

OSStatus FontWindow::DoSet(const TextStyle& style) {
    if (!mAvailable)
        return -1;
    toolbox::FontPanelSelection selection;
    selection.family = style.tsFont;
    selection.face = SInt16(style.tsFace);
    selection.size = style.tsSize;
    selection.color = style.tsColor;
    selection.hasColor = true;
    return FontPanel::Get().SetSelection(selection);
}

OSStatus FontWindow::DoShowHide() {
    if (!mAvailable)
        return -1;
    FontPanel& panel = FontPanel::Get();
    panel.Show(!panel.IsVisible());
    return noErr;
}

bool FontWindow::Visible() const { return mAvailable && FontPanel::Get().IsVisible(); }

bool FontWindow::ObeyCommand(CommandT command, void*) {
    if (command != cmd_ShowFonts)
        return false;
    Get()->DoShowHide();
    return true;
}

bool FontWindow::FindCommandStatus(CommandT command, bool& outEnabled, bool&, UInt16&,
                                   std::string& outName) {
    if (command != cmd_ShowFonts)
        return false;
    FontWindow* window = Get();
    outEnabled = window->mAvailable;
    if (window->mAvailable)
        outName = window->Visible() ? "Hide Fonts" : "Show Fonts";
    // The command is answered even when the panel is unavailable; it is then disabled and outName
    // is left alone.
    return true;
}
