// The attribute definition dialog: OK only for a name that is valid and no other attribute's,
// the sequential box for numbers alone, read-only editing that changes the default alone,
// defaults kept whole and exact through OK, and Cancel posting nothing.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "windows/secondary/AttributeEditor.h"

namespace {

using E = AttributeEditor;

// Each test queues its answers first and then runs the dialog, because Edit takes them from the
// headless display in the order they were queued. The outcome is read from three places: Run's
// result, the count of posted actions and the attribute itself.
struct AttributeEditorTest : AttributeBrowserTest {
    std::shared_ptr<int> posted;
    void SetUp() override {
        AttributeBrowserTest::SetUp();
        // Must follow the base SetUp, which creates doc. The count starts at zero here and adds up
        // over all the runs in one test.
        posted = CountPosts(doc);
    }
    // A null attribute asks for a new one. The result is true when the dialog ends with OK and
    // false when it ends with Cancel.
    bool Run(Attribute* attribute, bool readOnly = false) {
        E editor(larch, attribute, readOnly);
        return editor.Edit(doc);
    }
};

TEST_F(AttributeEditorTest, OKWaitsForANameThatIsValidAndNoOtherAttributes) {
    Define(larch, "Pages");
    // The first OK meets a name still empty and the second one that Pages already has, so the
    // dialog stays open after both; only the third, with Mood, ends it.
    Queue(Answer::PressOK());
    Queue(Answer().Type(E::kName, "Pages"));
    Queue(Answer::PressOK());
    Queue(Answer().Type(E::kName, "Mood"));
    Queue(Answer::PressOK());
    EXPECT_TRUE(Run(nullptr));
    EXPECT_EQ(*posted, 1);
    ASSERT_NE(Find(larch, "Mood"), nullptr);
    const toolbox::ShownDialog& shown = display().Shown().at(0);
    EXPECT_EQ(shown.id, E::kDialogID);
    EXPECT_EQ(shown.disabled, std::vector<std::string>{"OK"});
    // One entry for each queued answer: the refused presses report msg_Nothing, the typing reports
    // the name field's ID, and the last press reports msg_OK.
    EXPECT_EQ(shown.answers, (std::vector<MessageT>{msg_Nothing, MessageT(E::kName), msg_Nothing,
                                                    MessageT(E::kName), msg_OK}));

    // Renamed to another attribute's name, an attribute cannot be confirmed.
    Queue(Answer().Type(E::kName, "Pages"));
    // This OK is refused and leaves the dialog running, so a Cancel has to follow to end it.
    Queue(Answer::PressOK());
    Queue(Answer::PressCancel());
    EXPECT_FALSE(Run(Find(larch, "Mood")));
    // Still the one post from creating Mood; the cancelled run added none.
    EXPECT_EQ(*posted, 1);
    EXPECT_NE(Find(larch, "Mood"), nullptr);
}

TEST_F(AttributeEditorTest, OnlyANumberCanBeSequentialWhateverTheBoxWasLeftAt) {
    const struct {
        const char* name;
        SInt32 lastItem;
        int type;
        bool sequential;
    } cases[] = {{"Count", 3, Attribute::kNumberType, true},
                 {"Label", 1, Attribute::kStringType, false},
                 {"When", 6, Attribute::kDateType, false}};
    // Item 3 is the number type, so the box can be checked before the last choice is made. Count
    // picks 3 again and keeps the flag; Label goes from 3 to 1 and When from 3 to 6, and both lose
    // it.
    for (const auto& c : cases) {
        Queue(Answer().Type(E::kName, c.name));
        Queue(Answer().SetValue(E::kType, 3));
        Queue(Answer().Check(E::kSequential, true));
        Queue(Answer().SetValue(E::kType, c.lastItem));
        Queue(Answer::PressOK());
        EXPECT_TRUE(Run(nullptr)) << c.name;
        const Attribute* made = Find(larch, c.name);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->GetType(), c.type) << c.name;
        EXPECT_EQ(made->IsSequential(), c.sequential) << c.name;
    }
    // A new attribute starts on the first type, so the box is hidden as the dialog opens.
    const auto& hidden = display().Shown().at(0).hidden;
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), PaneIDT(E::kSequential)), hidden.end());
}

TEST_F(AttributeEditorTest, ReadOnlyChangesTheDefaultAndKeepsNameTypeAndFlag) {
    Attribute* pages = Define(larch, "Pages", Attribute::kNumberType);
    pages->BeSequential(true);
    Queue(Answer().Type(E::kName, "Other"));
    // Of these edits only the default takes effect: the type stays a number, the flag stays set
    // and the default becomes 5.
    Queue(Answer().SetValue(E::kType, 1).Check(E::kSequential, false).Type(E::kDefault, "5"));
    Queue(Answer::PressOK());
    EXPECT_TRUE(Run(pages, true));
    EXPECT_EQ(*posted, 1);
    EXPECT_EQ(Find(larch, "Pages"), pages);
    EXPECT_EQ(pages->GetType(), Attribute::kNumberType);
    EXPECT_TRUE(pages->IsSequential());
    EXPECT_EQ(pages->GetDefaultValueAsXML(larch), "5");
    const auto& inactive = display().Shown().at(0).inactive;
    for (long id : {E::kName, E::kType, E::kSequential})
        EXPECT_NE(std::find(inactive.begin(), inactive.end(), PaneIDT(id)), inactive.end()) << id;
    // The whole edit is one posted action, so a single undo brings the default back to 0.
    Undo(doc);
    EXPECT_EQ(pages->GetDefaultValueAsXML(larch), "0");
}

TEST_F(AttributeEditorTest, ADefaultLeftAloneComesBackWholeAndExact) {
    // 290 letters plus 9 more characters, several of them multibyte in UTF-8, so the text is
    // longer than a one-byte length can count.
    const std::string long300 = std::string(290, 'x') + "Łódź → 東京";
    for (const std::string& text : {std::string("Łódź → 東京"), long300}) {
        Attribute* place = Define(larch, "Place");
        place->SetDefault(text);
        // Item 1 is the string type that Place already has; choosing it again must not disturb the
        // default.
        Queue(Answer().SetValue(E::kType, 1));
        Queue(Answer::PressOK());
        EXPECT_TRUE(Run(place));
        EXPECT_EQ(place->GetDefaultValueAsXML(larch), text);
        EXPECT_EQ(place->GetName(), "Place");
    }
    Attribute* place = Find(larch, "Place");
    // Place still holds the long text from the loop's last pass, so this also shows that typing
    // replaces all of it.
    Queue(Answer().Type(E::kDefault, "→ Kraków"));
    Queue(Answer::PressOK());
    EXPECT_TRUE(Run(place));
    EXPECT_EQ(place->GetDefaultValueAsXML(larch), "→ Kraków");
}

TEST_F(AttributeEditorTest, CancelPostsNothingWhateverWasTyped) {
    Attribute* pages = Define(larch, "Pages", Attribute::kNumberType);
    Queue(Answer().Type(E::kName, "Leaves").Type(E::kDefault, "9").SetValue(E::kType, 1));
    Queue(Answer::PressCancel());
    EXPECT_FALSE(Run(pages));
    Queue(Answer().Type(E::kName, "Fresh"));
    Queue(Answer::PressCancel());
    EXPECT_FALSE(Run(nullptr));
    // Covers both cancelled runs, the edit of Pages and the new Fresh; defining Pages directly
    // posts nothing either.
    EXPECT_EQ(*posted, 0);
    EXPECT_EQ(pages->GetName(), "Pages");
    EXPECT_EQ(pages->GetType(), Attribute::kNumberType);
    EXPECT_EQ(Find(larch, "Fresh"), nullptr);
}

} // namespace
