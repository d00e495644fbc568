/*
 * Puts the duplicate-name and default-value questions to a headless display, then checks the
 * answer returned, the preference left behind and the dialogs shown. A test queues the press and
 * the tick before the call, since the question takes its answer from that queue. When the document
 * hides its preferences, both questions answer yes without being shown.
 */
#include "document/Warnings.h"
#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using toolbox::DialogAnswer;

// A model whose preferences may be missing.
struct QuestionedDocument : Larch {
    QuestionedDocument() : Larch(nullptr) {}
    Prefs* GetPreferences() const override {
        return withoutPreferences ? nullptr : Larch::GetPreferences();
    }
    bool withoutPreferences = false;
};

struct Questions : ::testing::Test {
    QuestionedDocument doc;
    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
        // Gives the document a note called Taken, so asking about that name meets a duplicate
        // while Free does not.
        CNode::Create("Taken", doc.Root(), nullptr, 0, 0, true);
    }
    void TearDown() override {
        display().Reset();
        Prefs::SetGlobalPrefs(nullptr);
    }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
};

} // namespace

TEST_F(Questions, TheDuplicateNameQuestionAsksOnlyWhenItMustAndCanBeSwitchedOff) {
    const struct {
        const char* label;
        bool asking;
        const char* name;
        bool preferences;
        std::optional<MessageT> press;
        bool tick;
        bool expected;
        bool askingAfter;
        std::size_t shown;
    } cases[] = {
        {"switched off", false, "Taken", true, std::nullopt, false, true, false, 0},
        {"OK", true, "Taken", true, msg_OK, false, true, true, 1},
        {"OK, ticked", true, "Taken", true, msg_OK, true, true, false, 1},
        {"Cancel", true, "Taken", true, msg_Cancel, false, false, true, 1},
        {"Cancel, ticked", true, "Taken", true, msg_Cancel, true, false, false, 1},
        {"a name no note has", true, "Free", true, std::nullopt, false, true, true, 0},
        {"no preferences", true, "Taken", false, std::nullopt, false, true, true, 0},
    };
    for (const auto& c : cases) {
        display().Reset();
        // Fetched before the document starts to hide its preferences, because the pointer is still
        // needed after the call to read the setting back.
        Prefs* prefs = doc.GetPreferences();
        prefs->mWarnDuplicateName = c.asking ? 1 : 0;
        doc.withoutPreferences = !c.preferences;
        if (c.press)
            display().QueueAnswer(
                DialogAnswer().Check(Warnings::kDontAskAgain, c.tick).Press(*c.press));
        EXPECT_EQ(Warnings::AskAboutDuplicateName(c.name, &doc), c.expected) << c.label;
        EXPECT_EQ(prefs->mWarnDuplicateName != 0, c.askingAfter) << c.label;
        // Stops the test on a wrong count, as Shown()[0] below needs an entry.
        ASSERT_EQ(display().Shown().size(), c.shown) << c.label;
        if (c.shown) {
            EXPECT_EQ(display().Shown()[0].id, Warnings::kDuplicateNameDialog);
        }
        // The next pass writes through what GetPreferences() returns, so it must not be null by
        // then.
        doc.withoutPreferences = false;
    }
}

TEST_F(Questions, OnceTickedTheDefaultValueQuestionIsNotAskedAgain) {
    Prefs* prefs = doc.GetPreferences();
    prefs->mWarnEditingDefault = 1;
    display().QueueAnswer(DialogAnswer().Check(Warnings::kDontAskAgain, true).Press(msg_OK));
    EXPECT_TRUE(Warnings::AskToSetDefault(&doc));
    EXPECT_EQ(prefs->mWarnEditingDefault, 0);
    // No second answer is queued: the tick has set the preference to 0, so this returns true
    // without a dialog and the count stays at 1.
    EXPECT_TRUE(Warnings::AskToSetDefault(&doc));
    ASSERT_EQ(display().Shown().size(), 1u);
    EXPECT_EQ(display().Shown()[0].id, Warnings::kSetDefaultDialog);
    doc.withoutPreferences = true;
    EXPECT_TRUE(Warnings::AskToSetDefault(&doc));
}
