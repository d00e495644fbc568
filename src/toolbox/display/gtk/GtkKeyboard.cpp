// The keyboard as the X server sees it now, for a long operation that takes no events: the
// keys held down are translated as the key events translate them.

#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/display/gtk/GtkKeys.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <set>

namespace toolbox::gtk {

namespace {
constexpr UInt8 kNoKeyCode = 0xFF;
}

void GtkDisplay::ReadKeyboard() {
    // Each reading is a round trip to the server; a hand holds a key far longer than this.
    const auto now = std::chrono::steady_clock::now();
    if (now - mKeyboardRead < std::chrono::milliseconds(40))
        return;
    mKeyboardRead = now;
    GdkDisplay* screen = gdk_display_get_default();
    if (screen == nullptr || !GDK_IS_X11_DISPLAY(screen))
        return;
    char bits[32] = {};
    XQueryKeymap(GDK_DISPLAY_XDISPLAY(screen), bits);
    GdkKeymap* keymap = gdk_keymap_get_for_display(screen);
    std::set<UInt16> held;
    for (int keycode = 8; keycode < 256; ++keycode) {
        if (((bits[keycode / 8] >> (keycode % 8)) & 1) == 0)
            continue;
        guint keyval = 0;
        if (!gdk_keymap_translate_keyboard_state(keymap, guint(keycode), GdkModifierType(0), 0,
                                                 &keyval, nullptr, nullptr, nullptr))
            continue;
        UInt8 code = ModifierKeyCode(keyval);
        if (code == kNoKeyCode)
            code = TranslateKey(keyval, keyval).keyCode;
        if (code != kNoKeyCode)
            held.insert(code);
    }
    for (UInt16 code = 0; code < 0x80; ++code)
        SetKeyDown(code, held.contains(code));
}

} // namespace toolbox::gtk
