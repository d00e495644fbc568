/*
 * Checks that a reading history survives in the resource fork of the document's file, which is
 * held in an AppleDouble sidecar. The tests write and read the sidecar directly around ToFile,
 * CanReadFrom and FromFile, so the stored bytes are checked apart from History's own reading. A
 * failed load leaves the list in memory as it was, and a failed save leaves the fork as it was.
 */
#include "foundation/SFile.h"
#include "hypertext/History.h"
#include "support/ModelFixture.h"
#include "support/ResourceForkBuilder.h"
#include "support/TempFolder.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/ResourceFork.h"

namespace {

struct HistoryFile : ModelTest {
    // Must stay above path, whose initialiser uses it.
    testsupport::TempFolder folder;
    std::string path = folder / "notes.qf";
    void SetUp() override {
        ModelTest::SetUp();
        testsupport::WriteFile(path, "<quillfern/>");
    }
    std::vector<Node*> Notes(const History& history) const {
        std::vector<Node*> notes;
        for (const auto& item : history.GetHistoryList())
            notes.push_back(item->GetNode());
        return notes;
    }
};

TEST_F(HistoryFile, RoundTripsThroughTheFilesResourceForkKeepingItsOtherResources) {
    toolbox::AppleDouble sidecar;
    // A resource that is not the history's, put there first so that saving has something to
    // preserve.
    sidecar.SetResourceFork(testsupport::BuildResourceFork({{{FourCC("scpt"), 128}, "script"}}));
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, sidecar), noErr);

    Node* p = Make("P", root);
    Node* q = Make("Q", root);
    q->SetID(40, "Ann Lee");
    History* history = model->GetHistory();
    // P is visited twice. Repeats and their order are part of the history, so the list read back
    // is P, Q, P and not two entries.
    for (Node* n : {p, q, p})
        history->Remember(n);
    SFile file(FSSpec::FromPath(path));
    ASSERT_TRUE(history->ToFile(file));
    EXPECT_TRUE(history->CanReadFrom(file));

    const auto written = toolbox::AppleDouble::ReadFor(path);
    ASSERT_TRUE(written);
    EXPECT_EQ(toolbox::ResourceFork::Find(written->ResourceFork(), FourCC("scpt"), 128), "script");
    const auto text = toolbox::ResourceFork::Find(written->ResourceFork(), FourCC("Hist"), 0);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("40 [ Ann Lee ] "), std::string::npos);
    // The resource holds a C string with its closing zero byte included.
    EXPECT_EQ(text->back(), '\0');

    History copy(model);
    EXPECT_TRUE(copy.CanReadFrom(file));
    ASSERT_TRUE(copy.FromFile(file, model));
    EXPECT_EQ(Notes(copy), (std::vector<Node*>{p, q, p}));
}

TEST_F(HistoryFile, AFileWithoutAHistoryIsAskedOnceAndLeavesTheListAlone) {
    Node* p = Make("P", root);
    History* history = model->GetHistory();
    history->Remember(p);
    SFile file(FSSpec::FromPath(path));

    History other(model);
    EXPECT_FALSE(other.CanReadFrom(file));
    EXPECT_FALSE(other.FromFile(file, model));
    // Once found without a history, the file is not asked again.
    ASSERT_TRUE(history->ToFile(file));
    EXPECT_FALSE(other.CanReadFrom(file));

    // A new object, because the earlier one has already settled its answer for this file.
    History reader(model);
    reader.Remember(root);
    toolbox::AppleDouble sidecar;
    // Replaces the saved sidecar by a readable fork with no resources. The load then fails for
    // want of a history, and the remembered root must still be listed.
    sidecar.SetResourceFork(toolbox::AppleDouble::EmptyResourceMap());
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, sidecar), noErr);
    EXPECT_FALSE(reader.FromFile(file, model));
    EXPECT_EQ(Notes(reader), std::vector<Node*>{root});
}

TEST_F(HistoryFile, NeverOverwritesAForkItCannotRead) {
    toolbox::AppleDouble sidecar;
    // Thirty bytes cannot hold the 16-byte fork header and a resource map, whose fixed part alone
    // takes 28, so the fork is unreadable.
    const std::string damaged =
        testsupport::BuildResourceFork({{{FourCC("scpt"), 1}, "x"}}).substr(0, 30);
    sidecar.SetResourceFork(damaged);
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, sidecar), noErr);
    SFile file(FSSpec::FromPath(path));
    EXPECT_FALSE(model->GetHistory()->ToFile(file));
    // Compared byte for byte: refusing to save also means leaving the damaged fork as it is.
    EXPECT_EQ(toolbox::AppleDouble::ReadFor(path)->ResourceFork(), damaged);

    SFile missing(FSSpec::FromPath(folder / "missing.qf"));
    EXPECT_FALSE(model->GetHistory()->ToFile(missing));
    EXPECT_FALSE(History(model).CanReadFrom(missing));
}

} // namespace
