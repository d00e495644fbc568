/*
 * Runs a note's sound and scripting policies against a test document. The tests reach both
 * policies through the note, which owns them, and then look at the policy, at the note's
 * attributes and at the reports the document gathered. The sound side files a sound under a name
 * built from the note's creation time and creator, and keeps the entry script in step with it. The
 * script side runs a stored script only while the document allows scripts.
 */
#include "foundation/UTF8Text.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/Value.h"
#include "platform/CAppleScript.h"
#include "platform/USound.h"
#include "support/TestDocument.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/SoundChannel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PoliciesTest : ::testing::Test {
    TestDocument document;
    Node* note = document.NewNote();

    // Sets the two things the resource name is built from. The ID is handed back as it was, so
    // only the creator changes.
    void MadeAt(SInt64 seconds, const std::string& creator) {
        note->Set("Created", Value::ForDate(seconds));
        note->SetID(note->GetFablegroveID(), creator);
    }
};

// A stored script whose runs are counted.
struct CountingScript : CAppleScript {
    // Counts into the caller's variable, so the count can still be read once a policy owns the
    // script or has deleted it.
    explicit CountingScript(int& runs) : CAppleScript(nullptr, 0), mRuns(runs) {}
    void Execute() override {
        // Counted before the base call: that call fails, and a count placed after it could be
        // skipped.
        ++mRuns;
        CAppleScript::Execute(); // fails: no scripting component
    }
    int& mRuns;
};

} // namespace

TEST_F(PoliciesTest, FilesTheSoundUnderTheCreationTimeAndCreator) {
    MadeAt(3000000000, "system");
    const std::string name = note->GetSoundPolicy()->NameForResources();
    // 3000000000 is b2d05e00 in hexadecimal: eight digits, a space and the six letters of "system"
    // make 15.
    EXPECT_EQ(name, "b2d05e00 system");
    EXPECT_EQ(name.size(), 15u);
    MadeAt(3000000000, "abcdefghijklmnopqrst");
    // The name stops at 18 characters, which leaves nine for the creator: "abcdefghi" stays and
    // the rest is cut.
    EXPECT_EQ(note->GetSoundPolicy()->NameForResources(), "b2d05e00 abcdefghi");
    // Eight characters in twelve bytes: a cut at nine bytes would lose the end, a cut at nine
    // characters loses nothing.
    MadeAt(3000000000, "Ren\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x"); // cut by characters
    EXPECT_EQ(note->GetSoundPolicy()->NameForResources(),
              "b2d05e00 Ren\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x");
    MadeAt(3000000000, "Ren\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9xy");
    EXPECT_EQ(UTF8Text::Length(note->GetSoundPolicy()->NameForResources()), 18u);
}

TEST_F(PoliciesTest, SettingASoundSetsTheEntryScriptAndClearingRemovesIt) {
    MadeAt(3000000000, "system");
    SoundPolicy* sound = note->GetSoundPolicy();
    EXPECT_FALSE(sound->HasSound());
    StHandleBlock data(NewHandleFrom(std::string("snd ")));
    // Emptied so that the report found below can only come from SetSound.
    document.reports.clear();
    sound->SetSound(data.Get());
    EXPECT_TRUE(sound->HasSound());
    // True although the policy holds another handle, so the sounds are compared by content.
    EXPECT_TRUE(sound->HasSound(data.Get()));
    EXPECT_NE(sound->GetSound(), data.Get()); // a copy of its own
    EXPECT_EQ(note->GetString(Node::kEntryScript), "PL b2d05e00 system");
    EXPECT_TRUE(document.Reported(note, 128));

    // The history is shared by all channels; cleared, its last entry must come from this
    // PlaySound.
    toolbox::SoundChannel::ClearHistory();
    sound->PlaySound();
    ASSERT_FALSE(toolbox::SoundChannel::History().empty());
    EXPECT_EQ(toolbox::SoundChannel::History().back().sound, "snd ");
    sound->StopSound();

    document.reports.clear();
    sound->SetSound(nullptr);
    EXPECT_FALSE(sound->HasSound());
    // The note has no value of its own left, which is more than an empty text.
    EXPECT_EQ(note->GetAttribute(Node::kEntryScript)->ImmediateValue(note), nullptr);
    EXPECT_TRUE(document.Reported(note, 128));
}

TEST_F(PoliciesTest, ScriptsRunOnlyWhereTheDocumentAllowsThem) {
    ScriptingPolicy* scripting = note->GetScriptingPolicy();
    EXPECT_FALSE(scripting->HasScript());
    EXPECT_EQ(scripting->GetScript(), nullptr);
    scripting->PlayScript(); // no script: nothing

    int runs = 0;
    scripting->SetScript(new CountingScript(runs));
    scripting->SetScript(new CountingScript(runs)); // the one replaced is deleted
    EXPECT_TRUE(scripting->HasScript());
    document.SetAllowScripts(false);
    scripting->PlayScript();
    EXPECT_EQ(runs, 0);

    document.SetAllowScripts(true);
    document.reports.clear();
    EXPECT_NO_THROW(scripting->PlayScript()); // the failure is dropped
    // Both scripts count into the same variable, so 1 also shows that the replaced script did not
    // run.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(document.reports.empty());
}

TEST_F(PoliciesTest, ANoteOwnsThePoliciesItIsGiven) {
    auto* sound = new SoundPolicy(note);
    note->SetSoundPolicy(sound);
    EXPECT_EQ(note->GetSoundPolicy(), sound);
    // Replacing must not delete the policy when old and new are the same object.
    note->SetSoundPolicy(sound); // the same one again: kept
    EXPECT_EQ(note->GetSoundPolicy(), sound);
    auto* scripting = new ScriptingPolicy(note);
    note->SetScriptingPolicy(scripting);
    EXPECT_EQ(note->GetScriptingPolicy(), scripting);
}

TEST_F(PoliciesTest, ANoteStartsWithEmptyPoliciesAndKeepsNoneWhenHandedNone) {
    SoundPolicy* sound = note->GetSoundPolicy();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(note->GetSoundPolicy(), sound);
    EXPECT_FALSE(sound->HasSound());
    ScriptingPolicy* scripting = note->GetScriptingPolicy();
    ASSERT_NE(scripting, nullptr);
    EXPECT_EQ(note->GetScriptingPolicy(), scripting);
    EXPECT_FALSE(scripting->HasScript());

    // A null policy is stored as it is: the getters do not make a fresh empty one in its place.
    note->SetSoundPolicy(nullptr);
    note->SetScriptingPolicy(nullptr);
    EXPECT_EQ(note->GetSoundPolicy(), nullptr);
    EXPECT_EQ(note->GetScriptingPolicy(), nullptr);
    // A copy of a note without policies starts with empty ones of its own.
    std::unique_ptr<Node> copy(note->Clone(false));
    ASSERT_NE(copy->GetSoundPolicy(), nullptr);
    EXPECT_FALSE(copy->GetSoundPolicy()->HasSound());
    EXPECT_NE(copy->GetScriptingPolicy(), nullptr);
}

TEST_F(PoliciesTest, ACopyTakesTheSoundAndScriptAlong) {
    StHandleBlock data(NewHandleFrom(std::string("snd ")));
    note->GetSoundPolicy()->SetSound(data.Get());
    StHandleBlock stored(NewHandleFrom(std::string("script")));
    note->GetScriptingPolicy()->SetScript(new CAppleScript(stored.Get(), 16));
    std::unique_ptr<Node> copy(note->Clone(false));
    EXPECT_TRUE(copy->GetSoundPolicy()->HasSound(data.Get()));
    // Each note owns its policies, so the copy needs objects of its own.
    EXPECT_NE(copy->GetSoundPolicy(), note->GetSoundPolicy());
    EXPECT_TRUE(copy->GetScriptingPolicy()->HasScript());
}
