/*
 * Checks two kinds of colour attribute on notes. The title colours take their value from the
 * document's preferences. The seven named colours are booleans joined in a set: giving one to a
 * note also writes the note's Color, and a true value clears the other colours from that note.
 * Most tests reach the attributes by name through the model, while the last builds a small set by
 * hand to destroy one member.
 */
#include "hypertext/FablegroveColorAttribute.h"
#include "app/Prefs.h"
#include "hypertext/AttributeBundle.h"
#include "platform/PColor.h"
#include "support/ModelFixture.h"
#include "toolbox/framework/LException.h"

#include <memory>

namespace {

struct BaseAttributes : ModelTest {
    // Color has the string type, as the first test shows, so it is converted before components are
    // compared.
    RGBColor ColourOf(const Node* n) { return n->Get("Color")->AsColor().GetRGBColor(); }
    const Attribute* A(const char* name) { return model->GetAttribute(name); }
};

// RGBColor is a plain struct without an equality operator, so the three components are compared by
// hand.
bool Same(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST_F(BaseAttributes, TitleColoursFollowTheDocumentsPreferences) {
    const Attribute* title = A("TitleForegroundColor");
    ASSERT_TRUE(title->IsPreferenceAttribute());
    EXPECT_EQ(title->GetKind(), 11);
    EXPECT_EQ(A("TitleBackgroundColor")->GetKind(), 12);
    EXPECT_TRUE(title->IsEditable());
    EXPECT_EQ(title->GetType(), Value::kColor);
    Node* n = Make("n", root);
    // Set after the note was made, so the value must be read from the preferences on demand and
    // not copied into the note at creation.
    model->GetPreferences()->mTitleForegroundColor = RGBColor{0x1000, 0x2000, 0x3000};
    EXPECT_TRUE(Same(n->Get("TitleForegroundColor")->AsColor().GetRGBColor(),
                     RGBColor{0x1000, 0x2000, 0x3000}));
    // The base set's geometry and colour are plain texts the user may not edit.
    for (const char* name : {"Color", "Xpos", "Ypos", "Name"}) {
        EXPECT_EQ(A(name)->GetType(), Value::kString) << name;
        EXPECT_FALSE(A(name)->IsEditable()) << name;
    }
}

TEST_F(BaseAttributes, TheSevenColoursLiveUnderFablegrove) {
    AttributeBundle bundle;
    EXPECT_EQ(model->GetFablegroveAttributes(bundle), 7);
    std::vector<std::string> names;
    for (Attribute* a : bundle)
        names.push_back(a->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"black", "blue", "cyan", "green", "magenta", "red",
                                               "yellow"}));
    EXPECT_EQ(model->KeywordCount(), 7);
    EXPECT_EQ(model->GetFablegroveColorAttributes()->size(), 7u);
    EXPECT_EQ(model->FindFablegroveColorAttribute(PColor(0x0000, 0x0000, 0xD400)), A("blue"));
    EXPECT_EQ(model->FindFablegroveColorAttribute(PColor(0, 0, 0)), A("black"));
    // The lookup wants an exact match: 1, 2, 3 is almost black, yet it finds nothing.
    EXPECT_EQ(model->FindFablegroveColorAttribute(PColor(1, 2, 3)), nullptr);
}

TEST_F(BaseAttributes, SettingAColourClearsTheOthersOnlyWhenTrue) {
    const RGBColor red{0xDD6B, 0x08C2, 0x06A2};
    Node* n = Make("n", root);
    n->SetBoolean("blue", true);
    EXPECT_TRUE(n->HasImmediate("blue"));
    EXPECT_TRUE(Same(ColourOf(n), RGBColor{0, 0, 0xD400}));

    n->SetBoolean("red", true);
    EXPECT_FALSE(n->HasImmediate("blue"));
    EXPECT_TRUE(n->GetBoolean("red"));
    EXPECT_TRUE(Same(ColourOf(n), red));

    n->SetBoolean("blue", true);
    // A false value is stored and still writes this attribute's colour, but leaves the siblings
    // alone. So blue remains true while Color now reads red.
    n->SetBoolean("red", false);
    EXPECT_TRUE(n->HasImmediate("red"));
    EXPECT_FALSE(n->GetBoolean("red"));
    EXPECT_TRUE(n->GetBoolean("blue"));
    EXPECT_TRUE(Same(ColourOf(n), red));

    // A null value leaves the red entry on the note; taking an entry off is the work of Remove.
    A("red")->Set(n, nullptr);
    EXPECT_TRUE(n->HasImmediate("red"));
    n->SetBoolean("green", true);
    // Removing goes further than the entry itself: Color returns from green to black.
    n->Remove("green");
    EXPECT_FALSE(n->HasImmediate("green"));
    EXPECT_TRUE(Same(ColourOf(n), RGBColor{0, 0, 0}));
}

TEST_F(BaseAttributes, AColourNeedsANote) {
    const Attribute* red = A("red");
    EXPECT_THROW(red->Set(nullptr, Value::ForBoolean(true)), LException);
    EXPECT_THROW(red->Remove(nullptr), LException);
}

TEST_F(BaseAttributes, ADestroyedColourLeavesItsSiblingsSets) {
    Attribute* category = model->Attributes()->CreateBasicAttribute("Colours");
    auto* kept = new FablegroveColorAttribute("kept", category, RGBColor{1, 1, 1});
    auto* gone = new FablegroveColorAttribute("gone", category, RGBColor{2, 2, 2});
    FablegroveColorAttributes colours;
    colours.Set({kept, gone});
    EXPECT_EQ(colours.Find(PColor(2, 2, 2)), gone);
    gone->Unhook();
    delete gone;
    // Clearing the set must not touch the destroyed sibling.
    Node* n = Make("n", root);
    // A true value is what makes the attribute go through its siblings, so a pointer left to the
    // destroyed one would be followed here.
    kept->Set(n, Value::ForBoolean(true));
    EXPECT_TRUE(n->HasImmediate(kept));
    n->DoRemove(kept);
}

} // namespace
