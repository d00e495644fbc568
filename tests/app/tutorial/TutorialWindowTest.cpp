// The tutorial window: how a scene's text is laid out in paragraphs, in its one style and
// paragraph format, and replaced by the next.

#include "app/tutorial/TutorialFixture.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/text/Engine.h"

namespace {

struct TutorialWindowTest : TutorialFixture {
    SInt32 Attribute32(SInt32 offset, OSType tag) {
        char bytes[4] = {};
        Window()->GetTextView()->GetOneAttribute(offset, tag, bytes, 4);
        return toolbox::GetSInt32BE(bytes);
    }
    SInt16 Attribute16(SInt32 offset, OSType tag) {
        char bytes[2] = {};
        Window()->GetTextView()->GetOneAttribute(offset, tag, bytes, 2);
        return SInt16((UInt8(bytes[0]) << 8) | UInt8(bytes[1]));
    }
};

TEST(TutorialText, BlankLinesBreakParagraphsAndOtherLineBreaksJoinLines) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"First line\n    goes on\n    and ends.", "First line goes on and ends."},
        {"One sentence.\n\nAnother.", "One sentence.\rAnother."},
        {"\n\n   \t Trimmed. \r\n\n  ", "Trimmed."},
        // Only line feeds take the spaces after them: the new paragraph keeps its indent.
        {"Above.\n\n   Indented.", "Above.\r   Indented."},
        {" ", " "},
        {" \t\r\n ", " \t\r\n "},
        {"", ""},
        // A line of spaces alone is no blank line; three line feeds break and then join.
        {"a\n   \nb", "a  b"},
        {"a\n\n\nb", "a\r b"},
        // The placeholder bytes in the text itself break a paragraph too.
        {"a\xE2\x80\xA2"
         "b",
         "a\rb"},
        {"a\r\nb", "a\r b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TutorialWindow::Paragraphs(c.text), c.shown);
    }
}

TEST_F(TutorialWindowTest, ShowsEachTextInTheFixedStyleAndRulerAndReplacesTheLast) {
    Play("<scene/>");
    TutorialWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(), " ") << "a new window shows one space";
    ASSERT_TRUE(window->IsVisible());

    window->Tell(std::string(20000, 'x'));
    EXPECT_EQ(Shown().size(), 20000u);
    window->Tell("First sentence\n  on two lines.\n\nSecond one.");
    EXPECT_EQ(Shown(), "First sentence on two lines.\rSecond one.") << "all the old text went";
    const SInt32 second = SInt32(Shown().find("Second"));
    for (SInt32 offset : {0, second}) {
        SCOPED_TRACE(offset);
        constexpr SInt32 kPoint = 1 << 16;
        EXPECT_EQ(Attribute32(offset, FourCC("lein")), 12 * kPoint);
        EXPECT_EQ(Attribute32(offset, FourCC("riin")), 12 * kPoint);
        EXPECT_EQ(Attribute32(offset, FourCC("fidt")), 0);
        EXPECT_EQ(Attribute32(offset, FourCC("spbe")), 8 * kPoint);
        EXPECT_EQ(Attribute32(offset, FourCC("spaf")), 0);
        EXPECT_EQ(Attribute32(offset, FourCC("ptsz")), 9 * kPoint);
        EXPECT_EQ(Attribute16(offset, FourCC("font")), toolbox::FontCatalog::kApplicationFont);
    }
    SInt32 start = -1, end = -1;
    window->GetTextView()->GetTextSelection(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    // The user cannot change it.
    EXPECT_EQ(window->GetTextView()->FeatureFlag(toolbox::text::weFReadOnly, kWEFeatureTest), 1);
}

TEST_F(TutorialWindowTest, ClosingTheWindowEndsTheTutorial) {
    Tutorial* tutorial = Play("<scene><text>one</text></scene><scene/>");
    ASSERT_EQ(Window()->GetTutorial(), tutorial);
    EXPECT_EQ(tutorial->GetSuperCommander(), &app);
    Window()->AttemptClose();
    EXPECT_EQ(Window(), nullptr);
    for (LCommander* sub : app.GetSubCommanders())
        EXPECT_EQ(dynamic_cast<Tutorial*>(sub), nullptr);
}

TEST_F(TutorialWindowTest, AResourceThatMakesNoTutorialWindowIsRefused) {
    // The progress placard's resource makes a window of another class.
    auto* tutorial = Play("<scene/>");
    EXPECT_THROW(TutorialWindow::Create(1000, tutorial), LException);
    EXPECT_EQ(LWindow::FindWindowByID(1000), nullptr);
}

} // namespace
