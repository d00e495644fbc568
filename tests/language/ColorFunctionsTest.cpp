/*
 * Checks the colour functions by evaluating expressions as text, first against a note whose
 * document knows the colour "moss", then with no note at all. Results are compared as written,
 * either "#rrggbb" or a plain number. The colour must be in the table before an expression names
 * it, so SetUp adds it.
 */
#include "support/ConcreteFixture.h"

#include "document/Colors.h"
#include "language/Action.h"
#include "platform/PColor.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* value;
};

struct ColorFunctionsTest : ConcreteTest {
    Node* note = nullptr;

    void SetUp() override {
        // Channels are 16 bits wide here, and the high byte is what shows: 0x4000, 0x8000, 0x2000
        // is #408020, or rgb(64, 128, 32).
        larch.GetColorTable()->Add("moss", PColor(0x4000, 0x8000, 0x2000));
        note = Make("Swatch");
    }
};

} // namespace

TEST_F(ColorFunctionsTest, ColorFunctionsMakeAndChangeColours) {
    // Modulo 256, 300 becomes 44, written 2c, and -1 becomes 255. Hue wraps at 360, so 480 is 120
    // and -120 is 240. Brightness 200 doubles moss from 40,80,20 to 80,ff,40, the green channel
    // stopping at its maximum.
    const Case cases[] = {
        // channels taken modulo 256
        {"rgb(255, 0, 0)", "#ff0000"},
        {"RGB(255)", "#ff0000"},
        {"rgb()", "#000000"},
        {"rgb(256, 0, 0)", "#000000"},
        {"rgb(300, 0, 0)", "#2c0000"},
        {"rgb(-1, 0, 0)", "#ff0000"},
        {"rgb(255, 128, 0)", "#ff8000"},
        {"rgb(0, 0, 9223372036854775807)", "#0000ff"},
        // one component read
        {"brightness(\"#ff0000\")", "100"},
        {"brightness(\"#808080\")", "50"},
        {"saturation(\"#808080\")", "0"},
        {"saturation(\"#ff8080\")", "49.8039"},
        {"hue(\"#00ff00\")", "120"},
        // brightness scales, saturation and hue are set outright
        {"brightness(\"#ff0000\", 50)", "#800000"},
        {"brightness(\"#ff0000\", 100)", "#ff0000"},
        {"saturation(\"#ff0000\", 0)", "#ffffff"},
        {"saturation(\"#ff0000\", 50)", "#ff8080"},
        {"hue(\"#ff0000\", 240)", "#0000ff"},
        {"hue(\"#ff0000\", 480)", "#00ff00"},
        {"hue(\"#ff0000\", -120)", "#0000ff"},
        // the document's named colours, through the note
        {"hue(moss)", "100"},
        {"brightness(moss, 200)", "#80ff40"},
        {"rgb(64, 128, 32) = \"#408020\"", "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Action::Evaluate(note, c.text), c.value) << c.text;
}

TEST_F(ColorFunctionsTest, WithoutANoteOnlyColourFormsRead) {
    EXPECT_EQ(Action::Evaluate(note, "brightness(moss)"), "50");
    // With no note there is no document to look the name up in, so moss gives brightness 0,
    // whereas a "#" form still reads.
    EXPECT_EQ(Action::Evaluate(nullptr, "brightness(moss)"), "0");
    EXPECT_EQ(Action::Evaluate(nullptr, "brightness(\"#ff0000\", 50)"), "#800000");
}
