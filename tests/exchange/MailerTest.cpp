// Mail filed into notes: the mail directive, filing one message, and whole checks against the
// tests' POP3 server (tests/servers/pop3_server.py).

#include "exchange/Mailer.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "exchange/DovecotServer.h"
#include "exchange/LoopbackServer.h"
#include "exchange/MailThread.h"
#include "exchange/TestAuthority.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "language/ExpressionReach.h"
#include "language/Functions.h"
#include "model/HTPath.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// A null container gives an empty list, so a mailbox that was not made shows up as a failed
// comparison and not as a crash.
Names ChildNames(const Node* container) {
    Names names;
    for (const Node* child = container ? container->Son() : nullptr; child;
         child = child->Brother())
        names.push_back(child->Name());
    return names;
}

// A document whose note making fails for one name, as a full disk or a broken model would.
class FailingLarch : public Larch {
public:
    using Larch::Larch;
    // The initial value is a name that no message in these tests bears, so nothing fails until a
    // test sets another.
    std::string failFor = "\x01";
    using Larch::MakeNode;
    Node* MakeNode(const std::string& name, Node* parent, Node* after, double x,
                   double y) override {
        // Thrown before the base class is called, so no half-made note is left in the tree.
        if (name == failFor)
            Throw_(memFullErr);
        return Larch::MakeNode(name, parent, after, x, y);
    }
};

// The order of the members matters: prefs points into larch, saved copies what prefs points to,
// and mailer takes the address of larch. They are destroyed in reverse, so the mailer goes before
// the document it files into, and mainThread goes last.
struct MailerTest : ::testing::Test {
    LThread mainThread{true};
    testsupport::TempFolder folder;
    FailingLarch larch{nullptr};
    Prefs* prefs = larch.GetPreferences();
    PrefsValues saved = *prefs;
    Mailer mailer{&larch};

    // The cast assigns only the PrefsValues part, the same part that saved holds, so one test's
    // host, password or switches do not reach the next.
    void TearDown() override { static_cast<PrefsValues&>(*prefs) = saved; }
    Node* Top(const std::string& name) const { return larch.Root()->FindChildNamed(name); }
    std::string File(const std::string& name) const { return folder / name; }
};

// An action counts only when its bracket follows the path directly: "/My Notes [x]" ends its path
// at the space after "My", and as "Notes" comes next the action is empty. The word before the
// colon must match in case, so "quillfern: /Lower" falls back to Mail. In the body, the "[1]" of
// the following line is not taken.
TEST_F(MailerTest, TheDirectiveChoosesTheContainerAndTheAction) {
    const struct {
        std::string subject;
        std::string body;
        std::string container;
        std::string action;
    } cases[] = {
        {"Quillfern: /Inbox [$Color=red]", "", "Inbox", "$Color=red"},
        // The path ends at the first word boundary.
        {"Quillfern: /Projects/Work", "", "Projects", ""},
        {"Quillfern: /My Notes [x]", "", "My", ""},
        // In the body only when the subject has none; an action keeps to its line.
        {"Hello", "Dear all,\r\nQuillfern: /Later [$Color=blue]\r\nsee [1]\r\n", "Later",
         "$Color=blue"},
        {"Quillfern: /First", "Quillfern: /Second [$Color=green]", "First", ""},
        {"quillfern: /Lower", "", "Mail", ""},
        {"Hello", "no directive", "Mail", ""},
    };
    for (const auto& c : cases) {
        // Mailbox finds or makes the container and also sets the action, so GetAction speaks of
        // the latest call and has to be read before the next one.
        Node* container = mailer.Mailbox(c.subject, c.body, larch.Root());
        ASSERT_NE(container, nullptr) << c.subject;
        EXPECT_EQ(container, Top(c.container)) << c.subject;
        EXPECT_EQ(mailer.GetAction(), c.action) << c.subject;
    }
    // Each container was made once, at the top, when it was missing.
    EXPECT_EQ(ChildNames(larch.Root()),
              (Names{"Inbox", "Projects", "My", "Later", "First", "Mail"}));
}

TEST_F(MailerTest, AMessageBecomesANoteAndASecondWithItsSubjectReplacesItsText) {
    // The first and the third message share a subject, so three messages make two notes; the third
    // replaces the text and the sender of the first.
    mailer.Fetched("Lunch", "ann@example.org", "At noon\r", larch.Root());
    mailer.Fetched("Other", "bob@example.org", "Hi\r", larch.Root());
    mailer.Fetched("Lunch", "cy@example.org", "At one\r", larch.Root());
    Node* mail = Top("Mail");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(ChildNames(mail), (Names{"Lunch", "Other"}));
    Node* lunch = mail->FindChildNamed("Lunch");
    EXPECT_EQ(lunch->GetText(), "At one\r");
    EXPECT_EQ(lunch->GetString("Email"), "cy@example.org");
    // Each note is placed after its elder sibling.
    double x1, y1, x2, y2;
    lunch->GetPosition(x1, y1);
    mail->FindChildNamed("Other")->GetPosition(x2, y2);
    EXPECT_TRUE(x2 > x1 || y2 > y1);
}

// Each row files one message into the same container, and the rows build on each other: the last
// one shows that no action is left over from those before it. "cool gray" is the colour of a note
// that no action has changed.
TEST_F(MailerTest, AMailedActionIsAppliedWithoutCommandsAndStoresNoCode) {
    const std::string marker = File("marker");
    struct {
        std::string subject;
        const char* attribute;
        std::string value;
        // What the refusal line says, when the directive is refused.
        std::string refused;
    } cases[] = {
        {"Quillfern: /In [$Color=red]", "Color", "red", ""},
        {"Quillfern: /In [runCommand(\"touch " + marker + "\")]", nullptr, "",
         "\"runCommand\" reaches beyond this note"},
        {"Quillfern: /In [$Color=`touch " + marker + "`]", "Color", "cool gray",
         "\"`\" reaches beyond this note"},
        {"Quillfern: /In [$Rule=$Color=\"blue\"]", "Rule", "", "\"$Rule\" would hold code"},
        // Refused whole: the statement before the code's stays undone too.
        {"Quillfern: /In [$Color=\"green\";if(true){$AutoFetchCommand=\"x\"}]", "Color",
         "cool gray", "\"$AutoFetchCommand\" would hold code"},
        {"Quillfern: /In [$OnAdd=$Color=\"blue\"]", "OnAdd", "", "\"$OnAdd\" would hold code"},
        // The next message without an action gets none.
        {"Quillfern: /In", "Color", "cool gray", ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string name = "message " + std::to_string(i);
        // The body differs from row to row, so the text check below also proves that the message
        // went into this note.
        mailer.Fetched(c.subject, "x@example.org", name, larch.Root());
        Node* in = Top("In");
        ASSERT_NE(in, nullptr);
        // Filed under the name of its subject.
        Node* note = in->FindChildNamed(c.subject);
        ASSERT_NE(note, nullptr) << c.subject;
        // Fetched leaves the directive's action in the mailer, so the expected line can be built
        // from GetAction instead of repeating each action in the table.
        const std::string refusal =
            c.refused.empty()
                ? std::string()
                : "\rRefused the mail directive [" + mailer.GetAction() + "]: " + c.refused + ".";
        EXPECT_EQ(note->GetText(), name + refusal);
        // The row with the bare runCommand sets no attribute; its check is the refusal line and
        // the marker file.
        if (c.attribute != nullptr) {
            EXPECT_EQ(note->GetString(c.attribute), c.value) << c.subject;
        }
    }
    // The marker would exist if either "touch" had run, whatever the notes say.
    EXPECT_FALSE(testsupport::Exists(marker));
    // The refusal ends with the action.
    EXPECT_TRUE(larch.MayRunCommands());
}

// What a directive could reach: every note's name, text, colour and links, but for the mail's
// own note.
struct MailReachTest : MailerTest {
    // Built in this order, after the base class has made larch: secret needs mail as its parent.
    Node* mail = HTPath::MakeChild(larch.Root(), "Mail");
    Node* secret = HTPath::MakeChild(mail, "Secret");
    Node* other = HTPath::MakeChild(larch.Root(), "Other");

    void SetUp() override {
        secret->SetText("one");
        HTPath::MakeChild(secret, "Inside")->SetText("deep");
        other->SetText("elsewhere");
        larch.Root()->SetText("the top");
    }
    // Walks the tree with a list of its own instead of recursion. The order depends only on the
    // tree, so two results can be compared directly, and a note added, removed or moved shows up
    // as well as a changed one.
    std::vector<std::string> Everything(const Node* except = nullptr) const {
        std::vector<std::string> all;
        std::vector<const Node*> pending{larch.Root()};
        while (!pending.empty()) {
            const Node* note = pending.back();
            pending.pop_back();
            // Skipping a note skips its children too, since they are never put on the list.
            if (note == except)
                continue;
            // The link counts catch a directive that ties the mail's note to another one: the
            // other end gains a link even though the mail's note itself is left out.
            all.push_back(note->Name() + "|" + note->GetText() + "|" + note->GetString("Color") +
                          "|" + std::to_string(note->OutboundLinks().size()) + "|" +
                          std::to_string(note->InboundLinks().size()));
            for (const Node* child = note->Son(); child; child = child->Brother())
                pending.push_back(child);
        }
        return all;
    }
    // Files a message into /Mail under a subject of its own with the directive.
    Node* FileWith(const std::string& directive) {
        // The directive is part of the subject, and the subject names the note, so the new note
        // can be found again by the same string.
        const std::string subject = "Quillfern: /Mail [" + directive + "]";
        mailer.Fetched(subject, "x@example.org", "body", larch.Root());
        return mail->FindChildNamed(subject);
    }
};

TEST_F(MailReachTest, ADirectiveNamingAnotherNoteIsRefusedWithALineAndChangesNothing) {
    // Every designator word, a path, a note's name and an expression that names one.
    std::vector<std::string> designators = HTPath::Words();
    // Keeps the words that name another note and drops the rest, since a directive using one of
    // those need not be refused.
    std::erase_if(designators,
                  [](const std::string& word) { return !ExpressionReach::NamesAnotherNote(word); });
    for (const char* path : {"/Mail/Secret", "Secret", "/Other", "Secret/Inside", "\"Secret\"",
                             "$Name(parent)", "parent(child)"})
        designators.push_back(path);
    // Guards the loops below: with an empty list of words they would have little to check and the
    // test would pass all the same.
    ASSERT_GT(designators.size(), 20u);
    std::vector<std::string> directives;
    // Four uses for each designator: writing text, writing colour, reading into the note's own
    // colour, and reading in a condition. For "/Other" the third is $Color=$Text(/Other), which
    // would copy another note's text.
    for (const std::string& d : designators) {
        directives.push_back("$Text(" + d + ")=\"two\"");
        directives.push_back("$Color(" + d + ")=\"red\"");
        directives.push_back("$Color=$Text(" + d + ")");
        directives.push_back("if($Text(" + d + ")==\"one\"){$Color=\"red\"}");
    }
    for (const std::string& directive : directives) {
        // Taken before the message is filed, so it lacks the new note; the comparison below leaves
        // that note out and expects all the others unchanged.
        const std::vector<std::string> before = Everything();
        Node* note = FileWith(directive);
        ASSERT_NE(note, nullptr) << directive;
        EXPECT_EQ(Everything(note), before) << directive;
        EXPECT_EQ(note->GetString("Color"), "cool gray") << directive;
        // rfind with position 0 matches only at the very start, so the body must come first and
        // the refusal line right after it. The reason behind the colon differs between directives
        // and is left open.
        EXPECT_EQ(
            note->GetText().rfind("body\rRefused the mail directive [" + directive + "]: ", 0), 0u)
            << directive << ": " << note->GetText();
        note->SetName("filed"); // the next message makes a note of its own
    }
}

TEST_F(MailReachTest, EveryFunctionThatReachesBeyondItsNoteIsRefused) {
    // The list comes from the registry itself, so a function added later and marked as reaching
    // beyond its note is tried here without a change to the test.
    std::vector<std::string> reaching;
    for (const std::string& name : FunctionNames())
        if (FunctionReachesBeyond(name))
            reaching.push_back(name);
    // The registry marks at least those that name or change other notes, run the document's
    // code or a command line.
    for (const char* name : {"collect", "collect_if", "links", "linkTo", "unlinkTo", "linkFrom",
                             "unlinkFrom", "linkedTo", "linkedFrom", "eval", "do", "runCommand",
                             "exportedString", "sum", "any", "every", "similarTo"})
        EXPECT_NE(std::find(reaching.begin(), reaching.end(), name), reaching.end()) << name;
    // Three forms for each function: its result assigned, the bare call as a statement, and a call
    // over the children with an expression. For "sum" the last is $Color=sum(children,$Text).
    for (const std::string& function : reaching) {
        for (const std::string& directive :
             {"$Color=" + function + "(/Mail/Secret)", function + "(/Mail/Secret)",
              "$Color=" + function + "(children,$Text)"}) {
            const std::vector<std::string> before = Everything();
            Node* note = FileWith(directive);
            ASSERT_NE(note, nullptr) << directive;
            EXPECT_EQ(Everything(note), before) << directive;
            EXPECT_EQ(note->GetString("Color"), "cool gray") << directive;
            // The reason must name the function, although its argument names another note as well.
            EXPECT_EQ(note->GetText(), "body\rRefused the mail directive [" + directive + "]: \"" +
                                           function + "\" reaches beyond this note.")
                << directive;
            // The renamed note stays in Mail and belongs to the state that the next directive must
            // not change.
            note->SetName("filed");
        }
    }
}

TEST_F(MailReachTest, DirectivesOnTheMailsOwnNoteAreStillApplied) {
    const struct {
        std::string directive;
        const char* attribute;
        std::string value;
    } cases[] = {
        {"$Color=\"red\"", "Color", "red"},
        {"$Color(this)=\"blue\"", "Color", "blue"},
        {"$Width=sqrt(16)", "Width", "4"},
        {"$Color=lowercase(\"GREEN\")", "Color", "green"},
        {"$Width=2;if($Width>1){$Color=\"yellow\"}", "Color", "yellow"},
        // Its own values, read by name.
        {"$Badge=$Email", "Badge", "x@example.org"},
    };
    for (const auto& c : cases) {
        Node* note = FileWith(c.directive);
        ASSERT_NE(note, nullptr) << c.directive;
        // The bare body shows that no refusal line was added.
        EXPECT_EQ(note->GetText(), "body") << c.directive;
        EXPECT_EQ(note->GetString(c.attribute), c.value) << c.directive;
        note->SetName("filed");
    }
}

TEST_F(MailerTest, OpenTextImmediatelyIsRestoredWhenFilingFails) {
    // Set to 1 first, so a value that filing changes and does not put back would be noticed.
    prefs->mOpenTextImmediately = 1;
    // A message's note is named after its subject, so this makes the filing of "Broken" throw.
    larch.failFor = "Broken";
    EXPECT_THROW(mailer.Fetched("Broken", "", "", larch.Root()), LException);
    EXPECT_EQ(prefs->mOpenTextImmediately, 1);
    mailer.Fetched("Fine", "", "", larch.Root());
    EXPECT_EQ(prefs->mOpenTextImmediately, 1);
}

// A check against the tests' POP3 server, serving a Maildir folder of the test's messages.
struct MailCheckTest : MailerTest {
    // Makes its certificates inside the test's folder, which as a member of the base class is
    // there before it and outlives it.
    TestAuthority authority{folder.Path()};
    std::string maildir = File("Maildir");
    std::string transcript = File("transcript");
    // Replaced by each call of Serve. At the end it is destroyed before authority and folder, so
    // the server process has stopped before its certificates and mail go away.
    std::unique_ptr<LoopbackServer> server;

    void SetUp() override {
        ASSERT_TRUE(authority.made);
        fs::create_directories(maildir + "/new");
        fs::create_directories(maildir + "/cur");
        // The transcript exists from the start, so a check that never connects reads as empty
        // instead of as a missing file.
        testsupport::WriteFile(transcript, "");
        prefs->mMailUser = "ann";
        prefs->mMailPassword = "s3cret";
    }
    // The header is always complete and only the body varies; the file name gives the order, so
    // "1" is message 1 for the server.
    void Deliver(const std::string& name, const std::string& subject, const std::string& body) {
        testsupport::WriteFile(maildir + "/new/" + name,
                               "From: Ann <ann@example.org>\r\nSubject: " + subject + "\r\n\r\n" +
                                   body);
    }
    // The second message has a line that starts with a dot, which POP3 doubles on the way and the
    // client must undo. The third has an encoded subject, so its note is named after the decoded
    // text.
    void Deliver3() {
        Deliver("1", "One", "first\r\n");
        Deliver("2", "Two", "second\r\n.dotted line\r\n");
        Deliver("3", "=?utf-8?q?Thr=C3=A9e?=", "third\r\n");
    }
    // tls: "implicit", "stls" or "none"; the server for the address and name the mailer uses.
    void Serve(const std::string& tls, const std::string& scheme,
               std::vector<std::string> more = {}, const char* certificate = "loopback") {
        const auto files = authority.Server(certificate);
        std::vector<std::string> arguments{
            "maildir=" + maildir, "transcript=" + transcript, "user=ann",       "password=s3cret",
            "tls=" + tls,         "cert=" + files[0],         "key=" + files[1]};
        arguments.insert(arguments.end(), more.begin(), more.end());
        // The new server starts before the old one is stopped, which works because the system
        // picks a free port for each.
        server = std::make_unique<LoopbackServer>(arguments, "pop3_server.py");
        // The port is 0 when the server printed none, for instance because the script did not
        // start.
        ASSERT_NE(server->Port(), 0);
        prefs->mMailHost = scheme + "127.0.0.1:" + std::to_string(server->Port());
    }
    // The longest turn of the idle loop during the last check.
    std::chrono::steady_clock::duration longestTurn{};

    // Plays the application's idle loop: Fetch starts the check, and SpendTime is then called
    // until the mailer is done or 40 seconds are over. The same deadline covers the wait for the
    // thread to end, so a check that hangs fails the test instead of blocking it.
    void Check() {
        mailer.Fetch();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        EventRecord idle{};
        longestTurn = {};
        while (mailer.GetState() != Mailer::kDone && std::chrono::steady_clock::now() < until) {
            const auto began = std::chrono::steady_clock::now();
            mailer.SpendTime(idle);
            // Times SpendTime alone, without the pause after it.
            longestTurn = std::max(longestTurn, std::chrono::steady_clock::now() - began);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(mailer.GetState(), Mailer::kDone);
        // The thread returns and is deleted.
        while (LThread::Count() > 0 && std::chrono::steady_clock::now() < until)
            LThread::Yield();
    }
    // The commands the server received, but for the login's.
    Names Commands() const {
        // The login's lines differ with the kind of connection, so leaving them out lets the tests
        // compare the same list for all of them.
        std::istringstream in(testsupport::ReadFile(transcript));
        Names commands;
        for (std::string line; std::getline(in, line);)
            if (line != "CONNECT" && line != "CAPA" && line.rfind("USER", 0) != 0 &&
                line.rfind("PASS", 0) != 0 && line != "STLS")
                commands.push_back(line);
        return commands;
    }
    Names Waiting() const {
        Names names;
        for (const auto& entry : fs::directory_iterator(maildir + "/new"))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(MailCheckTest, FilesEveryMessageInOrderAndDeletesEachOnceFiled) {
    Deliver3();
    Serve("implicit", "");
    Node* mail = larch.MakeNode("Mail", larch.Root(), nullptr, 0, 0);
    // Made before the check, with the subject of message 2: the mail has to go into this note,
    // which therefore stays the first child.
    Node* two = larch.MakeNode("Two", mail, nullptr, 0, 0);
    two->SetText("as it was");
    Check();
    EXPECT_EQ(mailer.LastFailure(), "");
    EXPECT_EQ(ChildNames(mail), (Names{"Two", "One",
                                       "Thr\xC3\xA9"
                                       "e"}));
    // The old text is gone, the doubled dot is single again and each CR LF has become a carriage
    // return.
    EXPECT_EQ(two->GetText(), "second\r.dotted line\r");
    EXPECT_EQ(mail->FindChildNamed("One")->GetString("Email"), "Ann <ann@example.org>");
    // Each DELE comes before the next RETR, so whatever breaks off later, no message is marked for
    // deletion ahead of its filing. QUIT makes the server carry the deletions out.
    EXPECT_EQ(Commands(),
              (Names{"LIST", "RETR 1", "DELE 1", "RETR 2", "DELE 2", "RETR 3", "DELE 3", "QUIT"}));
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(MailCheckTest, APlainConnectionMustUpgradeBeforeThePasswordIsSent) {
    Deliver3();
    Serve("stls", "pop3://");
    Check();
    EXPECT_EQ(ChildNames(Top("Mail")).size(), 3u);
    const std::string received = testsupport::ReadFile(transcript);
    // One string checks the whole order: the upgrade, the capabilities asked again over the
    // encrypted connection, and only then the login. The server masks the password in its
    // transcript.
    EXPECT_NE(received.find("STLS\nCAPA\nUSER ann\nPASS ****"), std::string::npos) << received;
}

TEST_F(MailCheckTest, ACheckThatCannotLogInSafelyFilesNothing) {
    const struct {
        const char* what;
        std::string tls;
        std::string scheme;
        const char* certificate;
        std::string password;
        std::string failure;
    } cases[] = {
        {"no TLS offered", "none", "pop3://", "loopback", "s3cret",
         "127.0.0.1 offers no encrypted connection, so the password was not sent."},
        {"a certificate for another host", "implicit", "", "other", "s3cret",
         "127.0.0.1 could not prove who it is."},
        {"a wrong password", "implicit", "", "loopback", "wrong",
         "127.0.0.1 refused the user name or the password."},
    };
    for (const auto& c : cases) {
        Deliver3();
        // Emptied for each case, so a password sent in an earlier one cannot be found below.
        testsupport::WriteFile(transcript, "");
        Serve(c.tls, c.scheme, {}, c.certificate);
        // Set after the server has started with its own password, so "wrong" differs from what the
        // server expects.
        prefs->mMailPassword = c.password;
        Check();
        // Not even the container is made, since it comes only with the first message filed.
        EXPECT_EQ(Top("Mail"), nullptr) << c.what;
        EXPECT_EQ(mailer.LastFailure(), c.failure) << c.what;
        EXPECT_EQ(Waiting(), (Names{"1", "2", "3"})) << c.what;
        // A password can only be refused once it was sent, so that case is left out; in the other
        // two it must not have left the program.
        if (c.password != "wrong") {
            EXPECT_EQ(testsupport::ReadFile(transcript).find("PASS"), std::string::npos) << c.what;
        }
    }
}

TEST_F(MailCheckTest, ACheckThatBreaksOffLeavesEveryUnfiledMessageOnTheServer) {
    // When filing fails the connection still works, so the mailer sends QUIT: message 1 goes and 2
    // and 3 wait. When the connection drops or stalls no QUIT is sent, so message 1 waits too,
    // although it has been filed and DELE 1 was received.
    const struct {
        const char* what;
        std::vector<std::string> server;
        std::string failFor;
        Names commands;
        Names waiting;
        std::string failure;
    } cases[] = {
        {"filing fails at message 2",
         {},
         "Two",
         {"LIST", "RETR 1", "DELE 1", "RETR 2", "QUIT"},
         {"2", "3"},
         "Message 2 from 127.0.0.1 could not be filed; it stays on the server."},
        // Nothing is committed without QUIT.
        {"the connection drops at RETR 2",
         {"drop=RETR 2"},
         "",
         {"LIST", "RETR 1", "DELE 1", "RETR 2"},
         {"1", "2", "3"},
         "The connection to 127.0.0.1 broke off."},
        {"the server stalls at RETR 2",
         {"stall=RETR 2"},
         "",
         {"LIST", "RETR 1", "DELE 1", "RETR 2"},
         {"1", "2", "3"},
         "127.0.0.1 sent nothing for 2 seconds."},
    };
    // Shortened, so that the test need not wait for the real time-out.
    mailer.SetTimeout(std::chrono::milliseconds(2000));
    for (const auto& c : cases) {
        // Moves the mailbox of the previous case out of the way, so the next check makes a new
        // Mail and "One" in it can only come from this case.
        if (Node* earlier = Top("Mail"))
            earlier->SetName("Earlier");
        Deliver3();
        testsupport::WriteFile(transcript, "");
        // Only the first case names a message here, the "Two" of Deliver3; the others fail through
        // the server's own option.
        larch.failFor = c.failFor;
        Serve("implicit", "pop3s://", c.server);
        Check();
        EXPECT_EQ(ChildNames(Top("Mail")), Names{"One"}) << c.what;
        EXPECT_EQ(Commands(), c.commands) << c.what;
        EXPECT_EQ(Waiting(), c.waiting) << c.what;
        EXPECT_EQ(mailer.LastFailure(), c.failure) << c.what;
    }
}

TEST_F(MailCheckTest, AStalledOrDrippingServerNeverHoldsTheWindow) {
    // Two limits are told apart by their messages. The stalled server is silent for a full second
    // and meets the first; the dripping one keeps sending, so silence never lasts that long and
    // only the limit of 1.5 seconds for one answer ends it.
    const struct {
        const char* what;
        std::string server;
        std::string failure;
    } cases[] = {
        {"stalled", "stall=RETR 2", "127.0.0.1 sent nothing for 1 seconds."},
        {"dripping", "drip=RETR 2",
         "127.0.0.1 took too long over one answer; the check ended, the messages not filed "
         "stay on the server."},
    };
    // Shortened, so that the test need not wait for the real limits.
    mailer.SetTimeout(std::chrono::milliseconds(1000));
    mailer.SetCommandLimit(std::chrono::milliseconds(1500));
    for (const auto& c : cases) {
        Deliver3();
        Serve("implicit", "", {c.server});
        Check();
        EXPECT_EQ(mailer.LastFailure(), c.failure) << c.what;
        // Nothing is deleted without QUIT.
        EXPECT_EQ(Waiting(), (Names{"1", "2", "3"})) << c.what;
        // The idle loop kept turning: the wait for the server never held it. A held window
        // would show the whole second of silence as one turn; the bound leaves room for a
        // loaded machine's scheduling, and bench/network_idle.cpp measures the real turns.
        EXPECT_LT(longestTurn, std::chrono::milliseconds(250)) << c.what;
    }
}

TEST_F(MailCheckTest, ARealServerKeepsTheMessagesWhosePartsAreNotFiled) {
    // It gets a certificate for the loopback address and the same user and password that SetUp put
    // into the preferences.
    DovecotServer dovecot(folder.Path(), authority.Server("loopback"), "ann", "s3cret");
    ASSERT_TRUE(dovecot.Started()) << dovecot.Log();
    const std::string head = "From: Ann <ann@example.org>\r\nMIME-Version: 1.0\r\n";
    dovecot.Deliver("1", head + "Subject: Plain\r\n\r\nfirst\r\n");
    // The name in the note is report.pdf, from the disposition, and not the x.pdf of the content
    // type.
    dovecot.Deliver("2",
                    head + "Subject: Attached\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
                           "--b\r\nContent-Type: text/plain\r\n\r\nsee the report\r\n"
                           "--b\r\nContent-Type: application/pdf; name=x.pdf\r\n"
                           "Content-Disposition: attachment; filename=report.pdf\r\n"
                           "Content-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQgYmluYXJ5\r\n"
                           "--b--\r\n");
    // A forwarded message is named by its own subject and counted with its header: 21 characters,
    // two line breaks of 2 bytes each and 10 characters of text make 35.
    dovecot.Deliver("3",
                    head + "Subject: Forwarded\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
                           "--b\r\nContent-Type: text/plain\r\n\r\nbelow\r\n"
                           "--b\r\nContent-Type: message/rfc822\r\n\r\n"
                           "Subject: The original\r\n\r\nolder text\r\n--b--\r\n");
    // A Base64 body whose lines end in a line feed alone.
    dovecot.Deliver(
        "4", head + "Subject: Encoded\r\nContent-Type: text/plain; charset=utf-8\r\n"
                    "Content-Transfer-Encoding: base64\r\n\r\nbGluZSBvbmUKbGluZSB0d2/DqQo=\r\n");
    // No scheme in front of the host: the connection is encrypted from the start, as with
    // Serve("implicit", "").
    const std::string pop3s = "127.0.0.1:" + std::to_string(dovecot.Port());
    prefs->mMailHost = pop3s;
    Check();
    EXPECT_EQ(mailer.LastFailure(),
              "2 messages hold parts that were not filed; they stay on 127.0.0.1.");
    Node* mail = Top("Mail");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(ChildNames(mail), (Names{"Plain", "Attached", "Forwarded", "Encoded"}));
    EXPECT_EQ(mail->FindChildNamed("Plain")->GetText(), "first\r");
    EXPECT_EQ(mail->FindChildNamed("Attached")->GetText(),
              "see the report\r[Not kept: report.pdf, application/pdf, 15 bytes]\r");
    EXPECT_EQ(mail->FindChildNamed("Forwarded")->GetText(),
              "below\r[Not kept: The original, message/rfc822, 35 bytes]\r");
    EXPECT_EQ(mail->FindChildNamed("Encoded")->GetText(), "line one\rline two\xC3\xA9\r");
    // Messages 1 and 4 were filed whole and are deleted; 2 and 3 keep the only copy of the parts
    // that were left out.
    EXPECT_EQ(dovecot.Waiting(), (Names{"2", "3"}));

    // A later check files them again into the same notes, here over STLS.
    prefs->mMailHost = "pop3://127.0.0.1:" + std::to_string(dovecot.PlainPort());
    Check();
    // The same four names, none twice: a message that stays on the server is filed again at each
    // check and replaces the text of its own note.
    EXPECT_EQ(ChildNames(mail), (Names{"Plain", "Attached", "Forwarded", "Encoded"}));
    EXPECT_EQ(dovecot.Waiting(), (Names{"2", "3"}));

    prefs->mMailHost = pop3s;
    prefs->mMailPassword = "wrong";
    Check();
    EXPECT_EQ(mailer.LastFailure(), "127.0.0.1 refused the user name or the password.");
    // A refused login must leave the mailbox as it was.
    EXPECT_EQ(dovecot.Waiting(), (Names{"2", "3"}));

    // A server whose certificate names another host gets no password.
    DovecotServer impostor(fs::path(folder.Path()) / "impostor", authority.Server("other"), "ann",
                           "s3cret");
    ASSERT_TRUE(impostor.Started()) << impostor.Log();
    impostor.Deliver("1", head + "Subject: Plain\r\n\r\nfirst\r\n");
    // Only the certificate differs from the first server; user and password would be accepted.
    prefs->mMailHost = "127.0.0.1:" + std::to_string(impostor.Port());
    prefs->mMailPassword = "s3cret";
    Check();
    EXPECT_EQ(mailer.LastFailure(), "127.0.0.1 could not prove who it is.");
    EXPECT_EQ(impostor.Waiting(), Names{"1"});
}

TEST_F(MailCheckTest, AMessageLargerThanTheLimitStaysOnTheServer) {
    Deliver("1", "One", "first\r\n");
    // 11 * 1024 * 1024 is 11534336 bytes, over the limit even before the header lines are added;
    // the report gives it as 12 MB.
    Deliver("2", "Huge", std::string(11 * 1024 * 1024, 'x'));
    Deliver("3", "Three", "third\r\n");
    Serve("implicit", "");
    Check();
    // The check goes on after the large message, so one that is never fetched does not block those
    // behind it.
    EXPECT_EQ(ChildNames(Top("Mail")), (Names{"One", "Three"}));
    EXPECT_EQ(Waiting(), Names{"2"});
    EXPECT_EQ(mailer.LastFailure(),
              "Message 2 from 127.0.0.1 (12 MB) is larger than 10 MB; it stays on the server.");
}

TEST_F(MailCheckTest, AnUntrustedDocumentMakesNoConnection) {
    LoadApplicationResourcesForTests();
    toolbox::HeadlessDisplay::Get().Reset();
    HypertextDoc doc{nullptr};
    // A second document of its own; the fixture's larch and mailer take no part, and prefs only
    // lends the server's address.
    Larch untrusted(&doc);
    Prefs* own = doc.GetPreferences();
    Deliver3();
    Serve("implicit", "");
    // Host, user, password and the switch are all set, so a missing setting cannot be the reason
    // that no connection is made.
    own->mMailHost = prefs->mMailHost;
    own->mMailUser = "ann";
    own->mMailPassword = "s3cret";
    own->mCheckMail = 1;
    const std::string path = File("elsewhere.wisp");
    testsupport::WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    doc.CheckTrust(file);
    // Queued before the check for mail, because nobody is there to answer a dialog.
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    untrusted.CheckForMail();
    EXPECT_EQ(untrusted.GetMailer(), nullptr);
    // Gives a connection started in the background time to reach the transcript before it is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(testsupport::ReadFile(transcript), "");
    // The display is shared by all tests, so an answer left in its queue would go to a later one.
    toolbox::HeadlessDisplay::Get().Reset();
}

} // namespace
