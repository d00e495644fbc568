/*
 * Checks attributes whose default value is read from the global Prefs object, chosen by an index.
 * Each test changes fields of Prefs directly and then asks an attribute for its default, which
 * must show the new preference as text. Indexes outside the known range fall back to the stored
 * default.
 */
#include "model/PreferenceAttribute.h"
#include "app/Prefs.h"
#include "model/Props.h"
#include "model/Value.h"
#include "support/TestDocument.h"

#include <gtest/gtest.h>

namespace {

struct PreferenceAttributeTest : ::testing::Test {
    TestDocument document;
    Props& props = *document.Attributes();
    Prefs& prefs = *Prefs::Get();
    Node* note = document.NewNote();

    // The tests write into the one global object; without a new one, a creator such as "bob" would
    // still be there for the next test, which expects "system".
    void TearDown() override { Prefs::SetGlobalPrefs(new Prefs(nullptr)); }

    // The name comes from the index, so asking twice for one index asks for the same attribute,
    // and the second answer must follow the preference as it then stands.
    const Value* DefaultOf(int index, int type = Value::kString) {
        const std::string name = "Pref" + std::to_string(index);
        return props.CreatePreferenceAttribute(name, "anything", index, true, type)
            ->GetDefaultValue(note);
    }
};

} // namespace

TEST_F(PreferenceAttributeTest, ReadsEachPreferenceInItsForm) {
    prefs.mCreator = "ann";
    // The components are 16 bits wide and the text shows their high bytes: 0xF200 gives f2, 0xE600
    // gives e6.
    prefs.mMapBackgroundColor = RGBColor{0xF200, 0xF200, 0xE600};
    prefs.mShowTitle = 1;
    // The paths are held in Mac Roman, where 8E is an acute e and 8F a grave e; the attribute
    // answers them in UTF-8.
    prefs.mExportTemplatePath = "Disk:caf\x8E";
    prefs.mExportTextTemplatePath = "Disk:na\x8Fve";
    prefs.mTextFont = "Rect[ 1 2 3 4]";
    prefs.mTextWindowWidth = 1;
    prefs.mTextJust = 3;
    struct Case {
        int index;
        std::string text;
    } cases[] = {
        {1, "ann"},
        {3, "#f2f2e6"},
        {5, "true"},
        {6, "Disk:caf\xC3\xA9"}, // in UTF-8
        {7, "#000000"},
        {8, "#ffffff"},
        {9, ".html"},
        {10, "Disk:na\xC3\xA8ve"},
        {11, "#ffffff"},
        {12, "#000000"},
        {13, "#cceecc"},
        {14, "-2"},
        {15, "2"},
        {16, "-2"},
        {17, "true"},
        {18, "Rect[ 1 2 3 4]"}, // by the tagged reading
        {19, "16"},
        {20, "1.5"},
        {21, "Rect[ 50 50 300 350]"},
        {22, "right"},
        {23, "true"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultOf(c.index)->AsString(), c.text) << c.index;
    // The same attribute as in the table, now with another justification: 3 gave "right", 2 gives
    // "center" and 0 an empty text.
    prefs.mTextJust = 2;
    EXPECT_EQ(DefaultOf(22)->AsString(), "center");
    prefs.mTextJust = 0;
    EXPECT_EQ(DefaultOf(22)->AsString(), "");
}

TEST_F(PreferenceAttributeTest, KeepsItsDefaultUntilThePreferenceChanges) {
    Attribute* creator = props.CreatePreferenceAttribute("Creator", "anything", 1, false, 0);
    const Value* first = note->Get(creator);
    EXPECT_EQ(first->AsString(), "system");
    EXPECT_EQ(note->Get(creator), first); // unchanged: the very same value
    // A default set by hand is not what the attribute answers; the preference still decides.
    creator->SetDefault(std::string("ignored"));
    EXPECT_EQ(note->Get(creator)->AsString(), "system");

    prefs.mCreator = "bob";
    EXPECT_EQ(note->Get(creator)->AsString(), "bob");
    EXPECT_EQ(creator->GetDefaultValueAsXML(&document), "bob");
    // Without a note there is no preference text, only an empty one.
    EXPECT_EQ(creator->GetDefaultValue(nullptr)->AsString(), "");

    // Index 0 and those past the last keep the stored default.
    Attribute* stored = props.CreatePreferenceAttribute("Stored", "anything", 0, true, 0);
    EXPECT_EQ(note->Get(stored)->AsString(), "");
    // Compared by address: a number attribute without a default answers the shared zero value.
    EXPECT_EQ(DefaultOf(24, Value::kNumber), Value::Zero);
}
