// The built program as a new user starts it: from another folder, with a home of its own and
// no screen, so that the display without one is chosen unasked; and the run command.

#include "app/ProgramRun.h"
#include "app/RecordingApp.h"

#include "document/LarchDoc.h"
#include "hypertext/Hypertext.h"
#include "model/CNode.h"
#include "toolbox/framework/LCommander.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using testsupport::ProgramResult;
using testsupport::ReadFile;
using testsupport::RunProgram;
using testsupport::WriteFile;

struct Program : ::testing::Test {
    // The variables of this process's own fake home, no screen, no display asked for.
    std::map<std::string, std::optional<std::string>> Environment() const {
        std::map<std::string, std::optional<std::string>> env;
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS",
                                 "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR"})
            env[name] = std::getenv(name) ? std::optional<std::string>(std::getenv(name))
                                          : std::nullopt;
        env["DISPLAY"] = std::nullopt;
        env["WAYLAND_DISPLAY"] = std::nullopt;
        env["QUILLFERN_DISPLAY"] = std::nullopt;
        return env;
    }
    ProgramResult Run(const std::vector<std::string>& args) const {
        return RunProgram(QF_PROGRAM, args, elsewhere.Path(), Environment());
    }
    // The lines but the toolbar's.
    static std::vector<std::string> Windows(const ProgramResult& r) {
        std::vector<std::string> lines = r.Lines();
        std::erase(lines, "Tools");
        return lines;
    }

    testsupport::StFakeHome home;
    testsupport::TempFolder elsewhere;
};

TEST_F(Program, ANewUserGetsAnUntitledDocumentAndTheFirstTip) {
    const ProgramResult r = Run({});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto windows = Windows(r);
    ASSERT_EQ(windows.size(), 2u) << r.out;
    EXPECT_NE(std::find(windows.begin(), windows.end(), "untitled"), windows.end()) << r.out;
    // The first tip of the shipped tips, in its window.
    EXPECT_NE(windows[0], "untitled");
}

TEST_F(Program, TheFilesGivenOpenAndOneMissingIsToldWhileANewDocumentOpens) {
    std::filesystem::copy_file(QF_FIXTURES "/documents/every-section.qfn",
                               elsewhere / "notes.wisp");
    ProgramResult r = Run({"notes.wisp"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.Shows("notes")) << r.out;
    EXPECT_FALSE(r.Shows("untitled")) << r.out;
    // A symbolic link opens what it leads to, as an alias file does.
    std::filesystem::create_symlink("notes.wisp", elsewhere / "link.wisp");
    r = Run({"link.wisp"});
    EXPECT_TRUE(r.Shows("notes")) << r.out;

    r = Run({"--display=headless", "missing.wisp"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("\"missing.wisp\" cannot be opened"), std::string::npos) << r.err;
    EXPECT_TRUE(r.Shows("untitled")) << r.out;
}

TEST_F(Program, OptionsAreTheVersionTheUsageOrAnError) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    };
    const Case cases[] = {
        {{"--version"}, 0, "Quillfern ", ""},
        {{"--help"}, 0, "usage: quillfern", ""},
        {{"--bogus"}, 2, "", "usage: quillfern"},
        {{"--display=bad"}, 2, "", "usage: quillfern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const ProgramResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

TEST_F(Program, ATutorialFileStartedWithoutAScreenQuitsAndRunsNoCode) {
    // A tutorial from a scratch folder whose one scene makes a document and gives a note a
    // rule and a display expression that leave a marker when they run; and the shipped one.
    const std::string marker = elsewhere / "ran";
    const std::string command = "runCommand(&quot;touch &apos;" + marker + "&apos;&quot;)";
    const std::string rule = "<set attribute='Rule' value='$Badge=" + command + "'/>";
    const std::string shown = "<set attribute='DisplayExpression' value='" + command + "'/>";
    WriteFile(elsewhere / "lesson.tut",
              "<?xml version='1.0' encoding='UTF-8'?>\n<tutorial><scene><text>One scene.</text>"
              "<new/><note name='A' x='1' y='1'/><select name='A'/>" +
                  rule + shown + "</scene></tutorial>");
    const std::string shipped =
        (std::filesystem::path(QF_PROGRAM).parent_path() / "tutorials/Tutorial.tut").string();
    ASSERT_TRUE(testsupport::Exists(shipped));
    for (const std::string& file : {std::string("lesson.tut"), shipped}) {
        SCOPED_TRACE(file);
        const ProgramResult r =
            RunProgram(QF_PROGRAM, {"--display=headless", file}, elsewhere.Path(), Environment(),
                       std::chrono::seconds(60));
        EXPECT_EQ(r.status, 0) << r.err;
        // The tutorial's window was opened, and the document the scratch tutorial's scene
        // made (a tutorial's own window is the window there must be: no untitled document
        // opens beside it otherwise).
        EXPECT_TRUE(r.Shows("Tutorial")) << r.out;
        if (file == "lesson.tut") {
            EXPECT_TRUE(r.Shows("untitled")) << r.out;
        }
        EXPECT_FALSE(testsupport::Exists(marker));
    }
}

// A document made and saved by the application object, as the user would in a window.
struct SavedDocument : AppFixture {};

TEST_F(SavedDocument, ReopensWithItsNotesAndAtTheNextBareStart) {
    const std::string path = folder / "plans.wisp";
    {
        app.Begin();
        auto* doc = dynamic_cast<LarchDoc*>(app.MakeNewDocument());
        ASSERT_NE(doc, nullptr);
        Node* note = CNode::Create("Groceries", doc->GetHypertext()->Root(), nullptr, 0, 0, true);
        note->SetText("milk\tbread\rcaf\xC3\xA9");
        doc->SetModified(true);
        HeadlessDisplay::Get().QueueFileChoice(path);
        LCommander::SwitchTarget(doc);
        ASSERT_TRUE(doc->ObeyCommand(cmd_Save, nullptr));
        ASSERT_TRUE(testsupport::Exists(path));
        ASSERT_TRUE(app.AttemptQuitSelf(0));
    }
    const std::string saved = ReadFile(path);

    std::map<std::string, std::optional<std::string>> env;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS",
                             "XDG_CONFIG_DIRS"})
        env[name] = std::getenv(name) ? std::optional<std::string>(std::getenv(name))
                                      : std::nullopt;
    env["DISPLAY"] = std::nullopt;
    env["WAYLAND_DISPLAY"] = std::nullopt;
    ProgramResult r =
        testsupport::RunProgram(QF_PROGRAM, {"--display=headless", "plans.wisp"}, folder.Path(), env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.Shows("plans")) << r.out;
    EXPECT_EQ(ReadFile(path), saved) << "opening and quitting leaves the file as it was";

    // Read back and written again, it is the same bytes. Reading a document counts selections
    // of its notes ("SelectionCount") and names the version that read it ("Version"), and the
    // lite window it opens in counts a reading of the note it shows ("ReadCount"); those aside,
    // what is written again is what was read. The window also writes the shown note's text
    // back with the styles its pane gave it, so the bytes are compared from the second
    // writing on, and the text itself at each reading.
    const auto uncounted = [](const std::string& text) {
        std::string kept, line;
        std::istringstream in(text);
        while (std::getline(in, line))
            if (line.find("name=\"SelectionCount\"") == std::string::npos &&
                line.find("name=\"ReadCount\"") == std::string::npos &&
                line.find("<Version >") == std::string::npos)
                kept += line + "\n";
        return kept;
    };
    const auto readAndWrite = [&] {
        SFile file(FSSpec::FromPath(path));
        LarchDoc* again = LarchDoc::Create(nullptr, file, false);
        if (again == nullptr) {
            ADD_FAILURE() << "the saved document does not open";
            return std::string();
        }
        Node* note = again->GetHypertext()->FindNodeNamed("Groceries");
        EXPECT_TRUE(note && note->GetText() == "milk\tbread\rcaf\xC3\xA9");
        again->DoSave();
        again->Close();
        return uncounted(ReadFile(path));
    };
    const std::string once = readAndWrite();
    const std::string twice = readAndWrite();
    if (once != twice) {
        std::size_t at = 0;
        while (at < once.size() && at < twice.size() && once[at] == twice[at])
            ++at;
        ADD_FAILURE() << "written again, the file differs from: "
                      << once.substr(at > 80 ? at - 80 : 0, 200) << "\n---\n"
                      << twice.substr(at > 80 ? at - 80 : 0, 200);
    }

    // A bare start opens the last document, and once it is gone a new one.
    r = testsupport::RunProgram(QF_PROGRAM, {}, folder.Path(), env);
    EXPECT_TRUE(r.Shows("plans")) << r.out;
    std::filesystem::remove(path);
    r = testsupport::RunProgram(QF_PROGRAM, {}, folder.Path(), env);
    EXPECT_TRUE(r.Shows("untitled")) << r.out;
    EXPECT_FALSE(r.Shows("plans")) << r.out;
}

TEST_F(Program, TheRunCommandStartsTheBuiltProgram) {
    std::filesystem::copy_file(QF_FIXTURES "/documents/every-section.qfn",
                               elsewhere / "notes.wisp");
    auto env = Environment();
    env["QF_BUILD_DIR"] = QF_BUILD;
    const std::string run = QF_SOURCE "/scripts/run";
    ProgramResult r = RunProgram(run, {"--display=headless", "notes.wisp"}, elsewhere.Path(), env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.Shows("notes")) << r.out;
    // Only the program's own lines: installing and building told nothing there.
    for (const std::string& line : r.Lines())
        EXPECT_TRUE(line.find("ninja") == std::string::npos && line.rfind("[", 0) != 0 &&
                    line.rfind("--", 0) != 0 && line.find("bootstrap") == std::string::npos)
            << line;
    r = RunProgram(run, {"--display=bad"}, elsewhere.Path(), env);
    EXPECT_EQ(r.status, 2);
}

} // namespace
