/*
 * Checks the short file names WizardTask::AsFile makes of free text, by running one table of
 * inputs and expected names through it; the input printed with a mismatch tells which row failed.
 */
#include "app/assistant/WizardTask.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(const std::string& character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += character;
    return text;
}

// The length counts characters, not bytes: twenty alphas and twenty omegas take 80 bytes, and the
// name keeps 25 letters, 20 and 5, in 50 bytes. In "My Notes/2024" the typed space is dropped,
// while the slash turns into one.
TEST(WizardTask, AsFileMakesAShortNameOfWholeCharacters) {
    const std::string alpha = "\xce\xb1"; // α
    const std::string omega = "\xcf\x89"; // ω
    const struct {
        std::string text, name;
    } cases[] = {
        {"My Notes/2024", "MyNotes 2024"},
        {"a\tb\nc\rd e", "abcde"},
        {Repeat("x", 40), Repeat("x", 25)},
        {"a:b\x01"
         "c\x1f"
         "d\x7f",
         "a b c d "},
        {"Caf\xc3\xa9", "Caf\xc3\xa9"},
        {"\xe5\x8c\x97\xe4\xba\xac\xe9\xa1\xb9\xe7\x9b\xae",
         "\xe5\x8c\x97\xe4\xba\xac\xe9\xa1\xb9\xe7\x9b\xae"},
        {Repeat(alpha, 20) + Repeat(omega, 20), Repeat(alpha, 20) + Repeat(omega, 5)},
        {"\xf0\x9f\x93\x9d"
         "note",
         "\xf0\x9f\x93\x9d"
         "note"}, // four bytes, one character
        // Bytes that form no character, each a space: stray, cut, overlong, surrogate.
        {"a\x80"
         "b",
         "a b"},
        {"a\xc3", "a "},
        {"\xc0\xaf"
         "x",
         "  x"},
        {"\xed\xa0\x80", "   "},
        {"\xc2\x85"
         "x",
         " x"}, // a control character of the second row
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WizardTask::AsFile(c.text), c.name) << c.text;
}

} // namespace
