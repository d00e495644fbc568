#pragma once
// How the screen's keys and text become the platform's: GDK key values as character codes
// and virtual key codes, GDK modifier states as event modifiers, UTF-8 as Mac Roman.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <string_view>

namespace toolbox::gtk {

struct TranslatedKey {
    UInt8 charCode = 0; // 0 when the key types nothing the platform has a code for
    UInt8 keyCode = 0;  // the virtual key code; 0xFF when the key has none
    std::string text;   // the UTF-8 text the key types, empty for a key that types none
};

// A key value as the event's character and key codes; `unshifted` is what the same key types
// with no modifier, which names the key.
TranslatedKey TranslateKey(unsigned keyval, unsigned unshifted);
// The GDK key value of a menu item's key character (an arrow, Return, a letter...); 0 for none.
unsigned KeyvalOfCharCode(UInt16 charCode);
// Ctrl stands for Command, Alt for Option, Super for Control.
UInt16 TranslateModifiers(unsigned gdkState);
// The virtual key code of a modifier key (Ctrl is the Command key); 0xFF for another key.
UInt8 ModifierKeyCode(unsigned keyval);

// The platform's 8-bit text for the screen and back.
std::string ToUTF8(std::string_view macRoman);
std::string ToMacRoman(std::string_view utf8);

} // namespace toolbox::gtk
