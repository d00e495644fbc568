/*
 * Checks how GDK key values, modifier masks and UTF-8 text turn into the character codes, key
 * codes, modifier bits and Mac Roman text of the toolbox. Key values run as rows of one table
 * through a single loop, while modifiers and text each have a test. The tests share no state and
 * open no window.
 */
#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/framework/Events.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

namespace {

using namespace toolbox::gtk;

TEST(KeysTest, KeyValuesBecomeThePlatformsCodes) {
    struct Case {
        // The unshifted value tells which key was struck: an exclamation mark comes with 1, so its
        // character is '!' but its key code is 0x12.
        unsigned keyval, unshifted;
        // A key code of 0xFF means the table expects no code for the key.
        UInt8 charCode, keyCode;
        // Empty for keys that type no text, even where charCode is set, as with Return's 13.
        const char* text;
    };
    const Case cases[] = {
        {GDK_KEY_a, GDK_KEY_a, 'a', 0x00, "a"},
        {GDK_KEY_A, GDK_KEY_a, 'A', 0x00, "A"},
        {GDK_KEY_exclam, GDK_KEY_1, '!', 0x12, "!"},
        {GDK_KEY_period, GDK_KEY_period, '.', 0x2F, "."},
        {GDK_KEY_space, GDK_KEY_space, ' ', 0x31, " "},
        {GDK_KEY_grave, GDK_KEY_grave, '`', 0x32, "`"},
        {GDK_KEY_Left, GDK_KEY_Left, 28, 0x7B, ""},
        {GDK_KEY_Right, GDK_KEY_Right, 29, 0x7C, ""},
        {GDK_KEY_Up, GDK_KEY_Up, 30, 0x7E, ""},
        {GDK_KEY_Down, GDK_KEY_Down, 31, 0x7D, ""},
        {GDK_KEY_Return, GDK_KEY_Return, 13, 0x24, ""},
        {GDK_KEY_KP_Enter, GDK_KEY_KP_Enter, 3, 0x4C, ""},
        {GDK_KEY_BackSpace, GDK_KEY_BackSpace, 8, 0x33, ""},
        {GDK_KEY_Delete, GDK_KEY_Delete, 0x7F, 0x75, ""},
        {GDK_KEY_Tab, GDK_KEY_Tab, 9, 0x30, ""},
        {GDK_KEY_Escape, GDK_KEY_Escape, 27, 0x35, ""},
        {GDK_KEY_Home, GDK_KEY_Home, 1, 0x73, ""},
        {GDK_KEY_End, GDK_KEY_End, 4, 0x77, ""},
        {GDK_KEY_Page_Up, GDK_KEY_Page_Up, 11, 0x74, ""},
        {GDK_KEY_Page_Down, GDK_KEY_Page_Down, 12, 0x79, ""},
        {GDK_KEY_eacute, GDK_KEY_eacute, 0x8E, 0xFF, "\xC3\xA9"},      // é in Mac Roman
        {GDK_KEY_Cyrillic_a, GDK_KEY_Cyrillic_a, 0, 0xFF, "\xD0\xB0"}, // none in Mac Roman
        {GDK_KEY_F5, GDK_KEY_F5, 0, 0xFF, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gdk_keyval_name(c.keyval));
        const TranslatedKey key = TranslateKey(c.keyval, c.unshifted);
        EXPECT_EQ(key.charCode, c.charCode);
        EXPECT_EQ(key.keyCode, c.keyCode);
        EXPECT_EQ(key.text, c.text);
    }
}

TEST(KeysTest, CtrlIsCommandAltIsOptionSuperIsControl) {
    EXPECT_EQ(TranslateModifiers(GDK_CONTROL_MASK), cmdKey | btnState);
    EXPECT_EQ(TranslateModifiers(GDK_MOD1_MASK), optionKey | btnState);
    EXPECT_EQ(TranslateModifiers(GDK_SUPER_MASK), controlKey | btnState);
    // btnState stands for a button that is up, so holding button 1 leaves shiftKey alone.
    EXPECT_EQ(TranslateModifiers(GDK_SHIFT_MASK | GDK_BUTTON1_MASK), shiftKey);
    EXPECT_EQ(ModifierKeyCode(GDK_KEY_Control_L), 0x37); // the Command key
    EXPECT_EQ(ModifierKeyCode(GDK_KEY_a), 0xFF);
}

TEST(KeysTest, TextRoundTripsThroughMacRoman) {
    // The accented e, the dash and the trademark sign all have places in Mac Roman, which the
    // round trip needs.
    const std::string utf8 = "caf\xC3\xA9 \xE2\x80\x94 \xE2\x84\xA2";
    EXPECT_EQ(ToUTF8(ToMacRoman(utf8)), utf8);
}

} // namespace
