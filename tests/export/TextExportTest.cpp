// The text export: which notes each mode writes, in what order, without entities; and the
// chosen file, which keeps its old bytes unless an export finishes.

#include "export/TextExporter.h"
#include "model/LinkRecord.h"
#include "model/Path.h"
#include "support/ConcreteFixture.h"
#include "support/FileSizeLimit.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using toolbox::DialogAnswer;

// Runs the text exporter against a small outline and compares the bytes of the chosen file. An
// export goes through a mode and template, then Prepare, which asks for the file, then DoExport
// and Cleanup. Dialog answers and file choices must be queued on the shared headless display
// before the call that asks for them, and the fixture resets that display before and after each
// test. The file starts out holding "old bytes", so a cancelled or failed export can be told from
// one that replaced it.
struct TextExport : ConcreteTest {
    TempFolder place;
    std::string file = place / "notes.txt";
    CNode* a = Make("A & <a>");
    CNode* a1 = Make("A1", a);
    CNode* b = Make("B");
    CNode* separator = Make("");
    Adornment* adornment = Adorn(root, 0, 0, 4, 4);
    CNode* c = Make("C");

    TextExport() {
        LoadApplicationResourcesForTests();
        display().Reset();
        separator->SetBoolean("Separator", true);
        adornment->Set("Name", "Adorned");
        WriteFile(file, "old bytes");
        LinkRecord r;
        r.mSource = c;
        r.mDest = a1;
        // The link runs from C back to A1, against the outline's order, so C;A1; can only come
        // from following the path.
        r.mName = "tour";
        larch.CreateLink(r);
    }
    ~TextExport() override { display().Reset(); }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }

    // An export in the mode, as the command runs it once the options are chosen.
    std::string Run(int mode, const std::string& path = {}) {
        TextExporter exporter(&larch);
        exporter.SetMode(mode, path);
        exporter.UseTemplate("^title^;");
        display().QueueFileChoice(file);
        EXPECT_TRUE(exporter.Prepare(true));
        exporter.DoExport();
        exporter.Cleanup();
        // Read only after Cleanup, since writing can still fail there.
        return ReadFile(file);
    }
};

} // namespace

TEST_F(TextExport, EachModeWritesItsNotesInOrderAndLeavesOutWhatIsNoText) {
    EXPECT_EQ(Run(0), "A & <a>;A1;B;C;");
    EXPECT_EQ(Run(1), "A & <a>;A1;");
    EXPECT_EQ(Run(2, "tour"), "C;A1;");
    // An export without notes still finishes, and leaves the file empty instead of holding the
    // previous run's text.
    EXPECT_EQ(Run(2, "no such path"), "");
    EXPECT_EQ(Run(2, Path::untitled), "");
    EXPECT_EQ(display().FileRequests().back().proposedName, "export file");
}

TEST_F(TextExport, TheOptionsDialogChoosesTheModeAndPath) {
    // The dialog lists paths in the order of this map, so the row of "tour" is looked up here and
    // the names are kept to compare with the rows shown.
    PathMap paths;
    paths.FromHypertext(&larch);
    SInt32 tour = 0;
    std::vector<std::string> names;
    for (const auto& [type, path] : paths) {
        if (path->Name() == "tour")
            tour = SInt32(names.size());
        names.push_back(path->Name());
    }
    TextExporter exporter(&larch);
    // One dialog takes both answers: the click on the mode leaves it open, and the second answer
    // picks the row and confirms.
    display().QueueAnswer(DialogAnswer().Click(TextExporter::kAlongPath));
    display().QueueAnswer(DialogAnswer().SelectRow(TextExporter::kPathList, tour).Press(msg_OK));
    ASSERT_TRUE(exporter.AskOptions());
    EXPECT_EQ(exporter.GetMode(), 2);
    EXPECT_EQ(display().Shown().back().rows, names);
    exporter.UseTemplate("^title^;");
    display().QueueFileChoice(file);
    ASSERT_TRUE(exporter.Prepare(true));
    exporter.DoExport();
    exporter.Cleanup();
    EXPECT_EQ(ReadFile(file), "C;A1;");

    display().QueueAnswer(DialogAnswer().Click(TextExporter::kOneNote));
    display().QueueAnswer(DialogAnswer::PressOK());
    ASSERT_TRUE(exporter.AskOptions());
    EXPECT_EQ(exporter.GetMode(), 1);
}

TEST_F(TextExport, CancellingOrFailingLeavesTheOldFileByteForByte) {
    {
        SCOPED_TRACE("options cancelled");
        TextExporter exporter(&larch);
        // Export runs the whole course, options dialog included, so no mode is set beforehand.
        display().QueueAnswer(DialogAnswer::PressCancel());
        exporter.Export(true);
    }
    {
        SCOPED_TRACE("save dialog cancelled");
        TextExporter exporter(&larch);
        display().QueueAnswer(DialogAnswer::PressOK());
        display().QueueFileCancel();
        exporter.Export(true);
    }
    EXPECT_EQ(ReadFile(file), "old bytes");
    {
        SCOPED_TRACE("a full disk");
        // Well over the 4096 bytes allowed below, so the file cannot be written in full.
        a->SetText(std::string(20000, 'x'));
        TextExporter exporter(&larch);
        exporter.SetMode(0, {});
        exporter.UseTemplate("^title^ ^text^");
        display().QueueFileChoice(file);
        ASSERT_TRUE(exporter.Prepare(true));
        exporter.DoExport();
        // Set only after DoExport has returned, so that the failure falls in Cleanup. The limit
        // ends with this block, before the file is read back.
        testsupport::StFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_ANY_THROW(exporter.Cleanup());
        EXPECT_EQ(exporter.GetErrorCode(), dskFulErr);
    }
    EXPECT_EQ(ReadFile(file), "old bytes");
}
