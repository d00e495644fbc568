// The quick stamp palette: the typed value reaching every selected note exactly as typed
// (or evaluated, when asked), the choice of category and attribute and where it is kept,
// the panes that show the selection's shared and fallback values, resetting to the default,
// the keys, and a close that arrives while a stamp runs.

#include "windows/secondary/QuickStampFixture.h"

#include "app/Prefs.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/PaneRegistry.h"
#include "windows/secondary/QuickStamp.h"

namespace {

constexpr CommandT kQuickStampCommand = 1506;

struct QuickStampTest : QuickStampFixture {
    void SetUp() override {
        QuickStampFixture::SetUp();
        QuickStamp::sChoice = {};
        QuickStamp::Register();
    }
    void TearDown() override {
        QuickStamp::sChoice = {};
        QuickStampFixture::TearDown();
    }
    QuickStamp* Palette(LarchDoc* d) {
        d->ObeyCommand(kQuickStampCommand, nullptr);
        return dynamic_cast<QuickStamp*>(d->FindView(Views::kQuickStamp, nullptr));
    }
    static std::string ButtonTitle(QuickStamp& palette, PaneIDT id) {
        return palette.GetControl(id)->GetDescriptor();
    }
    static void Stamp(QuickStamp& palette, const std::string& category,
                      const std::string& attribute, const std::string& value, bool expression) {
        Choose(palette.GetCategoryMenu(), category);
        Choose(palette.GetAttributeMenu(), attribute);
        palette.SetUTF8EditText(QuickStamper::kValueField, value);
        palette.SetCheckbox(QuickStamper::kExpressionBox, expression);
        palette.GetControl(QuickStamper::kApplyButton)->SimulateHotSpotClick();
    }
};

TEST_F(QuickStampTest, TheTypedValueReachesEverySelectedNoteAsTyped) {
    Define(larch, "Score", Attribute::kNumberType);
    Define(larch, "Tags", Attribute::kSetType);
    Define(larch, "Memo");
    QuickStamp* palette = Palette(doc);
    ASSERT_NE(palette, nullptr);
    Select({alpha, beta});
    const struct {
        const char* attribute;
        std::string typed;
        bool expression;
        std::string stored;
    } cases[] = {
        {"Memo", "red", false, "red"},
        {"Score", "2+3", true, "5"},
        {"Tags", "2+3", true, "2+3"},
        {"Memo", "2+3", false, "2+3"},
        {"Memo", "it's", false, "it's"},
        {"Memo", "C:\\", false, "C:\\"},
        {"Memo", "C:\\temp\\new", false, "C:\\temp\\new"},
        {"Memo", "a\\';Name='hacked", false, "a\\';Name='hacked"},
        {"Memo", "x;Name='hacked'", false, "x;Name='hacked'"},
        {"Memo", "costs $Name", false, "costs $Name"},
        {"Memo", "line\rbreak\ttab", false, "line\rbreak\ttab"},
        {"Memo", "\xC3\xA9", false, "\xC3\xA9"},
        {"Memo", "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82", false,
         "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Stamp(*palette, "User", c.attribute, c.typed, c.expression);
        for (Node* note : {alpha, beta})
            EXPECT_EQ(note->GetString(c.attribute), c.stored);
        EXPECT_FALSE(gamma->HasImmediate(c.attribute));
        EXPECT_EQ(alpha->Name(), "Alpha");
        EXPECT_EQ(beta->Name(), "Beta");
    }
    QuickStamper stamper(*palette, QuickStamp::sChoice);
    palette->SetCheckbox(QuickStamper::kExpressionBox, false);
    EXPECT_EQ(stamper.StampText(larch, "Color", "red"), "Color='red'");
    EXPECT_EQ(palette->EscapeQuotes("it's \\"), "it\\'s \\\\");
}

} // namespace
