/*
 * Exercises a string that keeps one text in two forms, zero-terminated and length-prefixed, with
 * at most 255 characters. Most checks go through ExpectForms, which compares the size and both
 * forms, so a method that updates one form alone shows up. Pascal and P build length-prefixed
 * input for it. The last test works on a real temporary folder, to see how a string becomes the
 * name in a file specifier.
 */
#include "foundation/PString.h"

#include "toolbox/sys/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <cstring>
#include <string>

namespace {

// Both forms hold the same characters.
void ExpectForms(const PString& s, const std::string& text) {
    // A wrong size ends this helper only; the calling test goes on.
    ASSERT_EQ(s.size(), int(text.size()));
    EXPECT_EQ(std::string(s.c_str()), text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.p_str()) + 1, s.p_str()[0]), text);
}

// The length must fit in one byte, so text over 255 characters would get a wrong prefix.
std::string Pascal(const std::string& text) { return char(text.size()) + text; }

// The pointer borrows the string's bytes, so the string must outlive its use. A temporary, as in
// P(Pascal(c.text)), lasts to the end of the full expression.
const unsigned char* P(const std::string& pascal) {
    return reinterpret_cast<const unsigned char*>(pascal.data());
}

} // namespace

TEST(PString, ConstructorsApplyTheSizeLimit) {
    const std::string long300(300, 'x');
    const std::string six = "abcdef";
    // The limit counts the length byte: 32 keeps 31 characters, 4 keeps 3 and 1 keeps none. Zero
    // and -5 set no limit of their own, and 1000 is still held to 255.
    struct Case {
        std::string text;
        int maximumSize;
        std::size_t kept;
    } cases[] = {
        {long300, 0, 255},    {long300, 256, 255},
        {long300, 1000, 255}, {six, 4, 3},
        {six, 0, 6},          {six, -5, 6},
        {six, 1, 0},          {std::string(40, 'y'), 32, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.text.size()) + " / " + std::to_string(c.maximumSize));
        const std::string expected = c.text.substr(0, c.kept);
        ExpectForms(PString(c.text.c_str(), c.maximumSize), expected);
        ExpectForms(PString(c.text, c.maximumSize), expected);
        if (c.text.size() <= 255)
            ExpectForms(PString(P(Pascal(c.text)), c.maximumSize), expected);
    }
    ExpectForms(PString(), "");
}

TEST(PString, AssignmentsKeepBothFormsAndCutAt255) {
    PString s;
    s = std::string(300, 'z');
    ExpectForms(s, std::string(255, 'z'));
    s = "short";
    ExpectForms(s, "short");
    const std::string pascal = Pascal("from pascal");
    s = P(pascal);
    ExpectForms(s, "from pascal");
    s = s.p_str(); // from its own length-prefixed form
    ExpectForms(s, "from pascal");
    PString other("other");
    s = other;
    ExpectForms(s, "other");
    PString copy(s);
    ExpectForms(copy, "other");

    // assign fills the terminated form alone; CtoPstr brings the other along.
    s.assign("new");
    // The size is still that of "other" until CtoPstr works it out again from the terminated form.
    EXPECT_EQ(s.size(), 5);
    s.CtoPstr();
    ExpectForms(s, "new");
}

TEST(PString, ComparesExactly) {
    const PString s("Note");
    const std::string pascalSame = Pascal("Note");
    const std::string pascalOther = Pascal("note");
    EXPECT_TRUE(s == PString("Note"));
    EXPECT_TRUE(s == "Note");
    EXPECT_TRUE(s == P(pascalSame));
    EXPECT_FALSE(s == "note");
    EXPECT_FALSE(s == P(pascalOther));
    EXPECT_TRUE(s != PString("NOTE"));
    EXPECT_TRUE(s != "Notes");
    EXPECT_TRUE(s != P(pascalOther));
    EXPECT_FALSE(s != P(pascalSame));
}

TEST(PString, TruncateClampsItsSize) {
    // Unlike in the constructors, 0 and negative sizes empty the string here. Otherwise one less
    // than the size is kept: 10 leaves 9 of 12 characters, while 13 leaves all 12.
    struct Case {
        std::size_t length;
        int maximumSize;
        int kept;
    } cases[] = {{255, 300, 255}, {255, 256, 255}, {255, 0, 0}, {255, -3, 0},
                 {12, 1, 0},      {12, 10, 9},     {12, 13, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximumSize);
        PString s(std::string(c.length, 'q'));
        s.Truncate(c.maximumSize);
        ExpectForms(s, std::string(std::size_t(c.kept), 'q'));
        EXPECT_EQ(s.empty(), c.kept == 0);
    }
}

TEST(PString, RemovesSpecialMenuCharacters) {
    // A hyphen is replaced only at the start, and ")" stays. Empty text becomes three dots.
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"-a/b!c(d;e<f^g\rh)i-j", " a b c d e f g h)i-j"},
        {"plain", "plain"},
        {"", "..."},
        {"-", " "},
    };
    for (const auto& c : cases) {
        PString s(c.text);
        s.RemoveSpecialMenuCharacters();
        ExpectForms(s, c.expected);
    }
}

TEST(PString, CopyToShortensToTheBuffer) {
    PString s("twelve chars");
    unsigned char buffer[16];
    // The fill value makes a write past the given size visible.
    std::memset(buffer, 0xAA, sizeof buffer);
    s.CopyTo(buffer, 10);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer) + 1, 9), "twelve ch");
    EXPECT_EQ(buffer[10], 0xAA); // nothing past the buffer's size
    ExpectForms(s, "twelve ch");

    unsigned char whole[256];
    PString(std::string(255, 'w')).CopyTo(whole, 0);
    EXPECT_EQ(whole[0], 255);
    EXPECT_EQ(whole[255], 'w');
}

TEST(PString, CopyToNamesAnItemInTheFolder) {
    char pattern[] = "/tmp/pstring-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    std::ofstream(folder + "/caf\xC3\xA9 a:b") << "x";

    FSSpec spec{folder, "old"};
    EXPECT_EQ(PString("caf\x8E a/b").CopyTo(spec), noErr); // Mac Roman, "/" for ":"
    EXPECT_EQ(spec.parent, folder);
    EXPECT_EQ(spec.name, "caf\xC3\xA9 a:b");
    EXPECT_EQ(PString("missing").CopyTo(spec), fnfErr);
    // A name not yet on disk still goes into the specifier, along with fnfErr; the too long name
    // below leaves the specifier as it was.
    EXPECT_EQ(spec.name, "missing");

    FSSpec inMissingFolder{folder + "/none", ""};
    EXPECT_EQ(PString("x").CopyTo(inMissingFolder), dirNFErr);
    // 255 accented letters are 510 bytes of UTF-8: too long a name.
    EXPECT_EQ(PString(std::string(255, '\x8E')).CopyTo(spec), bdNamErr);
    EXPECT_EQ(spec.name, "missing");
    std::filesystem::remove_all(folder);
}
