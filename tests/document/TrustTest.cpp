// Documents from elsewhere: the trust record, the question, and what a refusal leaves.

#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "document/RuleManager.h"
#include "document/TrustRecord.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "language/Action.h"
#include "language/Agent.h"
#include "language/AgentQuery.h"
#include "model/Adornment.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/TextAttribute.h"
#include "platform/Browser.h"
#include "support/RecordingLauncher.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace {

using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::DialogAnswer;

// A document with a rule manager, as the application's documents have one.
struct TrustingDoc : HypertextDoc {
    std::unique_ptr<RuleManager> rules = std::make_unique<RuleManager>(this);
    TrustingDoc() : HypertextDoc(nullptr) {}
    RuleManager* Rules() const override { return rules.get(); }
};

struct TrustTest : ::testing::Test {
    TimeEnvironment time{"UTC", "en_US"};
    testsupport::StFakeHome home;
    std::string folder = home.Root() / "documents";
    std::string path = folder + "/notes.qf";

    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
        std::filesystem::create_directories(folder);
        WriteFile(path, "<quillfern>the document's bytes</quillfern>");
    }
    void TearDown() override { display().Reset(); }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    static SFile File(const std::string& native) { return SFile(FSSpec::FromPath(native)); }
    static std::string RecordPath() { return TrustRecord::File().GetSpecifier().Path(); }
    static int Questions() {
        int asked = 0;
        for (const auto& shown : display().Shown())
            asked += shown.id == DocumentTrust::kQuestion;
        return asked;
    }
    // Whether a document opened from that file is trusted without asking.
    static bool Trusted(const std::string& native) {
        TrustingDoc doc;
        SFile file = File(native);
        doc.CheckTrust(file);
        return doc.IsTrusted();
    }
    void Trust(const std::string& native) {
        TrustingDoc doc;
        SFile file = File(native);
        doc.CheckTrust(file);
        display().QueueAnswer(DialogAnswer::PressOK());
        ASSERT_TRUE(doc.MayRunCommands());
    }
};

TEST_F(TrustTest, TheRecordKnowsAFileOnlyAtItsPlaceWithItsBytes) {
    EXPECT_FALSE(Trusted(path));
    Trust(path);
    EXPECT_TRUE(Trusted(path));
    // Another name for the same file is the same file.
    std::filesystem::create_symlink(path, folder + "/link.qf");
    EXPECT_TRUE(Trusted(folder + "/link.qf"));
    EXPECT_TRUE(Trusted(folder + "/../documents/notes.qf"));

    std::filesystem::copy_file(path, home.Root() / "copy.qf");
    EXPECT_FALSE(Trusted(home.Root() / "copy.qf"));
    std::string bytes = ReadFile(path);
    bytes[3] ^= 1;
    WriteFile(path, bytes);
    EXPECT_FALSE(Trusted(path));
    EXPECT_FALSE(Trusted(folder + "/missing.qf"));
    EXPECT_EQ(Questions(), 1);
}

TEST_F(TrustTest, TheRecordIsTheUsersAloneWithALinePerDocument) {
    Trust(path);
    WriteFile(path, "changed, then trusted again");
    Trust(path);
    const std::string other = folder + "/other.qf";
    WriteFile(other, "another");
    Trust(other);

    struct stat st;
    ASSERT_EQ(::stat(RecordPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const auto entries = TrustRecord::Parse(ReadFile(RecordPath()));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], TrustRecord::FingerprintOf(File(path)));
    EXPECT_EQ(entries[1], TrustRecord::FingerprintOf(File(other)));
    EXPECT_TRUE(Trusted(path));
    EXPECT_TRUE(Trusted(other));
}

TEST_F(TrustTest, ReadsOnlyWellFormedLines) {
    const std::string a(64, 'a'), b(64, 'b'), c = std::string(63, 'c') + "d";
    const std::string upper(64, 'A'), shorter(63, 'a');
    const std::string text = a + " " + b + "\n" +                    // kept
                             upper + " " + b + "\n" +                // not lowercase hexadecimal
                             a + "  " + b + "\n" +                   // two spaces
                             a + " " + b + "\r\n" +                  // a carriage return
                             shorter + " " + b + "\n" +              // a digest too short
                             "\n" + a + b + "\n" +                   // no separator
                             std::string(64, 'g') + " " + b + "\n" + // not hexadecimal
                             c + " " + a; // kept: the last line needs no end
    const auto entries = TrustRecord::Parse(text);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (TrustRecord::Fingerprint{a, b}));
    EXPECT_EQ(entries[1], (TrustRecord::Fingerprint{c, a}));
    EXPECT_EQ(TrustRecord::Parse(TrustRecord::Write(entries)), entries);
    EXPECT_EQ(TrustRecord::Digest("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(TrustRecord::Digest(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// A file read in many pieces has the digest of its bytes as a whole, as the record keeps it.
TEST_F(TrustTest, TheFingerprintOfALargeFileIsTheDigestOfAllItsBytes) {
    std::string bytes;
    for (int i = 0; bytes.size() < 300000; ++i)
        bytes += std::to_string(i) + (i % 7 ? ' ' : '\n');
    WriteFile(path, bytes);
    EXPECT_EQ(TrustRecord::FingerprintOf(File(path)).bytes, TrustRecord::Digest(bytes));
    EXPECT_EQ(TrustRecord::Digest(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST_F(TrustTest, ANewDocumentIsTrustedAndRecordsItsSaves) {
    TrustingDoc made;
    EXPECT_TRUE(made.MayRunCommands());
    SFile file = File(path);
    made.RememberTrust(file); // as after its first save
    EXPECT_TRUE(Trusted(path));

    // Saved by a document that is not trusted, the file stays unknown.
    const std::string other = folder + "/other.qf";
    WriteFile(other, "from elsewhere");
    TrustingDoc opened;
    SFile from = File(other);
    opened.CheckTrust(from);
    WriteFile(other, "from elsewhere, saved here");
    opened.RememberTrust(from);
    EXPECT_FALSE(Trusted(other));
    EXPECT_EQ(Questions(), 0);
    // Nor after the user refused.
    EXPECT_FALSE(opened.MayRunCommands());
    opened.RememberTrust(from);
    EXPECT_FALSE(Trusted(other));
}

TEST_F(TrustTest, AQuestionNobodyAnswersRefusesAndIsNotAskedAgain) {
    TrustingDoc doc;
    SFile file = File(path);
    doc.CheckTrust(file);
    EXPECT_FALSE(doc.MayRunCommands());
    EXPECT_FALSE(doc.MayRunCommands());
    ASSERT_EQ(Questions(), 1);
    const toolbox::ShownDialog& shown = display().Shown().back();
    EXPECT_TRUE(shown.defaulted);
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Don't Run", "Trust"}));
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_NE(shown.texts[0].find("\"notes.qf\""), std::string::npos) << shown.texts[0];
    EXPECT_FALSE(Exists(RecordPath()));
    // Opened again, it asks again.
    doc.CheckTrust(file);
    display().QueueAnswer(DialogAnswer::PressOK());
    EXPECT_TRUE(doc.MayRunCommands());
    EXPECT_EQ(Questions(), 2);
}

// A document read from a file whose rule, agent and display expression run commands, as
// the opening of a document runs its rules and then its agents.
struct RefusalTest : TrustTest {
    TrustingDoc doc;
    Hypertext* model = doc.GetHypertext();
    Node* root = model->Root();
    std::string marker = home.Root() / "marker";
    Node* ruled = nullptr;
    Node* plain = nullptr;
    Node* shown = nullptr;
    Agent* agent = nullptr;

    void SetUp() override {
        TrustTest::SetUp();
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        Props* props = model->Attributes();
        for (const char* name : {"Rule", "AgentAction", "DisplayExpression"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kActionType);
        for (const char* name : {"A", "B", "Status", "AgentQuery", "CleanupAction", "Sort"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
        for (const char* name : {"Agent", "AgentCaseSensitive", "HTMLExportChildren"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kBooleanType);
        for (const char* name : {"AgentPriority", "OutlineOrder"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kNumberType);

        ruled = Make("ruled");
        ruled->Set("A", std::string("0"));
        ruled->Set("B", std::string("before"));
        ruled->Set("Rule", "$A=1; $B=runCommand(\"touch '" + marker + "'; echo ran\")");
        plain = Make("plain");
        plain->Set("Rule", std::string("$A=\"plain rule ran\""));
        shown = Make("shown");
        shown->Set("DisplayExpression", std::string("runCommand(\"echo shown\")"));
        shown->Set("Status", std::string("on"));
        agent = Agent::Create("agent", root, root->YoungestSon(), 0, 0, true);
        agent->Set("AgentQuery", std::string("$Status==\"on\" & `echo 1"));
        agent->SetLong("AgentPriority", 0);
    }

    Node* Make(const char* name) { return Node::Create(name, root, root->YoungestSon(), 0, 0); }
    void Open() {
        SFile file = File(path);
        doc.CheckTrust(file);
        doc.SetModified(false);
    }
    void RunAsOpening() {
        doc.Rules()->RunAll();
        NodeVector unused;
        agent->Do(unused, true);
    }
    std::vector<Node*> Gathered() const {
        std::vector<Node*> found;
        for (Node* child = agent->Son(); child; child = child->Brother())
            found.push_back(child->Original());
        return found;
    }
};

TEST_F(RefusalTest, DontRunLeavesEverythingAsItWas) {
    // Trusted while made here: the agent gathers the note it matches.
    NodeVector unused;
    agent->Do(unused, true);
    ASSERT_EQ(Gathered(), std::vector<Node*>{shown});
    std::filesystem::remove(marker);
    ruled->Set("B", std::string("before"));
    // Read from a file: the agent's next pass would let go of the note.
    Open();
    shown->Set("Status", std::string("off"));
    plain->Set("Status", std::string("on"));
    doc.SetModified(false);

    display().QueueAnswer(DialogAnswer::PressCancel());
    RunAsOpening();
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(Exists(marker));
    EXPECT_EQ(ruled->GetString("A"), "1"); // the statement before the command ran
    EXPECT_EQ(ruled->GetString("B"), "before");
    EXPECT_EQ(plain->GetString("A"), "plain rule ran");
    EXPECT_EQ(Gathered(), std::vector<Node*>{shown});
    EXPECT_EQ(shown->DisplayName(), "shown");
    std::vector<std::string> groups;
    AgentQuery query(model, nullptr, "`echo 1", false);
    EXPECT_FALSE(query.Eval(plain, groups));
    EXPECT_EQ(Action::Evaluate(plain, "\"x\" + runCommand(\"echo y\")"), "");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(Exists(RecordPath()));
}

TEST_F(RefusalTest, TrustRunsTheCommandsAndRecordsTheFile) {
    Open();
    display().QueueAnswer(DialogAnswer::PressOK());
    RunAsOpening();
    EXPECT_EQ(Questions(), 1);
    EXPECT_TRUE(Exists(marker));
    EXPECT_EQ(ruled->GetString("B"), "ran\r");
    EXPECT_EQ(Gathered(), std::vector<Node*>{shown});
    EXPECT_EQ(shown->DisplayName(), "shown\r");
    EXPECT_TRUE(Trusted(path));
}

TEST_F(RefusalTest, ACommandInsideAnotherEvaluationAbandonsTheOutermost) {
    Open();
    // The display name is read inside the assignment: nothing computed from it is stored.
    Props* props = model->Attributes();
    props->AddAttribute(new DisplayNameAttribute("DisplayName", props->GetAttribute("User"), false,
                                                 Attribute::kStringType));
    shown->Set("Rule", std::string("$B=\"name: \" + $DisplayName"));
    shown->Set("B", std::string("kept"));
    doc.Rules()->RunFor(shown);
    EXPECT_EQ(shown->GetString("B"), "kept");
    EXPECT_EQ(shown->DisplayName(), "shown");
    EXPECT_EQ(Questions(), 1);
}

TEST_F(RefusalTest, ANoteFetchCommandRunsNothingUnlessTrusted) {
    Open();
    Larch larch(&doc);
    Node* fetched = CNode::Create("fetched", larch.Root(), nullptr, 0, 0, true);
    fetched->Set("AutoFetchCommand", "$Text=runCommand(\"touch '" + marker + "'; echo x\")");
    larch.FetchFromNetwork(fetched);
    EXPECT_FALSE(Exists(marker));
    EXPECT_EQ(fetched->GetString("Text"), "");
    EXPECT_EQ(Questions(), 1);
}

} // namespace

// A smart adornment whose query is refused lets the notes on it stay where they are.
TEST_F(RefusalTest, ARefusedSmartAdornmentMovesNoNote) {
    Open();
    Larch larch(&doc);
    CNode* box = CNode::Create("box", larch.Root(), nullptr, 0, 0, true);
    Adornment* board = Adornment::Create(box, nullptr, 5, 5, true);
    board->SetDouble("Width", 10);
    board->SetDouble("Height", 10);
    board->Set("AgentQuery", std::string("`echo 1"));
    CNode* note = CNode::Create("note", box, board, 6, 6, true);
    double x, y;
    note->GetPosition(x, y);
    display().QueueAnswer(DialogAnswer::PressCancel());
    NodeVector unused;
    box->Do(unused, false);
    EXPECT_EQ(Questions(), 1);
    double nowX, nowY;
    note->GetPosition(nowX, nowY);
    EXPECT_EQ(nowX, x);
    EXPECT_EQ(nowY, y);
}

// What a link may open, in a document made here and in one from elsewhere whose user does
// not trust it: addresses of the web and mail as they are, a file only when it exists and is
// neither a program nor a launcher, and from the untrusted document only once its user says
// so; never a text that would read as an option.
TEST_F(TrustTest, ALinkOpensWhatItsDocumentMayOpen) {
    const std::string plain = folder + "/notes.txt";
    const std::string program = folder + "/tool";
    const std::string launcher = folder + "/tool.desktop";
    const std::string disguised = folder + "/readme.txt";
    WriteFile(plain, "words");
    WriteFile(program, "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    WriteFile(launcher, "[Desktop Entry]\nExec=tool\n");
    WriteFile(disguised, "[Desktop Entry]\nExec=tool\n");
    struct Case {
        std::string url;
        std::string opens; // what reaches the desktop when allowed; empty: refused
        bool isFile;
    };
    const Case cases[] = {
        {"http://example.com/a b?q=';'", "http://example.com/a b?q=';'", false},
        {"HTTPS://example.com/", "HTTPS://example.com/", false},
        {"mailto:someone@example.com", "mailto:someone@example.com", false},
        {"ftp://example.com/file", "ftp://example.com/file", false},
        {"-x", "", false},
        {"--help", "", false},
        {"javascript:alert(1)", "", false},
        {"file://" + plain, plain, true},
        {"file:" + plain, plain, true},
        {plain, plain, true},
        {"file://localhost" + folder + "/notes%2Etxt", plain, true},
        {"file://elsewhere" + plain, "", true},
        {"file://" + program, "", true},
        {"file://" + launcher, "", true},
        {"file://" + disguised, "", true},
        {folder + "/missing.txt", "", true},
        {"notes.txt", "", true},
    };
    for (const bool trusted : {true, false}) {
        TrustingDoc doc;
        if (!trusted) {
            SFile file = File(path);
            doc.CheckTrust(file);
        }
        display().Reset();
        if (!trusted)
            display().QueueAnswer(DialogAnswer::PressCancel());
        for (const Case& c : cases) {
            SCOPED_TRACE((trusted ? "trusted " : "untrusted ") + c.url);
            testsupport::StRecordingLauncher recorder;
            const bool allowed = !c.opens.empty() && (trusted || !c.isFile);
            EXPECT_EQ(Browser::Launch(c.url, [&] { return doc.MayRunCommands(); }), allowed);
            EXPECT_EQ(recorder.opened,
                      allowed ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
        }
        // The user was asked once, at the first file worth opening, and said no.
        EXPECT_EQ(Questions(), trusted ? 0 : 1);
    }
    // Trusted once asked, the document opens the file.
    TrustingDoc doc;
    SFile file = File(path);
    doc.CheckTrust(file);
    display().QueueAnswer(DialogAnswer::PressOK());
    testsupport::StRecordingLauncher recorder;
    EXPECT_TRUE(Browser::Launch("file://" + plain, [&] { return doc.MayRunCommands(); }));
    EXPECT_EQ(recorder.opened, std::vector<std::string>{plain});
}
