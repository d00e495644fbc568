// A tutorial's code runs with its file's trust: one from elsewhere waits for the user's word,
// one shipped with the program runs as it always did.

#include "app/tutorial/TutorialFixture.h"
#include "document/DocumentTrust.h"
#include "document/RuleManager.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {

using testsupport::Exists;
using toolbox::DialogAnswer;

struct TutorialTrustTest : TutorialFixture {
    std::string ruleMarker = folder / "rule ran";
    std::string shownMarker = folder / "display ran";

    // A scene that makes the document, a note, and gives the note a rule and a display
    // expression that each leave a marker file when they run.
    std::string CodeScene() const {
        return "<scene><new/><note name='A' x='1' y='1'/><select name='A'/>"
               "<set attribute='Rule' value='$Badge=runCommand(&quot;touch &apos;" +
               ruleMarker +
               "&apos;&quot;)'/>"
               "<set attribute='DisplayExpression' value='runCommand(&quot;touch &apos;" +
               shownMarker + "&apos;; printf shown&quot;)'/></scene>";
    }
    // The questions asked, each checked for the name it shows.
    int Questions(const std::string& naming) const {
        int asked = 0;
        for (const auto& shown : HeadlessDisplay::Get().Shown())
            if (shown.id == DocumentTrust::kQuestion) {
                ++asked;
                EXPECT_FALSE(shown.texts.empty());
                if (!shown.texts.empty()) {
                    EXPECT_NE(shown.texts[0].find(naming), std::string::npos) << shown.texts[0];
                }
            }
        return asked;
    }
    // What the document runs on its own: a rule pass, as idle time starts one, and the note's
    // name as the map shows it.
    static void RunCode(Tutorial* tutorial) {
        tutorial->GetDocument()->Rules()->RunAll();
        tutorial->GetHypertext()->FindNodeNamed("A")->DisplayName();
    }
};

// A tutorial from a scratch folder plays its code scene; the question is answered as given.
void PlayFromElsewhere(TutorialTrustTest& t, bool trust) {
    Tutorial* tutorial = t.Play(t.CodeScene());
    ASSERT_NE(tutorial->GetDocument(), nullptr);
    // The steps ran: the note has its values, and nothing has run or asked yet.
    Node* note = tutorial->GetHypertext()->FindNodeNamed("A");
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->GetString("Rule").find("runCommand"), std::string::npos);
    EXPECT_FALSE(tutorial->GetDocument()->IsTrusted());
    EXPECT_EQ(t.Questions("lesson.tut"), 0);
    EXPECT_FALSE(Exists(t.ruleMarker));
    EXPECT_FALSE(Exists(t.shownMarker));

    HeadlessDisplay::Get().QueueAnswer(trust ? DialogAnswer::PressOK()
                                             : DialogAnswer::PressCancel());
    TutorialTrustTest::RunCode(tutorial);
    TutorialTrustTest::RunCode(tutorial);
    EXPECT_EQ(t.Questions("lesson.tut"), 1) << "asked once, naming the tutorial";
    EXPECT_EQ(Exists(t.ruleMarker), trust);
    EXPECT_EQ(Exists(t.shownMarker), trust);
    EXPECT_EQ(note->DisplayName(), trust ? "shown" : "A");
}

TEST_F(TutorialTrustTest, ATutorialFromElsewhereRunsNoCodeWhenRefused) {
    PlayFromElsewhere(*this, false);
}

TEST_F(TutorialTrustTest, ATutorialFromElsewhereRunsItsCodeOnceTrusted) {
    PlayFromElsewhere(*this, true);
}

TEST_F(TutorialTrustTest, AShippedTutorialsCodeRunsUnasked) {
    std::filesystem::create_directories(program.Bundle() + "/MacOS/tutorials");
    WriteFile(program.Bundle() + "/MacOS/tutorials/coded.tut",
              "<tutorial>" + CodeScene() + "</tutorial>");
    Tutorial* tutorial = Tutorial::Create("coded", &app);
    ASSERT_NE(tutorial->GetDocument(), nullptr);
    EXPECT_TRUE(tutorial->GetDocument()->IsTrusted());
    RunCode(tutorial);
    EXPECT_EQ(Questions(""), 0);
    EXPECT_TRUE(Exists(ruleMarker));
    EXPECT_TRUE(Exists(shownMarker));
}

TEST_F(TutorialTrustTest, OnlyAFileInsideTheProgramsFolderShips) {
    std::filesystem::create_directories(program.Bundle() + "/Resources");
    WriteFile(program.Bundle() + "/Resources/inside.tut", "<tutorial/>");
    WriteFile(folder / "outside.tut", "<tutorial/>");
    // A name that only starts like the program's folder is elsewhere.
    const std::string lookalike = program.Bundle() + "-copy";
    std::filesystem::create_directories(lookalike);
    WriteFile(lookalike + "/lookalike.tut", "<tutorial/>");
    std::filesystem::create_directory_symlink(program.Bundle(), folder / "link");
    const struct {
        std::string path;
        bool shipped;
    } cases[] = {
        {program.Bundle() + "/MacOS/quillfern", true},
        {program.Bundle() + "/Resources/inside.tut", true},
        {folder / "link/Resources/inside.tut", true},
        {folder / "outside.tut", false},
        {lookalike + "/lookalike.tut", false},
        {program.Bundle() + "/Resources/missing.tut", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentTrust::IsShipped(SFile(FSSpec::FromPath(c.path))), c.shipped) << c.path;
}

} // namespace
