// The file button: its icon, title and menu with a file and without, a narrow button that
// never shows a title, names Mac Roman cannot spell kept whole, and drops of files and
// folders announced to the window while unreadable ones are refused.

#include "windows/secondary/FileButton.h"

#include "foundation/SFile.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LMenu.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::TempFolder;
using toolbox::HeadlessDisplay;

// Puts the file button through its states and through drags on a headless display, then reads back
// its icon, title, menu items and messages. Heard records what the button broadcasts, and
// DragOfFile builds a drag with a single file record, marked as coming from this process. The
// display is one shared object, so the fixture resets it before and after each test to keep drags
// and beeps from carrying over.
struct Heard : LListener {
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back(message);
        // The parameter is read as an FSSpec for this message alone. Its path is copied during the
        // call, so nothing here depends on how long the sender keeps the spec.
        if (message == FileButton::msg_FileDropped)
            dropped.push_back(static_cast<const FSSpec*>(param)->Path());
    }
    std::vector<MessageT> messages;
    std::vector<std::string> dropped;
};

toolbox::DragReference DragOfFile(const std::string& path) {
    toolbox::DragReference drag;
    drag.AddFlavor(drag.AddItem().reference, kFileFlavor, HFSFlavor::ForFile(path).Bytes());
    drag.SetFromThisProcess(true);
    return drag;
}

struct FileButtonTest : ::testing::Test {
    static void SetUpTestSuite() { LoadApplicationResourcesForTests(); }
    void SetUp() override { HeadlessDisplay::Get().Reset(); }
    void TearDown() override { HeadlessDisplay::Get().Reset(); }

    static std::unique_ptr<FileButton> Button(SInt16 width) {
        // A Rect lists top, left, bottom and right, so the button is 20 high and as wide as asked.
        return std::make_unique<FileButton>(3011, Rect{0, 0, 20, width}, 3045, FileButton::kMenuID);
    }
    // The button must have its menu, and the menu an item at this index; the result refers to the
    // menu's own item and lives no longer than it.
    static const LMenu::Item& Item(FileButton& button, SInt16 index) {
        return *button.GetMenu()->GetItem(index);
    }
    TempFolder folder;
};

} // namespace

TEST_F(FileButtonTest, WithoutAFileItOffersNothingToOpenOrClear) {
    auto button = Button(160);
    ASSERT_NE(button->GetMenu(), nullptr);
    // With an argument HasFile sets the state that the icon, title and menu follow; without one it
    // asks for it.
    button->HasFile(false);
    EXPECT_FALSE(button->HasFile());
    EXPECT_EQ(button->GetContentInfo().resID, 525);
    EXPECT_EQ(Item(*button, FileButton::kOpenItem).text, "Open...");
    EXPECT_FALSE(Item(*button, FileButton::kOpenItem).enabled);
    EXPECT_FALSE(Item(*button, FileButton::kClearItem).enabled);
    EXPECT_TRUE(Item(*button, FileButton::kChooseItem).enabled);
    EXPECT_EQ(button->GetUTF8Descriptor(), "(drop files or folders)");
}

TEST_F(FileButtonTest, AFileNamesTheTitleAndTheFirstItemWhole) {
    // The last letter takes two bytes in UTF-8, so the name is 250 characters but 251 bytes long,
    // and a cut made by bytes could split it.
    const std::string longName = std::string(249, 'a') + "\xC3\xA9"; // 250 characters
    // c_str() gives the list one element type, const char*; the loop variable then makes a string
    // of each.
    for (const std::string name : {"notes.txt", "заметки.txt", longName.c_str()}) {
        testsupport::WriteFile(folder / name, "x");
        auto button = Button(160);
        button->HasFile(false);
        button->Set(SFile(FSSpec::FromPath(folder / name)));
        button->HasFile(true);
        EXPECT_TRUE(button->HasFile());
        EXPECT_EQ(button->GetContentInfo().resID, 523);
        // The menu item has the name whole even at 250 characters, unlike the title below.
        EXPECT_EQ(Item(*button, FileButton::kOpenItem).text, "Open " + name);
        EXPECT_TRUE(Item(*button, FileButton::kOpenItem).enabled);
        EXPECT_TRUE(Item(*button, FileButton::kClearItem).enabled);
        // The title counts 255 characters and never cuts one in two.
        const std::string title = "File: " + name;
        // "File: " is 6 characters, and 6 + 249 = 255 fills the title, so the long name loses its
        // last letter with both its bytes.
        EXPECT_EQ(button->GetUTF8Descriptor(),
                  name == longName ? "File: " + std::string(249, 'a') : title);
    }
}

TEST_F(FileButtonTest, ANarrowButtonShowsOnlyItsIcon) {
    testsupport::WriteFile(folder / "notes.txt", "x");
    auto button = Button(80);
    button->HasFile(false);
    EXPECT_EQ(button->GetUTF8Descriptor(), "");
    button->Set(SFile(FSSpec::FromPath(folder / "notes.txt")));
    button->HasFile(true);
    EXPECT_EQ(button->GetUTF8Descriptor(), "");
    // The menu still names the file, though the button has no room for a title.
    EXPECT_EQ(Item(*button, FileButton::kOpenItem).text, "Open notes.txt");
}

TEST_F(FileButtonTest, DroppedFilesAndFoldersAreAnnouncedAndLeaveTheButtonAsItWas) {
    testsupport::WriteFile(folder / "notes.txt", "x");
    std::filesystem::create_directory(folder / "papers");
    auto button = Button(160);
    button->HasFile(false);
    Heard heard;
    button->AddListener(&heard);
    auto& display = HeadlessDisplay::Get();
    for (const std::string name : {"notes.txt", "papers"}) {
        toolbox::DragReference drag = DragOfFile(folder / name);
        EXPECT_TRUE(display.DragOver(*button, drag)) << name;
        EXPECT_EQ(button->GetContentInfo().resID, 526); // the hover icon, without a file
        EXPECT_TRUE(display.Drop());
        // Ends the drag, so that the next pass starts from the button's resting icon.
        display.DragAway();
    }
    // Dropped paths are recorded for msg_FileDropped alone, so two messages with two paths show
    // that 3044 is that message.
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{3044, 3044}));
    EXPECT_EQ(heard.dropped, (std::vector<std::string>{folder / "notes.txt", folder / "papers"}));
    // A drop is announced and no more: the button still has no file, and taking the dropped one is
    // left to whoever listens.
    EXPECT_EQ(button->GetContentInfo().resID, 525);
    EXPECT_EQ(button->GetUTF8Descriptor(), "(drop files or folders)");
}

TEST_F(FileButtonTest, UnreadableDropInformationIsRefusedSilently) {
    auto button = Button(160);
    Heard heard;
    button->AddListener(&heard);
    // Bytes of no record this process gave out, and a record cut short.
    toolbox::DragReference junk;
    // As long as a real record, so its length alone cannot give it away.
    junk.AddFlavor(junk.AddItem().reference, kFileFlavor, std::string(HFSFlavor::kSize, 'x'));
    junk.SetFromThisProcess(true);
    toolbox::DragReference cut;
    // The first 40 bytes of a record made in the regular way, so here it is the length that is
    // wrong.
    cut.AddFlavor(cut.AddItem().reference, kFileFlavor,
                  HFSFlavor::ForFile(folder / "none").Bytes().substr(0, 40));
    // Both drags count as this process's own, so they are refused for their bytes and not for
    // where they came from.
    cut.SetFromThisProcess(true);
    for (toolbox::DragReference* drag : {&junk, &cut}) {
        // The button is asked directly first, then through a whole drop on the display.
        FileDrag reader(Drag(drag, 1));
        EXPECT_FALSE(button->Accept(&reader, 0, Rect{}));
        EXPECT_FALSE(HeadlessDisplay::Get().DropOn(*button, *drag));
        HeadlessDisplay::Get().DragAway();
    }
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_TRUE(HeadlessDisplay::Get().Beeps().empty());
}
