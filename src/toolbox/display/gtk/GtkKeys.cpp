/*
 * Translates between GDK key values and the classic event codes, largely through one table read in
 * both directions. TranslateKey looks there first; a key not listed goes by its Unicode character,
 * which gives the text and, where Mac Roman has it, the character code, while the unshifted key
 * gives the virtual key code. KeyvalOfCharCode searches the table the other way for a menu item's
 * key. Nothing is kept between calls.
 */
#include "toolbox/display/gtk/GtkKeys.h"

#include "toolbox/framework/Events.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/sys/TextConverter.h"

#include <gdk/gdk.h>

namespace toolbox::gtk {
namespace {

constexpr UInt8 kNoKeyCode = 0xFF;

// One row for both directions. Several key values may share a character code and the reverse
// search takes the first, so a main key has to stand before its keypad twin: the left arrow's code
// gives GDK_KEY_Left, not GDK_KEY_KP_Left.
struct SpecialKey {
    unsigned keyval;
    UInt8 charCode;
    UInt8 keyCode;
};

// The keys that type no character, with the codes the platform gives them.
constexpr SpecialKey kSpecialKeys[] = {
    {GDK_KEY_Left, kLeftArrowCharCode, 0x7B},
    {GDK_KEY_Right, kRightArrowCharCode, 0x7C},
    {GDK_KEY_Down, kDownArrowCharCode, 0x7D},
    {GDK_KEY_Up, kUpArrowCharCode, 0x7E},
    {GDK_KEY_KP_Left, kLeftArrowCharCode, 0x7B},
    {GDK_KEY_KP_Right, kRightArrowCharCode, 0x7C},
    {GDK_KEY_KP_Down, kDownArrowCharCode, 0x7D},
    {GDK_KEY_KP_Up, kUpArrowCharCode, 0x7E},
    {GDK_KEY_Return, kReturnCharCode, 0x24},
    {GDK_KEY_KP_Enter, kEnterCharCode, 0x4C},
    {GDK_KEY_BackSpace, kBackspaceCharCode, 0x33},
    {GDK_KEY_Delete, kDeleteCharCode, 0x75},
    {GDK_KEY_KP_Delete, kDeleteCharCode, 0x75},
    {GDK_KEY_Tab, kTabCharCode, 0x30},
    {GDK_KEY_ISO_Left_Tab, kTabCharCode, 0x30},
    {GDK_KEY_Escape, kEscapeCharCode, 0x35},
    {GDK_KEY_Home, kHomeCharCode, 0x73},
    {GDK_KEY_KP_Home, kHomeCharCode, 0x73},
    {GDK_KEY_End, kEndCharCode, 0x77},
    {GDK_KEY_KP_End, kEndCharCode, 0x77},
    {GDK_KEY_Page_Up, kPageUpCharCode, 0x74},
    {GDK_KEY_KP_Page_Up, kPageUpCharCode, 0x74},
    {GDK_KEY_Page_Down, kPageDownCharCode, 0x79},
    {GDK_KEY_KP_Page_Down, kPageDownCharCode, 0x79},
};

// The virtual key codes of the US keyboard's character keys, by their unshifted character:
// the code is the place in the row ('\1' marks codes of keys that type no character).
UInt8 CharacterKeyCode(unsigned unshifted) {
    // For example 'q' stands at index 12, so its code is 0x0C; 'Q' is lowered first and finds the
    // same place.
    static constexpr char kKeys[] = "asdfhgzxcv\1bqweryt123465=97-80]ou[ip\1lj'k;\\,/nm.\1 `";
    const guint32 c = gdk_keyval_to_unicode(gdk_keyval_to_lower(unshifted));
    // The bound leaves out the string's closing zero, and the test on c keeps a character beyond
    // ASCII from matching once it is cut to a char.
    for (std::size_t i = 0; c != 0 && c < 0x80 && i + 1 < sizeof kKeys; ++i)
        if (kKeys[i] == char(c))
            return UInt8(i);
    return kNoKeyCode;
}

} // namespace

TranslatedKey TranslateKey(unsigned keyval, unsigned unshifted) {
    TranslatedKey key;
    for (const SpecialKey& s : kSpecialKeys)
        if (s.keyval == keyval) {
            key.charCode = s.charCode;
            key.keyCode = s.keyCode;
            return key;
        }
    const guint32 unicode = gdk_keyval_to_unicode(keyval);
    if (unicode == 0) {
        key.keyCode = kNoKeyCode;
        return key;
    }
    char utf8[8] = {};
    // The call writes no closing zero, so the text is taken by the returned length.
    const int length = g_unichar_to_utf8(unicode, utf8);
    key.text.assign(utf8, std::size_t(length));
    key.keyCode = CharacterKeyCode(unshifted);
    if (unicode < 0x80) {
        key.charCode = UInt8(unicode);
    } else {
        // A character Mac Roman lacks types only its text; one it holds only by a likeness
        // (a Cyrillic "а" spelled "a") lacks it too, whatever the locale makes of it.
        const std::string mac = ToMacRoman(key.text);
        // "é" becomes the single byte 0x8E and converts back to itself, so it passes. A real
        // question mark is ASCII and took the branch above, so "?" here is no match.
        if (mac.size() == 1 && mac != "?" && MacRomanToUTF8(mac) == key.text)
            key.charCode = UInt8(mac[0]);
    }
    return key;
}

unsigned KeyvalOfCharCode(UInt16 charCode) {
    for (const SpecialKey& s : kSpecialKeys)
        if (s.charCode == charCode)
            return s.keyval;
    // Control codes that the table did not answer, DEL and anything wider than a byte have no key.
    if (charCode < 0x20 || charCode == 0x7F || charCode > 0xFF)
        return 0;
    const std::string text = MacRomanToUTF8(std::string(1, char(charCode)));
    const guint keyval = gdk_unicode_to_keyval(g_utf8_get_char(text.c_str()));
    // The key is named without Shift: 'K' gives the value of 'k', and the caller adds any
    // modifiers.
    return gdk_keyval_to_lower(keyval);
}

UInt16 TranslateModifiers(unsigned gdkState) {
    UInt16 modifiers = 0;
    if (gdkState & GDK_CONTROL_MASK)
        modifiers |= cmdKey;
    if (gdkState & GDK_SHIFT_MASK)
        modifiers |= shiftKey;
    if (gdkState & GDK_LOCK_MASK)
        modifiers |= alphaLock;
    if (gdkState & GDK_MOD1_MASK)
        modifiers |= optionKey;
    if (gdkState & (GDK_SUPER_MASK | GDK_MOD4_MASK))
        modifiers |= controlKey;
    // This bit runs the other way: it is set while the first button is up, so a state of 0 gives
    // btnState, not 0.
    if (!(gdkState & GDK_BUTTON1_MASK))
        modifiers |= btnState;
    return modifiers;
}

// Left and right keys share a code. ReadKeyboard asks here first, since TranslateKey's table has
// no rows for modifiers.
UInt8 ModifierKeyCode(unsigned keyval) {
    switch (keyval) {
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
        return 0x37;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
        return 0x38;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
        return 0x3A;
    case GDK_KEY_Super_L:
    case GDK_KEY_Super_R:
        return 0x3B;
    default:
        return kNoKeyCode;
    }
}

std::string ToUTF8(std::string_view macRoman) { return MacRomanToUTF8(macRoman); }

std::string ToMacRoman(std::string_view utf8) { return UTF8ToMacRoman(utf8); }

} // namespace toolbox::gtk
