/*
 * Brings text with CR LF, LF and CR line ends into notes by import, command output, paste and
 * stored markup, and checks that each break becomes one return. Inside a note a break is a single
 * "\r". Most tests then send the document through LarchWriter and LarchReader in memory and
 * compare the text again, so a break lost or doubled on either side shows up.
 */
#include "actions/NodePasteAction.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "exchange/TextImporter.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "language/Action.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/StyleElement.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

using namespace testsupport;

namespace {

// Text from other systems entering notes, saved and read back: every line break stays one.
struct LineBreaks : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    static std::string Write(const Hypertext& model) {
        std::ostringstream out;
        LarchWriter(&model).Write(out);
        return out.str();
    }
    // A failed parse is recorded as a test failure but does not stop the test, so the caller still
    // gets a model to look at.
    static std::unique_ptr<Larch> Read(const std::string& text) {
        auto model = std::make_unique<Larch>(nullptr);
        LarchReader reader(model->Root(), nullptr, true);
        EXPECT_TRUE(reader.Parse(text));
        return model;
    }
    // The text of the note of that name after a save and a reopen.
    static std::string Reopened(const Hypertext& model, const std::string& name) {
        // Only the written markup carries the text into the second model. The first note of that
        // name in Next order answers, so notes to be looked up here need distinct names.
        const auto again = Read(Write(model));
        for (Node* n = again->Root(); n; n = n->Next())
            if (n->Name() == name)
                return n->GetText();
        ADD_FAILURE() << name << " is gone";
        return {};
    }
    // A trailing return counts as opening one more, empty line: "one\rtwo\r" has 3.
    static long Lines(const std::string& text) {
        return long(std::count(text.begin(), text.end(), '\r')) + 1;
    }
    CNode* Note(const char* name) {
        Node* root = larch->Root();
        return CNode::Create(name, root, root->YoungestSon(), 0, 0, true);
    }
};

} // namespace

TEST_F(LineBreaks, AnImportedFileKeepsItsLineCountThroughSaveAndReopen) {
    const struct {
        const char* file;
        const char* note;
    } cases[] = {
        {"one\r\ntwo\r\n\r\nfour", "one\rtwo\r\rfour"},
        {"one\ntwo\n", "one\rtwo\r"},
        {"one\rtwo\r\rfour\r\n", "one\rtwo\r\rfour\r"},
        // Bare returns mark Mac text; other line ends with bytes that are not UTF-8 are
        // Windows-1252.
        {"caf\x8E\rMac Roman", "caf\xC3\xA9\rMac Roman"},
        {"caf\xE9\r\nWindows", "caf\xC3\xA9\rWindows"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The importer names the note after its file, and all cases share one document. The number
        // keeps the names apart, so Reopened finds the right note.
        const std::string name = "import" + std::to_string(i++) + ".txt";
        WriteFile(folder / name, c.file);
        SFile file(FSSpec::FromPath(folder / name));
        Node* note = TextImporter(file, larch->Root(), nullptr).Import();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetText(), c.note) << name;
        const std::string reopened = Reopened(*larch, name);
        EXPECT_EQ(reopened, c.note) << name;
        EXPECT_EQ(Lines(reopened), Lines(c.note)) << name;
    }
}

TEST_F(LineBreaks, ACommandsOutputKeepsItsLineCount) {
    // The output mixes both line ends on purpose, and its last break must survive as a trailing
    // return.
    WriteFile(folder / "out.txt", "first\r\nsecond\nthird\r\n");
    CNode* note = Note("shell");
    std::vector<std::string> groups;
    Action::Create(larch.get(), "$Text=runCommand(\"cat '" + (folder / "out.txt") + "'\")")
        ->Apply(note, groups);
    EXPECT_EQ(note->GetText(), "first\rsecond\rthird\r");
    EXPECT_EQ(Reopened(*larch, "shell"), "first\rsecond\rthird\r");
}

TEST_F(LineBreaks, PastedTextHasOneBreakPerLineAndItsStylesStayOnTheirCharacters) {
    // Offsets here count both bytes of each CR LF: a is at 0, c at 4 and e at 8. With each pair
    // reduced to one return, c moves back by one to 3 and e by two to 6, and the style runs must
    // move with them.
    const std::string text = "ab\r\ncd\r\nef";
    ScrpSTElement run{};
    run.size = 12;
    std::vector<StyleElement> runs;
    for (SInt32 start : {0, 4, 8}) {
        run.start = start; // "a", "c" and "e" in the pasted text, each a size larger
        // The sizes become 13, 14 and 15, so no two neighbouring runs look alike.
        run.size = SInt16(run.size + 1);
        runs.emplace_back(run);
    }
    Content styled;
    styled.SetStyle(runs);
    StHandleBlock styles(styled.MakeStyleHandle());
    StHandleBlock bytes(NewHandleFrom(text));
    NodePasteAction paste(bytes.Get(), styles.Get(), larch->Root(), nullptr);
    Node* note = paste.Target();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetText(), "ab\rcd\ref");
    const Content* content = note->GetContent();
    ASSERT_EQ(content->GetStyleCount(), 3);
    EXPECT_EQ(content->GetStyleElement(1).Start(), 3);
    EXPECT_EQ(content->GetStyleElement(2).Start(), 6);
}

TEST_F(LineBreaks, StoredDocumentsReadAsTheyWereWrittenAndAPairReadsAsOneBreak) {
    Note("double")->SetText("a\r\rb");
    const std::string written = Write(*larch);
    // An XML parser turns a raw carriage return into a line feed, so returns are written as
    // character references. This check also guards the replacement below, where string::replace
    // would throw if the text were not found.
    ASSERT_NE(written.find("a&#13;&#13;b"), std::string::npos);
    EXPECT_EQ(Read(written)->Root()->Son()->GetText(), "a\r\rb") << "two breaks stay two";
    // A file whose text was kept with CR LF holds "&#13;" and a raw line feed: one break.
    std::string paired = written;
    // The 12 characters replaced are the whole of "a&#13;&#13;b". In the new text the reference
    // and the line feed after it make one break, while the second line feed after b stands alone
    // and makes another, giving "a\rb\r\rc".
    paired.replace(paired.find("a&#13;&#13;b"), 12, "a&#13;\nb&#13;\n\nc");
    EXPECT_EQ(Read(paired)->Root()->Son()->GetText(), "a\rb\r\rc");
}
